#pragma once

#include <vector>

#include "data/tables/RewardSprite.h"
#include "engine/assets/Asset.h"
#include "engine/widgets/Button.h"
#include "screens/results/LoseSuggestionBaseElement.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {

class LocalizeText;

/// Offers the helping-hand sale pack after a loss, with its rewards, when the store is ready and the pack may show.
class LoseSuggestionHelpingHandSale : public LoseSuggestionBaseElement {
public:
    void Init(UI_LoseSuggest& loseSuggest) override;
    void Refresh() override;
    bool IsAllowShow() override;
    void ShowSuggestion() override;

private:
    void OnClickButPromotion();

    /// A language id.
    std::string mascotTalk;
    Ref<LocalizeText> txtChatBox;
    Ref<Button> btnBuyPromotion;
    std::vector<Ref<UI_RewardObject>> listRewardElement;
    Ref<SceneObject> objPanelReward, objButtonUpgrade;
    OptionalRef<SceneObject> objectSuggest;
    /// The chat box's heading, which the offer's own line replaces.
    OptionalRef<SceneObject> objChatTitle;
    /// The id of the pack on offer.
    int dataRewardHelpingHandSale = 0;
    Asset<PopUpSaleResource> _resource;

    BOOST_DESCRIBE_CLASS(LoseSuggestionHelpingHandSale, (LoseSuggestionBaseElement), (), (),
                         (mascotTalk, txtChatBox, btnBuyPromotion, listRewardElement, objPanelReward, objButtonUpgrade,
                          objectSuggest, objChatTitle, dataRewardHelpingHandSale, _resource))
};

}  // namespace velmora
