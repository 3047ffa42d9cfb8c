#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "shell/events/RewardType.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class SlotBar;
class Text;

/// The win screen. It pays the level's reward at once, gives back the life that the level took and advances the
/// level, then rolls the reward up on the odometer row by row. A video may pay the reward a second time.
class PopupWin : public AbsUICanvas {
public:
    /// `keys` counts the right keys.
    void Init(int coins, int likes, int keys, int happy, bool isHardlevel);
    /// Forgets today's videos, on a new day.
    static void OnNextDayCome(int day);

    static constexpr std::string_view keyCountAd = "doubleCoin_win";

private:
    void OnDisable() override;
    void OnDestroy() override;

    /// Waits until the screen stands, then starts the rows and the sunburst.
    Task Begin(int coins, bool isHardlevel);
    Task Run(int coins, bool isHardlevel);
    void SaveMoney(int coins, bool isHardlevel);
    void OnWatchVideo();
    void OnWatchVideoDone(bool isdone);
    Task RunSlotX2();
    void OnNextButtonClick();
    void OnUserDataChange(RewardType rewardType);
    /// The supervisor's word on the win, every third time.
    void SayWinLine() const;
    void ShowTotal(int counted);
    void RemoveListeners();

    Ref<Text> totalCoin, totalGem;
    Ref<SlotBar> slotBar;
    Ref<Text> totalLike, totalKey, totalHappy;
    Ref<Text> likeValue, keyValue, happyValue;
    Ref<Text> missingOrderValue, missingKeyValue, throwTrashValue;
    Ref<SceneObject> likeObj, keyObj, happyObj;
    Ref<SceneObject> missingOrderObj, missingKeyObj, throwTrashObj;
    Ref<SceneObject> x2coin, objHard;
    std::vector<Ref<Image>> coins;
    Ref<Button> watchAdButton, nextButton;
    Ref<SceneObject> _transformSunShine;
    Tween _tweenSunShine, _tweenWatchAds;

    int total = 0, gem = 0;
    int rewardCoin = 0;
    int levelShowAd = 14;
    int amountShowAds = 2;
    int coinToReward = 0;
    int likes = 0, keys = 0, happy = 0;
    int counterShowWinContent = -1;
    /// The rows that the level pays for, each with its value; the same rows show.
    bool paysLikes = false, paysHappy = false, paysKeys = false;
    bool isWatchingVideo = false;
    bool isLeaving = false;

    BOOST_DESCRIBE_CLASS(PopupWin, (AbsUICanvas), (), (),
                         (totalCoin, totalGem, slotBar, totalLike, totalKey, totalHappy, likeValue, keyValue,
                          happyValue, missingOrderValue, missingKeyValue, throwTrashValue, likeObj, keyObj, happyObj,
                          missingOrderObj, missingKeyObj, throwTrashObj, x2coin, objHard, coins, watchAdButton,
                          nextButton, _transformSunShine))
};

}  // namespace velmora
