/*
 * Turns joints into rows for Bullet's solver, and afterwards pulls back bodies that the solver
 * left too far out of place. `GatherTies` has to come first, as it fills `ties`, which both
 * `BuildJointRows` and `ProjectJoints` walk. `JointRows` works out its rows once, on construction,
 * from the poses and velocities of that moment, and the solver then reads them through `getInfo1`
 * and `getInfo2`. The impulses live outside the rows, one for each kind, so that they survive from
 * one step to the next.
 */
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"

namespace Engine::Dynamics {
namespace {

constexpr int kJointIterations = 16;
constexpr float kCorrectionPerStep = 0.3f;
/// A ragdoll that starts outside its limits eases into them at this rate, in metres or radians a second.
constexpr float kFastestCorrection = 4;
constexpr float kProjectionDistance = 0.08f;
/// How far past its angular rules a joint that projects its turn may go, in degrees.
constexpr float kProjectionDegrees = 30;

/// A joint as rows for Bullet's solver. Each row asks for a speed of the own body relative to the other. A row starts
/// from the impulse that its kind has been holding; a kind that the joint did not ask for in the last step starts
/// afresh.
class JointRows final : public CarryingRows {
public:
    // The bodies must already hold this step's velocities and centres of mass, because the rows
    // are derived from them here. `carried` is kept by reference and written during the solve, so
    // it has to outlive this object.
    JointRows(btRigidBody& own, btRigidBody& other, const Pose& ownFrame, const Pose& otherFrame,
              const JointRules& rules, CarriedImpulses& carried)
        : CarryingRows(D6_CONSTRAINT_TYPE, own, other), carried(carried) {
        setOverrideNumSolverIterations(kJointIterations);
        AddTurnRows(ownFrame.rotation, otherFrame.rotation, rules);
        AddMoveRows(ownFrame.position, otherFrame, rules);
        CarriedImpulses kept{};
        for (int i = 0; i < count; ++i) kept[Index(rows[i].kind)] = carried[Index(rows[i].kind)];
        carried = kept;
    }

    CarriedImpulse& Carried(int index) override { return carried[Index(rows[index].kind)]; }

    void getInfo1(btConstraintInfo1* info) override { *info = {count, 0}; }

    void getInfo2(btConstraintInfo2* info) override {
        for (int i = 0; i < count; ++i) {
            const Row& row = rows[i];
            const int at = i * info->rowskip;
            for (int axis = 0; axis < 3; ++axis) {
                // The other body's parts are negated, so an impulse on a row pushes the two bodies
                // in opposite ways.
                info->m_J1linearAxis[at + axis] = row.move[axis];
                info->m_J2linearAxis[at + axis] = -row.move[axis];
                info->m_J1angularAxis[at + axis] = row.ownTurn[axis];
                info->m_J2angularAxis[at + axis] = -row.otherTurn[axis];
            }
            info->m_constraintError[at] = row.speed;
            info->m_lowerLimit[at] = row.leastImpulse;
            info->m_upperLimit[at] = row.mostImpulse;
        }
    }

    void setParam(int, btScalar, int) override { Fail("A joint is set up through its rules"); }
    btScalar getParam(int, int) const override { return 0; }

private:
    struct Row {
        RowKind kind = RowKind::MoveX;
        Vec3 move, ownTurn, otherTurn;
        float speed = 0, leastImpulse = -SIMD_INFINITY, mostImpulse = SIMD_INFINITY;
    };

    static int Index(RowKind kind) { return static_cast<int>(kind); }
    static Row Turning(RowKind kind, Vec3 axis) { return {.kind = kind, .ownTurn = axis, .otherTurn = axis}; }

    static float Correction(float error) {
        // With a step of 0.02, an error of 0.1 asks for a speed of -1.5; an error of 1 would ask
        // for -15 and is held to -4.
        return Clamp(-error * kCorrectionPerStep / Clock::kStep, -kFastestCorrection, kFastestCorrection);
    }

    /// The present speed of the own body relative to the other along a row.
    float SpeedAlong(const Row& row) const {
        return Dot(row.move, FromBullet(m_rbA.getLinearVelocity() - m_rbB.getLinearVelocity())) +
               Dot(row.ownTurn, FromBullet(m_rbA.getAngularVelocity())) -
               Dot(row.otherTurn, FromBullet(m_rbB.getAngularVelocity()));
    }

    /// A limit acts before it is reached, on the speed that would overshoot it within the step. A bouncy one sends
    /// back its share of the speed that runs into it, and one with a contact distance waits until the joint is that
    /// near.
    void Restrict(Row row, Freedom freedom, float value, float low, float high, LimitFeel lowFeel = {},
                  LimitFeel highFeel = {}) {
        if (freedom == Freedom::Free) return;
        // An empty range acts as a lock at `low`, so a limited move with a limit of 0 is held in
        // place.
        if (freedom == Freedom::Locked || low >= high) {
            row.speed = Correction(value - (freedom == Freedom::Locked ? 0 : low));
            rows[count++] = row;
            return;
        }
        const bool nearHigh = value > (low + high) / 2;
        const float limit = nearHigh ? high : low, towardLimit = nearHigh ? 1.f : -1.f;
        const LimitFeel& feel = nearHigh ? highFeel : lowFeel;
        const float gap = (limit - value) * towardLimit;  // Negative once it is past the limit.
        if (feel.contactDistance > 0 && gap > feel.contactDistance) return;
        // Say the value is 0.9, the limit 1 and the step 0.02: the row asks for a speed of 5. With
        // `mostImpulse` at 0 it can only brake, so a body at 3 runs on freely and one at 8 is
        // slowed to 5.
        row.speed = gap > 0 ? (limit - value) / Clock::kStep : Correction(value - limit);
        const float running = SpeedAlong(row) * towardLimit;
        // In the same case a speed of 8 covers 0.16, more than the gap of 0.1, so a bounciness of
        // 0.5 asks for -4. A slower body that would not arrive within the step does not bounce.
        if (feel.bounciness > 0 && running > 0 && running * Clock::kStep >= gap)
            row.speed = -feel.bounciness * running * towardLimit;
        (nearHigh ? row.mostImpulse : row.leastImpulse) = 0;
        rows[count++] = row;
    }

    /// A spring as a motor of limited strength, which no stiffness can make unstable.
    void Drive(RowKind kind, Vec3 axis, const JointDrive& drive, float error) {
        const float resistance = drive.damper + drive.spring * Clock::kStep;
        // Without spring or damper there is nothing to drive, and the division below would be by
        // zero.
        if (resistance <= 0) return;
        const float speed = Dot(FromBullet(m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity()), axis);
        const float torque = drive.spring * std::abs(error) + resistance * std::abs(speed);
        Row row = Turning(kind, axis);
        // This is the speed at which spring and damper balance at the end of the step. A spring of
        // 100, a damper of 3 and a step of 0.02 give a resistance of 5, so an error of 0.5 asks
        // for -10. From rest the torque is 50 and the impulse at most 1.
        row.speed = -drive.spring * error / resistance;
        row.mostImpulse = std::min(torque, drive.maxTorque) * Clock::kStep;
        row.leastImpulse = -row.mostImpulse;
        rows[count++] = row;
    }

    void AddMoveRows(Vec3 pivot, const Pose& otherFrame, const JointRules& rules) {
        // Both arms run to the same pivot, so the opposite impulses act at one point and add no
        // spin to the pair as a whole.
        const Vec3 ownArm = pivot - FromBullet(m_rbA.getCenterOfMassPosition());
        const Vec3 otherArm = pivot - FromBullet(m_rbB.getCenterOfMassPosition());
        for (const auto& [kind, local, freedom] :
             {std::tuple(RowKind::MoveX, kRight, rules.moveX), std::tuple(RowKind::MoveY, kUp, rules.moveY),
              std::tuple(RowKind::MoveZ, kForward, rules.moveZ)}) {
            const Vec3 axis = otherFrame.rotation * local;
            // Each axis has a range of its own, so a limited joint may move within a box rather
            // than a ball.
            Restrict({kind, axis, Cross(ownArm, axis), Cross(otherArm, axis)}, freedom,
                     Dot(pivot - otherFrame.position, axis), -rules.moveLimit, rules.moveLimit);
        }
    }

    void AddTurnRows(Quat own, Quat other, const JointRules& rules) {
        // The turn is split into a twist about the right axis, done first, and a swing that has no
        // part about it. A twist of 30 degrees followed by a bend of 90 about the up axis gives
        // just those two angles.
        const Quat turn = other.Inverse() * own;
        const Quat twist = Quat{turn.x, 0, 0, turn.w}.Normalized();
        const Vec3 swing = (turn * twist.Inverse()).AsTurnVector();
        const Vec3 y = other * kUp, z = other * kForward;

        const Vec3 error = (turn * rules.targetRotation.Normalized().Inverse()).AsTurnVector();
        // A locked axis gets no drive, which would only fight the row that holds it.
        if (rules.twist != Freedom::Locked) Drive(RowKind::TwistDrive, other * kRight, rules.twistDrive, error.x);
        if (rules.swingY != Freedom::Locked) Drive(RowKind::SwingYDrive, y, rules.swingDrive, error.y);
        if (rules.swingZ != Freedom::Locked) Drive(RowKind::SwingZDrive, z, rules.swingDrive, error.z);

        Restrict(Turning(RowKind::TwistLimit, (own * kRight + other * kRight).Normalized()), rules.twist,
                 twist.AsTurnVector().x, Radians(rules.lowTwist), Radians(rules.highTwist),
                 InRadians(rules.lowTwistFeel), InRadians(rules.highTwistFeel));
        const float limitY = Radians(rules.swingYLimit), limitZ = Radians(rules.swingZLimit);
        const LimitFeel feelY = InRadians(rules.swingYFeel), feelZ = InRadians(rules.swingZFeel);
        if (rules.swingY == Freedom::Limited && rules.swingZ == Freedom::Limited && limitY > 0 && limitZ > 0) {
            if (swing.IsZero()) return;
            const Vec3 way = swing.Normalized();
            // The limit is the radius of an ellipse in the direction of the swing. Limits of 40
            // and 20 degrees give 25.3 halfway between the axes. One row under `SwingYLimit` does
            // for both, and the constructor then clears what `SwingZLimit` carried.
            const float limit = 1 / std::sqrt(Square(way.y / limitY) + Square(way.z / limitZ));
            const LimitFeel cone{std::max(feelY.bounciness, feelZ.bounciness),
                                 std::max(feelY.contactDistance, feelZ.contactDistance)};
            Restrict(Turning(RowKind::SwingYLimit, other * way), Freedom::Limited, swing.Length(), -limit, limit, cone,
                     cone);
        } else {
            Restrict(Turning(RowKind::SwingYLimit, y), rules.swingY, swing.y, -limitY, limitY, feelY, feelY);
            Restrict(Turning(RowKind::SwingZLimit, z), rules.swingZ, swing.z, -limitZ, limitZ, feelZ, feelZ);
        }
    }

    static LimitFeel InRadians(LimitFeel feel) { return {feel.bounciness, Radians(feel.contactDistance)}; }

    // A kind is used for at most one row, which keeps `count` within the array and gives each row
    // a carried impulse of its own.
    std::array<Row, kRowKinds> rows;
    int count = 0;
    CarriedImpulses& carried;
};

Pose InWorld(const Rigid* rigid, const Pose& frame) { return rigid ? rigid->pose * frame : frame; }

/// The turn about `way`, whose length is the angle in radians.
Quat FromTurnVector(Vec3 way) { return way.IsZero() ? Quat{} : Quat::Around(way.Normalized(), Degrees(way.Length())); }

/// Turns the own body back to within `kProjectionDegrees` of what its rules allow, when it has gone further.
void ProjectTurn(Quat& ownRotation, const Pose& ownFrame, Quat otherFrame, const JointRules& rules) {
    const Quat turn = otherFrame.Inverse() * ownRotation * ownFrame.rotation;
    const Quat twist = Quat{turn.x, 0, 0, turn.w}.Normalized();
    const float twistAngle = twist.AsTurnVector().x;
    const Vec3 swing = (turn * twist.Inverse()).AsTurnVector();
    const auto keep = [](float angle, Freedom freedom, float low, float high) {
        if (freedom == Freedom::Free) return angle;
        if (freedom == Freedom::Locked) low = high = 0;
        // A high twist of 20 lets the body reach 50 degrees, so a twist of 65 is cut to 50. A
        // locked axis may stray by 30 either way.
        return Clamp(angle, Radians(low - kProjectionDegrees), Radians(high + kProjectionDegrees));
    };
    const float keptTwist = keep(twistAngle, rules.twist, rules.lowTwist, rules.highTwist);
    const Vec3 keptSwing{0, keep(swing.y, rules.swingY, -rules.swingYLimit, rules.swingYLimit),
                         keep(swing.z, rules.swingZ, -rules.swingZLimit, rules.swingZLimit)};
    // Within bounds the rotation is left exactly as it was, with no rounding from taking it apart
    // and putting it together.
    if (keptTwist == twistAngle && keptSwing.y == swing.y && keptSwing.z == swing.z) return;
    const Quat kept = FromTurnVector(keptSwing) * FromTurnVector(kRight * keptTwist);
    ownRotation = (otherFrame * kept * ownFrame.rotation.Inverse()).Normalized();
}
}  // namespace

/// Lists the joints that have their bodies, and tells each body whom it is tied to.
void World::GatherTies() {
    ties.clear();
    for (const auto& rigid : rigids) rigid->jointedTo.clear();
    for (Joint* joint : joints) {
        const Ref<Body> body = joint->Get<Body>();
        Rigid* own = body ? *body->rigid : nullptr;
        Rigid* other = joint->connected ? *joint->connected->rigid : nullptr;
        // A null `other` means a tie to the world, unless the joint was tied to a body that is no
        // longer there; such a joint is left out.
        if (!own || own == other || (joint->tiedToBody && !other)) continue;
        // Every tie thus has an `otherFrame`, which the later passes read without a check.
        if (!joint->otherFrame) joint->Connect({});
        ties.push_back({joint, own, other});
        if (other) {
            own->jointedTo.push_back(other);
            other->jointedTo.push_back(own);
        }
        const JointRules rules = joint->Rules();
        const bool driven = rules.twistDrive.spring > 0 || rules.swingDrive.spring > 0;
        // A spring, or a partner that is not dynamic, can ask for motion at any time, so the body
        // may not sleep through it.
        if (!driven && !(other && !other->IsDynamic())) continue;
        Rouse(own);
        own->Wake();
    }
}

void World::BuildJointRows(std::vector<std::unique_ptr<btTypedConstraint>>& constraints) {
    const auto solved = [&](Rigid* rigid) -> btRigidBody& {
        return rigid && rigid->IsAwake() ? rigid->solved : immovable;
    };
    for (const auto& [joint, own, other] : ties) {
        // Sleeping bodies and the world both stand in as `immovable`; when both sides do, there is
        // nothing to solve.
        if (&solved(own) == &solved(other)) continue;
        constraints.push_back(std::make_unique<JointRows>(solved(own), solved(other), own->pose * joint->ownFrame,
                                                          InWorld(other, *joint->otherFrame), joint->Rules(),
                                                          jointImpulses[joint]));
    }
}

void World::ProjectJoints() {
    // Shallower bodies are settled first, so a deeper one is measured against a partner that is
    // already in its place.
    std::ranges::stable_sort(ties, {}, [](const Tie& tie) { return tie.own->depth; });
    for (const auto& [joint, own, other] : ties) {
        if (!own->IsAwake()) continue;
        const JointRules rules = joint->Rules();
        if (rules.projection == JointProjection::None) continue;
        // The turn comes before the drift, because turning the body moves its pivot.
        if (rules.projection == JointProjection::PositionAndRotation)
            ProjectTurn(own->pose.rotation, joint->ownFrame, InWorld(other, *joint->otherFrame).rotation, rules);
        // The greatest of the three equals Locked only if all are locked, which needs Locked to be
        // the least value of the enum.
        if (std::max({rules.moveX, rules.moveY, rules.moveZ}) != Freedom::Locked) continue;
        const Vec3 drift = own->pose * joint->ownFrame.position - InWorld(other, *joint->otherFrame).position;
        // Only the excess is taken back: a drift of 0.1 moves the body by 0.02 and leaves 0.08 to
        // the solver.
        own->pose.position -= drift - LimitLength(drift, kProjectionDistance);
    }
}

}  // namespace Engine::Dynamics
