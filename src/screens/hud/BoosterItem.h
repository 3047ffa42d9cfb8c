#pragma once

#include <array>
#include <string>
#include "data/wallet/Booster.h"
#include "ui/wallet/BaseUserDataAssetUIShow.h"

namespace velmora {

class ParticleSystem;
class Skeleton;
class Text;
class Toggle;

/// A booster's toggle in the pre-level popup: locked, empty, stocked or ticked. Tapping an empty one offers it.
class BoosterItem : public BaseUserDataAssetUIShow {
public:
    void SetData(bool unlock, int value);
    void ShowData(RewardType type) override;
    void OnHideData() override;

    void UseBooster() { ShowTicked(true); }
    void UnUseBooster() { ShowTicked(false); }
    void Reset();
    bool IsToggleOn() const;
    /// Ticks it for the player.
    void FakeUseBooster();
    BoosterType Type() const { return _boosterType; }

private:
    void OnToggleValueChanged(bool isOn);
    void TurnOffQuietly();
    void ShowTicked(bool isTicked);
    void ShowStock();

    Ref<Skeleton> _animation;
    /// While ticked, and while not.
    std::array<std::string, 2> _animationName;
    Ref<SceneObject> _tickObj, _buyObj, lockImg;
    Ref<Toggle> _toggle;
    Ref<Text> _amountText;
    Ref<ParticleSystem> _fx, _fx2;
    BoosterType _boosterType{};

    int amountBooster = 0;
    bool isUnlocked = false;

    BOOST_DESCRIBE_CLASS(BoosterItem, (BaseUserDataAssetUIShow), (), (),
                         (_animation, _animationName, _tickObj, _buyObj, lockImg, _toggle, _amountText, _fx, _fx2,
                          _boosterType))
};

}  // namespace velmora
