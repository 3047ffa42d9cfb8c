/*
 * Has bots play whole levels, to show that missions and side conditions can be met by a player and
 * are failed by one who only waits. Start searches the first hotel's data for a fitting level and
 * launches it, and PlayLevel then runs a human or an idle bot on it. The last test instead quits
 * one level again and again within a single fixture, so that anything left behind would show in
 * the next round.
 */
#include "data/hotel/HotelInfo.h"
#include "drive/bot/Bot.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"

namespace velmora {
namespace {

struct MissionsTest : GameTest {
    /// Starts the first ordinary level of the first hotel that is of that kind.
    void Start(const std::function<bool(const LevelData&)>& isOfKind) {
        const auto hotel = Asset<HotelInfo>::Load("hotels/1/info");
        // Hard levels are skipped, and the first match wins. Passing id - 1 levels makes the match
        // the next one to play: for level 7, passed=6.
        const auto level = std::ranges::find_if(
            hotel->data.levels, [&](const LevelData& each) { return !each.isHardLevel && isOfKind(each); });
        ASSERT_NE(level, hotel->data.levels.end());
        Drive(fmt::format("fixture passed={} tiers=expected\n play", level->id - 1));
    }

    static GamePlayController& Level() { return *GamePlayController::Instance(); }

    void ExpectBrokenByWaiting() {
        EXPECT_FALSE(PlayLevel(session, BotKind::Idle).won);
        EXPECT_TRUE(Level().IsConditionBroken());
        // Time left on the clock shows that the broken condition ended the level, not the clock.
        EXPECT_GT(Level().SecondsLeft(), 0);
    }
};

TEST_F(MissionsTest, EachMissionIsWonByPlayingAndLostByWaiting) {
    using enum MissionType;
    for (const MissionType mission : {Coin, CheckIn, Like, Happy, CheckInRightKey}) {
        SCOPED_TRACE(EnumName(mission));
        for (const BotKind bot : {BotKind::Human, BotKind::Idle}) {
            Start([&](const LevelData& level) { return level.missionType == mission; });
            EXPECT_EQ(PlayLevel(session, bot).won, bot == BotKind::Human);
            // The idle bot must lose by missing the mission, not by breaking a condition, so the
            // level found has to allow for that.
            EXPECT_FALSE(Level().IsConditionBroken());
        }
    }
}

TEST_F(MissionsTest, EachSideConditionCanBeKept) {
    for (const auto condition : {&LevelData::noTrash, &LevelData::noLeave, &LevelData::noMissOrder}) {
        // A pointer to a bool member serves as the predicate: std::function reads that member from
        // each level.
        Start(condition);
        EXPECT_TRUE(PlayLevel(session, BotKind::Human).won);
    }
}

TEST_F(MissionsTest, EachSideConditionEndsTheLevelWhenBroken) {
    for (const auto condition : {&LevelData::noLeave, &LevelData::noMissOrder}) {
        Start(condition);
        ExpectBrokenByWaiting();
    }
    // Waiting throws nothing away, so the trash is made by hand before the idle bot takes over.
    Start(&LevelData::noTrash);
    Drive("tap cart\n wait 3\n tap leftHand");
    ExpectBrokenByWaiting();
}

TEST_F(MissionsTest, QuittingAtAnyMomentLeavesNothingBehind) {
    Drive("fixture passed=12 tiers=expected");
    // The moments run 0.5, 7.2, 13.9 and so on up to 87.6, to catch the level in different states.
    for (double moment = 0.5; moment < 90; moment += 6.7) {
        SCOPED_TRACE(moment);
        Drive("suspend 60\n play");
        // One guest is allowed, since the first may already have come by the time of the check.
        EXPECT_THAT(GuestFactory::Instance()->GetCurrentGuest(), testing::SizeIs(testing::Le(1)));
        EXPECT_TRUE(Supervisor::Instance()->HaveEmptyTray());
        EXPECT_TRUE(Supervisor::Instance()->QueuedSpots().empty() && Receptionist::Instance()->QueuedSpots().empty());
        for (const BaseRoom* room : MapController::Instance()->GetAllRoom()) {
            EXPECT_EQ(room->state, RoomState::CleanAndEmpty);
        }
        Drive("expect level.earned 0");

        PlayLevel(session, BotKind::Human, moment);
        // The button in the pause menu and the one that confirms are both called btnQuit, so the
        // second tap must wait until CONFIRM_QUIT is up.
        Drive(
            "tap btnPause\n until targets btnQuit\n tap btnQuit\n until layers CONFIRM_QUIT\n wait 0.5\n tap btnQuit");
        Drive("until gameState Default\n wait 1");
        for (const GuestTimer* bubble : Scenes::FindAll<GuestTimer>()) EXPECT_FALSE(bubble->IsShown());
    }
    // After all the quitting, the same level must still start and be winnable without a new
    // fixture.
    Drive("suspend 60\n play");
    EXPECT_TRUE(PlayLevel(session, BotKind::Human).won);
}

}  // namespace
}  // namespace velmora
