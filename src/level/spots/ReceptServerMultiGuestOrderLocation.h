#pragma once

#include "level/spots/ServerMultiGuestOrderLocation.h"

namespace velmora {

/// A desk with a row of guests that the receptionist serves.
class ReceptServerMultiGuestOrderLocation : public ServerMultiGuestOrderLocation {
public:
    void OnTouch() override;
    void ResetLocation() override;
    void OnGuestOrderComplete() override { SetNextGuestTimer(); }

private:
    BOOST_DESCRIBE_CLASS(ReceptServerMultiGuestOrderLocation, (ServerMultiGuestOrderLocation), (), (), ())
};

}  // namespace velmora
