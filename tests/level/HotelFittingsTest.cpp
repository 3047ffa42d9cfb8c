#include <fmt/format.h>

#include "game_support/GameTest.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/TaxiOrderLocation.h"

namespace velmora {
namespace {

using HotelFittingsTest = GameTest;

// Guests queue at the reception desks five deep, 0.4 apart, and two at the taxi desk, 0.2 apart, in every hotel.
TEST_F(HotelFittingsTest, EveryHotelsDesksHaveTheirRows) {
    for (const int hotel : {0, 1, 2, 3}) {
        Drive(fmt::format("fixture hotel={} passed=10", hotel));
        const MapController& map = *MapController::Instance();
        ASSERT_EQ(map.checkInOutLocations.size(), 2u) << "hotel " << hotel;
        for (const Ref<CheckInLocation>& desk : map.checkInOutLocations) {
            EXPECT_EQ(desk->maxGuestInRow, 5) << "hotel " << hotel << ", " << desk->Object().name;
            EXPECT_FLOAT_EQ(desk->BaseOffsetEachGuest, 0.4f) << "hotel " << hotel << ", " << desk->Object().name;
        }
        for (const Ref<OrderLocation>& spot : map.orderLocations) {
            if (const auto* taxi = dynamic_cast<const TaxiOrderLocation*>(spot.Get())) {
                EXPECT_EQ(taxi->maxGuestInRow, 2) << "hotel " << hotel;
                EXPECT_FLOAT_EQ(taxi->BaseOffsetEachGuest, 0.2f) << "hotel " << hotel;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
