#pragma once

#include <optional>

#include "engine/physics/detail/fwd.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// How the amount of a force or torque is meant.
enum class Push {
    Force,           ///< Newtons, for the length of the next step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< The same, whatever the mass.
};

/// Ways in which a body does not move: along the world's axes, and about its own.
enum class Freeze : unsigned {
    None = 0,
    MoveX = 1,
    MoveY = 2,
    MoveZ = 4,
    TurnX = 8,
    TurnY = 16,
    TurnZ = 32,
    Move = 7,
    Turn = 56,
    All = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(unsigned(a) | unsigned(b)); }
constexpr bool Has(Freeze set, Freeze any) { return (unsigned(set) & unsigned(any)) != 0; }
constexpr Freeze Without(Freeze set, Freeze removed) { return Freeze(unsigned(set) & ~unsigned(removed)); }

/// Makes its object a rigid body, shaped by the colliders on it and below it, down to the next body.
///
/// The object's pose is the body's: read it there, and move or turn the object to place the body, at any time. Inside
/// a physics step the pose is exact; in a frame it is interpolated between the last two steps.
///
/// Everything can be set while the object is inactive. Deactivation stops the body and drops its queued forces.
class Body final : public Component {
public:
    static constexpr int kOrder = kEngineOrder - 1;

    explicit Body(float massKg = 1) : mass(massKg) {}

    float drag = 0;             ///< The share of its velocity that it loses in a second.
    float angularDrag = 0.05f;  ///< The same for its spin.
    float maxSpin = 7;          ///< Radians a second.
    bool interpolated = true;   ///< If not, frames too see the pose of the latest step.
    /// Bodies of one kin (any number but 0) go unnoticed by those triggers of their kin that overlook it
    /// (`Collider::overlooksKin`). Set it before the body is live.
    int kin = 0;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// A kinematic body goes only where its object is put. It pushes dynamic bodies aside and sets off triggers.
    bool Kinematic() const { return kinematic; }
    void SetKinematic(bool value);
    bool HasGravity() const { return gravity; }
    void SetGravity(bool value);
    Freeze Frozen() const { return frozen; }
    void SetFrozen(Freeze value);

    /// In the body's own axes, unscaled. It follows from the colliders until it is set; setting it moves nothing.
    Vec3 CenterOfMass() const;
    Vec3 WorldCenterOfMass() const { return Object().WorldPose() * CenterOfMass(); }
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    /// The moments about the body's own axes. They follow from the mass and the colliders until they are set.
    Vec3 Inertia() const;
    void SetInertia(Vec3 moments);
    void ResetInertia();

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// The angular velocity: radians a second about the world's axes.
    Vec3 Spin() const { return spin; }
    void SetSpin(Vec3 value);
    Vec3 VelocityAt(Vec3 worldPoint) const { return velocity + Cross(spin, worldPoint - WorldCenterOfMass()); }

    // Pushes add up and act in the next step, after any velocity set meanwhile. While game time stands still, forces
    // and accelerations are dropped. The `Local` forms take the body's own axes.

    void AddForce(Vec3 amount, Push kind = Push::Force);
    void AddLocalForce(Vec3 amount, Push kind = Push::Force) { AddForce(Object().Rotation() * amount, kind); }
    void AddTorque(Vec3 amount, Push kind = Push::Force);
    void AddLocalTorque(Vec3 amount, Push kind = Push::Force) { AddTorque(Object().Rotation() * amount, kind); }
    void AddForceAt(Vec3 amount, Vec3 worldPoint, Push kind = Push::Force);
    /// Away from `center`, fading to nothing at `radius` (0: no fading). `lift` lowers the point it is pushed from.
    void AddBlast(float amount, Vec3 center, float radius, float lift = 0, Push kind = Push::Force);

    /// A body that has lain still for a while costs nothing until something disturbs it.
    bool Asleep() const;
    void Wake();

private:
    friend class Dynamics::World;
    friend struct Dynamics::Rigid;

    /// What is queued for the next step, along or about the world's axes.
    struct Queued {
        Vec3 impulse, velocityChange;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;

    void Queue(Queued& queue, Vec3 amount, Push kind);
    void MassChanged();

    float mass;
    bool kinematic = false, gravity = true;
    Freeze frozen = Freeze::None;
    std::optional<Vec3> centerOfMass, inertia;
    Vec3 velocity, spin;
    Queued linear, angular;
    NotCloned<Dynamics::Rigid*> rigid;
};

}  // namespace Engine
