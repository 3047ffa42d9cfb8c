/*
 * Tests the way from the start button into the game, and how saved records, a full disk, slow
 * tasks and a missing scene affect it. The fixture waits for the start button before each test,
 * and the tests then steer the game with command scripts given to Drive. Those that plant odd
 * records write them with LocalSave before `restart`, so that the next start reads them from the
 * save.
 */
#include "app/StartScene.h"

#include <fmt/format.h>
#include <fstream>
#include <functional>

#include "data/UserDataManager.h"
#include "engine/assets/ContentNode.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "lobby/daily/UI_DailyGift.h"
#include "shell/loading/Loading.h"
#include "shell/preferences/PlayerPrefs.h"
#include "support/FullDisk.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct BootTest : GameTest {
    BootTest() { Drive("until targets objButtonStart"); }
};

TEST_F(BootTest, TheStartRunsOnceAndTheDataComesBeforeTheScreenGoes) {
    std::string heard;
    // Both handlers append to one string, so a single comparison checks order and number: a second
    // run would leave "data complete data complete ".
    Loading::DataLoaded().Add(nullptr, [&] { heard += "data "; });
    Loading::LoadingComplete().Add(nullptr, [&] { heard += "complete "; });

    Scenes::FindFirst<StartScene>()->LoadGamePlay();
    // Called again at once, with no Drive between, so the game has not moved on since the first
    // call.
    Scenes::FindFirst<StartScene>()->LoadGamePlay();
    Drive("wait 5");

    EXPECT_EQ(heard, "data complete ");
}

TEST_F(BootTest, ASecondStartFindsTheSave) {
    Drive("tap objButtonStart");
    // The 255 expected at the end is these 55 on top of the 200 held before. The null expected
    // before the tap shows that the restarted game has no amount yet, so the 255 has to come from
    // the save.
    UserDataManager::UpdateUserAsset(RewardType::COIN, 55, SourceCurrency::DAILY);
    Drive(R"(restart 10
             until targets objButtonStart
             expect coins null
             tap objButtonStart
             until hotelScene M1H1
             expect coins 255)");
}

TEST_F(BootTest, ASavedTierThatTheContentLacksIsReadAsTheLast) {
    Drive("fixture passed=3");
    // Item 8 of the first hotel has four tiers: as if they had been more when the save was made.
    UserDataManager::SetUpgraded(8, 9);
    UserDataManager::SetUpgrading(8);
    UserDataManager::LocalSave();
    // The saved 9 has to come back as 3, the last of four tiers counted from 0, and the upgrade
    // marked as running has to be gone. Playing on then shows that the game works with the
    // corrected records.
    Drive(R"(restart
             until targets objButtonStart
             tap objButtonStart
             until loading false
             expect tiers.8 3
             expect upgrading []
             play
             bot human)");
}

/// Records that no play could have made but that read well: the game starts on them and the monkey finds a way on. A
/// later build may have more levels or gift days than this one, so they are played as they stand rather than set aside.
TEST_F(BootTest, WellFormedButImpossibleRecordsStillLeaveAWayOn) {
    // One spoilt record: `fixture` is the script that sets the stage, `spoil` changes the records
    // after it, and `then` holds script lines for when the loading is over. An empty `then` adds
    // no expectation of its own.
    struct Case {
        const char* what;
        const char* fixture;
        std::function<void()> spoil;
        const char* then;
        // Goes into the `restart` command. The gift case passes 24 * 60 = 1440, the minutes of a
        // day, so that the next gift is due.
        int restart = 1;
    };
    const Case cases[] = {
        {"the current hotel is locked", "fixture passed=3",
         [] {
             // The script for this case expects hotel 2 after the start, so the player stays where
             // the record says although that hotel is locked.
             UserDataManager::SetCurrentLocation(0, 2);
             UserDataManager::SetCurrentLevel(0);
         },
         "expect hotel 2"},
        {"more levels passed than the hotel has", "fixture passed=60", [] { UserDataManager::SetCurrentLevel(75); },
         ""},
        {"a gift day past the last, the next day", "fixture passed=10",
         [] {
             // With the index past the last day, the script still wants the gift layer to open,
             // its claim button to work and the layer to close.
             PlayerPrefs::SetInt(UI_DailyGift::KEY_DAILY_SAVE_DAY_INDEX, 99);
             PlayerPrefs::SetInt(UI_DailyGift::KEY_DAILY_STILL_HAVE_DAY_STREAK, 1);
         },
         "until layers DAILY 3\ntap btnClaim\nuntil layers !DAILY 5", 24 * 60},
    };
    for (const Case& example : cases) {
        // The cases share the same checks, so the trace is what names the one that failed.
        SCOPED_TRACE(example.what);
        Drive(example.fixture);
        example.spoil();
        // Has to follow `spoil` and precede the restart, or the next start would not read the
        // spoilt values.
        UserDataManager::LocalSave();
        Drive(fmt::format(
            "restart {}\nuntil targets objButtonStart\ntap objButtonStart\nuntil loading false\n{}\nmonkey 120",
            example.restart, example.then));
        // Getting through the monkey's turn is not enough; the session must not have reported an
        // error either.
        EXPECT_EQ(session.Errors(), 0);
    }
}

TEST_F(BootTest, OnAFullDiskTheGamePlaysOnAndLeavesTheSaveWhole) {
    Drive("fixture passed=3");
    // Reads a file of the user folder whole and in binary mode, so that the comparisons below are
    // byte for byte.
    const auto bytes = [this](const char* name) {
        std::ifstream file(userFolder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // Taken before the disk fills up, as the state that both files must still have after the
    // failed writes.
    const std::string save = bytes("save.db"), copy = bytes("last-loaded.db");
    {
        // Lives to the end of this block, so the disk has room again for the restart that follows.
        const FullDisk full;
        // The bot wins one level here. The 4 expected after the restart is that level on top of
        // the fixture's 3.
        Drive("play\nbot human\nuntil targets nextButton 10\nwait 1\ntap nextButton\nuntil loading false 10\nwait 2");
        // The assignment inside the check also hands the count to `expectedErrors`, so these
        // errors are on record as wanted, while the check itself asks for at least one.
        EXPECT_GT(expectedErrors = session.Errors(), 0) << "the failed writes were reported";
        EXPECT_EQ(bytes("save.db"), save);
        EXPECT_EQ(bytes("last-loaded.db"), copy);
    }
    // The next write carries what is outstanding.
    Drive("restart\nuntil targets objButtonStart\ntap objButtonStart\nuntil loading false\nexpect passed 4");
}

TEST_F(BootTest, TheScreenWaitsForSlowTasks) {
    Drive("tap objButtonStart\n until loading false");
    std::vector<Task> tasks;
    // The lambda captures nothing, so its coroutine may outlive the temporary closure that started
    // it.
    tasks.emplace_back([]() -> Task { co_await Seconds(5); });
    Loading::Instance()->Load("GamePlay", "M1H1", std::move(tasks));
    // The task takes 5 seconds, so the screen must still be up after a wait of 5 and go shortly
    // afterwards.
    Drive("wait 5\n expect loading true\n until loading false 1");
}

TEST_F(BootTest, AMissingSceneEndsTheRunWithItsName) {
    Drive("tap objButtonStart\n until loading false");
    // The indices count from 0, so 8 and 0 ask for the scene M9H1 that the message has to name.
    Loading::Instance()->LoadHotel(8, 0);
    // The load is requested outside the expectation, because the error comes out of Drive, once
    // the game runs on.
    EXPECT_THAT([&] { Drive("wait 1"); }, ThrowsMessage<ContentError>(HasSubstr("scenes/M9H1.json")));
}

}  // namespace
}  // namespace velmora
