/*
 * Puts a punch animation between a tap and the action it is meant to trigger. The click locks and
 * dims the button, and the end of the tween unlocks it and runs the stored action.
 */
#include "ui/widgets/ExtendButton.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"

namespace velmora {
namespace {

constexpr float kLockedAlpha = 0.7f;

}  // namespace

void ExtendButton::Init() {
    // The exchange sets the flag and yields its old value, so the click listener is added once,
    // although both OnCreate and SetInteraction come through here.
    if (std::exchange(isInited, true)) return;
    button = Object().Get<Button>();
    if (!button) button = &Object().Add<Button>();
    canvasGroup = Object().Get<CanvasGroup>();
    button->onClick.Add(this, &ExtendButton::PerformActionAnimation);
}

void ExtendButton::SetInteraction(bool isInteraction) {
    Init();
    button->SetInteractable(isInteraction);
    if (canvasGroup) canvasGroup->alpha = isInteraction ? 1 : kLockedAlpha;
}

void ExtendButton::AddListener(Action action) {
    if (action) baseAction = std::move(action);
}

void ExtendButton::PerformActionAnimation() {
    SetInteraction(false);
    PunchScale(this, vectorScale, delayAnim).OnComplete(this, &ExtendButton::ActionActive);
}

void ExtendButton::ActionActive() {
    // Unlocked before the action runs, so that an action which locks the button again has the last
    // word.
    SetInteraction(true);
    // A copy, as the action may set another.
    if (const Action action = baseAction) action();
}

}  // namespace velmora
