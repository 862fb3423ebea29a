#pragma once

#include "game/game.h"

/// Cooldowns and days on the device's clock. A file time counts ticks of 100 ns since the start of 1601, universal.
namespace Veltrane::TimeManager {

inline constexpr const char* DateOfTheFirstGameKey = "RetentionDateOfTheFirstGame";

int64_t ToFileTime(Moment local);
int64_t FileTimeNow();

/// Cooldowns are in seconds.
bool OnCoolDown(int64_t cdStartTime, int64_t cooldown);
/// Whole seconds, and negative once it has been over for a second.
int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown);
/// Whether today's local date is later than that of the file time.
bool AnotherDay(int64_t cdStartTime);

/// Stores now as that date when there is none yet.
Moment GetDateOfTheFirstGame();
int GetHoursFromFirstGame();

}  // namespace Veltrane::TimeManager
