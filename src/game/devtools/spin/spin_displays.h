#pragma once

#include "engine/ui/fwd.h"
#include "game/game.h"

// The labels and cooldowns that go with the spin wheel.
namespace Veltrane {

/// Labels one slot. No kind of prize has an amount yet, so all read "0".
class SpinItemViewController : public Component {
public:
    std::string type;  ///< "health", "superdamage", "shield" or "freeze".
    Ref<UiText> text;

    void UpdateView();

private:
    void OnStart() override { UpdateView(); }
    void OnDisable() override { StopRoutines(); }
};

/// Counts the seconds of game time to the next free spin.
class TimeCoolDownFreeSpin : public Component {
public:
    Ref<UiText> txtTime;

    /// Below 0 it is ready at once. On an inactive object it only shows the time.
    void Run(int _curTime);
    /// Shows that the spin is ready.
    void StopTime();
    int GetCurrentTime() const { return curTime; }
    /// "1 day", "23h59m", "00m59s"
    static std::string FormatTimerChar(int secs);

private:
    void OnDisable() override { check.Stop(); }
    Routine DelayCoolDownTime();

    int curTime = 0;
    RoutineHandle check;
};

/// An older cooldown. No moment of a last spin is stored, so it finds every cooldown long over.
class CDSpin : public Component {
public:
    int id = 0;
    int maxTime = 1800;
    int countTime = 0;
    Moment lastSpin;

    void Init();
    void GetTimeSpin();
    void StopTime() { CancelCall({this, &CDSpin::CountDownSpin}); }
    void CDTime() {}
    void CountDownSpin();
    /// "59:59", and from an hour up "24:00:00".
    static std::string secondsToString(int a_CurrentSecond);
};

struct SpinRewardPref {
    static inline RunStatic<float> spinWaitTime, rootTimePoint;
    static inline RunStatic<bool> disablePopup;

    /// Real seconds since the last reset.
    static float getSpinTime() { return Clock::RealNow() - *rootTimePoint; }
    static void resetSpinTime();
};

}  // namespace Veltrane
