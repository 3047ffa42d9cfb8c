#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Button.h"
#include "ui/layers/UICanvasKey.h"
#include "ui/layers/UIChildCanvas.h"

namespace velmora {

class Animator;
class BaseUserDataAssetUIShow;
class Canvas;
class CanvasGroup;
class ContentNode;
class Raycaster;

// clang-format off
BOOST_DEFINE_ENUM_CLASS(PopupDisplayType,
    None, Zoom, LeftToRight, RightToLeft, UptoBottom, BottomToUp, Fade, Special, Random)
// clang-format on

/// Base of every screen and popup: a "layer" that the `UICanvasController` makes, stacks and keeps for reuse. An
/// override of a hook calls the base first. docs/screens.md tells how to add one.
class AbsUICanvas : public Component {
public:
    enum class Position { Bottom, Middle, Top };
    BOOST_DESCRIBE_NESTED_ENUM(Position, Bottom, Middle, Top)
    enum class AnimType { None, Animation, Tween };
    BOOST_DESCRIBE_NESTED_ENUM(AnimType, None, Animation, Tween)
    enum class AnimKey { OpenPopup, ClosePopup };
    BOOST_DESCRIBE_NESTED_ENUM(AnimKey, OpenPopup, ClosePopup)

    static constexpr float Duration = 0.35f;

    /// Once, when it has been made: the place to wire buttons.
    virtual void StartLayer();
    /// Once, on the scene's first layer, after it is shown.
    virtual void FirstLoadLayer() {}
    /// Each time it is brought out, new or from the cache, before it joins its stack.
    virtual void ShowLayer() {}
    /// It has become the top of its stack.
    virtual void EnableLayer();
    /// The layer just above it is closing.
    virtual void ReloadLayer() {}
    virtual void Update();
    virtual void UpdateEachSecond() {}
    /// Closing starts. Like `HideLayer`, it also runs when the layer is put away unseen, to wait for its turn.
    virtual void BeforeHideLayer() {}
    /// Another layer covers it.
    virtual void DisableLayer();
    /// Closing has finished.
    virtual void HideLayer();
    virtual void DestroyLayer() {}
    /// The animations of a `Special` layer. Build them on `Transition`, which reports their end.
    virtual void SpecialMoveIn() {}
    virtual void SpecialMoveOut() {}
    virtual void Close();
    virtual void ProcessBackButton();
    virtual void OnLayerOpenDone();
    virtual void OnLayerCloseDone();

    bool IsLayerOpenDone() const { return layerAnimType == AnimType::None || isLayerAnimOpenDone; }

    void InitLayer(UICanvasKey key);
    void SetLayerIndex(int index) { layerIndex = index; }
    void SetSortOrder(int order);

    void PlayAnimation(AnimKey key);
    void PlayTween(AnimKey key);
    void ZoomIn();
    void ZoomOut();
    void FadeIn();
    void FadeOut();
    void MoveIn();
    void MoveOut();

    /// A screen with a `Check` of its own calls this one too.
    void Check(const ContentNode& at) const;

    OptionalRef<SceneObject> gContentAll;
    AnimType layerAnimType = AnimType::None;
    /// Destroyed on closing, not cached.
    bool allowDestroy = false;
    bool isGameLayer = false;
    /// Deactivates the layer that it covers; only for a layer without animation.
    bool hideBehindLayers = false;
    /// The part that zooms or slides.
    OptionalRef<SceneObject> targetTween;
    PopupDisplayType displayType = PopupDisplayType::Zoom;
    Position position = Position::Bottom;
    std::vector<Ref<UIChildCanvas>> childOrders;
    Ref<Animator> anim;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Raycaster> graphicRaycaster;
    int layerIndex = 0;
    UICanvasKey layerKey = UICanvasKey::NONE;
    bool isAllowBack = false;
    bool isLayerAnimOpenDone = false;
    /// The wallet counters that were active below it when it was made.
    std::vector<Ref<BaseUserDataAssetUIShow>> arrayShows;
    OptionalRef<Button> baseButtonClose;
    /// Runs once, when it has closed.
    Action OnClosePanel;

protected:
    /// An empty sequence to fill with the opening or closing. It replaces the one under way, runs on through any pause,
    /// kill or time scale, and ends with `OnLayerOpenDone` or `OnLayerCloseDone`. After a closing, the layer's alpha
    /// and the place and scale of `targetTween` are put back.
    Sequence Transition(AnimKey key);

private:
    struct Pose {
        Vec2 anchoredPosition, scale;
        float alpha;
    };

    void OnFrame() final { Update(); }

    Task FollowClip(std::string clip, AnimKey key);
    void EndTransition(AnimKey key);
    void RestorePose();
    Vec2 OffScreenPoint() const;

    float counterTime = 1;
    Tween transition;
    RoutineHandle clipWatch;
    /// Kept for as long as a transition runs, so that one that cuts in does not take a passing pose for it.
    std::optional<Pose> rest;

    BOOST_DESCRIBE_CLASS(AbsUICanvas, (Component),
                         (gContentAll, layerAnimType, allowDestroy, isGameLayer, hideBehindLayers, targetTween,
                          displayType, position, childOrders, isAllowBack, baseButtonClose),
                         (), ())
};

}  // namespace velmora
