#pragma once

#include <string_view>

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class LocalizeText;

/// One video for diamonds, a few times a day, once the lobby's video streak is done.
class UI_WatchVideoLobby : public AbsUICanvas {
public:
    static constexpr std::string_view KEY_SAVE_AMOUNT_WATCHED_VIDEO = "KEY_SAVE_AMOUNT_WATCHED_VIDEO_LOBBY";

    /// Fewer videos claimed today than the day's limit.
    static bool IsAvailableToShowAds();
    /// A day-change handler: another day allows them again.
    static void ResetAmountWatchVideoLobby(int day);

    void StartLayer() override;
    void ShowLayer() override;
    void OnClickWatchVideo();

private:
    void OnWatchVideoDone(bool isDone);

    Ref<Button> btnWatch;
    Ref<LocalizeText> txtWatchAds;
    Ref<SceneObject> objRewardDiamond, objGift, objBlock;
    OptionalRef<LocalizeText> txtAmount;
    /// The button's video mark, gone once there is only the reward to take.
    OptionalRef<SceneObject> objVideoMark;
    int maxAmountWatchVideo = 2;
    int maxGemPerWatch = 1;
    bool isComplete = false;

    BOOST_DESCRIBE_CLASS(UI_WatchVideoLobby, (AbsUICanvas), (), (),
                         (btnWatch, txtWatchAds, objRewardDiamond, objGift, objBlock, txtAmount, objVideoMark))
};

}  // namespace velmora
