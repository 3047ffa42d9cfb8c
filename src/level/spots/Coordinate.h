#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace velmora {

class Character;
class Guest;
class TickLocation;
struct Pointer;
struct UpgradeData;

/// A hotel spot: a place that the player taps or that someone walks to, anchored at a node of the hotel's graph. Taps
/// and arrivals reach it through its hooks, and its marker shows where it stands in a tap queue.
class Coordinate : public Component {
public:
    static constexpr int kNearestNode = 0;

    virtual void Initialized();
    virtual void InitTickLocation();
    /// Where that character must walk. Without one, the node under which the map finds the spot.
    virtual int GetNodeId(const Character* /*character*/ = nullptr) const { return nodeId; }

    /// Only while a level is being played.
    virtual void OnTouch() {}
    virtual void OnGuestMoveComplete(Guest& /*guest*/) {}
    virtual void SupervisorMoveComplete() {}
    virtual void ReceptionistMoveComplete() {}
    virtual void OnStaffLeave() {}

    virtual void Reset() { HideTick(true); }
    virtual void HideTick(bool force);
    void SetStep(const std::string& step);

    int nodeId = kNearestNode;
    Ref<TickLocation> tick;

protected:
    /// The tier of that item which is in force.
    static const UpgradeData& TierOf(int itemId);

    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouchStarted(const Pointer& pointer);

    /// Where the marker is shown; without it, on the spot itself.
    OptionalRef<SceneObject> tickPoint;

    BOOST_DESCRIBE_CLASS(Coordinate, (Component), (nodeId), (), (tickPoint))
};

}  // namespace velmora
