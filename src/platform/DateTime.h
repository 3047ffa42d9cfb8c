#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TimeSpan.h"

namespace velmora {

class ContentNode;
class JsonWriter;

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time as the device's clock shows it, in ticks of 100 nanoseconds since 0001-01-01 00:00, which is also
/// the default. Arithmetic stops at the ends of the calendar (the years 1 to 9999).
class DateTime {
public:
    /// The last tick of 9999-12-31.
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// What the clock shows at that instant in the device's time zone.
    static DateTime FromInstant(std::chrono::system_clock::time_point instant);

    /// Reads "2026-03-02T09:00:00", with up to seven decimals. Empty for anything else.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    /// The packed form: the ticks of the same instant in UTC in the low 62 bits, and 2 (local) in the top two.
    int64_t ToBinary() const;
    /// Converts to the device's present time zone. Empty when the value is no date.
    static std::optional<DateTime> FromBinary(int64_t packed);

    constexpr int64_t Ticks() const { return ticks; }
    /// The same day at 00:00.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1 to 366.
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    Weekday DayOfWeek() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

/// In JSON, a date is its text.
void ReadValue(const ContentNode& node, DateTime& value);
void WriteValue(JsonWriter& out, DateTime value);

}  // namespace velmora
