/*
 * Plays the real game for a test in a temporary user folder. Scripts go line by line to the
 * driver's commands, and the destructor quits the session before it compares the logged errors
 * with the expected number.
 */
#include "game_support/GameTest.h"

#include <sstream>

#include "drive/Command.h"
#include "platform/desktop/ProgramFolder.h"

namespace velmora {

// The header declares the user folder before the session, so it exists when the session starts and
// outlives it.
GameTest::GameTest() : session({userFolder.Path(), ProgramFolder().parent_path() / "assets"}) {}

GameTest::~GameTest() {
    session.Quit();
    EXPECT_EQ(session.Errors(), expectedErrors) << "errors were logged";
}

void GameTest::Drive(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        const Json answer = RunCommand(session, line);
        // A line may have no answer at all, which is no failure.
        if (!answer.is_null() && !answer["ok"]) throw std::runtime_error(line + ": " + answer["error"].dump());
    }
}

}  // namespace velmora
