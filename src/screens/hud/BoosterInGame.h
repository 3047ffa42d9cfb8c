#pragma once

#include "ui/wallet/BaseUserDataAssetUIShow.h"

namespace velmora {

class Text;

/// The stock on a booster button of the HUD, or the mark that offers more.
class BoosterInGame : public BaseUserDataAssetUIShow {
public:
    void SetData(bool unlock);
    void ShowData(RewardType type) override;

private:
    Ref<Text> _amountText;
    Ref<SceneObject> buyObj;

    BOOST_DESCRIBE_CLASS(BoosterInGame, (BaseUserDataAssetUIShow), (), (), (_amountText, buyObj))
};

}  // namespace velmora
