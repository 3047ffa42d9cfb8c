#include "drive/Sight.h"

#include <algorithm>
#include <span>

#include "engine/camera/View.h"
#include "engine/core/Screen.h"
#include "engine/input/TouchArea.h"
#include "engine/render/DrawOrder.h"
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

struct ShownText {
    const Text* text;
    Rect rect;
};

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> shown;
    for (const Text* text : Scenes::FindAll<Text>()) {
        if (text->GetText().empty()) continue;
        const Affine toScreen = View::Of(text->Object()).ToScreen();
        const Rect rect = (toScreen * text->Object().ToWorld()).Bounds(text->TextRect());
        if (IsSeen(*text, rect, toScreen)) shown.push_back({text, rect});
    }
    return shown;
}

bool IsWithin(const SceneObject& object, const SceneObject& root) {
    return &object == &root || object.IsBelow(root);
}

/// Whether a picture drawn after the `index`th of `items` hides all of `rect`, leaving out those of `but`.
bool IsHidden(std::span<const DrawItem> items, size_t index, const Rect& rect, const SceneObject& but) {
    // Enough to leave what is under it unreadable.
    constexpr float kOpaque = 0.9f;
    for (const DrawItem& item : items.subspan(index + 1)) {
        const auto* image = dynamic_cast<const Image*>(item.drawable);
        if (!image || image->fill != ImageFill::None || item.alpha * image->color.a < kOpaque) continue;
        const SceneObject& object = image->Object();
        if (IsWithin(object, but)) continue;
        const Affine toScreen = View::Of(object).ToScreen() * object.ToWorld();
        const Rect covered = toScreen.Bounds(object.LocalRect()).Intersection(item.clip);
        if (covered.Contains(rect.min) && covered.Contains(rect.max)) return true;
    }
    return false;
}

}  // namespace

std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> seen;
    for (const auto& [text, rect] : ShownTexts()) seen.push_back({text->PlainText(), rect, text->Overflows()});
    return seen;
}

std::vector<Overlap> Overlaps() {
    // Less than this, in canvas pixels, is an outline or a shadow that touches.
    const float slack = 4 * Screen::CanvasScale();
    const auto meets = [slack](const Rect& a, const Rect& b) -> std::optional<Rect> {
        const Rect meeting = a.Intersection(b);
        if (meeting.Size().x < slack || meeting.Size().y < slack) return std::nullopt;
        return meeting;
    };
    const TouchMap touches;
    std::vector<TapTarget> targets = touches.Targets();
    // A panel that takes a tap anywhere on the screen lies over everything by design.
    const Rect screen{Vec2(1), Screen::Size() - 1.0f};
    std::erase_if(targets, [&](const TapTarget& target) {
        return target.object->Get<TouchArea>() ||
               (target.rect.Contains(screen.min) && target.rect.Contains(screen.max));
    });
    DrawOrder order;
    const std::vector<DrawItem>& items = order.Collect();

    std::vector<Overlap> found;
    for (const auto& [text, rect] : ShownTexts()) {
        const auto drawn = std::ranges::find(items, text, &DrawItem::drawable);
        if (drawn == items.end()) continue;
        for (const TapTarget& target : targets) {
            if (IsWithin(text->Object(), *target.object)) continue;
            const auto meeting = meets(rect, target.rect);
            if (meeting && !IsHidden(items, drawn - items.begin(), *meeting, *target.object))
                found.push_back({target.object, text->PlainText(), nullptr, *meeting});
        }
    }
    for (auto a = targets.begin(); a != targets.end(); ++a) {
        for (auto b = a + 1; b != targets.end(); ++b) {
            if (IsWithin(*a->object, *b->object) || IsWithin(*b->object, *a->object)) continue;
            const auto meeting = meets(a->rect, b->rect);
            if (!meeting) continue;
            // Whichever of the two takes a tap where they meet is the one on top.
            const TouchHit hit = touches.At(meeting->Center());
            if (hit.Reaches(*a->object)) found.push_back({a->object, {}, b->object, *meeting});
            if (hit.Reaches(*b->object)) found.push_back({b->object, {}, a->object, *meeting});
        }
    }
    return found;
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
