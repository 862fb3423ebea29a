#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time in ticks of 100 ns.
struct Duration {
    static constexpr int64_t kSecond = 10'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

    int64_t ticks = 0;

    static constexpr Duration OfSeconds(double seconds) { return {static_cast<int64_t>(seconds * kSecond)}; }
    static constexpr Duration OfMinutes(double minutes) { return OfSeconds(minutes * 60); }
    static constexpr Duration OfHours(double hours) { return OfSeconds(hours * 3600); }
    static constexpr Duration OfDays(double days) { return OfHours(days * 24); }

    /// The whole length in one unit.
    double InSeconds() const { return static_cast<double>(ticks) / kSecond; }
    double InMinutes() const { return static_cast<double>(ticks) / kMinute; }
    double InHours() const { return static_cast<double>(ticks) / kHour; }
    double InDays() const { return static_cast<double>(ticks) / kDay; }

    /// The fields of "d.hh:mm:ss", each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks / kDay); }
    int Hours() const { return static_cast<int>(ticks / kHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kSecond % 60); }

    /// "[-][d.]hh:mm:ss"
    std::string ToString() const;

    Duration operator+(Duration other) const { return {ticks + other.ticks}; }
    Duration operator-(Duration other) const { return {ticks - other.ticks}; }
    auto operator<=>(const Duration&) const = default;
};

/// A reading of a wall clock, in ticks of 100 ns since the start of year 1. It does not know its time zone.
struct Moment {
    static constexpr int64_t kTicksAt1601 = 504'911'232'000'000'000, kTicksAt1970 = 621'355'968'000'000'000;

    int64_t ticks = 0;

    static Moment Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "YYYY-MM-DD", optionally followed by "Thh:mm:ss" or " hh:mm:ss"; whatever comes after is ignored.
    static std::optional<Moment> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Weekday() const;  ///< 0 is Sunday.
    Duration TimeOfDay() const { return {ticks % Duration::kDay}; }
    Moment Midnight() const { return *this - TimeOfDay(); }

    /// "YYYY-MM-DDThh:mm:ss"
    std::string ToString() const;

    Moment operator+(Duration span) const { return {ticks + span.ticks}; }
    Moment operator-(Duration span) const { return {ticks - span.ticks}; }
    Duration operator-(Moment other) const { return {ticks - other.ticks}; }
    auto operator<=>(const Moment&) const = default;
};

/// The date and time of day: the device's, unless the run has set its own.
namespace Calendar {

Moment Local();
Moment Universal();
Moment ToLocal(Moment universal);
Moment ToUniversal(Moment local);

/// Leaves the device's clock. From here on the calendar moves only with the frames' real time and with `Advance`.
void Set(Moment local, Duration aheadOfUniversal = {});
/// Does nothing while the device's clock is in use.
void Advance(Duration span);

}  // namespace Calendar
}  // namespace Engine
