#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// The work of a slow update.
using SlowUpdateDelegate = Action;

/// Periodic work. It fires at its first step and then once a period, at most once a step and without drift.
///
///     GameSlowUpdateCore slowUpdateProc{{this, &Sensor::SlowUpdate}, 0.5f};   // A member; it follows clones.
///     void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
class GameSlowUpdateCore {
public:
    GameSlowUpdateCore() = default;
    GameSlowUpdateCore(SlowUpdateDelegate slowUpdate, float updateTime)
        : slowUpdate(std::move(slowUpdate)), updateTime(updateTime) {}

    /// Counts `Clock::Delta()`, so it may be stepped from a frame too.
    void ProceedOnFixedUpdate() {
        if (updateCurrentTime <= 0) {
            slowUpdate();
            updateCurrentTime += updateTime;
        }
        updateCurrentTime -= Clock::Delta();
    }

    float UpdateTime() const { return updateTime; }
    /// Governs the next wait; one that is running is left alone.
    void SetUpdateTime(float seconds) { updateTime = seconds; }
    /// Inside the callback, the seconds since it last fired.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime = 0;
    float updateCurrentTime = 0;
};

/// A one-shot countdown that its owner ticks. It completes when it passes below zero, and is idle while negative.
class TimeSlowUpdate {
public:
    float curTime = -1;
    float maxTime = 0;
    bool isBusy = false;
    Action onComplete;
    bool unscaledTime = false;

    TimeSlowUpdate() = default;
    TimeSlowUpdate(float curTime, float maxTime, Action onComplete, bool unscaledTime = false);

    void Update();
    void ResetTime() { curTime = maxTime; }
    void Cancel();
};

/// Base of the displays that count down whole seconds of game time. Switching its object off ends the countdown.
class TimeCoolDownBase : public Component {
public:
    /// Starts or restarts. A negative time completes at once; from 0 it shows -1 a second later and completes.
    virtual void Run(int seconds, Action completed);
    /// Forgets the completion callback; the countdown goes on.
    virtual void Cancel();
    int GetCurrentTime() const { return curTime; }

protected:
    void OnDisable() override;
    virtual void StartTime() {}
    virtual void StopTime() {}
    virtual void UpdateUI_Time(int /*time*/) {}

    /// Counts on from `curTime`, if the object is active.
    void StartTicking();

    int curTime = 0;
    RoutineHandle check;
    Action onComplete;

private:
    Routine Tick();
};

struct DelayData {
    float timeDelay = 0;
    Action OnComplete;
};

}  // namespace Veltrane
