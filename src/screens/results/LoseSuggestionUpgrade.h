#pragma once

#include "screens/results/LoseSuggestionBaseElement.h"

namespace velmora {

class LocalizeText;

/// Points at the upgrade button after a loss: once per hotel in a start of the game, in at most three starts a day.
class LoseSuggestionUpgrade : public LoseSuggestionBaseElement {
public:
    static constexpr int AMOUNT_SHOW_SESSION_PER_DAY = 3;
    static constexpr std::string_view KEY_SAVE_COUNTER_SESSION_TODAY =
        "KEY_SAVE_COUNTER_SESSION_TODAY_SUGGEST_UPGRADE_AT_HOTEL_{0}";
    static constexpr std::string_view KEY_SHOWED_SUGGESTION_UPGRADE_AT_HOTEL =
        "KEY_SHOWED_SUGGESTION_UPGRADE_AT_HOTEL_{0}";
    static constexpr int kHotels = 4;

    void Refresh() override;
    bool IsAllowShow() override;
    void ShowSuggestion() override;
    static void OnDayChange(int dayRange);

private:
    Ref<LocalizeText> txtChatBox, txtMascotTalk;
    /// Language ids.
    std::string mascotTalk, chatBox;
    Ref<SceneObject> objHighlight;

    BOOST_DESCRIBE_CLASS(LoseSuggestionUpgrade, (LoseSuggestionBaseElement), (), (),
                         (txtChatBox, txtMascotTalk, mascotTalk, chatBox, objHighlight))
};

}  // namespace velmora
