#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Text;

/// Offered when there is no life to play with: one life for diamonds, or for a video a few times a day. The play
/// button gives itself as the callback, so that a life bought leads straight back into its checks.
class UI_OutOfLive : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;

    /// Runs after a life was granted; forgotten when the popup goes away.
    void SetAction(Action action) { callback = std::move(action); }
    /// A day-change handler: on a later day the videos may be watched again.
    static void DayAfterLastTimeGoRefill(int day);

    static constexpr std::string_view KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY = "KEY_REFILL_VIDEO_AMOUNT_WATCH_TODAY";
    static constexpr int kPrice = 20;

private:
    void OnDisable() override;

    void OnClickBuyDiamond();
    void OnUserChoose(bool isChoose);
    void OnWatchVideo();
    void OnWatchVideoDone(bool isdone);
    /// The life is stored: closes, and hands over to what waits for it (the level's start stores its own effects).
    void Granted();

    Ref<Button> btnBuy, btnWatchDiamond;
    Ref<Text> txtAmountDiamond;
    int maxAmountWatchVideo = 3;
    Action callback;
    /// A life has been granted at this opening; a second tap in the same moment must not pay again.
    bool isGranted = false;

    BOOST_DESCRIBE_CLASS(UI_OutOfLive, (AbsUICanvas), (), (), (btnBuy, btnWatchDiamond, txtAmountDiamond))
};

}  // namespace velmora
