/*
 * Builds the motions for jumps, flight, the rope, vaults and powers out of still stances. A
 * Performance turns a phase from 0 to 1 into a stance, and AirMotions pairs each with a name, a
 * length in seconds and whether it loops. Loops rock one stance through Buffeted or go between a
 * stance and its mirror; the others pass through timed keys, some of them laid out by Unleash.
 * Many stances serve several motions, so a changed constant can reach more than one entry.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stance.h"

// Jumping, flying, the rope and the hero's powers.
namespace Content {
namespace {

using namespace Stances;

// Sets nothing, so it is Stance's own defaults. The landings and vaults end on it.
constexpr Stance kStanding{};
// One value serves either side, as kGliding shows by giving both hands kWing: positive x points
// away from the body on the left and the right alike, and negative x reaches towards the other
// side. Hand offsets in these stances come to about 0.55 at most, the length of the arm at rest
// from RightUpperArm to RightHand.
constexpr Hand kWing{{0.52f, 0.04f, -0.1f}, 50}, kTrailing{{0.16f, -0.5f, -0.12f}}, kRaised{{-0.04f, 0.54f, 0.06f}};
constexpr Foot kPointed{{0.08f, -0.06f, -0.08f}, 55}, kDrawnUp{{0.1f, 0.26f, -0.16f}, 60};

// Also the first key of Flip, VaultLow and VaultHigh, so that these take over from the JumpUp loop
// near its stance.
constexpr Stance kRising{.chest = {-4, 10, 0},
                         .head = {-10, 0, 0},
                         .left = {{0.24f, -0.3f, -0.22f}, 30},
                         .right = {{0.08f, 0.2f, 0.26f}, 30},
                         .leftFoot = {{0.1f, 0.44f, 0.12f}, 30},
                         .rightFoot = {{0.1f, 0.04f, -0.2f}, 55}};
constexpr Stance kLeaping{.chest = {14, -16, 0},
                          .left = {{0.22f, -0.14f, -0.42f}, 30},
                          .right = {{0.02f, 0, 0.36f}},
                          .leftFoot = {{0.1f, 0.36f, 0.42f}, 10},
                          .rightFoot = {{0.1f, 0.34f, -0.68f}, 80}};
// Fall goes between this stance and its mirror image, so the unevenness of the arms and legs is
// the movement. With both sides alike, the two ends would be the same stance.
constexpr Stance kFalling{.chest = {12, 0, 4},
                          .head = {18, 0, 0},
                          .left = {{0.42f, 0.18f, 0.02f}, 50},
                          .right = {{0.44f, 0.04f, -0.1f}, 50},
                          .leftFoot = {{0.17f, 0.3f, 0.12f}, 25, 16},
                          .rightFoot = {{0.17f, 0.1f, -0.16f}, 40, 16}};
// The tumble pitches the whole body forward, and chest and head bend back against it to keep the
// face ahead: 12 + 52 against 74 here, 12 + 45 against 58 in kCruising, 8 + 60 against 82 in
// kRocketing. Change one of the three angles and the others need to follow.
constexpr Stance kGliding{.chest = {-12, 0, 0},
                          .head = {-52, 0, 0},
                          .left = kWing,
                          .right = kWing,
                          .leftFoot = {{0.22f, 0.06f, -0.24f}, 65},
                          .rightFoot = {{0.22f, 0.06f, -0.24f}, 65},
                          .tumble = {74, 0, 0}};
constexpr Stance kHovering{.chest = {-5, 0, 0},
                           .left = {{0.22f, -0.44f, 0.02f}, 40},
                           .right = {{0.22f, -0.44f, 0.02f}, 40},
                           .leftFoot = kDrawnUp,
                           .rightFoot = kPointed};
constexpr Stance kCruising{.chest = {-12, 0, 0},
                           .head = {-45, 0, 0},
                           .left = kTrailing,
                           .right = kTrailing,
                           .leftFoot = {{0.09f, 0.12f, -0.28f}, 70},
                           .rightFoot = kPointed,
                           .tumble = {58, 0, 0}};
constexpr Stance kRocketing{.chest = {-8, 0, 6},
                            .head = {-60, 0, 0},
                            .left = {{0.08f, -0.36f, 0.08f}},
                            .right = kRaised,
                            .leftFoot = kDrawnUp,
                            .rightFoot = kPointed,
                            .tumble = {82, 0, 0}};
// In both rope loops the right hand is the one held overhead, the side on which AddSkeleton puts
// "HookPlaceholder".
constexpr Stance kReeledIn{.chest = {-6, -14, 10},
                           .head = {-38, 0, 0},
                           .left = {{0.4f, -0.2f, -0.28f}, 30},
                           .right = {{-0.04f, 0.47f, 0.28f}},
                           .leftFoot = {{0.14f, 0.42f, 0.06f}, 45},
                           .rightFoot = {{0.12f, 0.1f, -0.36f}, 70},
                           .tumble = {24, 0, 0}};
constexpr Stance kDangling{.chest = {0, 0, 12},
                           .head = {12, -20, 0},
                           .left = {{0.2f, -0.46f, 0}},
                           .right = kRaised,
                           .leftFoot = kDrawnUp,
                           .rightFoot = kPointed,
                           .shift = {0, 0.06f, 0}};
// In Flip the tumble goes 0, 80, 290, 360 at phases 0, 0.25, 0.7 and 1. The tucked stretch is the
// fastest, 210 degrees in 0.45 of the motion, against 80 in 0.25 before it and 70 in 0.3 after. It
// ends on 360 and not on 0, which would turn him back the way he came.
constexpr Stance kTucked{.chest = {45, 0, 0},
                         .head = {60, 0, 0},
                         .left = {{0.02f, -0.32f, 0.2f}, 40},
                         .right = {{0.02f, -0.32f, 0.2f}, 40},
                         .leftFoot = {{0.12f, 0.66f, 0.12f}, 50},
                         .rightFoot = {{0.12f, 0.66f, 0.12f}, 50}};

// Both legs pass on the right: the left foot crosses the middle to x = -0.35 while the right
// swings out to 0.6. The left hand stays low, as the support.
constexpr Stance kVaulting{.hips = {0, -0.1f, 0},
                           .pelvis = {0, -25, 30},
                           .chest = {30, 20, 10},
                           .left = {{0.02f, -0.53f, 0.1f}},
                           .right = kWing,
                           .leftFoot = {{-0.35f, 0.5f, 0.3f}, 20},
                           .rightFoot = {{0.6f, 0.6f, 0.2f}, 20}};
// VaultHigh goes from here to kMantling. The hands drop from 0.24 to -0.5 relative to the body,
// which reads as the body rising past hands that stay on the ledge.
constexpr Stance kGrabbingLedge{.chest = {6, 0, 0},
                                .head = {-20, 0, 0},
                                .left = {{0.04f, 0.24f, 0.42f}, 40},
                                .right = {{0.04f, 0.24f, 0.42f}, 40},
                                .leftFoot = {{0.12f, 0.4f, 0.2f}, 10},
                                .rightFoot = kPointed};
constexpr Stance kMantling{.hips = {0, -0.1f, -0.1f},
                           .pelvis = {20, 0, 0},
                           .chest = {35, 0, 0},
                           .left = {{0.08f, -0.5f, 0.05f}},
                           .right = {{0.08f, -0.5f, 0.05f}},
                           .leftFoot = {{0.2f, 0.56f, 0.2f}, 0, 25},
                           .rightFoot = {{0.1f, 0.12f, -0.34f}, 60}};

// Gives only the chest and hands; AirMotions lays it over kReady for the rest. The chest turns
// from 45 here to -38 in kThrown, and that swing of 83 degrees carries the throw.
constexpr Stance kWoundUp =
    Stance{.chest = {-6, 45, 0}, .left = {{0, -0.05f, 0.42f}}, .right = {{0.18f, 0.2f, -0.16f}, 60}};
constexpr Stance kThrown = Stance{
    .chest = {8, -38, 0}, .head = {-10, 0, 0}, .left = {{0.14f, -0.34f, -0.16f}}, .right = {{-0.06f, 0.16f, 0.52f}}};
constexpr Stance kHauling{.hips = {0, -0.2f, -0.2f},
                          .chest = {-20, 50, 0},
                          .left = {{-0.14f, -0.2f, 0.2f}},
                          .right = {{0.06f, -0.28f, -0.05f}},
                          .leftFoot = {{0.15f, 0, 0.3f}, -15},
                          .rightFoot = {{0.2f, 0, -0.32f}, 0, 40}};
constexpr Stance kYanking{.chest = {-16, 60, 8}, .left = {{0.2f, -0.2f, 0.3f}}, .right = {{0.3f, 0.3f, -0.25f}, 60}};
constexpr Stance kShrugging{
    .head = {12, 0, 10}, .left = {{0.22f, -0.26f, 0.22f}, -10}, .right = {{0.22f, -0.26f, 0.22f}, -10}};

constexpr Stance kGathering{.hips = {0, -0.22f, -0.08f},
                            .chest = {14, 62, 0},
                            .left = {{-0.26f, -0.3f, -0.04f}, 40},
                            .right = {{0.14f, -0.3f, 0}, 30},
                            .leftFoot = {{0.2f, 0, 0.3f}},
                            .rightFoot = {{0.24f, 0, -0.28f}, 0, 40}};
// CastForward and CastGround release at phase 1 / 1.8 of a motion 1.8 seconds long, so exactly one
// second in. If the length changes, the fraction has to change with it to keep that moment.
constexpr Stance kCasting{.hips = {0, -0.2f, 0.14f},
                          .chest = {16, 0, 0},
                          .left = {{-0.15f, 0, 0.53f}},
                          .right = {{-0.15f, 0, 0.53f}},
                          .leftFoot = {{0.2f, 0, 0.3f}},
                          .rightFoot = {{0.24f, 0, -0.34f}, 25, 30}};
constexpr Stance kFistsHigh{.hips = {0, 0.04f, 0},
                            .chest = {-22, 0, 0},
                            .head = {-22, 0, 0},
                            .left = {{-0.1f, 0.5f, -0.04f}, 40},
                            .right = {{-0.1f, 0.5f, -0.04f}, 40},
                            .leftFoot = {{0.2f, 0, 0}, 35},
                            .rightFoot = {{0.2f, 0, 0}, 35}};
// The hips fall from 0.04 above their usual height in kFistsHigh to 0.5 below it, so the whole
// body drives the blow down. CastGround starts 0.25 higher still.
constexpr Stance kFistsDown{.hips = {0, -0.5f, -0.18f},
                            .pelvis = {35, 0, 0},
                            .chest = {36, 0, 0},
                            .head = {30, 0, 0},
                            .left = {{-0.12f, -0.48f, 0.22f}},
                            .right = {{-0.12f, -0.48f, 0.22f}},
                            .leftFoot = {{0.3f, 0, 0}, 0, 28},
                            .rightFoot = {{0.3f, 0, 0}, 0, 28}};
constexpr Stance kRoaring{.hips = {0, -0.14f, 0},
                          .chest = {-22, 0, 0},
                          .head = {-30, 0, 0},
                          .left = {{0.38f, -0.16f, 0.08f}, 10},
                          .right = {{0.38f, -0.16f, 0.08f}, 10},
                          .leftFoot = {{0.27f, 0, 0}, 0, 24},
                          .rightFoot = {{0.27f, 0, 0}, 0, 24},
                          .mouth = 1};
// The hips are raised by 0.3, the same lift that SuperKick gives its rising key just before, so he
// does not sink as the leg shoots out. The kick is reached at 0.455 of 1.1 seconds, about half a
// second in, and held until 0.58.
constexpr Stance kFlyingKick{.hips = {0, 0.3f, 0.2f},
                             .pelvis = {-32, -30, 0},
                             .chest = {10, 10, 0},
                             .left = kGuardHand,
                             .right = {{0.36f, -0.25f, -0.25f}},
                             .leftFoot = {{0.06f, 0.8f, 0.2f}, 45, 30},
                             .rightFoot = {{0, 1.2f, 1.1f}, -65}};
constexpr Stance kTriumphant{.chest = {-8, -10, 8},
                             .head = {-24, 10, 0},
                             .left = {{0.1f, -0.36f, 0.02f}, 75},
                             .right = {{0.08f, 0.53f, 0.1f}},
                             .leftFoot = {{0.2f, 0, 0.06f}, 0, 18},
                             .rightFoot = {{0.2f, 0, -0.04f}, 0, 18}};

Stance Tumbled(Stance stance, Vec3 angles) {
    // Adds to the tumble that the stance already has, so a glide rocks about its lean of 74
    // instead of losing it.
    stance.tumble += angles;
    return stance;
}

/// Rocks a stance as moving air would.
Performance Buffeted(const Stance& stance, float degrees) {
    // Captures by value, so the performance does not depend on the stance passed in staying alive.
    return [=](float phase) {
        // The sway runs once and the nod twice per loop. Both are whole numbers of turns, so the
        // end meets the beginning without a jerk. With 4 degrees, phase 0.25 gives a full sway of
        // 4 and no nod, and phase 0.125 a nod of 1.6 and a sway of about 2.8.
        Stance rocked = Tumbled(stance, {degrees * 0.4f * SinTurns(2 * phase), degrees * SinTurns(phase), 0});
        // Bobs by 0.012 for each degree, so 0.036 at 3 degrees. The cosine puts the highest point
        // where the sway crosses the middle.
        rocked.shift.y += 0.012f * degrees * CosTurns(phase);
        // The feet move in opposite directions, so the legs paddle instead of sliding together.
        rocked.leftFoot.at.z += 0.012f * degrees * SinTurns(2 * phase);
        rocked.rightFoot.at.z -= 0.012f * degrees * SinTurns(2 * phase);
        return rocked;
    };
}

/// Winds up, lets go at `release`, holds, and recovers.
Performance Unleash(const Stance& windUp, const Stance& release, float releasePhase, float quickness) {
    // For CastForward, with a release at 0.556 and a quickness of 0.08, the keys fall at 0, 0.25,
    // 0.476, 0.556, 0.756 and 1. The wind-up drifts back by 0.03 while it is held, then the blow
    // takes only `quickness` of the motion. Keys stay in order only while `quickness` is below
    // 0.55 of `releasePhase`; here that limit is about 0.31.
    return Through({{0, kReady},
                    {releasePhase * 0.45f, windUp},
                    {releasePhase - quickness, windUp.Shifted({0, 0, -0.03f})},
                    {releasePhase, release},
                    {Mix(releasePhase, 1, 0.45f), release},
                    {1, kReady}});
}

}  // namespace

std::vector<Motion> AirMotions() {
    // RopeThrow ends on `thrown`, and RopePull, RopeYank and Fail begin on it, so whichever
    // follows the throw starts without a jump.
    const Stance wound = kWoundUp.Over(kReady), thrown = kThrown.Over(kReady);
    // The literal sets the hips 0.26 lower and plants the feet at height 0, one slightly ahead of
    // the other.
    const Stance landed =
        kSquat.Over({.hips = {0, -0.26f, -0.06f}, .leftFoot = {{0.16f, 0, 0.06f}}, .rightFoot = {{0.16f, 0, -0.06f}}});
    // The end of Transform, let down by 0.45 because the tuck draws the feet up to 0.66. Transform
    // spins to 360 and then 720 degrees about the upright axis, and its last key keeps the 720 so
    // that the spin stops there instead of unwinding.
    const Stance curled = kTucked.Shifted({0, -0.45f, 0});
    return {
        {"JumpUp", 1, kLoop, Buffeted(kRising, 1)},
        {"JumpLeap", 1, kLoop, Buffeted(kLeaping, 1)},
        {"Fall", 1.1f, kLoop, Between(kFalling, kFalling.Mirrored())},
        {"Glide", 2, kLoop, Buffeted(kGliding, 4)},
        {"Hover", 2.4f, kLoop, Buffeted(kHovering, 3)},
        {"Fly", 1.6f, kLoop, Buffeted(kCruising, 3)},
        {"FlyFast", 0.9f, kLoop, Buffeted(kRocketing, 2)},
        {"RopeFly", 1, kLoop, Buffeted(kReeledIn, 3)},
        {"RopeHang", 2.4f, kLoop, Buffeted(kDangling, 3)},
        {"Flip", 0.7f, kOnce,
         Through({{0, kRising},
                  {0.25f, Tumbled(kTucked, {80, 0, 0})},
                  {0.7f, Tumbled(kTucked, {290, 0, 0})},
                  {1, Tumbled(kFalling, {360, 0, 0})}})},
        {"Land", 0.4f, kOnce, Through({{0, kFalling.Over(kStanding)}, {0.25f, landed}, {1, kStanding}})},
        {"HeroLand", 1.1f, kOnce,
         Through({{0, kSquat}, {0.08f, kKneel}, {0.55f, kKneel}, {0.78f, kSquat}, {1, kStanding}})},
        {"VaultLow", 0.6f, kOnce, Through({{0, kRising}, {0.4f, kVaulting}, {0.8f, landed}, {1, kStanding}})},
        {"VaultHigh", 0.9f, kOnce,
         Through({{0, kRising}, {0.2f, kGrabbingLedge}, {0.55f, kMantling}, {0.8f, kSquat}, {1, kStanding}})},
        {"RopeThrow", 0.4f, kOnce, Through({{0, kReady}, {0.2f, wound}, {kStrikeFraction, thrown}, {1, thrown}})},
        {"Throw", 0.9f, kOnce, Unleash(wound, thrown, kStrikeFraction, 0.12f)},
        {"RopePull", 0.9f, kOnce,
         Through({{0, thrown}, {0.2f, kCasting}, {kStrikeFraction, kHauling}, {0.7f, kHauling}, {1, kStanding}})},
        {"RopeYank", 0.9f, kOnce,
         Through({{0, thrown},
                  {0.2f, kThrown.Over(kCasting)},
                  {kStrikeFraction, kYanking.Over(kHauling)},
                  {0.7f, kYanking.Over(kReady)},
                  {1, kStanding}})},
        {"Fail", 0.6f, kOnce, Through({{0, thrown}, {0.45f, kShrugging}, {1, kStanding}})},
        {"SuperKick", 1.1f, kOnce,
         Through({{0, kReady},
                  {0.18f, kSquat},
                  {0.35f, kRising.Mirrored().Shifted({0, 0.3f, 0})},
                  {0.455f, kFlyingKick},
                  {0.58f, kFlyingKick},
                  {0.78f, landed},
                  {1, kStanding}})},
        {"CastForward", 1.8f, kOnce, Unleash(kGathering, kCasting, 1 / 1.8f, 0.08f)},
        {"CastGround", 1.8f, kOnce, Unleash(kFistsHigh.Shifted({0, 0.25f, 0}), kFistsDown, 1 / 1.8f, 0.08f)},
        {"Smash", 1.2f, kOnce, Unleash(kFistsHigh, kFistsDown, kStrikeFraction, 0.11f)},
        {"Roar", 1.6f, kOnce, Unleash(kSquat, kRoaring, kStrikeFraction, 0.14f)},
        {"Claim", 1.2f, kOnce,
         Through({{0, kStanding},
                  {0.2f, landed},
                  {0.45f, kTriumphant.Shifted({0, 0.1f, 0})},
                  {0.6f, kTriumphant},
                  {1, kTriumphant}})},
        {"Transform", 3.54f, kOnce,
         Through({{0, kStanding},
                  {0.15f, kRoaring},
                  {0.3f, kSquat},
                  {0.5f, Tumbled(kFistsHigh, {0, 360, 0}).Shifted({0, 0.4f, 0})},
                  {0.75f, Tumbled(kTucked, {30, 720, 0})},
                  {1, Tumbled(curled, {50, 720, 0})}})},
    };
}

}  // namespace Content
