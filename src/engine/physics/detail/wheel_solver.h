#pragma once

#include "engine/physics/detail/fwd.h"
#include "engine/physics/wheel.h"

namespace Engine::Dynamics {

/// The springs and tyres of one body. They are solved together, as impulses, so that no torque is too large for them.
class WheelSolver {
public:
    /// Casts each wheel's ray from where the body is now.
    static void FindGround(const World& world, Rigid& rigid);
    /// Changes the velocities that the body takes into the step, and turns the wheels.
    static void Push(Rigid& rigid, Vec3 gravity);
    static bool IsDriven(const Rigid& rigid);
    static void Stop(Rigid& rigid);

private:
    struct Tyre;

    static Tyre Prepare(const Rigid& rigid, Wheel& wheel, float gravity);
    static void Roll(Wheel& wheel, float groundImpulse, float brakeImpulse);
};

}  // namespace Engine::Dynamics
