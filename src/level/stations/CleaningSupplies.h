#pragma once

#include "level/spots/Coordinate.h"

namespace velmora {

/// The cart from which the supervisor takes what he cleans a room with.
class CleaningSupplies : public Coordinate {
public:
    void InitTickLocation() override;
    void OnTouch() override;
    void SupervisorMoveComplete() override;

    /// The cleaning item.
    int id = 0;

private:
    BOOST_DESCRIBE_CLASS(CleaningSupplies, (Coordinate), (id), (), ())
};

}  // namespace velmora
