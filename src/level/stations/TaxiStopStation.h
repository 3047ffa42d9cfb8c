#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "level/spots/ServerMultiGuestOrderLocation.h"
#include "level/stations/GuestStay.h"

namespace velmora {

/// Where guests wait for their taxis, which come one after the other.
class TaxiStopStation : public ServerMultiGuestOrderLocation {
public:
    /// Ends what the last level left: the taxis vanish, and so do the guests who waited for one.
    void ResetLocation() override;
    void Initialized() override;
    void InitOne();
    void AddGuestToQueue(Guest& guest);

    void Check(const ContentNode& at) const;

    /// Where taxis appear, stop and leave.
    int spawnNodeId = 0, stopNodeId = 0, despawnNodeId = 0;

private:
    Task RunTaxi();
    Task TaxiMoveOut(Ref<SceneObject> taxi, Vec2 lastPosition);
    Task Drive(Ref<SceneObject> taxi, Vec2 target);
    void Board(const GuestStay& stay);

    /// It faces right, and may have the animations "drive" and "stop".
    ObjectTemplate taxiPrefabs;
    /// Units a second.
    float speed = 0;
    /// The first stays listed until its taxi has come.
    std::vector<GuestStay> _queueGuest;
    std::vector<Ref<SceneObject>> taxis;
    bool isProcessing = false;
    bool isInited = false;

    BOOST_DESCRIBE_CLASS(TaxiStopStation, (ServerMultiGuestOrderLocation), (spawnNodeId, stopNodeId, despawnNodeId), (),
                         (taxiPrefabs, speed))
};

}  // namespace velmora
