#pragma once

#include "data/tables/MissionFailDesciption.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Text;

/// Offers to play on after a lost level, for diamonds: past a broken side condition, or with three more guests and
/// another minute after a missed target. Call `Init`, then `SetAction`; quitting runs the exit action.
class PopupSecondChance : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;
    void Close() override;

    void Init(MissionFailType type, std::string_view title, std::string_view content, int amount);
    void SetAction(Action continueAction, Action exitAction);
    static void OnDayChange(int day);

    static constexpr std::string_view key_save_time_watch_second_chance_ads = "key_save_time_watch_second_chance_ads";

private:
    void OnDisable() override;

    void ReloadStateShowAds();
    void OnOkayClick();
    void OnWatchAd();
    void OnWatchAdDone(bool isdone);

    Ref<Button> _buttonOK, _buttonQuit, _buttonWatchAd;
    Ref<SceneObject> _secondChanceImageGroup, _bonusGuestImage;
    Ref<Text> _titleText, _contentText, _priceText;

    Action callback, exit;
    int amountDiamond = 0;
    long maxCounterWatchAds = 30;

    BOOST_DESCRIBE_CLASS(PopupSecondChance, (AbsUICanvas), (), (),
                         (_buttonOK, _buttonQuit, _buttonWatchAd, _secondChanceImageGroup, _bonusGuestImage, _titleText,
                          _contentText, _priceText))
};

}  // namespace velmora
