#pragma once

#include "engine/graph/Waypoints.h"
#include "engine/scene/SceneObject.h"
#include "level/people/MoveType.h"

namespace velmora {

class OrderLocation;
class SkeletonAnimationController;

/// Someone who stands on a node of the hotel's path graph and walks the shortest way to another, a leg at a time.
/// Speeds are distances per fixed step.
class Character : public Component {
public:
    static constexpr float zPosUpdateInterval = 0.06f;
    static constexpr float thresholdArrieved = 0.05f;

    virtual void SetNotMoving() { isMoving = false; }
    /// Takes the guests' speed, and the nearest node as its own.
    virtual void Initialized();
    /// Places it at once. `position` is the height of its chest.
    virtual void SetArrivedAtPosition(int nodeID, Vec2 position);
    /// Replaces the present walk. Without `onComplete`, the callback of that walk is kept.
    virtual void MoveToNode(int nodeId, Action onComplete = {});
    virtual void SetOrder(int order);

    bool IsMoving() const { return isMoving; }
    /// Of the leg that it is on; `Walk` while it stands.
    MoveType CurrentMoveType() const { return legMoveType; }

    void SetStateAniamtionPause(bool isPause);
    void Flip(bool isRight);

    Ref<SkeletonAnimationController> animationController;
    /// Where it stands, or the last node that it reached.
    int currentNodeId = 0;

protected:
    virtual void OnNewPathCreated() {}
    virtual void SetMovingAnim(MoveType /*moveType*/) {}
    /// Adds the destination's offset to `realTargetPos`.
    virtual void CalculatorTargetPos(int nextNodeId);
    virtual void OnMoveComplete(int nodeId);
    virtual void OnGoNextPath() {}
    virtual void MoveFollowPath();

    void UpdateZPosition();
    void OnStartMoveStep(int nextNodeId);

    /// Moves on to the next node of the path, and starts the leg to it if there is one.
    void AdvanceOnPath();
    /// Forgets the walk, and its callback with it.
    void CancelWalk();
    void StepTowards(Vec2 target);
    bool IsAt(Vec2 target) const;
    void Face(Vec2 target);
    /// Lower on the screen is further in front.
    void ApplyDepth();
    const std::string& AnimationFor(MoveType moveType) const;
    static OrderLocation* LocationAt(int nodeId);
    static bool IsLevelPaused();

    float moveSpeed = 0;
    float currentMoveSpeed = 0;
    std::string walkAnimation = "walk";
    /// For every edge that is not walked.
    std::string escalatorAnimation = "lift";

    /// The path, from its start node, and the place in it of the node being walked to.
    std::vector<WaypointNode> pointToMoves;
    size_t nodeIndex = 0;
    Action onMoveCompleteCallback;
    /// The node being walked to, and where it really heads: on the last leg, its place at the spot.
    Vec2 cachedTargetPos{0}, realTargetPos{0};
    float counterUpdateZPos = 0;

private:
    void OnFixedStep() override;

    bool isMoving = false;
    MoveType legMoveType = MoveType::Walk;

    BOOST_DESCRIBE_CLASS(Character, (Component), (animationController), (walkAnimation, escalatorAnimation), ())
};

}  // namespace velmora
