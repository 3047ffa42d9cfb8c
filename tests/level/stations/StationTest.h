/*
 * Sets up a hotel in which nothing happens unless a test causes it, and offers a way to change its
 * data, find its components and wait for a condition.
 */
#pragma once

#include "data/UserDataManager.h"
#include "data/hotel/HotelInfo.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "level/map/MapController.h"

namespace velmora {

/// The first hotel with every item unlocked, and a long first level to which no guest comes by itself.
class StationTest : public GameTest {
public:
    StationTest() {
        Drive("fixture passed=0");
        Redesign([](HotelInfo&) {});
    }

    // Starts from the hotel's file on each call, so changes from an earlier call are lost;
    // `change` runs last and can override the defaults.
    static void Redesign(const std::function<void(HotelInfo&)>& change) {
        HotelInfo info = Read<HotelInfo>(Content::Parse("hotels/1/info")->Root());
        for (ItemData& item : info.data.items) item.levelUnlock = 0;
        info.data.levels.front().time = 600;
        for (SpawnInfo& window : info.data.timeLines.front().spawnInfos)
            window.minStartTime = window.maxStartTime = 590;
        change(info);
        MapController::Instance()->hotelInfo = Asset<HotelInfo>(std::move(info));
        MapController::Instance()->FirstInit();
    }

    template <class T>
    static T& The() {
        // Finds inactive objects too, such as a machine not yet revealed; one T must exist.
        return *Scenes::FindFirst<T>(Search::All);
    }

    void Await(const std::function<bool()>& condition) { ASSERT_TRUE(session.WaitUntil(condition, 30)); }
};

}  // namespace velmora
