/*
 * Writes numbered lines to a JsonLinesLog under a fixed clock and checks which stay in its two
 * files, and that a log with nowhere to write warns once.
 */
#include "platform/desktop/JsonLinesLog.h"

#include <gmock/gmock.h>

#include "platform/ManualClock.h"
#include "platform/desktop/SmallFile.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

std::string Line(int number) {
    return fmt::format("{{\"time\":\"2026-03-02T00:00:00\",\"n\":{}}}\n", number);
}

TEST(JsonLinesLogTest, KeepsTheNewestLinesWithinItsCapAcrossRuns) {
    const TempFolder folder;
    const ManualClock clock(DateTime(2026, 3, 2));
    for (const int first : {1, 4}) {
        // The cap holds two lines, so 4 joins the 3 left by the first run and 5 moves both to
        // log.1; the 100-character value is over the cap by itself and is dropped.
        JsonLinesLog log(folder.Path() / "log", clock, 2 * Line(0).size());
        for (int number = first; number < first + 3; ++number) log.Write("n", number);
        log.Write("tooLong", std::string(100, 'x'));
    }
    EXPECT_EQ(ReadSmallFile(folder.Path() / "log.1"), Line(3) + Line(4));
    EXPECT_EQ(ReadSmallFile(folder.Path() / "log"), Line(5) + Line(6));
}

TEST(JsonLinesLogTest, WarnsOnceWhenItCannotWrite) {
    const TempFolder folder;
    const ManualClock clock(DateTime(2026, 3, 2));
    JsonLinesLog log(folder.Path(), clock);
    testing::internal::CaptureStderr();
    for (const int number : {1, 2}) log.Write("n", number);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

}  // namespace
}  // namespace velmora
