#include "drive/Sight.h"

#include "engine/camera/View.h"
#include "engine/core/Screen.h"
#include "engine/render/Mask.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"

namespace velmora {
namespace {

constexpr float kFaintest = 0.05f;

bool IsSeen(const Text& text, const Rect& rect, const Affine& toScreen) {
    float alpha = text.color.a;
    for (const SceneObject* at = &text.Object(); at; at = at->Parent()) {
        if (const auto* canvas = at->Get<Canvas>(); canvas && !canvas->IsEnabled()) return false;
        if (const auto* group = at->Get<CanvasGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
        const auto* mask = at->Get<Mask>();
        if (mask && mask->IsEnabled() && !rect.Overlaps(toScreen.Bounds(at->WorldRect()))) return false;
    }
    return text.IsLive() && alpha > kFaintest && rect.Overlaps({Vec2(0), Screen::Size()});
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
