/*
 * Checks that values set by separate `remote` commands are kept together, and that one set while
 * the game runs reads as its default 0 until a restart.
 */
#include "game_support/GameTest.h"
#include "services/remote/RemoteValues.h"

namespace velmora {
namespace {

using RemoteCommandTest = GameTest;

TEST_F(RemoteCommandTest, ValuesAddUpAndAreFetchedAtTheNextStart) {
    Drive("remote first 1\n until targets objButtonStart\n remote second 2");
    EXPECT_EQ(RemoteValues::GetInt("second", 0), 0);
    Drive("restart\n until targets objButtonStart");
    EXPECT_EQ(RemoteValues::GetInt("first", 0), 1);
    EXPECT_EQ(RemoteValues::GetInt("second", 0), 2);
}

}  // namespace
}  // namespace velmora
