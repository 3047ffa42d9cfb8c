#pragma once

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "support/TempFolder.h"

namespace velmora {

/// The whole game with its real content, played through the driver's commands, for tests that also look inside.
/// It starts at the splash. The test fails if an error is logged that it did not expect.
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    /// Runs lines of a driver script, and ends the test at the first that fails.
    void Drive(std::string_view script);

    int expectedErrors = 0;
    TempFolder userFolder;
    Session session;
};

}  // namespace velmora
