/*
 * Fixes a joint's two frames when it is connected, and turns the members of each kind of joint
 * into `JointRules`, built afresh on each call.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/world.h"

namespace Engine {

void Joint::Connect(const Ref<Body>& other) {
    connected = other;
    tiedToBody = static_cast<bool>(other);
    // Parallel axes have a zero cross product and give no third direction, so any perpendicular
    // serves. Otherwise right and up give z, and z crossed with right gives back up.
    const Vec3 third = Cross(axis, secondAxis).IsZero() ? Perpendicular(axis) : Cross(axis, secondAxis);
    ownFrame = {anchor * Object().WorldScale(), Quat::Facing(third, Cross(third, axis))};
    // Carries the own frame through the world into the other body's frame, or leaves it in the
    // world if there is none. The two frames coincide at this moment, which makes the present pose
    // the zero of all angles.
    otherFrame = (other ? other->Object().WorldPose().Inverse() : Pose{}) * Object().WorldPose() * ownFrame;
    // Replaces only the pivot; the rest rotation from above stays.
    if (!autoAnchor) otherFrame->position = connectedAnchor * (other ? other->Object().WorldScale() : kOne);
    if (const Ref<Body> body = Get<Body>()) body->Wake();
}

void Joint::OnEnable() { Dynamics::World::Current().Add(*this); }
void Joint::OnDisable() { Dynamics::World::Current().Remove(*this); }

void HingeJoint::SetLimits(float low, float high) {
    limited = true;
    lowDegrees = low;
    highDegrees = high;
}

JointRules HingeJoint::Rules() const {
    return {.twist = limited ? Freedom::Limited : Freedom::Free,
            .swingY = Freedom::Locked,
            .swingZ = Freedom::Locked,
            .lowTwist = lowDegrees,
            .highTwist = highDegrees,
            .twistDrive = {.damper = damper},
            .projection = JointProjection::PositionOnly};
}

JointRules ConeJoint::Rules() const {
    return {.twist = Freedom::Limited,
            .swingY = Freedom::Limited,
            .swingZ = Freedom::Limited,
            .lowTwist = lowTwist,
            .highTwist = highTwist,
            .swingYLimit = swingYLimit,
            .swingZLimit = swingZLimit,
            .twistDrive = {.damper = damper},
            .swingDrive = {.damper = damper},
            .projection = JointProjection::PositionOnly};
}

// Works on a copy, so the public members keep their values. Reversing the turn negates and swaps
// the limits: -30 to 10 becomes -10 to 30, and each feel moves along with its limit.
JointRules SixAxisJoint::Rules() const {
    JointRules rules = *this;
    rules.lowTwist = -highTwist;
    rules.highTwist = -lowTwist;
    std::swap(rules.lowTwistFeel, rules.highTwistFeel);
    rules.targetRotation = targetRotation.Inverse();
    return rules;
}

}  // namespace Engine
