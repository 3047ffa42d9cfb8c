/*
 * Shows an icon and a text for two seconds, fades them out over half a second, then closes and
 * runs the callback.
 */
#include "screens/results/PopupLoseSubmission.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace velmora {
namespace {

constexpr float kReadingTime = 2;
constexpr float kFadeTime = 0.5f;

}  // namespace

void PopupLoseSubmission::Init(Sprite sprite, std::string_view text, Action onClosed) {
    icon->sprite = std::move(sprite);
    textDescription->SetText(text);
    callback = std::move(onClosed);
    // The fade ends at 0, so a popup used again would otherwise start invisible.
    cavsGroup->alpha = 1;
    StartTask(Fade());
}

Task PopupLoseSubmission::Fade() {
    co_await Seconds(kReadingTime);
    co_await FadeTo(cavsGroup, 0.0f, kFadeTime).Independent();
    Close();  // First, so that the next screen stacks above nothing.
    CallOnce(callback);
}

}  // namespace velmora
