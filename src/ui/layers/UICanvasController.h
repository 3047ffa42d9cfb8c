#pragma once

#include <array>
#include <deque>
#include <map>
#include <utility>

#include "engine/assets/Asset.h"
#include "ui/layers/AbsUICanvas.h"
#include "ui/layers/DataUICanvas.h"

namespace velmora {

class Camera;
class UICanvasLoading;

/// Makes the scene's screens, keeps the open ones in three stacks and the closed ones in a cache, shows queued ones in
/// turn, and hands the back key to the top of the `Bottom` stack.
///
/// The calls that take a key give the layer as a `T`, or null when the key has no template.
class UICanvasController : public Component {
public:
    using Position = AbsUICanvas::Position;

    /// Null while no loaded scene has one.
    static Ref<UICanvasController> Instance();

    /// Brings the layer out without opening it, so that it can be filled before `ShowLayer(layer)`.
    template <class T = AbsUICanvas>
    Ref<T> CreateLayer(UICanvasKey key, const ObjectTemplate& from = {}) {
        return As<T>(BringOut(key, from));
    }
    template <class T = AbsUICanvas>
    Ref<T> ShowLayer(UICanvasKey key, const ObjectTemplate& from = {}) {
        return As<T>(ShowLayer(BringOut(key, from)));
    }
    AbsUICanvas* ShowLayer(AbsUICanvas* layer);
    void HideLayer(UICanvasKey key) { HideLayer(GetLayer(key)); }
    void HideLayer(AbsUICanvas* layer);
    void CacheLayer(AbsUICanvas* layer);

    /// The layer opens when those queued before it have closed, and not before the next frame.
    template <class T = AbsUICanvas>
    Ref<T> ShowLayerToQueueCache(UICanvasKey key) {
        return As<T>(Enqueue(key));
    }
    bool IsHaveLayerAtQueue() const { return !listQueueLayer.empty(); }
    /// Runs `action` once no layer waits in the queue: at once, or as the last one closes, in place of what was to run
    /// then.
    void AfterQueue(Action action) {
        if (IsHaveLayerAtQueue()) {
            onLastLayerOfQueueClose = std::move(action);
        } else if (action) {
            action();
        }
    }
    /// After `layer` has closed: the next in the queue opens, when that was the one at its head.
    void UpdateQueue(const AbsUICanvas& layer);

    /// Bottom first, which is also the order of the searches. A layer that is closing is no longer open.
    std::vector<AbsUICanvas*> OpenLayers() const;
    AbsUICanvas* GetLayer(UICanvasKey key) const;
    template <class T>
    T* GetLayer() const {
        for (AbsUICanvas* layer : OpenLayers()) {
            if (T* found = dynamic_cast<T*>(layer)) return found;
        }
        return nullptr;
    }
    bool IsLayerExisted(UICanvasKey key) const { return GetLayer(key) != nullptr; }
    template <class T>
    bool IsLayerExisted() const {
        return GetLayer<T>() != nullptr;
    }
    /// The key is at the top of one of the stacks.
    bool IsCurrentLayer(UICanvasKey key) const;
    AbsUICanvas* GetCurrentLayer(Position position) const;
    /// The key has a template.
    bool HasLayer(UICanvasKey key) const { return static_cast<bool>(data->TemplateOf(key)); }
    /// The cache has held the key at some time.
    bool IsCachedLayer(UICanvasKey key) const { return layerCachesDict.contains(key); }

    void SetStateBackButton(bool isDisable) { isDisableBack = isDisable; }

    void ShowLoading(bool autoHide = true);
    void HideLoading();
    bool IsLayerLoadingActive() const;

    /// Destroys the cached layers that are marked `isGameLayer`.
    void RemoveLayerGame();
    Task WaitRemoveLayerGame(Ref<AbsUICanvas> layer);
    /// Puts away the `Middle` and `Top` stacks at once.
    void BackToLogin();
    /// Puts away all but the lowest layer at once.
    void GotoLogin();
    void CloseAllPopupBottom();
    void UnloadAllAssets();

    Ref<Camera> uiCamera;
    /// Runs once, when the last queued layer has closed.
    Action onLastLayerOfQueueClose;
    bool isDisableBack = false;

private:
    using Layers = std::vector<Ref<AbsUICanvas>>;
    struct Queued {
        UICanvasKey key;
        Ref<AbsUICanvas> layer;
        bool shown = false;
    };

    template <class T>
    static T* As(AbsUICanvas* layer) {
        T* typed = dynamic_cast<T*>(layer);
        if (layer && !typed) FailClass(*layer, typeid(T));
        return typed;
    }
    [[noreturn]] static void FailClass(const AbsUICanvas& layer, const std::type_info& expected);

    void OnStart() override;
    void OnFrame() override;

    AbsUICanvas* BringOut(UICanvasKey key, const ObjectTemplate& from);
    void Place(AbsUICanvas& layer);
    bool IsOpen(const AbsUICanvas& layer) const;
    /// Without the layers that were destroyed while open.
    Layers& Stack(Position position);

    void Store(AbsUICanvas& layer);
    /// False when it was not in the cache.
    bool Unstore(AbsUICanvas& layer);
    /// Into the cache unseen, even if it is to be destroyed on closing.
    void Park(AbsUICanvas& layer);
    void Discard(AbsUICanvas& layer);
    void PutAway(Position position, size_t keep);

    AbsUICanvas* Enqueue(UICanvasKey key);
    /// It waits in the cache for its turn in the queue, filled for it.
    bool IsWaitingInQueue(const AbsUICanvas& layer) const;
    Task ShowFirstLayerQueue();

    Ref<UICanvasLoading> layerLoading;
    UICanvasKey firstLayer = UICanvasKey::NONE;
    int deepOrder = 5;
    int deepPlaneDistance = 100;
    std::array<int, 3> deepOrderStarts{0, 60, 120};
    std::array<int, 3> planeDistanceStarts{1800, 1200, 600};
    std::vector<UICanvasKey> readyLayers;
    Asset<DataUICanvas> data;

    std::map<UICanvasKey, Layers> layerCachesDict;
    std::map<Position, Layers> layersDict{{Position::Bottom, {}}, {Position::Middle, {}}, {Position::Top, {}}};
    std::deque<Queued> listQueueLayer;

    BOOST_DESCRIBE_CLASS(UICanvasController, (Component), (uiCamera), (),
                         (layerLoading, firstLayer, deepOrder, deepPlaneDistance, deepOrderStarts, planeDistanceStarts,
                          readyLayers, data))
};

}  // namespace velmora
