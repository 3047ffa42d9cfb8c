#pragma once

#include "level/stations/TimedServiceDesk.h"

namespace velmora {

class TaxiStopStation;

/// The desk at which leaving guests order a taxi, one at a time.
class TaxiOrderLocation : public TimedServiceDesk {
public:
    static constexpr int kTaxiOrder = 10;
    /// Its row: two places, close together.
    static constexpr int kPlaces = 2;
    static constexpr float kSpacing = 0.2f;

    void Initialized() override;
    void GuestStartOrder(Guest& guest) override;
    void SetNextGuestTimer() override;
    int GetNodeId(const Character* character = nullptr) const override { return character ? nodeId : taxiNode; }

    /// Where the guests line up.
    int taxiNode = 0;

private:
    void OnServed(Guest& guest) override;
    Ref<TaxiStopStation> _taxiStopStation;

    BOOST_DESCRIBE_CLASS(TaxiOrderLocation, (TimedServiceDesk), (taxiNode), (), ())
};

}  // namespace velmora
