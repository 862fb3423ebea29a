/*
 * Runs coroutines and delayed calls on behalf of components. Start runs a routine up to its first
 * wait; awaiting a WaitFor parks the executing task through Suspend, and ResumeDue later continues
 * those whose wait is over at the given moment. A routine can await another, so a task keeps both
 * its outermost frame and the innermost one that is to be resumed. Stopping or cancelling just
 * marks an entry, and the lists are cleaned after the loops that walk them.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace Engine {

using Detail::timeKeeper;
using Detail::TimeKeeper;
using Detail::world;

// Destroying a frame destroys its locals too, and with them the routines it is awaiting.
Routine::~Routine() {
    if (frame) frame.destroy();
}

// Returning the handle passes control straight into the awaited routine, without a nested resume
// call.
Routine::Frame Routine::await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
}

// A failure surfaces in the routine that awaits this one or, for the outermost, in
// RoutineScheduler::Resume.
void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

// Works just inside a routine that the scheduler is running, since Suspend writes to the executing
// task.
void WaitFor::await_suspend(std::coroutine_handle<> waiting) const { world->routines.Suspend(waiting, *this); }

WaitFor Wait(float seconds) { return {WaitFor::Kind::GameTime, seconds}; }
WaitFor WaitReal(float seconds) { return {WaitFor::Kind::RealTime, seconds}; }
// A wait of zero still needs a later frame, and real time lets it end while game time stands
// still.
WaitFor NextFrame() { return WaitReal(0); }
WaitFor EndOfFrame() { return {WaitFor::Kind::EndOfFrame}; }
WaitFor NextStep() { return {WaitFor::Kind::PhysicsStep}; }
WaitFor Until(std::function<bool()> condition) { return {WaitFor::Kind::Condition, 0, std::move(condition)}; }

RoutineHandle::operator bool() const { return owner && world->routines.IsRunning(*this); }

void RoutineHandle::Stop() {
    if (owner) world->routines.Stop(*this);
    *this = {};
}

WaitFor RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle; });
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    handle.owner = owner;
    handle.serial = ++started;
    // Read before `routine` is moved into the task.
    const std::coroutine_handle<> first = routine.frame;
    tasks.emplace_back(new Task{std::move(routine), owner, handle.serial, first});
    Resume(*tasks.back());
    return handle;
}

// The binary search needs ascending serials: Start appends growing ones and the cleanup keeps
// their order. A task marked over counts as gone, even while its frame still exists.
RoutineScheduler::Task* RoutineScheduler::Find(const RoutineHandle& handle) const {
    const auto found =
        std::ranges::lower_bound(tasks, handle.serial, {}, [](const auto& task) { return task->serial; });
    const bool matches = found != tasks.end() && (*found)->serial == handle.serial && (*found)->owner == handle.owner;
    return matches && !(*found)->over ? found->get() : nullptr;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const { return Find(handle) != nullptr; }

// The frame is left alone, as a routine may stop itself; it then runs on to its next wait and is
// not resumed again.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (Task* task = Find(handle)) task->over = true;
}

void RoutineScheduler::StopAllOf(Component& owner) {
    for (const auto& task : tasks)
        if (task->owner == &owner) task->over = true;
}

void RoutineScheduler::Suspend(std::coroutine_handle<> waiting, const WaitFor& wait) {
    executing->innermost = waiting;
    executing->wait = wait;
    executing->deadline = wait.seconds + (wait.kind == WaitFor::Kind::RealTime ? timeKeeper->real : timeKeeper->Now());
    executing->parkedInFrame = timeKeeper->frame;
}

// Timed waits need a frame after the one they were parked in, however short they are. A condition
// has no such rule and can be met in the same frame.
bool RoutineScheduler::IsDue(const Task& task, Moment moment) {
    const bool laterFrame = moment == Moment::Frame && timeKeeper->frame > task.parkedInFrame;
    switch (task.wait.kind) {
        case WaitFor::Kind::GameTime: return laterFrame && timeKeeper->game + TimeKeeper::kSlack >= task.deadline;
        case WaitFor::Kind::RealTime: return laterFrame && timeKeeper->real + TimeKeeper::kSlack >= task.deadline;
        case WaitFor::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case WaitFor::Kind::PhysicsStep: return moment == Moment::PhysicsStep;
        case WaitFor::Kind::Condition: return moment == Moment::Frame && task.wait.condition();
    }
    return false;
}

void RoutineScheduler::Resume(Task& task) {
    const Component* owner = task.owner.Ptr();
    // A routine may start another one while it runs, so the outer task is put back afterwards.
    Task* outer = std::exchange(executing, &task);
    task.innermost.resume();
    executing = outer;
    if (!task.routine.frame.done()) return;
    task.over = true;
    Guarded(owner, [&] { task.routine.await_resume(); });
}

void RoutineScheduler::ResumeDue(Moment moment) {
    // Tasks started during the loop have already run to their first wait and are left for a later
    // call. Indexes are used because such a start can reallocate the list.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (task.over) continue;
        bool due = false;
        // A condition that throws ends its routine, and one that stops its own routine keeps it
        // from being resumed.
        if (!Guarded(task.owner.Ptr(), [&] { due = IsDue(task, moment); })) task.over = true;
        if (due && !task.over) Resume(task);
    }
    // Frames are freed only here, where none executes, and after the list is whole again: their locals may do anything.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks)
        if (task->over) ended.push_back(std::move(task));
    std::erase(tasks, nullptr);
}

void DelayedCalls::Add(Component& owner, float delay, float period, Action action) {
    calls.push_back({owner, std::move(action), timeKeeper->Now() + delay, period});
}

// Empties the owner instead of erasing, because an action may cancel calls while RunDue walks the
// list.
void DelayedCalls::Cancel(const Component& owner, const Action* action) {
    for (Call& call : calls)
        if (call.owner == &owner && (!action || call.action == *action)) call.owner = nullptr;
}

void DelayedCalls::RunDue() {
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        Call& call = calls[i];
        if (!call.owner || timeKeeper->game + TimeKeeper::kSlack < call.due) continue;
        const Component* owner = call.owner.Ptr();
        // Copied, and the entry updated beforehand, because the action may add calls and so
        // invalidate `call`.
        const Action action = call.action;
        // Counted from the due time, so lateness does not add up. An entry runs once per pass: due
        // at 1.5 with period 0.5, at time 2.6 it runs and becomes due at 2.0, then catches up in
        // the next passes.
        call.due += call.period;
        if (call.period <= 0) call.owner = nullptr;
        Guarded(owner, action);
    }
    std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

}  // namespace Engine
