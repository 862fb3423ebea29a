/*
 * Counts time down in two ways: one countdown moves only when its owner calls Update, the other is
 * a routine that redraws whole seconds.
 */
#include "game/core/timing/timers.h"

#include "game/core/util/helper.h"

namespace Veltrane {

TimeSlowUpdate::TimeSlowUpdate(float curTime, float maxTime, Action onComplete, bool unscaledTime)
    : curTime(curTime), maxTime(maxTime), onComplete(std::move(onComplete)), unscaledTime(unscaledTime) {}

void TimeSlowUpdate::Update() {
    // Zero still counts as running, so completion comes on the step that goes below it.
    if (curTime < 0) return;
    curTime -= unscaledTime ? Clock::RealDelta() : Clock::Delta();
    isBusy = curTime >= 0;
    if (!isBusy) onComplete();
}

void TimeSlowUpdate::Cancel() {
    curTime = -1;
    isBusy = false;
}

void TimeCoolDownBase::Run(int seconds, Action completed) {
    onComplete = std::move(completed);
    curTime = seconds;
    // Stopped here because a negative time or an inactive object starts no new routine to replace
    // the old one.
    check.Stop();
    if (seconds < 0) {
        StopTime();
        onComplete();
        return;
    }
    UpdateUI_Time(seconds);
    StartTicking();
    StartTime();
}

void TimeCoolDownBase::Cancel() { onComplete = {}; }

void TimeCoolDownBase::OnDisable() { check.Stop(); }

void TimeCoolDownBase::StartTicking() {
    if (Object().Active()) Restart(check, Tick());
}

Routine TimeCoolDownBase::Tick() {
    do {
        co_await Utilss::oneSecond();
        UpdateUI_Time(--curTime);
    } while (curTime > 0);
    StopTime();
    onComplete();
}

}  // namespace Veltrane
