#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "level/guests/Guest.h"
#include "level/stations/FireplaceMachine.h"
#include "level/stations/WarmingRoomStation.h"

namespace velmora {
namespace {

using LodgeTest = GameTest;

/// Plays on in stretches long enough for the player to take in what happens until `done` holds or `seconds` have
/// passed; tells whether it holds.
template <class Done>
bool PlayUntil(GameTest& test, float seconds, Done done) {
    for (float played = 0; played < seconds && !done(); played += 3) test.Drive("bot human 3");
    return done();
}

TEST_F(LodgeTest, AFrozenGuestWarmsUpByTheFireThatThePlayerKeepsBurningAndThenChecksIn) {
    Drive("fixture hotel=2 passed=11 tiers=expected\nplay\nuntil gameState Play 10");
    const WarmingRoomStation& row = *Scenes::FindFirst<WarmingRoomStation>();
    const FireplaceMachine& fire = *Scenes::FindFirst<FireplaceMachine>();

    ASSERT_TRUE(PlayUntil(*this, 100, [&] { return !row.Rings().empty(); })) << "a frozen guest sits down by the fire";
    Guest& guest = *row.Row().front();
    ASSERT_TRUE(guest._timeLine.isHaveMiniOrder);

    bool burned = false;
    EXPECT_TRUE(PlayUntil(*this, 40, [&] {
        burned = burned || fire.BurnLeft() > 0;
        return !guest._timeLine.isHaveMiniOrder;
    })) << "the guest gets warm";
    EXPECT_TRUE(burned) << "only while the fire burns";
    EXPECT_TRUE(PlayUntil(*this, 40, [&] { return guest.IsBeenCheckIn(); })) << "and goes on to take a room";
}

}  // namespace
}  // namespace velmora
