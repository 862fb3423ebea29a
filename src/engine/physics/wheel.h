#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace Engine {

/// A sprung wheel that carries the nearest `Body` above it. It is a ray, not a collider: it hangs down from its object
/// and rolls on whatever its layer meets. Springs and tyres are given per kilogram, so they suit any mass.
class Wheel final : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    float radius = 0.35f;
    float suspensionDistance = 0.25f;  ///< At rest the hub hangs half of this below the object.
    float springHertz = 1.8f;
    float dampingRatio = 0.6f;
    float massKg = 20;
    float grip = 1.5f;       ///< The most it pushes or brakes, as a share of its load.
    float sideGrip = 1.5f;   ///< The same across its rolling direction.
    float rollLeverage = 1;  ///< How much of the tyre's lever about the centre of mass counts: less never tips over.
    float rollingDrag = 0.015f;  ///< A brake that is always on, as a share of its load.
    float brakeGain = 1;         ///< Multiplies `brakeTorque`.

    // These stay until they are written again.
    float motorTorque = 0;  ///< Newton metres; positive drives forward.
    float brakeTorque = 0;
    float steerDegrees = 0;  ///< Positive is to the right.

    bool Grounded() const { return state->ground.has_value(); }
    const std::optional<CastHit>& Ground() const { return state->ground; }
    float Rpm() const { return state->radiansPerSecond * 30 / kPi; }
    /// The hub: sprung, steered and rolled.
    Pose HubPose() const;

private:
    friend class Dynamics::World;
    friend class Dynamics::WheelSolver;

    struct State {
        Dynamics::Rigid* rigid = nullptr;
        std::optional<CastHit> ground;
        Vec3 groundVelocity;
        Quat mountRotation;
        std::optional<float> drop;  ///< Of the hub below the object; negative when the spring has bottomed out.
        float radiansPerSecond = 0, rolledRadians = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    NotCloned<State> state;
};

}  // namespace Engine
