/*
 * Drives the cooldown labels of the spin wheel with two separate countdowns. One is a routine that
 * waits a second, lowers its count and rewrites a label until the count runs out. The other is a
 * repeating call that lowers a number and cancels itself at zero.
 */
#include "game/devtools/spin/spin_displays.h"

#include "engine/ui/graphics.h"
#include "engine/ui/terms.h"
#include "game/core/util/helper.h"

namespace Veltrane {

void SpinItemViewController::UpdateView() { text->text = "0"; }

void TimeCoolDownFreeSpin::Run(int _curTime) {
    curTime = _curTime;
    if (curTime < 0) return StopTime();
    txtTime->text = FormatTimerChar(curTime);
    // Ends an earlier countdown first, as two routines would both lower `curTime` and it would run
    // at double speed.
    check.Stop();
    if (Object().Active()) check = StartRoutine(DelayCoolDownTime());
}

Routine TimeCoolDownFreeSpin::DelayCoolDownTime() {
    do {
        co_await Helper::Wait(1);
        txtTime->text = FormatTimerChar(--curTime);
    } while (curTime > 0);
    StopTime();
}

void TimeCoolDownFreeSpin::StopTime() { txtTime->text = Terms::Text("Content/spin"); }

std::string TimeCoolDownFreeSpin::FormatTimerChar(int secs) {
    const Duration span = Duration::OfSeconds(secs);
    // Days are cut to whole ones: 172799 seconds, a second short of two days, reads "1 day".
    if (span.Days() >= 1) return Format("{} day", span.Days());
    return span.Hours() >= 1 ? Helper::FormatTimerChar_HourAndMinutes(secs) : Helper::FormatTimerChar(secs);
}

void CDSpin::Init() {
    StopTime();
    GetTimeSpin();
}

void CDSpin::GetTimeSpin() {
    const Moment now = Calendar::Local();
    if (now.Year() > lastSpin.Year() || now.Month() > lastSpin.Month() || now.Day() > lastSpin.Day() ||
        now.TimeOfDay().Hours() > lastSpin.TimeOfDay().Hours()) {
        return StopTime();
    }
    const Duration since = now - lastSpin;
    // With a `maxTime` of 1800 and 10 minutes 30 seconds gone, 1800 - 600 - 30 leaves 1170.
    countTime = maxTime - 60 * since.Minutes() - since.Seconds();
    if (countTime > 0) CallEvery(0, 1, {this, &CDSpin::CountDownSpin});
}

void CDSpin::CountDownSpin() {
    if (--countTime <= 0) StopTime();
}

std::string CDSpin::secondsToString(int a_CurrentSecond) {
    const Duration span = Duration::OfSeconds(a_CurrentSecond);
    // Days are folded into the hours, so 90000 seconds reads "25:00:00".
    const int hours = span.Days() * 24 + span.Hours();
    const std::string belowHours = Format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return hours != 0 ? Format("{:02}:{}", hours, belowHours) : belowHours;
}

void SpinRewardPref::resetSpinTime() {
    *disablePopup = false;
    *rootTimePoint = Clock::RealNow();
}

}  // namespace Veltrane
