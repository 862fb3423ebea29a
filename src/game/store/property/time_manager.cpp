/*
 * Works out cooldowns and day changes on the device's clock, with start times held as universal
 * file times and turned to local time only to compare dates. Start times taken from a caller are
 * first held to a plausible range. The date of the first game is cached for the run, with the
 * profile as its source.
 */
#include "game/store/property/time_manager.h"

#include "game/core/save/base_profile.h"

namespace Veltrane::TimeManager {
namespace {

RunStatic<std::optional<Moment>> dateOfTheFirstGame;

/// A file time from a damaged profile is held to the years that arithmetic on it can bear.
int64_t Plausible(int64_t fileTime) {
    // About 8,200 years past 1601. In ticks that is some 2.6e18, which leaves room in 64 bits for
    // the sums made with it.
    constexpr int64_t kLatest = 3'000'000 * Duration::kDay;
    return std::clamp<int64_t>(fileTime, 0, kLatest);
}

int64_t TicksLeft(int64_t cdStartTime, int64_t cooldown) {
    return Plausible(cdStartTime) + cooldown * Duration::kSecond - FileTimeNow();
}

}  // namespace

int64_t ToFileTime(Moment local) { return Calendar::ToUniversal(local).ticks - Moment::kTicksAt1601; }

int64_t FileTimeNow() { return Calendar::Universal().ticks - Moment::kTicksAt1601; }

bool OnCoolDown(int64_t cdStartTime, int64_t cooldown) { return TicksLeft(cdStartTime, cooldown) > 0; }

int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    // Clamped before the cast, so a very long cooldown cannot wrap around. The division drops
    // fractions: with half a second left this gives 0 while OnCoolDown is still true.
    return static_cast<int>(std::clamp(TicksLeft(cdStartTime, cooldown) / Duration::kSecond, -kMost, kMost));
}

bool AnotherDay(int64_t cdStartTime) {
    return Calendar::Local().Midnight() > Calendar::ToLocal({Plausible(cdStartTime) + Moment::kTicksAt1601}).Midnight();
}

Moment GetDateOfTheFirstGame() {
    // The cached date is dropped once its key is gone from the profile, so a cleared profile
    // starts again from now.
    if (!*dateOfTheFirstGame || !BaseProfile::HasKey(DateOfTheFirstGameKey)) {
        *dateOfTheFirstGame = BaseProfile::ResolveValue(DateOfTheFirstGameKey, Calendar::Local());
    }
    return **dateOfTheFirstGame;
}

int GetHoursFromFirstGame() {
    const Moment first = GetDateOfTheFirstGame();
    return static_cast<int>((Calendar::Local() - first).InHours());
}

}  // namespace Veltrane::TimeManager
