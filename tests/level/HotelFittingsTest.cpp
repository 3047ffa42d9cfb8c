/*
 * Loads the hotels 0 to 3 one after another and inspects the scene that each fixture builds. One
 * test reads the row settings of the desks at once, while the other samples the lamps' alpha over
 * time, first in the lobby and then after a level that was quit. Objects are looked up again after
 * each load, and the messages carry the hotel's number because the loops share their expectations.
 */
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/TaxiOrderLocation.h"
#include "screens/hud/TweenLightBulb.h"

namespace velmora {
namespace {

using HotelFittingsTest = GameTest;

// Guests queue at the reception desks five deep, 0.4 apart, and two at the taxi desk, 0.2 apart, in every hotel.
TEST_F(HotelFittingsTest, EveryHotelsDesksHaveTheirRows) {
    for (const int hotel : {0, 1, 2, 3}) {
        Drive(fmt::format("fixture hotel={} passed=10", hotel));
        const MapController& map = *MapController::Instance();
        // Without this count, an empty list would skip the loop below and pass.
        ASSERT_EQ(map.checkInOutLocations.size(), 2u) << "hotel " << hotel;
        for (const Ref<CheckInLocation>& desk : map.checkInOutLocations) {
            EXPECT_EQ(desk->maxGuestInRow, 5) << "hotel " << hotel << ", " << desk->Object().name;
            EXPECT_FLOAT_EQ(desk->BaseOffsetEachGuest, 0.4f) << "hotel " << hotel << ", " << desk->Object().name;
        }
        for (const Ref<OrderLocation>& spot : map.orderLocations) {
            // Other order spots give null here and are passed over.
            if (const auto* taxi = dynamic_cast<const TaxiOrderLocation*>(spot.Get())) {
                EXPECT_EQ(taxi->maxGuestInRow, 2) << "hotel " << hotel;
                EXPECT_FLOAT_EQ(taxi->BaseOffsetEachGuest, 0.2f) << "hotel " << hotel;
            }
        }
    }
}

// Every hotel's lamps blink, and blink again once a level has ended and taken every tween with it.
TEST_F(HotelFittingsTest, EveryHotelsLampsBlinkAndBlinkAgainAfterALevel) {
    for (const int hotel : {0, 1, 2, 3}) {
        Drive(fmt::format("fixture hotel={} passed=10", hotel));
        // The all_of below holds for an empty list, so a hotel without lamps has to be stopped
        // here.
        ASSERT_FALSE(Scenes::FindAll<TweenLightBulb>().empty()) << "hotel " << hotel;
        // Each lamp, within a few seconds, goes nearly dark and comes back.
        const auto blinks = [&] {
            // Every call starts with an empty record, so blinks seen in the lobby cannot count
            // after the level.
            std::vector<std::pair<float, float>> seen;
            return session.WaitUntil(
                [&] {
                    const auto lamps = Scenes::FindAll<TweenLightBulb>();
                    // New entries start at {1, 0}, so the first sample replaces both: an alpha of
                    // 0.5 gives {0.5, 0.5}. On later polls resize keeps what is already recorded.
                    seen.resize(lamps.size(), {1.f, 0.f});
                    for (size_t index = 0; index < lamps.size(); ++index) {
                        const float alpha = lamps[index]->Object().Get<SpriteRenderer>()->color.a;
                        seen[index] = {std::min(seen[index].first, alpha), std::max(seen[index].second, alpha)};
                    }
                    // The extremes may come at different moments for different lamps; a lamp seen
                    // at 0.1 and later at 0.9 has passed for good.
                    return std::ranges::all_of(
                        seen, [](const auto& each) { return each.first < 0.2f && each.second > 0.8f; });
                },
                15);
        };
        EXPECT_TRUE(blinks()) << "hotel " << hotel << " in the lobby";
        Drive("play\nuntil gameState Play 10\nwait 1");
        GamePlayController::Instance()->QuitGame();
        Drive("wait 3");
        EXPECT_TRUE(blinks()) << "hotel " << hotel << " after a level";
    }
}

}  // namespace
}  // namespace velmora
