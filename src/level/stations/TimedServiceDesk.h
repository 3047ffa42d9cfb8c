#pragma once

#include "level/spots/ReceptServerMultiGuestOrderLocation.h"

namespace velmora {

/// A desk at which the receptionist works for a while to serve the front guest, who may give up meanwhile.
class TimedServiceDesk : public ReceptServerMultiGuestOrderLocation {
public:
    void ReceptionistMoveComplete() override;

protected:
    /// Takes the work time from the desk's own tier, and the guests' patience from that of `patienceItemId`.
    void SetUpDesk(int patienceItemId, int places, float spacing);
    /// The guest has paid and is off the desk's lists.
    virtual void OnServed(Guest& guest) = 0;

    float _waitTime = 0, _bonusTime = 0, _workTime = 0;

private:
    void FinishServing(Guest* guest);

    BOOST_DESCRIBE_CLASS(TimedServiceDesk, (ReceptServerMultiGuestOrderLocation), (), (), ())
};

}  // namespace velmora
