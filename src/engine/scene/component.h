#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/containers.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"

namespace Engine {

class Collider;
class Component;
class SceneObject;
struct Contact;

/// A call by name, such as a clip event, with the values that may come with it.
struct Message {
    std::string name;
    int number = 0;
    float value = 0;
    std::string text;
    /// Seconds on its sender's clock between what it tells of and its sending: an animation event sent once a frame
    /// is sent after the time in the frame at which it fell.
    float lateSeconds = 0;
};

/// The hooks that only their overriders are called for. The loop keeps a list for each of those before `Moved`.
enum class Hook {
    PhysicsStep,
    Frame,
    LateFrame,
    Gui,
    Gizmos,
    Moved,
    ContactBegin,
    ContactStay,
    ContactEnd,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};
using HookSet = uint32_t;
constexpr int kListedHookCount = static_cast<int>(Hook::Moved);
constexpr HookSet HookBit(Hook hook) { return HookSet{1} << static_cast<int>(hook); }

/// The families of components that the engine tells apart without a cast. A class names its family by redeclaring
/// `kFamily`, and its subclasses inherit it.
enum class ComponentFamily : uint8_t { None, UiElement, UiGraphic };

/// What `SceneObject::Add` records about a class of component.
struct ComponentClass {
    Component* (*copy)(const Component&);
    HookSet hooks;
    int order;
    ComponentFamily family;
    Component* newest = nullptr;  ///< Heads the list of its instances.
};

/// A piece of behaviour or data on a scene object. Make one with `SceneObject::Add`.
///
/// Life: `OnCreate` once, when the object is first active; `OnEnable` and `OnDisable` whenever "enabled on an active
/// object" changes; `OnStart` once, while enabled, before the first tick; `OnDestroy` if it was created. Templates,
/// and scenes still being built, run none of them, so content can set public members after `Add`.
///
/// Cloning copies the members, and references into the cloned tree follow. Keep constructors free of side effects.
class Component : public Entity {
public:
    /// Redeclare this in a class to have it created, started and ticked earlier (below 0) or later than the rest.
    /// The engine's own components use `kEngineOrder`, so that they are ready in any `OnCreate` of the game.
    static constexpr int kOrder = 0;
    static constexpr int kEngineOrder = -10'000;
    static constexpr ComponentFamily kFamily = ComponentFamily::None;

    Component() = default;
    Component(const Component& original);
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *life.object; }
    bool HasTag(std::string_view tag) const;

    /// The first T on the same object. Defined in scene_object.h.
    template <class T>
    Ref<T> Get() const;

    bool Enabled() const { return life.enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`. In `OnDisable`, `Object().Active()` tells which of the two was switched.
    bool IsLive() const { return life.live; }
    ComponentFamily Family() const { return life.type ? life.type->family : ComponentFamily::None; }
    /// Rises whenever a component of a family other than `None` starts or stops being live, or an object with a live
    /// one moves in the tree: what is kept about those families is good while it stands still.
    static uint64_t FamilyRevision();

    /// Removes the component at the end of the frame; until then it answers but gets no ticks.
    void Destroy();
    /// Runs its last hooks and empties references now. `this` stays valid until the frame ends.
    void DestroyNow();
    /// Whether it or its object awaits destruction.
    bool IsDoomed() const;

    /// Runs `routine` up to its first wait. Disabling the component leaves it running; deactivating the object ends
    /// it for good, and on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops what `handle` names and starts `routine` under it.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopRoutines();

    /// Delayed calls count game time and are made even while the object is inactive.
    ///
    ///     CallAfter(2, {this, &Car::DeInit});   CancelCall({this, &Car::DeInit});
    void CallAfter(float seconds, Action action);
    void CallEvery(float firstSeconds, float periodSeconds, Action action);
    void CancelCall(const Action& action);
    void CancelCalls();

    // Hooks. Overrides may be private. Whatever one throws is logged and counted, and ends only that call.

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}  ///< After animation.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnGui() {}                      ///< The immediate-mode pass.
    virtual void OnGizmos(bool /*selected*/) {}  ///< The developer view.

    // These reach every created component of an active object, enabled or not.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnMessage(const Message&) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}  ///< The app, not the game: it lost or regained the foreground.
    virtual void OnQuit() {}

    // These reach live components and are meant for the engine's own.
    /// The world pose went stale. Only take note: do not read or move anything here. It is not called again until
    /// somebody has read the pose, so a watcher reads it in `OnEnable` and whenever it catches up, or asks to hear of
    /// its place alone (`SceneObject::HearPlaceWithin`).
    virtual void OnMoved() {}
    virtual void OnHierarchyChanged() {}  ///< The object or one above it has a new parent.
    virtual void OnLayerChanged() {}
    /// Its own object was given a parent, or cloned under one. This alone also reaches dormant components.
    virtual void OnReparented(bool /*keptWorldPose*/) {}

    template <class T>
    static ComponentClass& ClassOf();

private:
    friend class SceneObject;
    friend class World;

    void CatchUp();
    static void NoteFamilyChange();

    /// One member, so that its names do not get in the way of derived classes.
    struct Life {
        SceneObject* object = nullptr;
        ComponentClass* type = nullptr;
        Component *older = nullptr, *newer = nullptr;
        uint64_t serial = 0;
        uint32_t listIndex[kListedHookCount] = {};
        bool enabled = true, created = false, live = false, started = false;
        bool doomed = false, dying = false, ranRoutines = false;
    } life;
};

/// Logs and counts the exception being handled, naming `culprit` if there is one.
void ReportFailure(const Component* culprit);

/// Runs `call` as the loop runs any callback. False if it threw.
template <class Call>
bool Guarded(const Component* culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportFailure(culprit);
        return false;
    }
}

template <class T>
ComponentClass& Component::ClassOf() {
    // A hook that T leaves alone is still Component's own. A private override cannot be named, which tells as much.
#define ENGINE_HOOK(name)                                                              \
    (requires {                                                                        \
        requires std::same_as<decltype(&T::On##name), decltype(&Component::On##name)>; \
    } ? 0 : HookBit(Hook::name))
    constexpr HookSet kHooks = ENGINE_HOOK(PhysicsStep) | ENGINE_HOOK(Frame) | ENGINE_HOOK(LateFrame) |
                               ENGINE_HOOK(Gui) | ENGINE_HOOK(Gizmos) | ENGINE_HOOK(Moved) | ENGINE_HOOK(ContactBegin) |
                               ENGINE_HOOK(ContactStay) | ENGINE_HOOK(ContactEnd) | ENGINE_HOOK(TriggerEnter) |
                               ENGINE_HOOK(TriggerStay) | ENGINE_HOOK(TriggerExit);
#undef ENGINE_HOOK
    constexpr auto kCopy = [](const Component& original) -> Component* {
        if constexpr (std::is_copy_constructible_v<T>) return new T(static_cast<const T&>(original));
        Fail(ClassName(typeid(original)) + " cannot be cloned");
    };
    static constinit ComponentClass type{kCopy, kHooks, T::kOrder, T::kFamily};
    return type;
}

}  // namespace Engine
