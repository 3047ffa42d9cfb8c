#include "shell/clock/TimeManager.h"

#include "support/PlatformTest.h"

namespace velmora {
namespace {

using TimeManagerTest = PlatformTest;

TEST_F(TimeManagerTest, EachStartCountsTheCalendarDaysSinceTheLatestDayOfAStartBefore) {
    const std::pair<DateTime, int> starts[] = {
        {{2024, 12, 30, 0, 1}, 0},    // The first ever.
        {{2024, 12, 30, 23, 59}, 0},  // The same day.
        {{2024, 12, 31, 0, 1}, 1},    // Two minutes later.
        {{2025, 1, 1, 12}, 1},        // Out of a leap year.
        {{2027, 1, 1, 8}, 730},       // Years away.
        {{2026, 12, 30, 23}, -2},     // The clock was set back.
        {{2027, 1, 1, 9}, 0},         // And set right again: no day has come.
        {{2027, 1, 3, 9}, 2},
    };
    for (const auto& [now, days] : starts) {
        Restart(now - clock->Now());
        std::vector<int> counts;
        TimeManager::DayChangeHandlers().Add(nullptr, [&](int day) { counts.push_back(day); });
        SceneObject::Create("clock").Add<TimeManager>();
        Frames(2);
        EXPECT_THAT(counts, testing::ElementsAre(days)) << now.ToString();
    }
}

// The game scene comes again at each move to another hotel, with a new clock component: that is no new start.
TEST_F(TimeManagerTest, ALaterClockOfTheSameRunCountsNothing) {
    std::vector<int> counts;
    TimeManager::DayChangeHandlers().Add(nullptr, [&](int day) { counts.push_back(day); });
    SceneObject& first = SceneObject::Create("clock");
    first.Add<TimeManager>();
    Frames(2);
    first.Destroy();
    clock->Advance(TimeSpan::FromHours(24));
    SceneObject::Create("clock").Add<TimeManager>();
    Frames(2);
    EXPECT_THAT(counts, testing::ElementsAre(0));

    Restart();
    TimeManager::DayChangeHandlers().Add(nullptr, [&](int day) { counts.push_back(day); });
    SceneObject::Create("clock").Add<TimeManager>();
    Frames(2);
    EXPECT_THAT(counts, testing::ElementsAre(0, 1));
}

}  // namespace
}  // namespace velmora
