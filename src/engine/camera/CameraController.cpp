/*
 * Once a frame, OnLateFrame settles the camera's size and then its position. The position either
 * follows the weighted mean of the targets through a spring or stays where it is, when the player
 * steers or something else moved the object. Both results pass through SetSize and MoveTo, size
 * first, because the limits on the position depend on it.
 */
#include "engine/camera/CameraController.h"

#include "engine/camera/CameraBoundaries.h"
#include "engine/core/Time.h"

namespace velmora {
namespace {

/// In units.
constexpr float kRestingDistance = 0.0005f;

}  // namespace

void CameraController::Check(const ContentNode& at) const {
    if (!Object().Get<Camera>()) at.Fail("expected a Camera on the same object");
}

void CameraController::AddTarget(SceneObject& object, Vec2 influence, Vec2 offset) {
    // Keeps the object from being listed twice, and clears out targets whose objects are gone.
    RemoveTarget(object);
    targets.push_back({&object, influence, offset});
}

void CameraController::RemoveTarget(const SceneObject& object) {
    std::erase_if(targets, [&](const CameraTarget& target) { return !target.object || target.object == &object; });
}

void CameraController::CenterOnTargets() {
    steered = false;
    velocity = Vec2(0);
    MoveTo(Goal());
}

void CameraController::ChangeSize(float size, float duration, Ease ease) {
    if (duration > 0) {
        sizeChange = SizeChange{GameCamera().size, size, duration, ease};
        return;
    }
    // Cleared before the event is raised, so a listener may start another change.
    sizeChange.reset();
    SetSize(size);
    sizeChangeFinished.Raise(GameCamera().size);
}

void CameraController::OnLateFrame() {
    if (!sizeChange) {
        // Applies the limits afresh, in case the size or the boundaries were changed elsewhere.
        SetSize(GameCamera().size);
    } else if (SizeChange& change = *sizeChange; (change.elapsed += Time::Delta()) < change.duration) {
        SetSize(Lerp(change.from, change.to, Evaluate(change.ease, change.elapsed / change.duration)));
    } else {
        // Without a duration this sets the final size, ends the change and reports it.
        ChangeSize(change.to);
    }

    const Vec2 position = Object().WorldPosition();
    // placedAt is where MoveTo last left the object, so a difference means that something else has
    // moved it since.
    const bool follows = !steered && !targets.empty() && position == placedAt;
    if (!follows) velocity = Vec2(0);
    MoveTo(follows ? Followed(position) : position);
}

Vec2 CameraController::Goal() const {
    Vec2 sum(0), weight(0);
    for (const CameraTarget& target : targets) {
        if (!target.object) continue;
        sum += (target.object->WorldPosition() + target.offset) * target.influence;
        weight += target.influence;
    }
    Vec2 goal = Object().WorldPosition();
    for (const int axis : {0, 1}) {
        // Targets at 0 and 10 with influences 1 and 3 give 30 / 4 = 7.5. An axis without weight
        // keeps the camera's own coordinate.
        if (weight[axis] > 0) goal[axis] = sum[axis] / weight[axis];
    }
    return goal;
}

// A critically damped spring: it sets off gently and never swings past.
Vec2 CameraController::Followed(Vec2 position) {
    const Vec2 goal = Goal();
    const Vec2 away = position - goal;
    if (followSmoothness <= 0 || glm::length(away) < kRestingDistance) {
        velocity = Vec2(0);
        return goal;
    }
    // With a smoothness of 0.2 the rate is 10. From rest, 1 unit away, a frame of 0.1 seconds
    // gives a decay of 0.37 and a push of 1, which leaves 2 * 0.37 = 0.74 units to go.
    const float rate = 2 / followSmoothness;
    const float decay = std::exp(-rate * Time::Delta());
    const Vec2 push = (velocity + away * rate) * Time::Delta();
    velocity = (velocity - push * rate) * decay;
    return goal + (away + push) * decay;
}

void CameraController::SetSize(float size) {
    const auto* boundaries = Object().Get<CameraBoundaries>();
    GameCamera().size = boundaries ? boundaries->LimitSize(size) : size;
}

void CameraController::MoveTo(Vec2 position) {
    if (const auto* boundaries = Object().Get<CameraBoundaries>())
        position = boundaries->LimitPosition(position, GameCamera().size);
    if (position != Object().WorldPosition()) Object().SetWorldPosition(position);
    // Read back rather than copied from the argument: the comparison in OnLateFrame is exact, and
    // any rounding on the way would look like a foreign move.
    placedAt = Object().WorldPosition();
}

}  // namespace velmora
