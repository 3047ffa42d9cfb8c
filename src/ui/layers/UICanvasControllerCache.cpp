#include "ui/layers/UICanvasController.h"

#include <algorithm>

namespace velmora {

void UICanvasController::CacheLayer(AbsUICanvas* layer) {
    // Its closing callback may have destroyed it, or opened it again.
    if (!layer || layer->IsGone() || IsOpen(*layer)) return;
    layer->allowDestroy ? Discard(*layer) : Store(*layer);
}

void UICanvasController::Store(AbsUICanvas& layer) {
    layer.Object().SetActive(false);
    Layers& cache = layerCachesDict[layer.layerKey];
    std::erase(cache, &layer);
    cache.emplace_back(&layer);
}

bool UICanvasController::Unstore(AbsUICanvas& layer) {
    const auto cache = layerCachesDict.find(layer.layerKey);
    if (cache == layerCachesDict.end() || std::erase(cache->second, &layer) == 0) return false;
    layer.Object().SetActive(true);
    return true;
}

void UICanvasController::Park(AbsUICanvas& layer) {
    layer.BeforeHideLayer();
    layer.HideLayer();
    Store(layer);
}

void UICanvasController::Discard(AbsUICanvas& layer) {
    Isolated([&] { layer.DestroyLayer(); });
    layer.Object().Destroy();
    UnloadAllAssets();
}

AbsUICanvas* UICanvasController::Enqueue(UICanvasKey key) {
    // One that waits its turn already keeps its place, and is handed out again to be filled anew, rather than shown
    // twice or sent to the back.
    for (const Queued& waiting : listQueueLayer) {
        if (waiting.key == key && !waiting.shown && waiting.layer) return waiting.layer;
    }
    AbsUICanvas* layer = CreateLayer(key);
    if (!layer) return nullptr;
    Park(*layer);
    listQueueLayer.push_back({key, layer});
    StartTask(ShowFirstLayerQueue());
    return layer;
}

bool UICanvasController::IsWaitingInQueue(const AbsUICanvas& layer) const {
    return std::ranges::any_of(listQueueLayer,
                               [&](const Queued& waiting) { return !waiting.shown && waiting.layer.Get() == &layer; });
}

Task UICanvasController::ShowFirstLayerQueue() {
    co_await NextFrame();
    if (listQueueLayer.empty()) co_return;
    Queued& head = listQueueLayer.front();
    if (head.shown || IsCurrentLayer(head.key)) co_return;
    head.shown = true;

    // The instance that the caller filled goes before any other of its key.
    Layers& cache = layerCachesDict[head.key];
    if (std::erase(cache, head.layer.Get()) > 0) cache.insert(cache.begin(), head.layer);
    ShowLayer(head.key);
}

void UICanvasController::UpdateQueue(const AbsUICanvas& layer) {
    if (listQueueLayer.empty() || listQueueLayer.front().key != layer.layerKey) return;
    const Queued& head = listQueueLayer.front();
    // Another of the same key, opened outside the queue, leaves the queue as it stands; the head, which waited for
    // it to go, now comes.
    if (head.layer && head.layer.Get() != &layer) {
        if (!head.shown) StartTask(ShowFirstLayerQueue());
        return;
    }
    listQueueLayer.pop_front();
    if (listQueueLayer.empty()) {
        CallOnce(onLastLayerOfQueueClose);
    } else {
        StartTask(ShowFirstLayerQueue());
    }
}

}  // namespace velmora
