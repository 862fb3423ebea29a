/*
 * Converts between dates, text and tick counts, and supplies the current time. Dates go through
 * the day counts of `std::chrono`, shifted from 1970 to year 1. While `ownClock` is empty, the
 * system's time and zone apply; after `Set`, its stored local time and fixed offset replace both.
 */
#include "engine/base/calendar.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/base/run_static.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

struct OwnClock {
    Moment local;
    Duration aheadOfUniversal;
};
RunStatic<std::optional<OwnClock>> ownClock;

chrono::sys_days DayOf(Moment moment) {
    // 1970 began 719162 days into the count, so noon on 1 January 1970 gives 719162 - 719162 = 0.
    // Needs ticks of 0 or more, as the division rounds towards zero.
    return chrono::sys_days(chrono::days(moment.ticks / Duration::kDay - Moment::kTicksAt1970 / Duration::kDay));
}

chrono::year_month_day DateOf(int year, int month, int day) { return chrono::year(year) / month / day; }

Duration ZoneOffset(Moment universal) {
    if (*ownClock) return (*ownClock)->aheadOfUniversal;
    const std::time_t seconds = (universal.ticks - Moment::kTicksAt1970) / Duration::kSecond;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return {fields.tm_gmtoff * Duration::kSecond};
}

/// The number at a fixed place of `text`, or -1.
int Field(std::string_view text, size_t at, size_t digits) {
    return at + digits <= text.size() ? ParseInt(text.substr(at, digits)).value_or(-1) : -1;
}

}  // namespace

std::string Duration::ToString() const {
    // Each field carries the sign, so it is stripped there and written once in front: -90 minutes
    // has the fields -1 and -30 and becomes "-01:30:00".
    const std::string days = Days() != 0 ? Format("{}.", std::abs(Days())) : "";
    return Format("{}{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "", days, std::abs(Hours()), std::abs(Minutes()),
                  std::abs(Seconds()));
}

Moment Moment::Of(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = chrono::sys_days(DateOf(year, month, day)).time_since_epoch().count();
    return {kTicksAt1970 + days * Duration::kDay + hour * Duration::kHour + minute * Duration::kMinute +
            second * Duration::kSecond};
}

std::optional<Moment> Moment::Parse(std::string_view text) {
    constexpr size_t kDateLength = 10;
    const int year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
    // A missing field is -1, so text shorter than 10 characters is turned away before `text[4]`
    // and `text[7]` are read.
    if (year < 1 || month < 1 || day < 1 || text[4] != '-' || text[7] != '-' || !DateOf(year, month, day).ok())
        return std::nullopt;
    if (text.size() == kDateLength) return Of(year, month, day);

    const int hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return Of(year, month, day, hour, minute, second);
}

int Moment::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int Moment::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }
int Moment::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }
int Moment::Weekday() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

std::string Moment::ToString() const {
    return Format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), TimeOfDay().ToString());
}

namespace Calendar {

Moment Local() { return ToLocal(Universal()); }

Moment Universal() {
    if (*ownClock) return ToUniversal((*ownClock)->local);
    using Ticks = chrono::duration<int64_t, std::ratio<1, Duration::kSecond>>;
    const auto since1970 = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return {Moment::kTicksAt1970 + since1970.count()};
}

Moment ToLocal(Moment universal) { return universal + ZoneOffset(universal); }
// The offset depends on the universal time being sought, so a first guess is corrected by a
// second. Say the zone goes from +1 to +2 hours at 01:00 universal: for 01:30 local that day, the
// first offset is 2, which leads to 23:30, where the offset is 1, and the result is 00:30.
Moment ToUniversal(Moment local) { return local - ZoneOffset(local - ZoneOffset(local)); }

void Set(Moment local, Duration aheadOfUniversal) { *ownClock = OwnClock{local, aheadOfUniversal}; }

void Advance(Duration span) {
    if (*ownClock) (*ownClock)->local.ticks += span.ticks;
}

}  // namespace Calendar
}  // namespace Engine
