/*
 * Carries a layer through set-up, covering and closing. `InitLayer` must come first, as it finds
 * the components that the other methods use unchecked. `Close` locks input and hands the layer to
 * the `UICanvasController`; when the exit is over, `OnLayerCloseDone` runs `HideLayer`, which
 * fires `OnClosePanel` and moves the queue on, and then caches the layer. `isLayerAnimOpenDone`
 * tells whether the opening is over.
 */
#include "ui/layers/AbsUICanvas.h"

#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "shell/utilities/FunctionHelper.h"
#include "ui/layers/UICanvasController.h"
#include "ui/wallet/BaseUserDataAssetUIShow.h"

namespace velmora {

void AbsUICanvas::InitLayer(UICanvasKey key) {
    anim = Object().Get<Animator>();
    canvas = Object().Get<Canvas>();
    graphicRaycaster = Object().Get<Raycaster>();
    canvasGroup = Object().Get<CanvasGroup>();
    // It is the group that locks the buttons of a closing layer.
    if (!canvasGroup) canvasGroup = &Object().Add<CanvasGroup>();

    isLayerAnimOpenDone = false;
    layerKey = key;
    counterTime = 1;
    // Settled once, so a cached layer keeps its draw. The bounds span `Zoom` to `BottomToUp`,
    // which leaves out `Fade` and `Special`.
    if (displayType == PopupDisplayType::Random) {
        displayType = static_cast<PopupDisplayType>(Random::Shared().Range(
            static_cast<int>(PopupDisplayType::Zoom), static_cast<int>(PopupDisplayType::BottomToUp) + 1));
    }
    if (baseButtonClose) baseButtonClose->onClick.Add(this, &AbsUICanvas::Close);
}

void AbsUICanvas::SetSortOrder(int order) {
    canvas->sortOrder = order;
    for (UIChildCanvas* child : childOrders) {
        if (child) child->ResetOrder(order);
    }
}

void AbsUICanvas::StartLayer() {
    if (layerAnimType == AnimType::None) isLayerAnimOpenDone = true;
    const auto counters = Object().GetAllBelow<BaseUserDataAssetUIShow>();
    arrayShows.assign(counters.begin(), counters.end());
}

void AbsUICanvas::EnableLayer() {
    // Undoes the locks that `Close` and `DisableLayer` set.
    canvasGroup->interactable = true;
    graphicRaycaster->SetEnabled(true);
}

void AbsUICanvas::Update() {
    counterTime -= Time::Delta();
    if (counterTime > 0) return;
    // Restarts at 1 without carrying the overshoot: with frames of 0.3 seconds it fires every 1.2
    // seconds, and one long frame fires it once.
    counterTime = 1;
    UpdateEachSecond();
}

void AbsUICanvas::DisableLayer() {
    // A covered layer in the middle position goes on taking touches.
    if (position != Position::Middle) graphicRaycaster->SetEnabled(false);
}

void AbsUICanvas::HideLayer() {
    Isolated([&] { CallOnce(OnClosePanel); });
    UICanvasController::Instance()->UpdateQueue(*this);
}

void AbsUICanvas::Close() {
    canvasGroup->interactable = false;
    if (layerAnimType == AnimType::None) graphicRaycaster->SetEnabled(false);
    UICanvasController::Instance()->HideLayer(this);
}

void AbsUICanvas::ProcessBackButton() {
    // A layer with an `Animation` ignores the back button until it has opened. A tweened one may
    // be closed halfway, since a new transition replaces the one under way.
    if (isAllowBack && (layerAnimType != AnimType::Animation || isLayerAnimOpenDone)) Close();
}

void AbsUICanvas::OnLayerOpenDone() {
    if (anim) anim->SetEnabled(false);
    canvasGroup->interactable = true;
    FunctionHelper::ShowDebug("Open done");
    isLayerAnimOpenDone = true;
}

void AbsUICanvas::OnLayerCloseDone() {
    if (anim) anim->SetEnabled(false);
    FunctionHelper::ShowDebug("Close done");
    // `Close` locked the group, and the layer has to be usable when it is next brought out.
    canvasGroup->interactable = true;
    // Before the closing callback, which may open this very layer again.
    isLayerAnimOpenDone = true;
    Isolated([&] { HideLayer(); });
    UICanvasController::Instance()->CacheLayer(this);
}

void AbsUICanvas::Check(const ContentNode& at) const {
    // Looks the components up itself, so it does not depend on `InitLayer` having run.
    if (!Object().Get<Canvas>() || !Object().Get<Raycaster>()) at.Fail("expected a Canvas and a Raycaster beside it");

    if (layerAnimType == AnimType::Animation) {
        const auto* animator = Object().Get<Animator>();
        for (const AnimKey key : {AnimKey::OpenPopup, AnimKey::ClosePopup}) {
            const AnimationClip* clip = animator ? animator->TriggeredClip(EnumName(key)) : nullptr;
            // A looping clip has no end at which the transition could finish.
            if (!clip || clip->loop)
                at.Fail(fmt::format("expected an Animator beside it with a clip \"{}\" that ends", EnumName(key)));
        }
    } else if (layerAnimType == AnimType::Tween) {
        if (displayType == PopupDisplayType::None) at.Fail("expected a displayType other than None");
        // `Fade` and `Special` can do without a target; zooms and slides need a part to move.
        const bool needsTarget = displayType != PopupDisplayType::Fade && displayType != PopupDisplayType::Special;
        if (needsTarget && !targetTween) at.Fail("expected a targetTween");
        if (needsTarget && targetTween == &Object()) at.Fail("expected a targetTween below the canvas");
    }
}

}  // namespace velmora
