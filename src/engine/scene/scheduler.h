#pragma once

// Private to the kernel: what runs routines and delayed calls.

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class RoutineScheduler {
public:
    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(const RoutineHandle& handle) const;
    void Stop(const RoutineHandle& handle);
    void StopAllOf(Component& owner);

    /// Parks the executing routine.
    void Suspend(std::coroutine_handle<> waiting, const WaitFor& wait);
    void ResumeDue(Moment moment);

private:
    struct Task {
        Routine routine;
        Ref<Component> owner;
        uint64_t serial = 0;
        std::coroutine_handle<> innermost;
        WaitFor wait;
        double deadline = 0;
        int64_t parkedInFrame = 0;
        bool over = false;
    };

    Task* Find(const RoutineHandle& handle) const;
    static bool IsDue(const Task& task, Moment moment);
    void Resume(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    Task* executing = nullptr;
    uint64_t started = 0;
};

class DelayedCalls {
public:
    /// A `period` of 0 calls once.
    void Add(Component& owner, float delay, float period, Action action);
    /// With no `action`, all of the owner's.
    void Cancel(const Component& owner, const Action* action);
    void RunDue();

private:
    struct Call {
        Ref<Component> owner;  ///< Empty once the call is over.
        Action action;
        double due = 0;
        float period = 0;
    };

    std::vector<Call> calls;
};

}  // namespace Engine
