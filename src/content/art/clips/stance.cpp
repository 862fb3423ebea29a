/*
 * Turns a Stance, a flat set of numbers for places and angles, into the bone rotations of a
 * Posture, and blends stances over time. Solve poses the trunk first, then the right arm, then the
 * left, which may have to follow the right hand's weapon, and the legs from the pelvis. Left limbs
 * are solved as right ones in a mirrored body and reflected when stored. Through interpolates the
 * numbers of whole stances, and Between and Breathing are built on it.
 */
#include "content/art/clips/stance.h"

#include "content/art/cast/speech.h"

#include <algorithm>
#include <bit>

namespace Content {
namespace {

using enum HumanBone;

constexpr Vec3 kAcross{-1, 1, 1};
constexpr float kSpineShare = 0.45f, kNeckShare = 0.4f;
constexpr float kGroundedHeight = 0.08f;  ///< Below this a foot's toes bend to stay flat.
constexpr float kShutDegrees = 88;        ///< Eyes turned so far are seen edge on.

/// How far the fingers bend at the knuckles and at the middle joints: open, in a fist and round a handle, which
/// leaves room between the fingers and the palm for a gun's grip or a haft.
constexpr Vec3 kKnuckleDegrees{12, 88, 88}, kMiddleDegrees{16, 104, 90};

using Channels = std::array<float, sizeof(Stance) / sizeof(float)>;

constexpr int Index(HumanBone bone) { return static_cast<int>(bone); }
// Mirrors a turn from left to right. Applying it twice gives the turn back, so it serves both to
// enter the mirrored body and to leave it.
constexpr Quat Reflected(Quat q) { return {q.x, -q.y, -q.z, q.w}; }
constexpr Pose Reflected(const Pose& pose) { return {pose.position * kAcross, Reflected(pose.rotation)}; }

/// Three bones of a limb in the character's axes.
struct Limb {
    Quat upper, lower, end;
    Vec3 reached;
};

/// Two bones that hang along -y at rest, with the joint between them pushed toward `pole`. `kneeSign` is 1 where that
/// joint bends forward, -1 where it bends back.
Limb SolveHinge(Vec3 reach, Vec3 pole, float upperLength, float lowerLength, float kneeSign) {
    const Vec3 along = reach.Normalized();
    // The upper limit stops a limb just short of straight, and the lower keeps the division below
    // away from zero. A target out of reach is approached along the same line, and `reached` tells
    // where the limb really ended.
    const float span = Clamp(reach.Length(), 0.1f, (upperLength + lowerLength) * 0.998f);
    const float toJoint = (Square(upperLength) - Square(lowerLength) + Square(span)) / (2 * span);
    const Vec3 joint = along * toJoint + pole * std::sqrt(std::max(0.f, Square(upperLength) - Square(toJoint)));
    // Both bones turn about this one axis, so they stay in a plane. `pole` must be of unit length
    // and at right angles to the reach, which CarriedPole provides.
    const Vec3 hinge = Cross(pole, along) * kneeSign;
    const auto hanging = [hinge](Vec3 down) { return Quat::Facing(Cross(hinge, -down), -down); };
    const Quat lower = hanging((along * span - joint).Normalized());
    return {hanging(joint.Normalized()), lower, lower, along * span};
}

/// The pole that suits a limb reaching along `natural` is carried along to wherever it reaches now.
Vec3 CarriedPole(Quat trunk, Vec3 natural, Vec3 naturalPole, Vec3 reach, float swivel) {
    // Read from the right: the natural pole turns with the trunk, then by whatever brings the
    // natural direction onto the reach, and last by the swivel about the limb. `natural` and
    // `naturalPole` must be perpendicular.
    return Quat::Around(reach.Normalized(), swivel) * Quat::Between(trunk * natural, reach) * trunk * naturalPole;
}

Limb SolveArm(const Hand& hand, Quat chest) {
    const Vec3 pole = CarriedPole(chest, {0, -0.5f, 0.866f}, {0, -0.866f, -0.5f}, hand.reach, hand.elbow);
    Limb arm = SolveHinge(hand.reach, pole, RestOffset(RightUpperArm, RightForearm).Length(),
                          RestOffset(RightForearm, RightHand).Length(), -1);
    // The aim is that of the held thing, in the character's axes and not the chest's, so turning
    // the trunk does not turn the weapon. Removing the grip's own rotation gives the hand. With
    // `aimed` at 0 the hand just continues the forearm.
    arm.end = Slerp(arm.lower, Quat::FromAngles(hand.aim) * GripInHand(RightHand).rotation.Inverse(), hand.aimed);
    return arm;
}

Limb SolveLeg(const Foot& foot, const Pose& pelvis) {
    const Quat sole = Quat::FromAngles(foot.pitch, foot.yaw, 0);
    const Vec3 toToes = RestOffset(RightFoot, RightToes);
    Vec3 ankle = foot.at + kUp * RestPosition(RightFoot).y;
    // With the heel raised, the ankle moves so that the base of the toes stays where a flat foot
    // would have it. With the toes raised, the foot turns about the ankle instead.
    if (foot.pitch > 0) ankle += Quat::FromYaw(foot.yaw) * toToes - sole * toToes;
    const Vec3 reach = ankle - pelvis * RestOffset(Hips, RightThigh);
    const Vec3 pole = CarriedPole(pelvis.rotation, {0, -0.8f, 0.6f}, {0, 0.6f, 0.8f}, reach, -foot.yaw);
    Limb leg = SolveHinge(reach, pole, RestOffset(RightThigh, RightShin).Length(),
                          RestOffset(RightShin, RightFoot).Length(), 1);
    leg.end = sole;
    return leg;
}

/// The left hand, moved as far onto the right hand's weapon as the stance asks.
Hand SupportingHand(const Stance& stance, const Pose& chest, const Limb& rightArm) {
    const Vec3 shoulder = RestOffset(Chest, RightUpperArm);
    // Needs the solved right arm, and uses the point it reached rather than the one asked for, so
    // the left hand stays on the weapon even when the right falls short.
    const Pose weapon = Pose{chest * shoulder + rightArm.reached, rightArm.end} * GripInHand(RightHand);
    const Vec3 wrist = weapon * stance.foregrip - rightArm.end * GripInHand(LeftHand).position;
    Hand hand = stance.left;
    // The wrist is found in the character's axes, then mirrored, because the left hand is written
    // as a right one. The aim is mirrored in the same way by negating yaw and roll.
    hand.reach = Mix(hand.reach, (wrist - chest * (shoulder * kAcross)) * kAcross, stance.twoHanded);
    hand.aim = Mix(hand.aim, stance.right.aim * Vec3{1, -1, -1}, stance.twoHanded);
    hand.aimed = Mix(hand.aimed, stance.right.aimed, stance.twoHanded);
    hand.open *= 1 - stance.twoHanded;
    hand.grip = Mix(hand.grip, stance.right.grip, stance.twoHanded);
    return hand;
}

void Store(Posture& posture, HumanBone first, const Limb& limb, Quat parent, bool isLeft) {
    const Quat locals[] = {parent.Inverse() * limb.upper, limb.upper.Inverse() * limb.lower,
                           limb.lower.Inverse() * limb.end};
    // Writes three bones in a row, so the upper, lower and end bones of a limb must be neighbours
    // in HumanBone. For a left limb `parent` has to be the mirrored one, since the reflection
    // comes last.
    for (int i = 0; i < 3; ++i)
        posture.rotations[Index(first) + i] = (isLeft ? Reflected(locals[i]) : locals[i]).Normalized();
}

/// The local turns of a right hand's fingers, fingertips and thumb, which fold toward its palm, which faces in.
std::array<Quat, 3> FingerCurl(const Hand& hand) {
    // In a fist, or round a grip, the thumb lies along the outer side of the first finger, over its middle joint.
    static const Quat kThumbAcross = Quat::Around(Vec3{-0.724f, -0.634f, -0.272f}.Normalized(), 44);
    const float closed = Saturate(1 - hand.open), round = Saturate(hand.grip);
    // First chooses between fist and handle by `round`, then goes from open toward that by
    // `closed`. A runner's hand, open 0.45 with no grip, bends its knuckles 12 + 76 x 0.55 = 53.8
    // degrees.
    const auto bend = [&](Vec3 degrees) { return Mix(degrees.x, Mix(degrees.y, degrees.z, round), closed); };
    return {Quat::Around(kForward, -bend(kKnuckleDegrees)), Quat::Around(kForward, -bend(kMiddleDegrees)),
            Slerp(Quat{}, kThumbAcross, closed)};
}

void StoreFingers(Posture& posture, const Hand& hand, bool isLeft) {
    const std::array<Quat, 3> curl = FingerCurl(hand);
    const HumanBone bones[] = {isLeft ? LeftFingers : RightFingers, isLeft ? LeftFingertips : RightFingertips,
                               isLeft ? LeftThumb : RightThumb};
    for (int i = 0; i < 3; ++i) posture.rotations[Index(bones[i])] = isLeft ? Reflected(curl[i]) : curl[i];
}

Quat ToeBend(const Foot& foot) {
    // The toes bend back by the pitch of a raised heel, up to 60 degrees, and less as the foot
    // leaves the ground: pitched 48 degrees at a height of 0.04, they bend 24.
    return Quat::FromAngles(-Clamp(foot.pitch, 0.f, 60.f) * Fraction(kGroundedHeight, 0, foot.at.y), 0, 0);
}

/// The slope of a channel at a key: none where it turns round or rests.
float SlopeAt(const std::vector<KeyStance>& keys, const std::vector<Channels>& values, std::size_t key,
              std::size_t channel) {
    if (key == 0 || key + 1 == keys.size()) return 0;
    const float in = (values[key][channel] - values[key - 1][channel]) / (keys[key].phase - keys[key - 1].phase);
    const float out = (values[key + 1][channel] - values[key][channel]) / (keys[key + 1].phase - keys[key].phase);
    // The harmonic mean leans toward the gentler side, so slopes of 1 and 3 give 1.5. This keeps a
    // channel from overshooting its keys, and a zero slope at both ends lets a loop close without
    // a jerk.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

// The hands and feet are only swapped, not negated, since each side is already written in its own
// outward axes.
Stance Stance::Mirrored() const {
    Stance image = *this;
    std::swap(image.left, image.right);
    std::swap(image.leftFoot, image.rightFoot);
    for (Vec3* place : {&image.hips, &image.shift}) place->x = -place->x;
    for (Vec3* angles : {&image.pelvis, &image.chest, &image.head, &image.tumble}) *angles = *angles * Vec3{1, -1, -1};
    return image;
}

Stance Stance::Over(const Stance& legs) const {
    Stance joined = *this;
    joined.hips = legs.hips;
    joined.pelvis = legs.pelvis;
    joined.leftFoot = legs.leftFoot;
    joined.rightFoot = legs.rightFoot;
    return joined;
}

// Moves the finished figure as a whole. Changing `hips` instead would bend the legs, as the feet
// keep their places.
Stance Stance::Shifted(Vec3 offset) const {
    Stance moved = *this;
    moved.shift += offset;
    return moved;
}

Posture Solve(const Stance& stance) {
    const Pose pelvis{RestPosition(Hips) + stance.hips, Quat::FromAngles(stance.pelvis)};
    // The spine takes 0.45 of the chest's turn and the chest bone the rest, so together they give
    // exactly `twist` relative to the pelvis.
    const Quat twist = Quat::FromAngles(stance.chest), spineTwist = Slerp(Quat{}, twist, kSpineShare);
    const Pose chest = pelvis * Pose{RestOffset(Hips, Spine), spineTwist} *
                       Pose{RestOffset(Spine, Chest), spineTwist.Inverse() * twist};
    // The head's angles are in the character's axes, so taking off the chest's rotation keeps the
    // face on its target while the trunk turns beneath it. The neck carries 0.4 of the turn.
    const Quat look = chest.rotation.Inverse() * Quat::FromAngles(stance.head),
               neckLook = Slerp(Quat{}, look, kNeckShare);

    Posture posture;
    // Shift and tumble go into the hips alone, and the limbs are solved without them. The whole
    // figure is carried along, and the feet no longer stay at their places on the ground.
    posture.hips = pelvis.position + stance.shift;
    posture.rotations[Index(Hips)] = Quat::FromAngles(stance.tumble) * pelvis.rotation;
    posture.rotations[Index(Spine)] = spineTwist;
    posture.rotations[Index(Chest)] = spineTwist.Inverse() * twist;
    posture.rotations[Index(HumanBone::Neck)] = neckLook;
    posture.rotations[Index(Head)] = neckLook.Inverse() * look;

    const Limb rightArm = SolveArm(stance.right, chest.rotation);
    Store(posture, RightUpperArm, rightArm, chest.rotation, false);
    const Hand left = SupportingHand(stance, chest, rightArm);
    Store(posture, LeftUpperArm, SolveArm(left, Reflected(chest.rotation)), Reflected(chest.rotation), true);
    posture.rotations[Index(Eyes)] = Quat::FromAngles(kShutDegrees * stance.shut, 0, 0);
    posture.rotations[Index(Jaw)] = Quat::FromAngles(kGapeDegrees * Saturate(stance.mouth), 0, 0);
    posture.jawScale.x = 1 + kLipsWidening * Clamp(stance.wide, -1.f, 1.f);
    StoreFingers(posture, stance.right, false);
    StoreFingers(posture, left, true);
    Store(posture, RightThigh, SolveLeg(stance.rightFoot, pelvis), pelvis.rotation, false);
    Store(posture, LeftThigh, SolveLeg(stance.leftFoot, Reflected(pelvis)), Reflected(pelvis.rotation), true);
    posture.rotations[Index(RightToes)] = ToeBend(stance.rightFoot);
    posture.rotations[Index(LeftToes)] = ToeBend(stance.leftFoot);
    return posture;
}

// Takes at least two keys in strictly rising phase, the first at 0 and the last at 1. For a loop
// those two should hold the same stance. The performance owns its copies, so the caller's stances
// may go out of scope.
Performance Through(std::vector<KeyStance> keys) {
    std::vector<Channels> values;
    for (const KeyStance& key : keys) values.push_back(std::bit_cast<Channels>(key.stance));
    return [keys = std::move(keys), values = std::move(values)](float phase) {
        std::size_t to = 1;
        while (to + 1 < keys.size() && keys[to].phase < phase) ++to;
        const float span = keys[to].phase - keys[to - 1].phase, t = Fraction(keys[to - 1].phase, keys[to].phase, phase);
        Channels blend;
        for (std::size_t c = 0; c < blend.size(); ++c) {
            // Adds the slopes at both keys to the eased blend. The added part is zero at t = 0 and
            // t = 1, so the keys themselves are met exactly.
            const float bend = SlopeAt(keys, values, to - 1, c) * (1 - t) - SlopeAt(keys, values, to, c) * t;
            blend[c] = Mix(values[to - 1][c], values[to][c], Smooth(t)) + bend * span * t * (1 - t);
        }
        return std::bit_cast<Stance>(blend);
    };
}

Performance Between(const Stance& first, const Stance& second) {
    return Through({{0, first}, {0.5f, second}, {1, first}});
}

// The hips rise while the feet stay planted, so the legs straighten slightly. At a depth of 2 the
// chest opens by 5 degrees, at 0.3 by 0.75. One offset moves both hands outward because the left
// is mirrored.
Performance Breathing(const Stance& stance, float depth) {
    Stance inhaled = stance;
    inhaled.hips.y += 0.008f * depth;
    inhaled.chest.x -= 2.5f * depth;
    for (Hand* hand : {&inhaled.left, &inhaled.right}) hand->reach += Vec3{0.008f, 0.006f, 0.004f} * depth;
    return Between(stance, inhaled);
}

}  // namespace Content
