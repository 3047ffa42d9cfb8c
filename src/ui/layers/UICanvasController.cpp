/*
 * Carries layers through their life: BringOut takes one from the cache or instantiates it,
 * ShowLayer puts it on the stack of its position, and HideLayer takes it off again. An unanimated
 * layer then goes straight to CacheLayer, while an animated one first plays its closing motion.
 * References in the stacks and caches turn null when a layer is destroyed, so the searches skip
 * empty entries.
 */
#include "ui/layers/UICanvasController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "shell/utilities/FunctionHelper.h"
#include "ui/layers/UICanvasLoading.h"

namespace velmora {
namespace {

using AnimKey = AbsUICanvas::AnimKey;
using AnimType = AbsUICanvas::AnimType;

struct Registered {
    Ref<UICanvasController> instance;
};

// Anything but Tween goes to the animator, so callers must rule out None first.
void Animate(AbsUICanvas& layer, AnimKey key) {
    layer.layerAnimType == AnimType::Tween ? layer.PlayTween(key) : layer.PlayAnimation(key);
}

}  // namespace

Ref<UICanvasController> UICanvasController::Instance() {
    Ref<UICanvasController>& instance = AppState<Registered>().instance;
    // The reference is null again once its controller is destroyed, which makes the next call
    // search the loaded scenes anew.
    if (!instance) instance = Scenes::FindFirst<UICanvasController>();
    return instance;
}

void UICanvasController::OnStart() {
    // These are built ahead and parked in the cache, so that showing them later needs no
    // instantiation.
    for (const UICanvasKey key : readyLayers) {
        if (AbsUICanvas* layer = CreateLayer(key)) Park(*layer);
    }
    if (firstLayer == UICanvasKey::NONE) return;
    if (AbsUICanvas* layer = ShowLayer(firstLayer)) layer->FirstLoadLayer();
}

void UICanvasController::OnFrame() {
    if (isDisableBack || !Input::BackPressed()) return;
    AbsUICanvas* top = GetCurrentLayer(Position::Bottom);
    // A press while the top layer is still opening is dropped.
    if (top && top->isLayerAnimOpenDone) top->ProcessBackButton();
}

// Hands out a layer that is placed and prepared but not yet on a stack. A cached instance wins
// even when `from` is given; the template matters only if none can be reused.
AbsUICanvas* UICanvasController::BringOut(UICanvasKey key, const ObjectTemplate& from) {
    if (const auto cached = layerCachesDict.find(key); cached != layerCachesDict.end()) {
        for (AbsUICanvas* layer : cached->second) {
            // One that waits its turn keeps what it was filled with for it.
            if (!layer || IsWaitingInQueue(*layer)) continue;
            // Unstore erases from the very list this loop walks, so the loop must end with this
            // layer.
            Unstore(*layer);
            Place(*layer);
            layer->ShowLayer();
            return layer;
        }
    }

    const ObjectTemplate source = from ? from : data->TemplateOf(key);
    if (!source) {
        FunctionHelper::ShowDebug("Obj no exits");
        return nullptr;
    }
    auto& layer = source.Instantiate<AbsUICanvas>(&Object());
    layer.InitLayer(key);
    layer.canvas->mode = CanvasMode::Screen;
    Place(layer);
    // Runs once per instance, unlike ShowLayer, which runs for reused ones too. One-time setup
    // such as button listeners belongs here.
    layer.StartLayer();
    layer.ShowLayer();
    return &layer;
}

// Puts the layer in front of the current top of its stack, so it must run before the layer joins
// that stack. With the default steps, a layer over one at sort order 5 and plane distance 1700
// gets 10 and 1600. On an empty stack it gets the start values of its position.
void UICanvasController::Place(AbsUICanvas& layer) {
    const Layers& stack = Stack(layer.position);
    const auto which = static_cast<size_t>(layer.position);
    const Canvas* below = stack.empty() ? nullptr : stack.back()->canvas.Get();

    layer.Object().MoveToLastSibling();
    layer.Object().name = fmt::format("{}_{}", EnumName(layer.layerKey), stack.size() + 1);
    layer.SetSortOrder(below ? below->sortOrder + deepOrder : deepOrderStarts[which]);
    layer.canvas->planeDistance = below ? below->planeDistance - static_cast<float>(deepPlaneDistance)
                                        : static_cast<float>(planeDistanceStarts[which]);
}

AbsUICanvas* UICanvasController::ShowLayer(AbsUICanvas* layer) {
    if (!layer || IsOpen(*layer)) return layer;
    // True only for a layer passed in straight from the cache; one that comes from BringOut is
    // placed already.
    if (Unstore(*layer)) Place(*layer);

    AbsUICanvas* covered = GetCurrentLayer(layer->position);
    if (covered) covered->DisableLayer();
    Layers& stack = Stack(layer->position);
    // The size before the push is the layer's index, counted from zero.
    layer->SetLayerIndex(static_cast<int>(stack.size()));
    stack.emplace_back(layer);
    layer->EnableLayer();

    if (layer->layerAnimType != AnimType::None) {
        Animate(*layer, AnimKey::OpenPopup);
    } else if (layer->hideBehindLayers && covered) {
        // Done here only without an animation; during one, the covered layer is left active.
        covered->Object().SetActive(false);
    }
    return layer;
}

// The hooks are isolated: once out of its stack, a layer that failed to close would block the screen for good.
void UICanvasController::HideLayer(AbsUICanvas* layer) {
    if (!layer || !IsOpen(*layer)) return;

    Layers& stack = Stack(layer->position);
    // The layer need not be the top one. `after` points past the gap, so the entry before it is
    // the layer beneath, if there is one.
    const auto after = stack.erase(std::ranges::find(stack, layer, &Ref<AbsUICanvas>::Get));
    const Ref<AbsUICanvas> below = after == stack.begin() ? nullptr : *std::prev(after);
    // Closes the gap in the numbering: when index 1 of 0, 1, 2 leaves, the last layer becomes 1.
    for (int index = 0; AbsUICanvas * each : stack) each->SetLayerIndex(index++);

    if (below) {
        // ShowLayer may have deactivated it when it was covered.
        below->Object().SetActive(true);
        Isolated([&] { below->ReloadLayer(); });
        // Asked only now, as reloading may have opened another layer over it.
        if (below && below == GetCurrentLayer(layer->position)) Isolated([&] { below->EnableLayer(); });
    }

    Isolated([&] { layer->BeforeHideLayer(); });
    // An animated layer leaves here still active. The end of its motion reports the closing, so
    // hiding and caching must not happen yet.
    if (layer->layerAnimType != AnimType::None) return Animate(*layer, AnimKey::ClosePopup);
    Isolated([&] { layer->HideLayer(); });
    CacheLayer(layer);
}

UICanvasController::Layers& UICanvasController::Stack(Position position) {
    Layers& stack = layersDict.at(position);
    std::erase_if(stack, std::logical_not());
    return stack;
}

bool UICanvasController::IsOpen(const AbsUICanvas& layer) const {
    return std::ranges::count(layersDict.at(layer.position), &layer, &Ref<AbsUICanvas>::Get) > 0;
}

std::vector<AbsUICanvas*> UICanvasController::OpenLayers() const {
    std::vector<AbsUICanvas*> open;
    for (const auto& [position, stack] : layersDict) {
        std::ranges::copy_if(stack, std::back_inserter(open), std::identity());
    }
    return open;
}

AbsUICanvas* UICanvasController::GetLayer(UICanvasKey key) const {
    for (const auto& [position, stack] : layersDict) {
        for (AbsUICanvas* layer : stack) {
            if (layer && layer->layerKey == key) return layer;
        }
    }
    return nullptr;
}

bool UICanvasController::IsCurrentLayer(UICanvasKey key) const {
    return std::ranges::any_of(layersDict, [&](const auto& entry) {
        const AbsUICanvas* top = GetCurrentLayer(entry.first);
        return top && top->layerKey == key;
    });
}

AbsUICanvas* UICanvasController::GetCurrentLayer(Position position) const {
    const Layers& stack = layersDict.at(position);
    // Searches from the top down past destroyed layers, since a const method cannot prune the
    // stack as Stack does.
    const auto top = std::find_if(stack.rbegin(), stack.rend(), std::identity());
    return top == stack.rend() ? nullptr : top->Get();
}

void UICanvasController::ShowLoading(bool autoHide) {
    layerLoading->ShowLoading(autoHide);
}

void UICanvasController::HideLoading() {
    layerLoading->HideLoading();
}

bool UICanvasController::IsLayerLoadingActive() const {
    return layerLoading->Object().IsActiveSelf();
}

void UICanvasController::FailClass(const AbsUICanvas& layer, const std::type_info& expected) {
    throw ContentError(
        fmt::format("expected a {} on the template of {}", ShortTypeName(expected), EnumName(layer.layerKey)));
}

}  // namespace velmora
