#pragma once

#include "engine/physics/wheel.h"
#include "game/core/pooling/object_pool.h"
#include "game/vehicles/fwd.h"

// What the bodies of this folder's classes share.

namespace Veltrane {

inline GamePoolControl& Pool() { return *GamePoolControl::Instance(); }

inline void MountOn(SceneObject& object, const Ref<SceneObject>& parent) {
    object.SetParent(parent, Keep::LocalPose);
    object.SetLocalPose({});
}

/// An instance from the pool, at the origin of `parent`.
inline Ref<SceneObject> TakeMounted(const Ref<SceneObject>& prefab, SceneObject& parent) {
    const Ref<SceneObject> instance = Pool().GetFromPool(prefab, parent.Position(), parent.Rotation());
    MountOn(*instance, parent);
    return instance;
}

template <std::derived_from<Component> T>
Ref<T> TakeMounted(const Ref<T>& prefab, SceneObject& parent) {
    return TakeMounted(prefab->Object(), parent)->template Get<T>();
}

/// Empties the reference, and gives what it named back to the pool.
template <class T>
void ReturnAndForget(Ref<T>& held) {
    if (const Ref<T> instance = std::exchange(held, {})) Pool().ReturnToPool(instance);
}

/// Gives the first T below `object` back to the pool, if there is one.
template <class T>
void ReturnBelow(const SceneObject& object) {
    if (const Ref<T> found = object.GetBelow<T>()) Pool().ReturnToPool(found);
}

inline void SetBrakes(const std::vector<Ref<Wheel>>& wheels, float torque) {
    for (const Ref<Wheel>& wheel : wheels) wheel->brakeTorque = torque;
}

inline void SetMotors(const std::vector<Ref<Wheel>>& wheels, float torque) {
    for (const Ref<Wheel>& wheel : wheels) wheel->motorTorque = torque;
}

inline bool AnyGrounded(const std::vector<Ref<Wheel>>& wheels) {
    return std::ranges::any_of(wheels, [](const Ref<Wheel>& wheel) { return wheel->Grounded(); });
}

/// In m/s.
inline float ForwardSpeed(const Body& body) { return Dot(body.Velocity(), body.Object().Forward()); }

/// Keeps its pitch and yaw.
inline void SetRoll(SceneObject& object, float degrees) { object.SetAngles(object.Angles().WithZ(degrees)); }

/// The share of their full angle that the wheels of an AI driver turn: none at 1.2 times the vehicle's top speed.
inline float SteeringShare(float metresPerSecond, float maxSpeedKmh) {
    return 1 - std::abs(metresPerSecond) / (maxSpeedKmh * 1.2f / 3.6f);
}

}  // namespace Veltrane
