#pragma once

#include "data/hotel/ChapterChest.h"
#include "engine/core/Event.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class LocalizeText;
class ParticleSystem;
class RewardReceiveController;
class Skeleton;
class Text;

/// A chest drops onto the screen and waits for a tap; it opens, its rewards fly out, and "Collect" puts them in the
/// wallet.
class PopupReceiveReward : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;
    void Close() override;

    /// `callback` runs after the popup has closed; a null one keeps the last. `onGranted` is stored in the same
    /// transaction as the reward, so that no quit can part the two.
    void Init(const ChapterChest& data, Action callback, Action onGranted = nullptr);
    void OnButtonTapClick();
    void OnReceiveButtonClick();
    Vec2 GetPositionElementRewardBox(int index) const;

    const RewardReceiveController& Rewards() const { return *_rewardReceiveController; }

    /// The chest has opened and its rewards are out.
    Event<> On_ClickButtonOpenDone;

private:
    Task Drop();
    Task Open();
    Task AfterClose(Action then);
    void ShowWallet() const;

    Ref<SceneObject> topRight;
    Ref<ParticleSystem> _openBoxParticle, _idleBoxParticle;
    Ref<Skeleton> _skeletonBox;
    std::string _drop = "drop", _idle1 = "idle1", _idle2 = "idle2", _open = "open";
    Ref<Button> _buttonTap, _buttonReceive;
    Ref<Text> _coinAmount, _gemAmout;
    Ref<RewardReceiveController> _rewardReceiveController;
    /// Says what to do while the chest waits for its tap.
    OptionalRef<SceneObject> _hint;
    OptionalRef<LocalizeText> txtTitle;

    ChapterChest _data;
    Action callback, onGranted;
    bool isOpening = false;

    BOOST_DESCRIBE_CLASS(PopupReceiveReward, (AbsUICanvas), (), (),
                         (topRight, _openBoxParticle, _idleBoxParticle, _skeletonBox, _drop, _idle1, _idle2, _open,
                          _buttonTap, _buttonReceive, _coinAmount, _gemAmout, _rewardReceiveController, _hint,
                          txtTitle))
};

}  // namespace velmora
