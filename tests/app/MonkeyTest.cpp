/*
 * Checks the `monkey SECONDS SEED` command, which plays by itself and answers with its actions or
 * with the fault that stopped it. Each test first sets up a save with `fixture`, so that the run
 * starts from a known state; the fault tests then break something and read the error and its
 * `where` from the answer.
 */
#include "data/UserDataManager.h"
#include "drive/Command.h"
#include "engine/async/Routines.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class MonkeyTest : public GameTest {
protected:
    /// The answer to `monkey SECONDS`, which is expected to fail.
    Json Fault(double seconds = 30) {
        const Json answer = RunCommand(session, fmt::format("monkey {} 7", seconds));
        EXPECT_FALSE(answer["ok"]) << answer.dump();
        return answer;
    }
};

TEST_F(MonkeyTest, TheSameSeedOnTheSameSaveDoesTheSameAgain) {
    Drive("fixture hotel=1 passed=4");
    const Json first = RunCommand(session, "monkey 40 5");
    // The first run has played on the save, so the fixture is laid down again to give the second
    // the same start.
    Drive("fixture hotel=1 passed=4");
    const Json second = RunCommand(session, "monkey 40 5");
    ASSERT_TRUE(first["ok"]) << first.dump();
    EXPECT_EQ(first["actions"], second["actions"]);
    EXPECT_EQ(first["seed"], "5");
}

TEST_F(MonkeyTest, StopsAtAWalletEntryBelowZeroAndSaysWhere) {
    Drive("fixture hotel=2 passed=3 coins=10");
    // Taking 11 from the 10 coins of the fixture leaves the -1 that the error names.
    UserDataManager::UpdateCoin(-11);
    const Json answer = Fault();
    EXPECT_THAT(answer["error"], HasSubstr("the wallet holds -1 coins"));
    EXPECT_EQ(answer["where"]["hotel"], 2);
    EXPECT_EQ(answer["where"]["seed"], "7");
    EXPECT_EQ(answer["where"]["layers"], Json::array({"CANVAS_MAIN_MENU"}));
    EXPECT_EQ(answer["where"]["lately"].size(), 1);
}

Task LogErrorAfter(float seconds) {
    co_await Seconds(seconds);
    Log::Error("broken on purpose");
}

// Only an error that comes while it plays counts.
TEST_F(MonkeyTest, StopsAtALoggedError) {
    Drive("fixture");
    Log::Error("broken on purpose");
    expectedErrors = 2;
    // The error is due after 10 seconds: the run of 5 ends before it, and the run of 30 that
    // follows meets it. With the one logged above, that makes the two expected errors.
    Routines::Run(LogErrorAfter(10));
    EXPECT_TRUE(RunCommand(session, "monkey 5")["ok"]);
    EXPECT_THAT(Fault()["error"], HasSubstr("an error was logged"));
}

// A loss's notice that nothing will close holds the screen with nothing to tap.
TEST_F(MonkeyTest, StopsAtAScreenWithNoWayOn) {
    Drive("fixture\n open LOSE_FADE");
    const Json answer = Fault(60);
    EXPECT_THAT(answer["error"], HasSubstr("nothing could be tapped for 1"));
    EXPECT_EQ(answer["where"]["layers"].back(), "LOSE_FADE");
}

}  // namespace
}  // namespace velmora
