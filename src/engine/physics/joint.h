#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace Engine {

enum class Freedom { Locked, Limited, Free };

/// A spring that turns a joint towards its target. All zero is none.
struct JointDrive {
    float spring = 0;  ///< Newton metres for each radian.
    float damper = 0;
    float maxTorque = kInfinity;
};

/// How an angular limit meets the joint. It takes hold within `contactDistance` degrees of its angle, or at once for 0,
/// and sends back `bounciness` of the speed with which the joint runs into it.
struct LimitFeel {
    float bounciness = 0;  ///< 0 stops dead, 1 bounces back as fast as it came.
    float contactDistance = 0;
};

/// How the solver puts back a joint that has drifted past its rules.
enum class JointProjection { None, PositionAndRotation, PositionOnly };

/// What a joint allows, in its own frame. Twist is about x, the joint's `axis`; swing is about y and z. In degrees.
struct JointRules {
    Freedom moveX = Freedom::Locked, moveY = Freedom::Locked, moveZ = Freedom::Locked;
    Freedom twist = Freedom::Free, swingY = Freedom::Free, swingZ = Freedom::Free;
    float moveLimit = 0;  ///< Metres either way.
    float lowTwist = 0, highTwist = 0;
    float swingYLimit = 0, swingZLimit = 0;  ///< Either way. If both are limited they make a cone.
    LimitFeel lowTwistFeel, highTwistFeel, swingYFeel, swingZFeel;
    JointDrive twistDrive, swingDrive;
    Quat targetRotation;  ///< Kept as written; only the solver normalises it.
    /// Unless `None`, puts the body back outright when the anchors have drifted apart; `PositionAndRotation` also turns
    /// it back to within 30 degrees of its angular rules when it has turned further. Hinges and cones project position
    /// only.
    JointProjection projection = JointProjection::PositionAndRotation;
};

/// Ties the `Body` of its object to another, or to the world. The two do not collide. Members may change at any time,
/// except for the anchors and axes, which `Connect` reads.
class Joint : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Vec3 anchor;             ///< The pivot, in this object's frame.
    Vec3 axis = kRight;      ///< The joint's x, in this object's frame.
    Vec3 secondAxis = kUp;   ///< The joint's y, as near as it can be.
    bool autoAnchor = true;  ///< The other side's pivot is where `anchor` lies at the time of connecting.
    Vec3 connectedAnchor;    ///< The other side's pivot, in its frame, where `autoAnchor` is off.

    /// Takes the present poses of the two as the rest pose, from which all angles count: call it while a ragdoll still
    /// stands in its bind pose. Empty is the world, which a joint that was never connected takes when it first runs.
    void Connect(const Ref<Body>& other);
    Ref<Body> Connected() const { return connected; }

    virtual JointRules Rules() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics::World;

    Ref<Body> connected;
    bool tiedToBody = false;
    Pose ownFrame;
    std::optional<Pose> otherFrame;
};

/// Turns about `axis` only. Angles are the body's own turn about it.
class HingeJoint final : public Joint {
public:
    bool limited = false;
    float lowDegrees = 0, highDegrees = 0;
    float damper = 0;  ///< Newton metres for each radian a second.

    void SetLimits(float low, float high);
    JointRules Rules() const override;
};

/// A shoulder, hip or neck: point `axis` along the limb. Angles are the body's own turn.
class ConeJoint final : public Joint {
public:
    float lowTwist = -20, highTwist = 20;
    float swingYLimit = 40, swingZLimit = 40;
    float damper = 1;  ///< Newton metres for each radian a second: what keeps a limp body from flailing.

    JointRules Rules() const override;
};

/// A joint with every rule open to code. Its twist limits and target give the turn of the connected side as seen from
/// this body, so the body itself turns the other way.
class SixAxisJoint final : public Joint, public JointRules {
public:
    JointRules Rules() const override;
};

}  // namespace Engine
