/*
 * Computes the looping motions of travel, on foot, on a wall and in water, directly from phase
 * instead of from keys. StepAt says where a limb is in its step, FootAt and Climbing turn that
 * into places, and Stride adds hips, trunk and arms that keep time with the feet. The velocity
 * that shapes a step is also handed to the Motion, and the two must agree or planted limbs would
 * slide. GaitMotions collects the results. ClimbHang alone is keyed, through Breathing.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stance.h"

namespace Content {
namespace {

// One row describes a whole gait. The feet are half a cycle apart, so with a contact of 0.36 there
// are two flights of 0.14 in each cycle, while with 0.54 both feet are down together for two
// spells of 0.04.
struct Gait {
    std::string_view name;
    Vec3 velocity;
    float seconds;    ///< For a step of each foot.
    float contact;    ///< The part of that time that a foot is on the ground; below a half it is a run.
    float drop, bob;  ///< Of the hips.
    float lift;       ///< Of a swinging foot.
    float lean;       ///< Degrees forward.
    Hand backArm, foreArm;
    float mouth = 0;
};

// Right-hand places measured from the shoulder, at the back and front ends of the arm's swing. The
// left hand uses the same numbers mirrored.
constexpr Hand kWalkBack{{0.06f, -0.5f, -0.17f}}, kWalkFore{{0.02f, -0.44f, 0.23f}};
constexpr Hand kRunBack{{0.09f, -0.33f, -0.2f}}, kRunFore{{-0.05f, -0.15f, 0.29f}};
constexpr Hand kSprintBack{{0.09f, -0.27f, -0.36f}}, kSprintFore{{-0.04f, -0.02f, 0.33f}};
constexpr Hand kTightBack{{0.07f, -0.33f, 0.02f}}, kTightFore{{0, -0.24f, 0.22f}};

// Rows are filled by position, so a new field of Gait must go where these lists expect it. The
// direction of the velocity matters too: only gaits with a forward part roll the foot from heel to
// toe.
constexpr Gait kGaits[] = {
    {"Stroll",
     kForward* kStrollSpeed,
     1.05f,
     0.56f,
     0.032f,
     0.018f,
     0.07f,
     1,
     {{0.05f, -0.52f, -0.11f}},
     {{0.04f, -0.49f, 0.17f}}},
    {"Walk", kForward* kWalkSpeed, 0.86f, 0.54f, 0.04f, 0.022f, 0.09f, 3, kWalkBack, kWalkFore},
    {"Jog",
     kForward* kJogSpeed,
     0.72f,
     0.36f,
     0.055f,
     0.028f,
     0.22f,
     8,
     {{0.08f, -0.35f, -0.08f}},
     {{-0.03f, -0.22f, 0.26f}}},
    {"Run", kForward* kRunSpeed, 0.64f, 0.27f, 0.06f, 0.035f, 0.36f, 15, kRunBack, kRunFore},
    {"Sprint", kForward* kSprintSpeed, 0.52f, 0.22f, 0.085f, 0.028f, 0.44f, 26, kSprintBack, kSprintFore},
    {"Panic",
     kForward* kRunSpeed,
     0.58f,
     0.29f,
     0.07f,
     0.03f,
     0.3f,
     10,
     {{0.2f, 0.28f, 0.05f}, 50},
     {{0.04f, 0.42f, 0.16f}, 50},
     0.8f},
    {"Shamble", kForward * 0.9f, 1.2f, 0.6f, 0.07f, 0.025f, 0.04f, 16, {{0, -0.16f, 0.48f}}, {{0.03f, -0.04f, 0.52f}}},
    {"CrouchWalk",
     kForward* kCrouchSpeed,
     0.85f,
     0.55f,
     0.33f,
     0.012f,
     0.1f,
     40,
     {{0.1f, -0.38f, 0}, 30},
     {{0.05f, -0.32f, 0.24f}, 30}},
    {"StrafeForward", kForward* kStrafeSpeed, 0.62f, 0.35f, 0.08f, 0.018f, 0.2f, 6, kTightBack, kTightFore},
    {"StrafeBack", kForward * -kStrafeSpeed, 0.56f, 0.35f, 0.09f, 0.018f, 0.16f, 2, kTightBack, kTightFore},
    {"StrafeLeft", kRight * -kStrafeSpeed, 0.52f, 0.34f, 0.1f, 0.018f, 0.16f, 5, kTightBack, kTightFore},
    {"StrafeRight", kRight* kStrafeSpeed, 0.52f, 0.34f, 0.1f, 0.018f, 0.16f, 5, kTightBack, kTightFore},
};

/// Where a limb is in its step: `ahead` from 0.5 (touching down) to -0.5 (leaving), and how far through its swing.
struct Step {
    float ahead, swing;
};

// On the ground `ahead` falls at a steady 1 / contact, which is what keeps a foot still under a
// body moving at a steady speed. Any phase is accepted, as it is wrapped first.
Step StepAt(float phase, float contact) {
    phase = Wrap(phase, 1);
    if (phase < contact) return {0.5f - phase / contact, 0};
    // It leaves and lands still moving backward, as far as a leg can.
    const float t = Fraction(contact, 1, phase), carry = std::min((1 - contact) / contact, 2.2f);
    // The carry term starts and ends with a slope of -carry in t, which is -1 / contact in phase,
    // the same as on the ground. The limit of 2.2 takes effect below a contact of 0.3125, so for
    // Run, Sprint and Panic.
    return {Smooth(t) - 0.5f - carry * t * (1 - t) * (1 - 2 * t), t};
}

/// `side` is 1 for the right foot and -1 for the left.
Foot FootAt(const Gait& gait, float phase, float side) {
    const Step step = StepAt(phase, gait.contact);
    const Vec3 heading = gait.velocity.Normalized();
    const bool runs = gait.contact < 0.5f;
    const float behind = heading.z > 0 ? 0.09f : 0;  // A foot pushes off further back than it lands ahead.
    // While the foot is down this covers just the ground that the body crosses. Shamble moves at
    // 0.9 for 1.2 x 0.6 = 0.72 s, so its foot travels 0.648 from touching down to leaving, set
    // back by 0.09 of that.
    const Vec3 travel = gait.velocity * (gait.seconds * gait.contact * (step.ahead - behind));
    // The power below 1 brings the top of the lift forward, to about 0.40 of the swing in a run
    // and 0.46 in a walk.
    const float lift = gait.lift * std::sin(kPi * std::pow(step.swing, runs ? 0.75f : 0.9f));

    const float pushOff = runs ? 48 : 38, heelStrike = runs ? -4 : -14;
    // The two branches have to meet: both give pushOff as the foot leaves and heelStrike as it
    // lands. The middle term of the swing tips the toes down further the higher the gait lifts its
    // feet, and is zero at both ends.
    const float pitch = step.swing > 0 ? Mix(pushOff, heelStrike, Smooth(Fraction(0.15f, 0.95f, step.swing))) +
                                             gait.lift * 110 * SinTurns(Saturate(step.swing * 1.5f) / 2)
                                       : heelStrike * Fraction(0.3f, 0.5f, step.ahead) +
                                             pushOff * Square(Fraction(0.05f, -0.5f, step.ahead));
    // Sideways, the trailing foot passes in front of the leading one.
    const Vec3 track{(runs ? 0.075f : 0.095f) + travel.x * side, lift, travel.z - heading.x * side * 0.11f};
    // Moving backward or sideways, the foot has no heel-to-toe roll, only 10 degrees plus some for
    // its height. In a strafe to the right the yaws are 35 for the right foot and -25 for the
    // mirrored left, so both point toward the travel.
    return {track, heading.z > 0 ? pitch : 10 + 60 * lift, 5 + heading.x * side * 30};
}

// `forward` runs from -1 at the back to 1 in front. Only the reach is blended; elbow and aim come
// from backArm alone. The hand dips most at the middle of its swing, like a pendulum.
Hand SwingingHand(const Gait& gait, float forward) {
    Hand hand = gait.backArm;
    hand.reach = Mix(gait.backArm.reach, gait.foreArm.reach, 0.5f + forward / 2);
    hand.reach.y -= (1 - Square(forward)) * (gait.contact < 0.5f ? 0.07f : 0.045f);
    hand.open = gait.contact < 0.5f ? 0.45f : 0.85f;  // A runner's hands close a little.
    return hand;
}

Stance Stride(const Gait& gait, float phase) {
    const bool runs = gait.contact < 0.5f;
    // The cosine of this is 1 when the left foot is halfway through its time on the ground, which
    // is when the hips lean over it.
    const float overLeftFoot = phase - gait.contact / 2;
    // 1 as the left foot touches down, or a tenth of a cycle earlier in a run. The chest turns
    // against it and the left hand gets its negative, so arm and leg of one side oppose each
    // other.
    const float leftLeads = CosTurns(phase + (runs ? 0.1f : 0));
    Stance stance;
    // A walker is highest over the standing foot and a runner lowest, hence the change of sign.
    // Doubling the phase gives one rise for each foot.
    stance.hips = {-0.015f * CosTurns(overLeftFoot),
                   gait.bob * CosTurns(2 * overLeftFoot) * (runs ? -1 : 1) - gait.drop, 0};
    // The pelvis takes a quarter of the lean, up to 4 degrees: Sprint's 26 would give 6.5 and is
    // held at 4.
    stance.pelvis = {std::min(gait.lean * 0.25f, 4.f), 4 * leftLeads * gait.velocity.Normalized().z,
                     -2.5f * CosTurns(overLeftFoot)};
    stance.chest = {gait.lean + 1.5f * CosTurns(2 * overLeftFoot), (runs ? -17 : -10) * leftLeads,
                    3 * CosTurns(overLeftFoot)};
    stance.head = {gait.lean * 0.2f, 0, 0};
    stance.mouth = gait.mouth;
    stance.left = SwingingHand(gait, -leftLeads);
    stance.right = SwingingHand(gait, leftLeads);
    stance.leftFoot = FootAt(gait, phase, -1);
    stance.rightFoot = FootAt(gait, phase + 0.5f, 1);
    return stance;
}

constexpr float kClimbSeconds = 0.56f, kClimbContact = 0.42f;

/// Opposite hand and foot move together, and stay put on the wall while they hold.
Stance Climbing(Vec3 velocity, float phase) {
    // `side` undoes the mirroring of the left limbs so that both sides move the same way along the
    // wall. The forward term draws a limb back from the wall, by up to 0.08, only while it swings.
    const auto shift = [&](float limbPhase, float side) {
        const Step step = StepAt(limbPhase, kClimbContact);
        return velocity * Vec3{side, 1, 0} * (kClimbSeconds * kClimbContact * step.ahead) -
               kForward * (0.08f * SinTurns(step.swing / 2));
    };
    constexpr Vec3 kHold{0.17f, 0.14f, 0.25f}, kFoothold{0.27f, 0.45f, 0.12f};
    return {.hips = {0, 0, -0.04f},
            .chest = {8, 0, velocity.y * 2.5f * CosTurns(phase)},
            .head = {-10 - velocity.y * 8, velocity.x * 16, 0},
            .left = {kHold + shift(phase + 0.5f, -1), 55},
            .right = {kHold + shift(phase, 1), 55},
            .leftFoot = {kFoothold + shift(phase, -1), 10, 48},
            .rightFoot = {kFoothold + shift(phase + 0.5f, 1), 10, 48}};
}

Motion Climb(std::string_view name, Vec3 direction) {
    return {name, kClimbSeconds, kLoop, [=](float phase) { return Climbing(direction * kClimbSpeed, phase); },
            direction * kClimbSpeed};
}

/// The crawl, written upright and then laid on the water that reaches a standing chin.
Stance Swimming(float phase) {
    // From 0 to 0.5 the hand pulls from above the head, past the front of the chest, down to the
    // hip. Then `recovering` brings it back: at 0.75 it is 0.36 out to the side and only 0.12
    // behind the shoulder.
    const auto stroke = [](float at) {
        const float recovering = Saturate(-SinTurns(at));
        return Hand{
            {0.06f + 0.3f * recovering, 0.5f * CosTurns(at), 0.42f * SinTurns(at) + 0.3f * recovering}, 40, {}, 0, 1};
    };
    // Two beats of each leg to one stroke of the arms. The quarter cycle between the legs becomes
    // half a beat, so they move in opposition.
    const auto kick = [](float at) { return Foot{{0.09f, 0.02f, 0.16f * SinTurns(2 * at)}, 60}; };
    return {.chest = {-8, 24 * SinTurns(phase), 0},
            .head = {-42, 0, 0},
            .left = stroke(phase),
            .right = stroke(phase + 0.5f),
            .leftFoot = kick(phase),
            .rightFoot = kick(phase + 0.25f),
            .tumble = {76, 0, 0},
            .shift = {0, 0.5f, -0.15f}};
}

Stance Treading(float phase) {
    // One value serves both hands, since the left is mirrored: they scull outward together, while
    // the feet paddle half a cycle apart.
    const Hand scull{{0.3f + 0.12f * CosTurns(phase), -0.2f, 0.26f + 0.12f * SinTurns(phase)}, 60, {}, 0, 1};
    const auto paddle = [](float at) {
        return Foot{{0.17f, 0.22f + 0.13f * SinTurns(at), 0.14f * CosTurns(at)}, 35, 20};
    };
    return {.hips = {0, 0.025f * SinTurns(phase), 0},
            .chest = {8, 0, 0},
            .head = {-8, 0, 0},
            .left = scull,
            .right = scull,
            .leftFoot = paddle(phase),
            .rightFoot = paddle(phase + 0.5f),
            .shift = {0, 0.2f, 0}};
}

}  // namespace

std::vector<Motion> GaitMotions() {
    std::vector<Motion> motions = {
        Climb("ClimbUp", kUp),
        Climb("ClimbDown", -kUp),
        Climb("ClimbLeft", -kRight),
        Climb("ClimbRight", kRight),
        {"ClimbHang", 2.4f, kLoop, Breathing(Climbing(kUp * 1.3f, 0))},
        {"Swim", 1.3f, kLoop, Swimming, kForward * kSwimSpeed},
        {"Tread", 1.5f, kLoop, Treading},
    };
    for (const Gait& gait : kGaits) {
        // The lambda may hold a reference because kGaits has static storage; a table local to this
        // function would leave it dangling.
        motions.push_back(
            {gait.name, gait.seconds, kLoop, [&gait](float phase) { return Stride(gait, phase); }, gait.velocity});
    }
    return motions;
}

}  // namespace Content
