#pragma once

#include "engine/assets/ContentNode.h"
#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

namespace velmora {

/// Something that the camera follows. Among several, `influence` weighs it along each axis.
struct CameraTarget {
    Ref<SceneObject> object;
    Vec2 influence{1};
    Vec2 offset{0};
};
BOOST_DESCRIBE_STRUCT(CameraTarget, (), (object, influence, offset))

/// Moves the `Camera` on its object after its targets and changes its size over time. `CameraBoundaries` and
/// `PanAndZoom` on the same object extend it. It does not follow in a frame in which something else moved the camera.
class CameraController : public Component {
public:
    Camera& GameCamera() const { return *Object().Get<Camera>(); }

    const std::vector<CameraTarget>& Targets() const { return targets; }
    /// An object is a target only once.
    void AddTarget(SceneObject& object, Vec2 influence = Vec2(1), Vec2 offset = Vec2(0));
    void RemoveTarget(const SceneObject& object);
    /// Arrives where it is heading, at once.
    void CenterOnTargets();

    /// Replaces a change that is under way, which then does not report.
    void ChangeSize(float size, float duration = 0, Ease ease = Ease::Linear);

    /// Roughly the seconds by which it lags behind its targets.
    float followSmoothness = 0.2f;

    /// With the new size, when a change or the player's zoom has come to its end.
    Event<float> sizeChangeFinished;

    void Check(const ContentNode& at) const;

private:
    friend class PanAndZoom;

    struct SizeChange {
        float from, to, duration;
        Ease ease;
        float elapsed = 0;
    };

    void OnCreate() override { placedAt = Object().WorldPosition(); }
    void OnLateFrame() override;
    Vec2 Goal() const;
    Vec2 Followed(Vec2 position);
    /// Both keep to the boundaries.
    void SetSize(float size);
    void MoveTo(Vec2 position);

    std::vector<CameraTarget> targets;
    std::optional<SizeChange> sizeChange;
    /// The player has taken over from the targets.
    bool steered = false;
    Vec2 placedAt{0};
    Vec2 velocity{0};

    BOOST_DESCRIBE_CLASS(CameraController, (Component), (followSmoothness), (), (targets))
};

}  // namespace velmora
