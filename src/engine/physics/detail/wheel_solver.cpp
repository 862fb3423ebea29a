/*
 * Holds a body up on its wheels and drives, steers and brakes it by changing the velocities of its
 * Bullet body. A ray cast per wheel stores the ground, the suspension's drop and the ground's
 * velocity in the wheel's state. Push turns that state into three impulses per grounded wheel,
 * along the normal, sideways and forward, and repeats them in turn until they suit each other. It
 * relies on FindGround having run, and changes the spins last, since the impulses are worked out
 * from the spin at the start.
 */
#include "engine/physics/detail/wheel_solver.h"

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"

namespace Engine::Dynamics {
namespace {

constexpr int kIterations = 8;
/// The tangent of the slip angle at which a tyre gives all its side grip.
constexpr float kPeakSlip = 0.1f;
/// A tyre grips with no more than this many times its load at rest, however hard it lands.
constexpr float kMostLoad = 2;
constexpr float kAxleDragPerSecond = 0.5f;
constexpr float kFastestRadiansPerSecond = 400;
constexpr float kBumpStopPerStep = 0.2f;
/// Anything steeper under a wheel is a wall.
constexpr float kLeastUprightness = 0.3f;

// The absolute value makes a negative brake torque brake just as a positive one does.
float BrakeOf(const Wheel& wheel) { return std::abs(wheel.brakeTorque) * wheel.brakeGain; }
// The moment of inertia of a solid cylinder about its axle.
float InertiaOf(const Wheel& wheel) { return wheel.massKg * Square(wheel.radius) / 2; }

/// One direction in which a wheel pushes the body, with the impulse given so far.
class Lever {
public:
    Lever() = default;
    Lever(const Rigid& rigid, Vec3 point, Vec3 direction, Vec3 groundVelocity)
        : along(direction),
          arm(Cross(point - rigid.WorldCenter(), direction)),
          turn(FromBullet(rigid.solved.getInvInertiaTensorWorld() * ToBullet(arm))),
          groundSpeed(Dot(groundVelocity, direction)),
          give(rigid.solved.getInvMass() + Dot(arm, turn)) {}

    /// Speed gained for each unit of impulse.
    float Give() const { return give; }
    float Impulse() const { return impulse; }

    /// The speed over the ground that there would be without this lever's impulse.
    float FreeSpeed(const btRigidBody& body) const {
        // Taking out this lever's own share lets a later pass work out the whole impulse anew
        // instead of adding a correction to it.
        return Dot(FromBullet(body.getLinearVelocity()), along) + Dot(FromBullet(body.getAngularVelocity()), arm) -
               groundSpeed - impulse * give;
    }

    void SetImpulse(btRigidBody& body, float value) {
        // Only the difference from the last value reaches the body, so passes replace the impulse
        // and do not pile up: going from 5 to 3 applies -2.
        const float added = value - std::exchange(impulse, value);
        body.applyCentralImpulse(ToBullet(along * added));
        body.setAngularVelocity(body.getAngularVelocity() + ToBullet(turn * added));
    }

private:
    Vec3 along, arm, turn;
    float groundSpeed = 0, give = 1, impulse = 0;
};

}  // namespace

/// A wheel on the ground during one step. All amounts are impulses.
struct WheelSolver::Tyre {
    Wheel* wheel = nullptr;
    Lever spring, side, roll;
    float springImpulse = 0, springDamping = 0, restLoad = 0, drop = 0;
    float turningImpulse = 0;  ///< The wheel's spin and its motor's, about its axle.

    // Reads the spring's current impulse, so the grip and rolling drag that depend on it follow
    // the spring through the passes.
    float Load() const { return std::min(spring.Impulse(), restLoad * kMostLoad); }
    float BrakeImpulse() const { return BrakeOf(*wheel) * Clock::kStep + Load() * wheel->rollingDrag * wheel->radius; }

    void Solve(btRigidBody& body) {
        // The spring goes first because the limits of the side and rolling impulses below come
        // from its load.
        const float rising = spring.FreeSpeed(body);
        // The damping acts on the speed after the impulse, rising + lift * Give(). Solving for
        // lift gives this divisor, which keeps stiff springs from overshooting.
        float lift = (springImpulse - springDamping * rising) / (1 + springDamping * spring.Give());
        // With travel left, the body may sink by no more than that travel in this step. Past the
        // stop it must rise by a fifth of the overlap: a drop of -0.05 asks for 0.01 in this step.
        const float leastRising = -(drop > 0 ? drop : drop * kBumpStopPerStep) / Clock::kStep;
        // The zero keeps the spring from pulling the body down to the ground.
        lift = std::max({lift, (leastRising - rising) / spring.Give(), 0.f});
        spring.SetImpulse(body, lift);

        const float rolling = roll.FreeSpeed(body);
        const float mostSide = Load() * wheel->sideGrip;
        // Makes the side impulse grow with the slip that remains, reaching mostSide when the side
        // speed is a tenth of the rolling speed. At a standstill it vanishes, and the tyre tries
        // to stop all side motion. The lower bound avoids dividing by zero when there is no load.
        const float softness = kPeakSlip * std::abs(rolling) / std::max(mostSide, kNoLength);
        side.SetImpulse(body, Clamp(-side.FreeSpeed(body) / (side.Give() + softness), -mostSide, mostSide));

        const float mostRoll = Load() * wheel->grip;
        roll.SetImpulse(body, Clamp(RollingImpulse(roll.FreeSpeed(body)), -mostRoll, mostRoll));
    }

    /// What keeps the tyre from slipping: it stands still if the brake can hold it, and else rolls against the brake.
    float RollingImpulse(float speed) const {
        const float radius = wheel->radius, inertia = InertiaOf(*wheel);
        const float toStand = -speed / roll.Give();
        // The brake impulse that would leave both wheel and body standing. If it is within the
        // brake's power, the result below comes to exactly toStand; otherwise the brake gives its
        // full strength.
        const float braking = Clamp(turningImpulse - toStand * radius, -BrakeImpulse(), BrakeImpulse());
        // Solves for the impulse after which the wheel's rim speed equals the body's speed over
        // the ground.
        return ((turningImpulse - braking) * radius / inertia - speed) / (roll.Give() + Square(radius) / inertia);
    }
};

void WheelSolver::FindGround(const World& world, Rigid& rigid) {
    rigid.wheelsStale = false;
    for (Wheel* wheel : rigid.wheels) {
        const Pose mount = rigid.pose * PoseWithin(wheel->Object(), rigid.body.Object());
        const Vec3 up = mount.rotation * kUp;
        const auto filter = Physics::Solids(world.layersMeeting[wheel->Object().Layer()]).Except(rigid.body);
        const float reach = 2 * wheel->radius + wheel->suspensionDistance;
        Wheel::State& state = *wheel->state;
        // The ray starts one radius above the mount, so it still meets ground that has pushed the
        // wheel up past its stop.
        state.ground = world.CastFirst(Shape::Round({mount.position + up * wheel->radius}, 0), -up, reach, filter);
        if (state.ground && Dot(state.ground->normal, up) < kLeastUprightness) state.ground.reset();
        // Zero is where the tyre touches with the suspension fully pressed. With radius 0.3 and
        // travel 0.2, a hit at 0.7 gives 0.1, and no hit gives the full 0.2.
        state.drop = state.ground ? state.ground->distance - 2 * wheel->radius : wheel->suspensionDistance;
        state.mountRotation = mount.rotation;
        const Rigid* under = state.ground ? World::RigidOf(*state.ground->collider) : nullptr;
        // A lighter body underneath counts as standing still; only one at least as heavy lends the
        // wheels its motion.
        const bool carries = under && under->body.Mass() >= rigid.body.Mass();
        state.groundVelocity = carries ? under->VelocityAt(state.ground->point) : Vec3{};
    }
}

WheelSolver::Tyre WheelSolver::Prepare(const Rigid& rigid, Wheel& wheel, float gravity) {
    const Wheel::State& state = *wheel.state;
    const Vec3 point = state.ground->point, normal = state.ground->normal;
    const Vec3 axle = state.mountRotation * (Quat::FromYaw(wheel.steerDegrees) * kRight);
    const Vec3 forward = Cross(axle, normal).Normalized();
    // Side and rolling forces act here. With a rollLeverage of 1 this is the ground contact
    // itself; smaller values raise it towards the height of the centre of mass, which shortens the
    // arm that tips the body.
    const Vec3 raised =
        point + Along(rigid.WorldCenter() - point, state.mountRotation * kUp) * (1 - wheel.rollLeverage);

    // Wheels in the air count too, so the rest carry no more than their usual share at rest.
    const float share = rigid.body.Mass() / static_cast<float>(rigid.wheels.size());
    const float rate = 2 * kPi * wheel.springHertz;
    // Zero at half travel, where the spring impulse is just the wheel's share of the weight. That
    // is where the body settles on level ground.
    const float squeeze = wheel.suspensionDistance / 2 - *state.drop;
    return {.wheel = &wheel,
            .spring = {rigid, point, normal, state.groundVelocity},
            .side = {rigid, raised, Cross(normal, forward), state.groundVelocity},
            .roll = {rigid, raised, forward, state.groundVelocity},
            .springImpulse = share * (gravity + Square(rate) * squeeze) * Clock::kStep,
            .springDamping = share * (2 * wheel.dampingRatio * rate + Square(rate) * Clock::kStep) * Clock::kStep,
            .restLoad = share * gravity * Clock::kStep,
            .drop = *state.drop,
            .turningImpulse = InertiaOf(wheel) * state.radiansPerSecond + wheel.motorTorque * Clock::kStep};
}

void WheelSolver::Push(Rigid& rigid, Vec3 gravity) {
    std::vector<Tyre> tyres;
    for (Wheel* wheel : rigid.wheels) {
        if (wheel->Grounded()) {
            tyres.push_back(Prepare(rigid, *wheel, gravity.Length()));
        } else {
            // A wheel in the air has no ground impulse, so the motor, the brake and this slight
            // drag alone change its spin.
            wheel->state->radiansPerSecond *= 1 - kAxleDragPerSecond * Clock::kStep;
            Roll(*wheel, 0, BrakeOf(*wheel) * Clock::kStep);
        }
    }
    // Going round the other way each time keeps the order from favouring one side.
    for (int i = 0; i < kIterations; ++i) {
        for (Tyre& tyre : tyres) tyre.Solve(rigid.solved);
        std::ranges::reverse(tyres);
    }
    // Waits until the passes are over, because turningImpulse was taken from the old spin and the
    // final ground and brake impulses are known only now.
    for (const Tyre& tyre : tyres) Roll(*tyre.wheel, tyre.roll.Impulse(), tyre.BrakeImpulse());
    if (!tyres.empty()) rigid.velocityBefore = FromBullet(rigid.solved.getLinearVelocity());
}

void WheelSolver::Roll(Wheel& wheel, float groundImpulse, float brakeImpulse) {
    Wheel::State& state = *wheel.state;
    const float inertia = InertiaOf(wheel);
    const float unbraked =
        state.radiansPerSecond + (wheel.motorTorque * Clock::kStep - groundImpulse * wheel.radius) / inertia;
    // The brake slows the spin towards zero but cannot reverse it: a spin of 3 with braking worth
    // 5 ends at 0.
    state.radiansPerSecond =
        Clamp(Approach(unbraked, 0, brakeImpulse / inertia), -kFastestRadiansPerSecond, kFastestRadiansPerSecond);
    state.rolledRadians = Wrap(state.rolledRadians + state.radiansPerSecond * Clock::kStep, 2 * kPi);
}

bool WheelSolver::IsDriven(const Rigid& rigid) {
    // One wheel whose motor outdoes its own brake is enough, in either direction. Equal torques do
    // not count, nor does a motor at zero.
    return std::ranges::any_of(rigid.wheels,
                               [](const Wheel* wheel) { return std::abs(wheel->motorTorque) > BrakeOf(*wheel); });
}

void WheelSolver::Stop(Rigid& rigid) {
    // Leaves the rolled angle alone, so the wheels stop where they have turned to.
    for (Wheel* wheel : rigid.wheels) wheel->state->radiansPerSecond = 0;
}

}  // namespace Engine::Dynamics
