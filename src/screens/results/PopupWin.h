#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Text;

/// The win screen. It pays the level's reward, gives back the life that the level took, and advances the level.
class PopupWin : public AbsUICanvas {
public:
    void StartLayer() override;
    /// `keyCount` counts the right keys.
    void Init(int coins, int likeCount, int keyCount, int happyCount, bool isHardlevel);

private:
    void SaveMoney(int coins, bool isHardlevel);
    void OnNextButtonClick();

    Ref<Text> txtReward;
    Ref<Button> nextButton;
    int coinToReward = 0;
    int likes = 0, keys = 0, happy = 0;

    BOOST_DESCRIBE_CLASS(PopupWin, (AbsUICanvas), (), (), (txtReward, nextButton))
};

}  // namespace velmora
