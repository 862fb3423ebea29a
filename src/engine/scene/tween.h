#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

/// Names a value that changes over time. It tests true while it runs.
///
///     TweenScale(panel, kOne, 0.3f).With(Ease::OutBack).InRealTime().OnDone({this, &Popup::Opened});
///
/// A tween starts in the frame's tween phase, so it can still be configured after it is made, and reads its start
/// value once its delay is over. It goes on while its target is inactive, ends quietly if that is destroyed, and lands
/// exactly on the end value. Of two on one value the later wins.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Repeat { Restart, Mirror };

    Tween() = default;
    /// Calls `apply` with the eased progress, and last with exactly 1. With no target it runs whatever is destroyed.
    static Tween Start(const Ref<Entity>& target, float seconds, std::function<void(float)> apply = {});

    Tween With(Ease ease) const;  ///< The default is `OutQuad`.
    Tween With(std::function<float(float)> curve) const;
    Tween Delayed(float seconds) const;
    Tween InRealTime(bool real = true) const;
    Tween Repeated(int times, Repeat repeat = Repeat::Restart) const;
    Tween OnBegin(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnDone(Action action) const;

    explicit operator bool() const;
    /// Stops where it is, without `OnDone`.
    void Kill() const;
    /// Jumps to the end, with `OnDone`.
    void Finish() const;
    static void KillAllOn(const Entity& target);

    WaitFor operator co_await() const;

private:
    uint64_t serial = 0;
};

/// Moves any value that has a `Mix` from what `get` returns to `to`. Both may capture `target` by pointer.
template <class T, class Get, class Set>
Tween TweenProperty(const Ref<Entity>& target, Get get, Set set, T to, float seconds) {
    return Tween::Start(target, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : Mix(*from, to, t));
    });
}

Tween TweenFloat(const Ref<Entity>& target, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenInt(const Ref<Entity>& target, int from, int to, float seconds, std::function<void(int)> set);

Tween TweenPosition(const Ref<SceneObject>& object, Vec3 to, float seconds);
Tween TweenLocalPosition(const Ref<SceneObject>& object, Vec3 to, float seconds);
Tween TweenScale(const Ref<SceneObject>& object, Vec3 to, float seconds);
/// These three change one axis (0 is x) and leave the others free.
Tween TweenPositionAxis(const Ref<SceneObject>& object, int axis, float to, float seconds);
Tween TweenLocalPositionAxis(const Ref<SceneObject>& object, int axis, float to, float seconds);
Tween TweenScaleAxis(const Ref<SceneObject>& object, int axis, float to, float seconds);
/// The short way round.
Tween TweenLocalRotation(const Ref<SceneObject>& object, Quat to, float seconds);
/// To a world position in `hops` arcs of the given height.
Tween TweenJump(const Ref<SceneObject>& object, Vec3 to, float height, int hops, float seconds);

}  // namespace Engine
