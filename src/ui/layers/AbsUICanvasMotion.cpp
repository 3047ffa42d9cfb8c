/*
 * Plays the opening and closing motion of a layer, either as an animator clip or as tweens on its
 * target and canvas group. A finished clip or tween sequence ends in EndTransition, which reports
 * the layer as opened or closed. The tweened motions share `rest`, the pose the layer has when
 * nothing moves it, which is held from the start of a transition until one completes.
 */
#include "engine/tween/Tweens.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

void AbsUICanvas::PlayAnimation(AnimKey key) {
    // With no animator there is no motion to wait for, so the layer counts as opened at once.
    // Otherwise the flag drops, and the back key passes the layer by until it is set again.
    isLayerAnimOpenDone = !anim;
    if (!anim) return;
    canvasGroup->interactable = false;
    anim->ignoreTimeScale = true;
    anim->SetEnabled(true);
    anim->SetTrigger(EnumName(key));
    // The watch on an earlier clip must go first, or it would see the clip change and end the
    // transition under its old key.
    clipWatch.Kill();
    clipWatch = StartTask(FollowClip(std::string(anim->Playing()), key));
}

// Takes the clip's name by value, because the coroutine outlives the call that started it.
Task AbsUICanvas::FollowClip(std::string clip, AnimKey key) {
    do {
        co_await NextFrame();
    } while (anim->IsLive() && anim->Playing() == clip);
    // A layer that was hidden half way must not come back like that.
    if (!anim->IsLive()) anim->Sample(clip, 1);
    EndTransition(key);
}

void AbsUICanvas::PlayTween(AnimKey key) {
    const bool opens = key == AnimKey::OpenPopup;
    canvasGroup->interactable = false;
    if (opens) isLayerAnimOpenDone = false;
    switch (displayType) {
        case PopupDisplayType::Zoom:
            return opens ? ZoomIn() : ZoomOut();
        case PopupDisplayType::LeftToRight:
        case PopupDisplayType::RightToLeft:
        case PopupDisplayType::UptoBottom:
        case PopupDisplayType::BottomToUp:
            return opens ? MoveIn() : MoveOut();
        case PopupDisplayType::Fade:
            return opens ? FadeIn() : FadeOut();
        case PopupDisplayType::Special:
            return opens ? SpecialMoveIn() : SpecialMoveOut();
        case PopupDisplayType::None:
        case PopupDisplayType::Random:
            return;
    }
}

void AbsUICanvas::ZoomIn() {
    // Transition records the resting pose, so it has to run before the scale and alpha are zeroed.
    const Sequence opening = Transition(AnimKey::OpenPopup);
    targetTween->SetScale(0);
    canvasGroup->alpha = 0;
    opening.Append(ScaleTo(targetTween, rest->scale, Duration).SetEase(Ease::OutBack))
        .Join(FadeTo(canvasGroup, 1, Duration));
}

void AbsUICanvas::ZoomOut() {
    // The fade takes half the time of the scaling, so the layer is invisible by the middle of the
    // motion.
    Transition(AnimKey::ClosePopup)
        .Append(ScaleTo(targetTween, 0, Duration).SetEase(Ease::OutBack))
        .Join(FadeTo(canvasGroup, 0, Duration / 2));
}

void AbsUICanvas::FadeIn() {
    const Sequence opening = Transition(AnimKey::OpenPopup);
    canvasGroup->alpha = 0;
    opening.Append(FadeTo(canvasGroup, rest->alpha, Duration).SetEase(Ease::OutBack));
}

void AbsUICanvas::FadeOut() {
    Transition(AnimKey::ClosePopup).Append(FadeTo(canvasGroup, 0, Duration).SetEase(Ease::OutBack));
}

void AbsUICanvas::MoveIn() {
    const Sequence opening = Transition(AnimKey::OpenPopup);
    targetTween->SetLocalPosition(OffScreenPoint());
    canvasGroup->alpha = 0;
    opening.Append(AnchoredMoveTo(targetTween, rest->anchoredPosition, Duration).SetEase(Ease::InBack))
        .Join(FadeTo(canvasGroup, 1, Duration));
}

void AbsUICanvas::MoveOut() {
    Transition(AnimKey::ClosePopup)
        .Append(LocalMoveTo(targetTween, OffScreenPoint(), Duration).SetEase(Ease::OutBack))
        .Join(FadeTo(canvasGroup, 0, Duration / 2));
}

// Gives the point where the target lies just outside the layer, taking both as centred. With a
// layer 1000 wide and a target 400 wide, `away.x` is 700, so LeftToRight gives x = -700 and the
// target's right edge is at -500. The other axis keeps its current value.
Vec2 AbsUICanvas::OffScreenPoint() const {
    const Vec2 away = (Object().Size() + targetTween->Size()) / 2.0f;
    Vec2 point = targetTween->LocalPosition();
    if (displayType == PopupDisplayType::LeftToRight) point.x = -away.x;
    if (displayType == PopupDisplayType::RightToLeft) point.x = away.x;
    if (displayType == PopupDisplayType::UptoBottom) point.y = away.y;
    if (displayType == PopupDisplayType::BottomToUp) point.y = -away.y;
    return point;
}

Sequence AbsUICanvas::Transition(AnimKey key) {
    transition.Kill();
    // A pose still held from an unfinished transition is kept, as the layer may now be half way.
    // If an opening towards scale 1 is cut off at 0.4, the closing still restores 1.
    if (!rest) {
        const SceneObject& target = targetTween ? *targetTween : Object();
        rest = Pose{target.AnchoredPosition(), target.Scale(), canvasGroup->alpha};
    }
    Sequence sequence(this);
    transition = sequence.Independent().IgnoreTimeScale().OnComplete(this, [this, key] { EndTransition(key); });
    return sequence;
}

void AbsUICanvas::EndTransition(AnimKey key) {
    if (key == AnimKey::OpenPopup) {
        rest.reset();
        OnLayerOpenDone();
    } else {
        // The pose comes back before the closing is reported, so the layer is whole again when it
        // is stored for reuse.
        RestorePose();
        OnLayerCloseDone();
    }
}

void AbsUICanvas::RestorePose() {
    // Taking the pose out leaves `rest` empty, so the next transition records a fresh one.
    const std::optional<Pose> pose = std::exchange(rest, std::nullopt);
    if (!pose) return;
    canvasGroup->alpha = pose->alpha;
    if (!targetTween) return;
    targetTween->SetAnchoredPosition(pose->anchoredPosition);
    targetTween->SetScale(pose->scale);
}

}  // namespace velmora
