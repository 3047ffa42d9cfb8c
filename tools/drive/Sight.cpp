#include "drive/Sight.h"

#include <algorithm>

#include "engine/camera/View.h"
#include "engine/core/Screen.h"
#include "engine/render/Mask.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace velmora {
namespace {

constexpr float kFaintest = 0.05f;

/// How opaque the groups above an object leave it, or nothing when a disabled canvas or a mask hides it.
std::optional<float> Opacity(const SceneObject& object, const Rect& rect, const Affine& toScreen) {
    float alpha = 1;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const auto* canvas = at->Get<Canvas>(); canvas && !canvas->IsEnabled()) return std::nullopt;
        if (const auto* group = at->Get<CanvasGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
        const auto* mask = at->Get<Mask>();
        if (mask && mask->IsEnabled() && !rect.Overlaps(toScreen.Bounds(at->WorldRect()))) return std::nullopt;
    }
    if (!rect.Overlaps({Vec2(0), Screen::Size()})) return std::nullopt;
    return alpha;
}

bool IsSeen(const Text& text, const Rect& rect, const Affine& toScreen) {
    const auto alpha = Opacity(text.Object(), rect, toScreen);
    return text.IsLive() && alpha && *alpha * text.color.a > kFaintest;
}

}  // namespace

std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> seen;
    for (const Text* text : Scenes::FindAll<Text>()) {
        if (text->GetText().empty()) continue;
        const Affine toScreen = View::Of(text->Object()).ToScreen();
        const Rect rect = (toScreen * text->Object().ToWorld()).Bounds(text->TextRect());
        if (IsSeen(*text, rect, toScreen)) seen.push_back({text->PlainText(), rect, text->Overflows()});
    }
    return seen;
}

std::vector<LockedButton> LockedButtons() {
    // A group that fades a button to this or less, or a colour that darkens its picture so, greys it out to the eye.
    constexpr float kFaded = 0.8f;
    std::vector<LockedButton> locked;
    for (const Pressable* button : Scenes::FindAll<Pressable>()) {
        if (!button->IsLive() || button->IsInteractable()) continue;
        // The chosen one of a group shows that it is chosen.
        if (const auto* toggle = dynamic_cast<const Toggle*>(button); toggle && toggle->IsOn()) continue;
        const Affine toScreen = View::Of(button->Object()).ToScreen();
        const Rect rect = toScreen.Bounds(button->Object().WorldRect());
        const auto alpha = Opacity(button->Object(), rect, toScreen);
        if (!alpha || *alpha <= kFaintest) continue;
        const auto* image = button->Object().Get<Image>();
        const bool darkened =
            image && image->color.a > kFaintest && std::max({image->color.r, image->color.g, image->color.b}) <= kFaded;
        locked.push_back({&button->Object(), rect, button->LooksDisabled() || *alpha <= kFaded || darkened});
    }
    return locked;
}

bool PathEndsWith(std::string_view path, std::string_view name) {
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

std::optional<TapTarget> FindTarget(std::string_view name) {
    for (const TapTarget& target : TouchMap().Targets()) {
        if (PathEndsWith(target.object->Path(), name)) return target;
    }
    return std::nullopt;
}

}  // namespace velmora
