/*
 * Turns presses into a sunk look and clicks. Every change of state ends in `ShowState`, which
 * picks the sprite and the grey; `Sink` also moves the children and keeps their resting places, so
 * that it can put them back.
 */
#include "engine/widgets/Pressable.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace velmora {
void Pressable::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) Sink(false);
    // Still needed, as `Sink` returns early if it was not sunk.
    ShowState();
}

void Pressable::SetShowsDisabled(bool value) {
    showsDisabled = value;
    ShowState();
}

void Pressable::Click() {
    if (!AnswersPress()) return;
    clicked.Raise();
    // A handler of the event may have destroyed the control.
    if (!IsGone()) Act();
}

bool Pressable::AnswersPress() const {
    for (const SceneObject* at = &Object(); at; at = at->Parent()) {
        const auto* group = at->Get<CanvasGroup>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return interactable && IsLive();
}

void Pressable::Sink(bool value) {
    if (std::exchange(sunk, value) == value) return;
    // Whatever someone else has placed anew in the meantime stays as they left it.
    for (const auto& [child, position, scale] : std::exchange(moved, {})) {
        if (!child) continue;
        // With rest at (0, 0) and an offset of (0, -4), it goes back only if still at (0, -4).
        if (child->AnchoredPosition() == position + pressedOffset) child->SetAnchoredPosition(position);
        if (child->Scale() == scale * pressedScale) child->SetScale(scale);
    }
    if (sunk) {
        for (SceneObject* child : Object().Children()) {
            moved.push_back({child, child->AnchoredPosition(), child->Scale()});
            child->SetAnchoredPosition(child->AnchoredPosition() + pressedOffset);
            child->SetScale(child->Scale() * pressedScale);
        }
    }
    ShowState();
}

void Pressable::ShowState() {
    const bool looksDisabled = !interactable && showsDisabled;
    // An empty sprite brings back the image's own; disabled wins over pressed.
    if (auto* image = Object().Get<Image>())
        image->overrideSprite = looksDisabled ? disabledSprite : sunk ? pressedSprite : Sprite();

    const bool wantsGrey = looksDisabled && greyWhenDisabled;
    // Without a change, greyscale set elsewhere is left alone.
    if (std::exchange(grey, wantsGrey) == wantsGrey) return;
    for (Drawable* drawable : Object().GetAllBelow<Drawable>(Search::All)) drawable->effect.greyscale = grey;
}

}  // namespace velmora
