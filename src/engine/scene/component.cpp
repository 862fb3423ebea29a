/*
 * Takes a component through its life and reports what its hooks throw. Enabling and immediate
 * destruction go through `CatchUp`, which compares the flags in `life` with the state of the
 * object and runs the hooks that the difference calls for. `Destroy` only queues the component
 * with the world, while `DestroyNow` ends it on the spot. Routines and delayed calls are kept by
 * the world's schedulers, with the component passed as their owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace Engine {

using Detail::world;

namespace {
RunStatic<uint64_t> familyRevision;
}  // namespace

uint64_t Component::FamilyRevision() { return *familyRevision; }

void Component::NoteFamilyChange() { ++*familyRevision; }

// Only the enabled flag is carried over. The copy begins uncreated, not live and on no object, so
// it goes through its own hooks from the start.
Component::Component(const Component& original) : Entity(original), life{.enabled = original.life.enabled} {}

bool Component::HasTag(std::string_view tag) const { return Object().HasTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (std::exchange(life.enabled, enabled) != enabled) CatchUp();
}

// Any hook may switch or destroy anything, this component included, so each step looks at the state anew.
void Component::CatchUp() {
    const auto mayWake = [this] { return Object().Active() && !IsDoomed(); };
    if (!life.created && mayWake()) {
        // Set before the hook runs, so that a hook that leads back here cannot run `OnCreate`
        // twice.
        life.created = true;
        Guarded(this, [this] { OnCreate(); });
    }
    if (!life.live && life.created && life.enabled && mayWake()) {
        life.live = true;
        if (Family() != ComponentFamily::None) NoteFamilyChange();
        world->Enlist(*this);
        Guarded(this, [this] { OnEnable(); });
    } else if (life.live && !(life.enabled && Object().Active() && !life.dying)) {
        // Being doomed is not enough to get here: a component queued by `Destroy` stays live until
        // it is disabled, its object goes inactive or `DestroyNow` marks it as dying.
        life.live = false;
        if (Family() != ComponentFamily::None) NoteFamilyChange();
        world->Delist(*this);
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::Destroy() {
    if (!std::exchange(life.doomed, true)) world->doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (std::exchange(life.dying, true)) return;
    life.doomed = true;
    // With `dying` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
    CatchUp();
    if (life.created) Guarded(this, [this] { OnDestroy(); });
    Object().Remove(*this);
}

bool Component::IsDoomed() const { return life.doomed || Object().IsDoomed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Object().Active() || life.dying) return {};
    life.ranRoutines = true;
    return world->routines.Start(*this, std::move(routine));
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(life.ranRoutines, false)) world->routines.StopAllOf(*this);
}

void Component::CallAfter(float seconds, Action action) { CallEvery(seconds, 0, std::move(action)); }

void Component::CallEvery(float firstSeconds, float periodSeconds, Action action) {
    world->delayedCalls.Add(*this, firstSeconds, periodSeconds, std::move(action));
}

void Component::CancelCall(const Action& action) { world->delayedCalls.Cancel(*this, &action); }
void Component::CancelCalls() { world->delayedCalls.Cancel(*this, nullptr); }

void ReportFailure(const Component* culprit) {
    std::string what = "unknown error";
    try {
        // Rethrows the exception in flight to learn its type, so call this only from within a
        // catch block; elsewhere it would terminate the program.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    if (culprit) what = Format("{} on \"{}\": {}", ClassName(typeid(*culprit)), culprit->Object().Path(), what);
    Log::Error("A callback failed: {}", what);
    ++world->failureCount;
    world->lastFailure = std::move(what);
}

}  // namespace Engine
