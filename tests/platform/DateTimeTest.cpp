/*
 * Checks the calendar type on its own, without the game: its arithmetic, its text form and the
 * packed form for storing a time. The packed form depends on the time zone of the process, so
 * those tests set one for their own duration.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {
namespace {

/// Moves the process to another time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copies the old value, because setenv may overwrite the memory that getenv points to.
        if (const char* old = std::getenv("TZ")) before = old;
        setenv("TZ", rule, 1);
    }
    // A variable that was not set before is removed, not left empty.
    ~TimeZone() { before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> before;
};

// POSIX rules give the offset west of Greenwich, so -1 means one hour ahead of UTC; summer time
// lasts from the last Sunday in March to that in October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 719'162 * TimeSpan::kTicksPerDay);
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2026, 3, 2, 9).DayOfWeek(), Weekday::Monday);
    // 25.5 hours from 23:00 cross the whole leap day and end at 00:30 on 1 March.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(25.5), DateTime(2024, 3, 1, 0, 30));

    const TimeSpan span = DateTime(2026, 3, 4, 12, 4, 5) - DateTime(2026, 3, 2, 9);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(2, 3, 4, 5));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime(2026, 3, 2).AddDays(1e300).ToString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2026, 3, 2).AddDays(-1e300), DateTime());
}

TEST(DateTime, ReadsItsOwnTextAndNothingElse) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.0000001"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    EXPECT_EQ(DateTime::Parse("2026-03-02T09:00:00.5"), DateTime(2026, 3, 2, 9).AddSeconds(0.5));
    for (const char* text : {"", "2026-03-02", "2026-02-29T00:00:00", "0000-01-01T00:00:00", "2026-03-02T24:00:00",
                             "2026-03-02T09:00:00Z", "2026-03-02T09:00:00.", "2026-03-02T09:-1:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ThePackedFormSurvivesClockChangesToTheTick) {
    const TimeZone zone(kCentralEurope);
    // The March times lie on either side of the skipped hour; 02:30 on 25 October occurs twice,
    // and the extra tick shows that nothing is rounded.
    for (const DateTime time : {DateTime(), DateTime(2026, 3, 29, 1, 59), DateTime(2026, 3, 29, 3),
                                DateTime(2026, 10, 25, 1, 30), DateTime(2026, 10, 25, 2, 30) + TimeSpan(1)}) {
        EXPECT_EQ(DateTime::FromBinary(time.ToBinary()), time) << time.ToString();
    }
    EXPECT_FALSE(DateTime::FromBinary(INT64_MAX));
}

TEST(DateTime, ThePackedFormNamesAnInstant) {
    const TimeZone home(kCentralEurope);
    const int64_t packed = DateTime(2026, 7, 1, 12).ToBinary();
    // Noon in summer is 10:00 UTC; the packed value holds those ticks with the top bit set.
    EXPECT_EQ(packed, INT64_MIN + DateTime(2026, 7, 1, 10).Ticks());

    const TimeZone abroad("JST-9");
    // The same instant, 10:00 UTC, reads as 19:00 nine hours ahead.
    EXPECT_EQ(DateTime::FromBinary(packed), DateTime(2026, 7, 1, 19));
    EXPECT_EQ(DateTime::FromInstant({}), DateTime(1970, 1, 1, 9));
}

}  // namespace
}  // namespace velmora
