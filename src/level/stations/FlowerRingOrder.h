#pragma once

#include "level/stations/TimedServiceDesk.h"

namespace velmora {

/// The desk at which guests get a ring of flowers to wear. All in its row order at once.
class FlowerRingOrder : public TimedServiceDesk {
public:
    static constexpr int kRingOrder = 6;

    void Initialized() override;
    void GuestStartOrder(Guest& guest) override;
    void SetNextGuestTimer() override;
    int GetNodeId(const Character* character = nullptr) const override { return character ? nodeId : staffNodeId; }

    /// Despite its name, where the guests line up.
    int staffNodeId = 0;
    /// The item whose tier sets the guests' patience here.
    int checkinId = 0;

private:
    void OnServed(Guest& guest) override;

    /// Between two places of the row.
    float rowSpacing = 0.25f;

    BOOST_DESCRIBE_CLASS(FlowerRingOrder, (TimedServiceDesk), (staffNodeId, checkinId), (), (rowSpacing))
};

}  // namespace velmora
