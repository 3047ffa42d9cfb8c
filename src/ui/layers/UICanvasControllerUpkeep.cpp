/*
 * Clears layers away in bulk and without closing animations. PutAway moves the upper part of a
 * stack out through the closing hooks into the cache, or destroys layers marked for it, and
 * RemoveLayerGame destroys the cached game layers. The returns to login combine the two in that
 * order.
 */
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

void RunClosingHooks(AbsUICanvas& layer) {
    layer.DisableLayer();
    layer.BeforeHideLayer();
    layer.HideLayer();
}

}  // namespace

void UICanvasController::RemoveLayerGame() {
    for (auto& [key, cache] : layerCachesDict) {
        // Walks a copy, because the hooks and Discard can change the cache meanwhile.
        for (Layers left = cache; !left.empty(); left.pop_back()) {
            AbsUICanvas* layer = left.back();
            if (!layer || !layer->isGameLayer) continue;
            // Taken out before the hooks run, so that nothing they call can bring this layer out
            // again.
            std::erase(cache, layer);
            RunClosingHooks(*layer);
            Discard(*layer);
        }
    }
    UnloadAllAssets();
}

Task UICanvasController::WaitRemoveLayerGame(Ref<AbsUICanvas> layer) {
    co_await Until([layer] { return !layer || !layer->Object().IsActive(); });
    RemoveLayerGame();
}

void UICanvasController::BackToLogin() {
    HideLoading();
    PutAway(Position::Middle, 0);
    PutAway(Position::Top, 0);
    // Comes last, so that game layers the stacks have just put into the cache are destroyed as
    // well.
    RemoveLayerGame();
}

void UICanvasController::GotoLogin() {
    PutAway(Position::Bottom, 1);
    BackToLogin();

    AbsUICanvas* first = GetCurrentLayer(Position::Bottom);
    if (!first) return;
    if (first->Object().ChildCount() > 0) first->Object().Child(0).SetLocalPosition(Vec2(0));
    first->Object().SetActive(true);
    // The lowest layer never left its stack, so its hooks are run by hand to make it start afresh.
    first->DisableLayer();
    first->ShowLayer();
    first->EnableLayer();
}

void UICanvasController::PutAway(Position position, size_t keep) {
    Layers& stack = Stack(position);
    if (stack.size() <= keep) return;
    const Layers leaving(stack.begin() + static_cast<ptrdiff_t>(keep), stack.end());
    // The stack must shrink before the loop, since CacheLayer ignores a layer that is still open.
    // With three layers and `keep` 1, the upper two leave.
    stack.resize(keep);
    for (AbsUICanvas* layer : leaving) {
        if (layer) RunClosingHooks(*layer);
        CacheLayer(layer);
    }
}

void UICanvasController::CloseAllPopupBottom() {
    // A copy, as closing a layer alters the stack.
    for (AbsUICanvas* layer : Layers(Stack(Position::Bottom))) {
        if (layer && layer->layerKey == UICanvasKey::POPUP) layer->Close();
    }
}

// An asset is freed with its last holder, so all that is left to drop is the cache's entries for destroyed layers.
void UICanvasController::UnloadAllAssets() {
    for (auto& [key, cache] : layerCachesDict) std::erase_if(cache, std::logical_not());
}

}  // namespace velmora
