#pragma once

#include "engine/physics/physics.h"

namespace Engine {

/// Moves its object as an upright capsule that slides along what it meets and walks up low steps. It uses the object's
/// `CapsuleCollider` and kinematic `Body`, adding them if they are missing. Gravity is the caller's.
class CapsuleMover final : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    float stepHeight = 0.3f;
    float maxSlopeDegrees = 45;
    /// For callers that steer by velocity: `Advance` moves by it and takes off what the surfaces stopped.
    Vec3 velocity;

    void Move(Vec3 offset);
    /// With no length, by the current delta time.
    void Advance(float seconds = 0);
    void TurnToward(Vec3 direction, float maxDegrees, bool yawOnly = true);

    /// Whether the last move ended on ground that can be stood on.
    bool Grounded() const { return grounded; }

private:
    void OnCreate() override;

    std::optional<CastHit> Cast(Vec3 position, Vec3 offset) const;
    Vec3 PushedOut(Vec3 position) const;
    Vec3 Slide(Vec3 position, Vec3 offset, bool vertical);
    bool CanStandOn(const CastHit& hit) const;

    Ref<CapsuleCollider> capsule;
    Ref<Body> body;
    bool grounded = false;
};

}  // namespace Engine
