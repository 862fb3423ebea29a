/*
 * Places a wheel's hub from its suspension, roll and steering, and keeps the simulation informed
 * as the wheel comes, goes or changes body.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/detail/world.h"

namespace Engine {

Pose Wheel::HubPose() const {
    // Without a known drop the hub hangs halfway: a distance of 0.3 gives 0.15.
    const float drop = Clamp(state->drop.value_or(suspensionDistance / 2), 0.f, suspensionDistance);
    return Object().WorldPose() * Pose{-kUp * drop, Quat::FromAngles(Degrees(state->rolledRadians), steerDegrees, 0)};
}

void Wheel::OnEnable() { Dynamics::World::Current().NoteChanged(*this); }
void Wheel::OnDisable() { Dynamics::World::Current().Remove(*this); }

void Wheel::OnHierarchyChanged() {
    // A move that leaves the wheel under the same body needs no new registration.
    if (!state->rigid || Object().GetAbove<Body>() != &state->rigid->body) OnEnable();
}

}  // namespace Engine
