/*
 * Changes values over time, one track per tween. Tween::Start files a track under a new serial,
 * and the Tween handed out carries just that number, so its methods look the track up and do
 * nothing once it has ended. The loop's tween phase advances the tracks in order of their serials,
 * turns elapsed time into eased progress and passes it to the track's `apply`. The functions at
 * the end build such an `apply` for common properties, most of them reading the start value at the
 * first step.
 */
#include "engine/scene/tween.h"

#include "engine/base/run_static.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/loop.h"
#include "engine/scene/tween_motion.h"

namespace Engine {
namespace {

struct Track {
    Ref<Entity> target;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<float(float)> curve = [](float t) { return Eased(Ease::OutQuad, t); };
    Action onBegin, onUpdate, onDone;
    float elapsed = 0, delay = 0;
    int times = 1;
    bool mirror = false, realTime = false, begun = false, over = false;

    // A Ref that was given no target has the default id and lets the track run on. One whose
    // target was destroyed is empty but keeps its id, which ends the track.
    bool IsRunning() const { return !over && (target || target.Id() == EntityId{}); }

    /// The scene object whose values it changes, when it has one.
    const SceneObject* Changed() const {
        if (!target) return nullptr;
        if (const auto* component = dynamic_cast<const Component*>(&*target)) return &component->Object();
        return dynamic_cast<const SceneObject*>(&*target);
    }

    // Finds the position from the total elapsed time rather than adding up progress, so uneven
    // frames do not distort the curve.
    void Advance() {
        constexpr float kSlackSeconds = 1e-5f;
        const float delta = realTime ? Clock::RealDelta() : Clock::Delta();
        // While its clock stands still a tween does nothing, so it does not begin either.
        if (delta == 0) return;
        elapsed += delta;
        const float played = elapsed - delay;
        if (played < 0) return;
        // The slack absorbs rounding in the summed frame times. With `seconds` 0.5 and `times` 4
        // the end comes at 2 s after the delay; a duration of zero ends at the first step past it,
        // even when repeating forever.
        if (seconds <= 0 || (times != Tween::kForever && played + kSlackSeconds >= seconds * times)) return Finish();
        // With `seconds` 2 and `played` 2.5 the ratio is 1.25: a quarter into the second run or,
        // mirrored, a quarter of the way back.
        Show(curve(mirror ? Zigzag(played / seconds, 1) : Wrap(played / seconds, 1)));
    }

    // An even number of mirrored runs ends at the start value, so 4 gives 0 and 3 gives 1. The
    // curve is bypassed to land exactly there. If a callback in Show kills the tween, `over` is
    // already set and `onDone` is not called.
    void Finish() {
        Show(mirror && times % 2 == 0 ? 0 : 1);
        if (!std::exchange(over, true)) onDone();
    }

    // Whether it runs is tested again after each callback, since that may kill the tween or
    // destroy the target that `apply` writes to.
    void Show(float progress) {
        if (!std::exchange(begun, true)) onBegin();
        if (apply && IsRunning()) apply(progress);
        if (IsRunning()) onUpdate();
    }
};

class Tracks {
public:
    Tracks() { Loop::At(Phase::Tweens).Add(this, &Tracks::Advance); }

    Track* Find(uint64_t serial) {
        const auto found = bySerial.find(serial);
        return found != bySerial.end() && found->second.IsRunning() ? &found->second : nullptr;
    }

    // The order of serials makes a later tween on the same value write last. Map nodes stay in
    // place, so a callback can start tweens while a track is being advanced.
    std::map<uint64_t, Track> bySerial;
    uint64_t lastSerial = 0;

private:
    void Advance() {
        const uint64_t last = lastSerial;  // Those started meanwhile begin in the next frame.
        for (auto& entry : bySerial) {
            if (entry.first > last) break;
            Track& track = entry.second;
            // A callback that throws ends its own tween and leaves the others running.
            if (track.IsRunning() && !Guarded(nullptr, [&] { track.Advance(); })) track.over = true;
        }
        std::erase_if(bySerial, [](const auto& entry) { return !entry.second.IsRunning(); });
    }
};
RunStatic<Tracks> tracks;

using VectorGetter = Vec3 (SceneObject::*)() const;
using VectorSetter = void (SceneObject::*)(Vec3);

// The plain pointer is enough for the getter and setter, because Show calls `apply` only while the
// target exists. `object` must not be empty.
Tween TweenVector(const Ref<SceneObject>& object, VectorGetter get, VectorSetter set, Vec3 to, float seconds) {
    SceneObject* target = &*object;
    return TweenProperty(target, std::bind_front(get, target), std::bind_front(set, target), to, seconds);
}

Tween TweenAxis(const Ref<SceneObject>& object, VectorGetter get, VectorSetter set, int axis, float to, float seconds) {
    SceneObject* target = &*object;
    // Reads the whole vector afresh at each step and replaces one component, so tweens on
    // different axes of one object can overlap.
    const auto setAxis = [=](float value) {
        Vec3 vector = (target->*get)();
        vector[axis] = value;
        (target->*set)(vector);
    };
    return TweenProperty(target, [=] { return (target->*get)()[axis]; }, setAxis, to, seconds);
}

}  // namespace

Tween Tween::Start(const Ref<Entity>& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    // Serials start at 1, so a default Tween, with serial 0, finds no track.
    tween.serial = ++tracks->lastSerial;
    tracks->bySerial[tween.serial] = {target, seconds, std::move(apply)};
    return tween;
}

Tween Tween::With(Ease ease) const {
    return With([ease](float t) { return Eased(ease, t); });
}

Tween Tween::With(std::function<float(float)> curve) const {
    if (Track* track = tracks->Find(serial)) track->curve = std::move(curve);
    return *this;
}

// The delay is taken off the elapsed time and runs on the tween's own clock, game or real. It
// comes once, not before each repeat.
Tween Tween::Delayed(float seconds) const {
    if (Track* track = tracks->Find(serial)) track->delay = seconds;
    return *this;
}

Tween Tween::InRealTime(bool real) const {
    if (Track* track = tracks->Find(serial)) track->realTime = real;
    return *this;
}

Tween Tween::Repeated(int times, Repeat repeat) const {
    if (Track* track = tracks->Find(serial)) {
        track->times = times;
        track->mirror = repeat == Repeat::Mirror;
    }
    return *this;
}

Tween Tween::OnBegin(Action action) const {
    if (Track* track = tracks->Find(serial)) track->onBegin = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (Track* track = tracks->Find(serial)) track->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnDone(Action action) const {
    if (Track* track = tracks->Find(serial)) track->onDone = std::move(action);
    return *this;
}

Tween::operator bool() const { return tracks->Find(serial) != nullptr; }

void Tween::Kill() const {
    if (Track* track = tracks->Find(serial)) track->over = true;
}

// Runs the callbacks at once inside this call and unguarded, so what they throw reaches the
// caller. A tween that had not begun also gets its `onBegin`.
void Tween::Finish() const {
    if (Track* track = tracks->Find(serial)) track->Finish();
}

// Just marks the tracks, as this may be called from a callback while they are being walked. Tweens
// without a target are not affected.
void Tween::KillAllOn(const Entity& target) {
    for (auto& [serial, track] : tracks->bySerial)
        if (track.target == &target) track.over = true;
}

// Tells whether `object` lies within something that a tween with an end is working on. Tweens
// still in their delay and endless ones do not count. The target alone decides, whatever `apply`
// really changes.
bool TweenCarries(const SceneObject& object) {
    return std::ranges::any_of(tracks->bySerial, [&](const auto& entry) {
        const Track& track = entry.second;
        const SceneObject* changed = track.Changed();
        return track.IsRunning() && track.begun && track.times != Tween::kForever && changed &&
               object.IsWithin(*changed);
    });
}

WaitFor Tween::operator co_await() const {
    return Until([tween = *this] { return !tween; });
}

// The start is fixed by the caller here, not read from the target at the first step.
Tween TweenFloat(const Ref<Entity>& target, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenProperty(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenInt(const Ref<Entity>& target, int from, int to, float seconds, std::function<void(int)> set) {
    // In double the difference of two ints cannot overflow and the end value is exact. From 0 to
    // 10, progress 0.34 gives 3.4 and sets 3.
    return Tween::Start(target, seconds, [=, set = std::move(set)](float t) {
        set(static_cast<int>(std::llrint(from + (static_cast<double>(to) - from) * t)));
    });
}

Tween TweenPosition(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return TweenVector(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenLocalPosition(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return TweenVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenScale(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return TweenVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween TweenPositionAxis(const Ref<SceneObject>& object, int axis, float to, float seconds) {
    return TweenAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, to, seconds);
}

Tween TweenLocalPositionAxis(const Ref<SceneObject>& object, int axis, float to, float seconds) {
    return TweenAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween TweenScaleAxis(const Ref<SceneObject>& object, int axis, float to, float seconds) {
    return TweenAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis, to, seconds);
}

Tween TweenLocalRotation(const Ref<SceneObject>& object, Quat to, float seconds) {
    return Tween::Start(*object, seconds, [object, to, from = std::optional<Quat>()](float t) mutable {
        // The start is read at the first step, after the delay, and kept, so repeats begin from
        // the same rotation.
        if (!from) from = object->LocalRotation();
        object->SetLocalRotation(t == 1 ? to : Slerp(*from, to, t));
    });
}

Tween TweenJump(const Ref<SceneObject>& object, Vec3 to, float height, int hops, float seconds) {
    const auto move = [=, from = std::optional<Vec3>()](float t) mutable {
        if (!from) from = object->Position();
        // The fraction within the current hop. The parabola 4h(1-h) is 0 at both ends of a hop and
        // 1 in its middle: with `height` 2, 3 hops and t = 0.5, `hop` is 0.5 and the lift 2; at t
        // = 0.25 it is 0.75 and the lift 1.5.
        const float hop = Wrap(t * static_cast<float>(hops), 1);
        object->SetPosition(t == 1 ? to : Mix(*from, to, t) + kUp * (height * 4 * hop * (1 - hop)));
    };
    // Linear replaces the default curve so that the hops take equal time.
    return Tween::Start(*object, seconds, move).With(Ease::Linear);
}

}  // namespace Engine
