/*
 * Keeps a date and time as a count of ticks from the first day of year 1, in the device's local
 * time. Calendar parts are worked out from that count when asked for. Text holds the local time as
 * it stands, while the binary form holds UTC, so ToBinary and FromBinary both go through
 * ZoneOffset.
 */
#include "platform/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <ctime>

#include "engine/assets/Write.h"

namespace velmora {
namespace {

using TickCount = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr date::sys_days kFirstDay = date::year(1) / 1 / 1;
constexpr int64_t kUnixEpochTicks = TickCount(date::sys_days() - kFirstDay).count();

constexpr int kKindShift = 62;
// The low 62 bits hold the ticks and the top two the kind.
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
constexpr uint64_t kLocalKind = 2;

date::sys_days DayOf(int64_t ticks) {
    // Ticks must not be negative: the division rounds toward zero, so the day before the first
    // would come out as the first.
    return kFirstDay + date::days(ticks / TimeSpan::kTicksPerDay);
}

date::year_month_day Civil(int year, int month, int day) {
    return date::year(year) / month / day;
}

/// How far the device's clock is ahead of UTC at that instant.
int64_t ZoneOffset(int64_t utcTicks) {
    const std::time_t seconds = date::floor<std::chrono::seconds>(TickCount(utcTicks - kUnixEpochTicks)).count();
    std::tm local{};
    // localtime_r need not look at the zone setting itself, so this picks up a change made while
    // the game runs.
    tzset();
    localtime_r(&seconds, &local);
    return local.tm_gmtoff * TimeSpan::kTicksPerSecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(TickCount(date::sys_days(Civil(year, month, day)) - kFirstDay).count() + hour * TimeSpan::kTicksPerHour +
               minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond) {}

DateTime DateTime::FromInstant(std::chrono::system_clock::time_point instant) {
    const int64_t utc = kUnixEpochTicks + date::floor<TickCount>(instant.time_since_epoch()).count();
    return DateTime(utc + ZoneOffset(utc));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00.0000000";
    constexpr size_t kWhole = kShape.find('.');
    // Accepts 19 characters, which is whole seconds, up to 27 with seven decimals. The upper limit
    // also keeps the comparison below inside kShape.
    if (text.size() < kWhole || text.size() > kShape.size() || text.back() == '.') return {};
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    if (!std::equal(text.begin(), text.end(), kShape.begin(), fits)) return {};

    // The rest of the shape fills up missing decimals, so ".5" becomes ".5000000" and counts as
    // 5000000 ticks, not 5.
    const std::string padded = std::string(text).append(kShape.substr(text.size()));
    const auto number = [&](size_t from, size_t digits) { return std::stoi(padded.substr(from, digits)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The shape only proves that these are digits; a 30 February or an hour of 24 is refused here.
    if (year < 1 || !Civil(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return {};
    return DateTime(year, month, day, hour, minute, second) + TimeSpan(number(20, 7));
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                                   time.Minutes(), time.Seconds());
    if (const int64_t fraction = ticks % TimeSpan::kTicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

int64_t DateTime::ToBinary() const {
    // The offset belongs to the instant that is being looked for, so a first guess has to find it.
    const int64_t utc = ticks - ZoneOffset(ticks - ZoneOffset(ticks));
    return static_cast<int64_t>(kLocalKind << kKindShift | (static_cast<uint64_t>(utc) & kTicksMask));
}

std::optional<DateTime> DateTime::FromBinary(int64_t packed) {
    const uint64_t kind = static_cast<uint64_t>(packed) >> kKindShift;
    auto ticks = static_cast<int64_t>(static_cast<uint64_t>(packed) & kTicksMask);
    // Other kinds keep their ticks as stored, without a zone offset.
    if (kind >= kLocalKind) {
        // East of Greenwich the calendar's first hours lie before tick 0 of UTC, and wrap round.
        constexpr auto kWrap = static_cast<int64_t>(kTicksMask + 1);
        // A value within a day of the top of the 62 bits stands for a negative one: an hour before
        // tick 0 was stored as 2^62 less an hour.
        if (ticks > kWrap - TimeSpan::kTicksPerDay) ticks -= kWrap;
        ticks += ZoneOffset(ticks);
    }
    if (ticks > kMaxTicks) return {};
    return DateTime(ticks);
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(ticks)).day()));
}

Weekday DateTime::DayOfWeek() const {
    // The cast needs Weekday to count from Sunday as 0.
    return static_cast<Weekday>(date::weekday(DayOf(ticks)).c_encoding());
}

void ReadValue(const ContentNode& node, DateTime& value) {
    const auto parsed = DateTime::Parse(node.String());
    // Fail must not return, as the next step reads the parsed value without another check.
    if (!parsed) node.Fail("expected a date such as 2026-03-02T09:00:00");
    value = *parsed;
}

void WriteValue(JsonWriter& out, DateTime value) {
    out.String(value.ToString());
}

}  // namespace velmora
