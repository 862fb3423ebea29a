/*
 * Keeps one bounded value, such as health, and its display in step. Changes go through `Set`,
 * which clamps to 0 and `Max` and shows the result at once, while regeneration adds to `Current`
 * directly and refreshes the display only at the slow period.
 */
#include "game/hero/actor/stat.h"

#include "game/hero/actor/stat_displays.h"

namespace Veltrane {

void GameHeroStat::Setup() { Setup(Max, Max); }

void GameHeroStat::Setup(float current, float max) {
    // A maximum of 0 or less leaves the present one.
    if (max > 0) Max = max;
    Current = std::min(current, Max);
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void GameHeroStat::Change(float amount) {
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void GameHeroStat::SetAmount(float amount) { Set(Current + amount); }

void GameHeroStat::Set(float value) {
    Current = Clamp(value, 0.f, Max);
    Show();
}

float GameHeroStat::RegenModifier() const { return RegenPerSecond * Clock::kStep; }

void GameHeroStat::DoFixedUpdate() {
    const float step = RegenModifier();
    if (step == 0) return;
    InitSlowUpdateProc();
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += step;
    slowUpdateProc.ProceedOnFixedUpdate();
}

void GameHeroStat::InitSlowUpdateProc() {
    // The callback is bound to one object's address, so a stat that finds another address in
    // `refreshed` binds its own.
    if (std::exchange(refreshed, this) != this) slowUpdateProc = {{this, &GameHeroStat::Show}, SlowUpdatePeriod};
}

void GameHeroStat::Show() const {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}

SharedStat::SharedStat(std::string name) : stat(std::make_shared<GameHeroStat>()) { stat->Name = std::move(name); }

}  // namespace Veltrane
