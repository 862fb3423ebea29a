#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/ref.h"

namespace Engine {

class Component;

/// A sequence that takes time, written as a coroutine and run by `Component::StartRoutine`.
///
/// Write it as a member function with parameters by value, never as a capturing lambda. It can `co_await` the waits
/// below, another routine (which then runs as part of it), a `RoutineHandle` or a `Tween`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame done) const noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(std::coroutine_handle<> caller) const;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. It holds no state of its own, so one can be kept and awaited any number of times.
struct WaitFor {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep, Condition };

    Kind kind = Kind::GameTime;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// Game time, and at least until the next frame.
WaitFor Wait(float seconds);
WaitFor WaitReal(float seconds);
/// Frames go on in a pause, and so do these two.
WaitFor NextFrame();
WaitFor EndOfFrame();
/// Until the end of the next physics step.
WaitFor NextStep();
/// Asks at once and then every frame. The condition may capture `this` and locals: it ends with the routine.
WaitFor Until(std::function<bool()> condition);

/// Names a started routine. It tests true while that runs.
class RoutineHandle {
public:
    explicit operator bool() const;
    /// A routine that is executing just now goes on to its next wait.
    void Stop();
    WaitFor operator co_await() const;

private:
    friend class RoutineScheduler;
    Ref<Entity> owner;
    uint64_t serial = 0;
};

}  // namespace Engine
