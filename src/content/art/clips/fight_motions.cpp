/*
 * Builds the fighting and shooting motions out of keyed stances. Small helpers pose the trunk and
 * right arm and lay them over a pair of legs; Blow or Through then turns a few such stances into a
 * performance sampled by phase. FightMotions joins fists, armed blows and kicks, while GunMotions
 * derives aim, shot and reload from one held stance per gun and adds carries and a grip. Hands are
 * placed from the shoulder, and left limbs are written in mirrored axes, so positive x points
 * outward on both sides. Angles blend as plain numbers, so their signs and whole turns matter.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stance.h"
#include "content/art/kit/catalogue.h"

// Blows and guns. Those of the arms leave the pelvis square, because they are also played over the legs of a gait.
namespace Content {
namespace {

using namespace Stances;

// The hips sink by 0.11 and go 0.1 forward. The left foot is taken from kReady so that it does not
// slide as a blow passes from guard to lunge; only the right foot moves, pitched 35 degrees onto
// its toes.
constexpr Stance kLunge{
    .hips = {0, -0.11f, 0.1f}, .leftFoot = kReady.leftFoot, .rightFoot = {{0.17f, 0, -0.19f}, 35, 10}};

/// A stance of the trunk and the right arm, with the left on guard.
Stance Swinging(Vec3 chest, Hand right) {
    // Over takes just the hips, pelvis and feet from kReady. The head and the weapon channels
    // therefore keep the defaults of Stance, not the values of kReady.
    return Stance{.chest = chest, .left = kGuardHand, .right = right}.Over(kReady);
}

// The last three values are aimed, open and grip: the hand obeys `aim` fully instead of following
// the forearm, and its fingers close round a handle rather than into a fist.
constexpr Hand Wielding(Vec3 reach, Vec3 aim, float elbow = 25) { return {reach, elbow, aim, 1, 0, 1}; }

// With twoHanded at 1, Solve works out the left hand's reach, aim and fingers from the right hand
// and from `foregrip`, a point in the weapon's own axes. Of the guard hand that Swinging sets,
// only the elbow still counts.
Stance BothHands(Vec3 chest, Hand right, Vec3 foregrip = {0, -0.1f, 0}) {
    Stance stance = Swinging(chest, right);
    stance.foregrip = foregrip;
    stance.twoHanded = 1;
    return stance;
}

Stance Leaning(const Stance& stance) { return stance.Over(kLunge); }
// Mirrors the trunk and arms but puts the unmirrored legs back, so a left punch keeps the same
// foot in front as a right one.
Stance WithTheLeft(const Stance& stance) { return stance.Mirrored().Over(stance); }

/// Winds up, snaps to the strike, follows through and returns to the guard.
Motion Blow(std::string_view name, float seconds, const Stance& guard, const Stance& windUp, const Stance& strike,
            const Stance& followThrough) {
    // Phases must rise strictly, since Through divides by the gaps between them: kStrikeFraction
    // has to stay above 0.22 and below 0.56, and KickSpin raises the lower limit to 0.24. Where
    // strike and follow-through are the same stance, as in Stab, the figure holds still between
    // those two keys.
    return {name, seconds, kOnce,
            Through({{0, guard}, {0.22f, windUp}, {kStrikeFraction, strike}, {0.56f, followThrough}, {1, guard}})};
}

// The follow-through moves the whole solved figure 0.03 forward, feet included, because Shifted
// does not slide the hips over planted feet.
Motion Punch(std::string_view name, float seconds, const Stance& windUp, const Stance& strike) {
    return Blow(name, seconds, kReady, windUp, Leaning(strike), Leaning(strike).Shifted({0, 0, 0.03f}));
}

std::vector<Motion> Punches() {
    // The chest yaw runs from 42 to -42, so the trunk turns 84 degrees while the fist goes from
    // 0.1 to 0.54 ahead of the shoulder.
    const Stance drawn = Swinging({2, 42, 0}, {{0.04f, -0.1f, 0.1f}, 30}),
                 straight = Swinging({16, -42, 0}, {{-0.14f, 0.04f, 0.54f}, 70});
    // Elbow swivels of 70 and 88 degrees lift the elbow out to the side. The elbow strike starts
    // from `cocked` too, but keeps its fist only 0.06 ahead of the shoulder, which makes the
    // solver fold the arm.
    const Stance cocked = Swinging({6, 50, 6}, {{0.3f, -0.1f, 0.06f}, 70}),
                 hooked = Swinging({16, -55, -6}, {{-0.2f, 0.04f, 0.36f}, 88});
    return {
        Punch("Jab", 0.5f, WithTheLeft(Swinging({6, 8, 0}, kGuardHand)), WithTheLeft(straight)),
        Punch("Cross", 0.5f, drawn, straight),
        Punch("HookLeft", 0.6f, WithTheLeft(cocked), WithTheLeft(hooked)),
        Punch("HookRight", 0.6f, cocked, hooked),
        Punch("Uppercut", 0.6f, Swinging({30, 40, -10}, {{0.06f, -0.4f, 0.04f}}),
              Swinging({-10, -45, 12}, {{-0.12f, 0.22f, 0.33f}, 0})),
        Punch("Elbow", 0.6f, cocked, Swinging({20, -70, 0}, {{-0.2f, 0.02f, 0.06f}, 95})),
        Punch("Hammer", 0.7f, BothHands({-18, 0, 0}, {{-0.16f, 0.46f, 0.02f}, 40}, {-0.08f, 0, 0}),
              BothHands({42, 0, 0}, {{-0.18f, -0.2f, 0.46f}}, {-0.08f, 0, 0})),
    };
}

std::vector<Motion> ArmedBlows() {
    // These guards are both the breathing loops and the first and last keys of the blows, so a
    // blow joins its loop without a jump. Change a guard here and both follow.
    const Stance knife = Swinging({10, -8, 0}, Wielding({0, -0.24f, 0.3f}, {45, 0, 0}));
    const Stance sword = BothHands({8, 10, 0}, Wielding({-0.14f, -0.26f, 0.33f}, {25, 0, -10}));
    const Stance axe = BothHands({6, 25, 0}, Wielding({-0.02f, -0.16f, 0.27f}, {-20, 0, -28}));
    // A level cut, forehand: behind the right shoulder, out in front, round to the left.
    const Hand behind = Wielding({0.2f, 0.02f, 0.1f}, {-45, 60, -65}),
               ahead = Wielding({-0.14f, -0.1f, 0.48f}, {0, -85, -88}),
               round = Wielding({-0.38f, -0.16f, 0.16f}, {10, -165, -92}, 50);
    // The same cut backhand. An aim is blended as three separate angles, so its yaw must run one
    // way: -60, 85, 160 here and 60, -85, -165 forehand. Writing -165 as 195 would name the same
    // direction but send the weapon back through 280 degrees instead of on through 80.
    const Hand across = Wielding({-0.3f, 0.04f, 0.14f}, {-30, -60, 65}, 50),
               backAhead = Wielding({-0.1f, -0.08f, 0.48f}, {0, 85, 88}, 50),
               wide = Wielding({0.26f, -0.14f, 0.2f}, {10, 160, 92});
    // Overhead and Chop share `high`, `down` and `low`. The weapon's pitch runs -85, 75, 115 and
    // the chest's -16, 28, 44; as both keep rising, SlopeAt carries speed through the strike
    // instead of stopping there.
    const Stance high = BothHands({-16, 12, 0}, Wielding({-0.14f, 0.42f, 0.08f}, {-85, 0, 0}, 40));
    const Stance down = Leaning(BothHands({28, -6, 0}, Wielding({-0.18f, -0.16f, 0.48f}, {75, 0, 0})));
    const Stance low = Leaning(BothHands({44, -10, 0}, Wielding({-0.18f, -0.4f, 0.3f}, {115, 0, 0})));
    const Stance thrust = Leaning(Swinging({18, -45, 0}, Wielding({-0.12f, -0.04f, 0.54f}, {80, 0, 0})));
    // Capturing by reference is enough because Blow copies the stances into the keys of the motion
    // before this function returns.
    const auto sweep = [&](std::string_view name, float seconds, const Stance& guard) {
        return Blow(name, seconds, guard, BothHands({0, 65, 0}, behind), Leaning(BothHands({16, -15, 0}, ahead)),
                    Leaning(BothHands({18, -65, 0}, round)));
    };
    return {
        {"GuardFists", 1.1f, kLoop, Breathing(kReady, 2)},
        {"GuardKnife", 1.3f, kLoop, Breathing(knife, 2)},
        {"GuardTwoHanded", 1.6f, kLoop, Breathing(sword)},
        {"GuardAxe", 1.6f, kLoop, Breathing(axe)},
        Blow("Stab", 0.6f, knife, Swinging({4, 40, 0}, Wielding({0.08f, -0.26f, 0}, {70, 0, 0})), thrust, thrust),
        Blow("Slash", 0.6f, knife, Swinging({0, 50, 0}, behind), Leaning(Swinging({16, -30, 0}, ahead)),
             Leaning(Swinging({18, -60, 0}, round))),
        Blow("Backslash", 0.6f, knife, Swinging({10, -60, 0}, across), Leaning(Swinging({14, -15, 0}, backAhead)),
             Leaning(Swinging({8, 35, 0}, wide))),
        sweep("Swing", 0.8f, sword),
        Blow("SwingBack", 0.8f, sword, BothHands({6, -55, 0}, across), Leaning(BothHands({16, 5, 0}, backAhead)),
             Leaning(BothHands({12, 65, 0}, wide))),
        Blow("Overhead", 0.8f, sword, high, down, low),
        Blow("Chop", 0.9f, axe, high, down, low),
        sweep("Cleave", 0.9f, axe),
    };
}

/// On the left leg, the right foot out at `foot`, the arms thrown against it.
Stance Kicking(Vec3 pelvis, Vec3 chest, Foot foot, float drop = 0.05f) {
    // The hips move 0.06 toward the standing foot. That foot turns by 0.4 of the pelvis yaw: a yaw
    // of -70 gives 28 in the left foot's mirrored axes, which is 28 degrees the same way as the
    // pelvis.
    return {.hips = {-0.06f, -drop, 0.12f},
            .pelvis = pelvis,
            .chest = chest,
            .left = kGuardHand,
            .right = {{0.28f, -0.3f, -0.18f}, 30},
            .leftFoot = {{0.1f, 0, 0.15f}, 10, -pelvis.y * 0.4f},
            .rightFoot = foot};
}

// The tumble turns the figure about its hips after the limbs are solved, so the legs keep their
// shape and the feet are not planted again.
Stance Spun(Stance stance, float degrees, float rise = 0) {
    stance.tumble.y = degrees;
    return stance.Shifted({0, rise, 0});
}

std::vector<Motion> Kicks() {
    const Stance chambered = Kicking({-6, 0, 0}, {14, 10, 0}, {{0.1f, 0.55f, 0.22f}, 30});
    const Stance front = Kicking({-26, -10, 0}, {12, 20, 0}, {{0.02f, 0.95f, 0.98f}, -65});
    const Stance side = Kicking({0, -70, 38}, {0, 30, -10}, {{0, 1.05f, 1}, -40, -70});
    const Stance wide = Kicking({0, 10, 25}, {8, 25, -10}, {{0.62f, 0.62f, 0.05f}, 50, 20});
    const Stance round = Kicking({-10, -62, 42}, {0, 45, -12}, {{0.02f, 1.3f, 0.9f}, 10, -50});
    const Stance past = Kicking({-8, -80, 25}, {6, 45, -8}, {{-0.42f, 0.75f, 0.6f}, 30, -60});
    // A drop of 0 keeps the hips at full height. At the strike this stance is also shifted up 0.05
    // and forward 0.15, then settles back to its place.
    const Stance knee = Kicking({-20, -10, 0}, {34, 10, 0}, {{0.04f, 0.78f, 0.3f}, 55}, 0);
    // One yaw goes to both the pelvis and the kicking foot, so hip and leg swing round together,
    // with the hips 0.55 low throughout the sweep.
    const auto sweeping = [](float yaw, Vec3 foot) {
        return Kicking({10, yaw, 0}, {35, 0, 0}, {foot, -20, yaw}, 0.55f);
    };
    // KickSpin turns through -190, -355 and -370 degrees and settles at -360. That faces the same
    // way as 0, but ending at 0 would unwind the whole turn during the last 0.4 of the motion.
    return {
        Blow("KickFront", 0.7f, kReady, chambered, front, front.Shifted({0, 0, 0.04f})),
        Blow("KickSide", 0.7f, kReady, chambered, side, side.Shifted({0, 0, 0.04f})),
        Blow("Knee", 0.7f, kReady, Swinging({14, 20, 0}, {{0, 0.05f, 0.45f}}), knee.Shifted({0, 0.05f, 0.15f}), knee),
        Blow("KickRound", 0.8f, kReady, wide, round, past),
        Blow("Sweep", 0.8f, kReady, sweeping(25, {0.72f, 0.02f, 0.1f}), sweeping(-35, {0.1f, 0.03f, 0.9f}),
             sweeping(-65, {-0.45f, 0.03f, 0.7f})),
        {"KickSpin", 0.8f, kOnce,
         Through({{0, kReady},
                  {0.24f, Spun(chambered, -190, 0.2f)},
                  {kStrikeFraction, Spun(round, -355, 0.28f)},
                  {0.6f, Spun(past, -370, 0.08f)},
                  {1, Spun(kReady, -360)}})},
    };
}

struct GunHold {
    std::string_view aim, shoot, reload;
    Stance stance;
    float kick;  ///< Degrees that the muzzle climbs.
};

// Everything scales with the kick. For the pistol's 14 degrees the hand rises 0.028 and comes back
// 0.084, the chest tips back 4.2 degrees and the head 2.8. A supporting left hand needs no change
// here, since Solve places it from the right one.
Stance Recoiling(Stance stance, float kick) {
    stance.right.reach += Vec3{0, 0.002f, -0.006f} * kick;
    stance.right.aim.x -= kick;
    stance.chest.x -= kick * 0.3f;
    stance.head.x -= kick * 0.2f;
    return stance;
}

// The right hand and the trunk are the same in `lowered` and `atBelt`, so the gun stays still from
// 0.2 to 0.65 while the left hand goes to the belt and back. The small recoil at 0.75 jolts the
// gun before it is raised again.
Performance Reloading(const Stance& aiming) {
    Stance lowered = aiming;
    lowered.right = Wielding({-0.08f, -0.22f, 0.28f}, {-35, -28, -15});
    lowered.head = {22, 0, 0};
    lowered.foregrip = {-0.02f, -0.11f, 0.08f};
    Stance atBelt = lowered;
    // Freed from the weapon, the left hand uses its own reach. The channel blends from key to key,
    // so the hand slides off and on again instead of jumping.
    atBelt.twoHanded = 0;
    atBelt.left = {{0.02f, -0.42f, 0}, 40};
    return Through(
        {{0, aiming}, {0.2f, lowered}, {0.42f, atBelt}, {0.65f, lowered}, {0.75f, Recoiling(lowered, 8)}, {1, aiming}});
}

}  // namespace

std::vector<Motion> FightMotions() { return Joined({Punches(), ArmedBlows(), Kicks()}); }

std::vector<Motion> GunMotions() {
    const Hand clenched{{0.2f, -0.4f, -0.04f}, 30};
    // The foregrips of the rifle, shoulder and hip holds are repeated in `carries` below. Keep the
    // pairs equal, or the left hand will slip along the gun between carrying and aiming.
    const GunHold holds[] = {
        {"AimPistol", "ShootPistol", "ReloadPistol",
         BothHands({4, 24, 0}, Wielding({0.04f, 0.04f, 0.48f}, {}), {-0.035f, -0.025f, 0}), 14},
        {"AimRifle", "ShootRifle", "ReloadRifle",
         BothHands({6, 36, 0}, Wielding({-0.04f, -0.08f, 0.26f}, {}, 45), {0, -0.002f, 0.27f}), 4},
        {"AimShoulder", "ShootShoulder", "ReloadShoulder",
         BothHands({0, 30, 4}, Wielding({0.01f, -0.02f, 0.24f}, {}, 25), {0, 0, 0.22f}), 9},
        {"AimHip", "ShootHip", "ReloadHip",
         BothHands({-2, 42, 0}, Wielding({0.05f, -0.34f, 0.16f}, {}), {-0.02f, 0.14f, 0.27f}), 2.5f},
        {"AimEyes", "ShootEyes", "ReloadEyes",
         Stance{.chest = {14, 0, 0}, .left = clenched, .right = clenched}.Over(kReady), 5},
    };
    std::vector<Motion> motions;
    for (const GunHold& hold : holds) {
        motions.push_back({hold.aim, 2, kLoop, Breathing(hold.stance, 0.3f)});
        // The recoil peaks a tenth of the way in and is over by 0.6. The two equal keys after that
        // hold the aim until the loop starts again.
        motions.push_back({hold.shoot, 1, kLoop,
                           Through({{0, hold.stance},
                                    {0.1f, Recoiling(hold.stance, hold.kick)},
                                    {0.6f, hold.stance},
                                    {1, hold.stance}})});
        motions.push_back({hold.reload, 1.2f, kOnce, Reloading(hold.stance)});
    }
    // Between shots a long gun is carried in both hands, its muzzle low and across the body, so that it can be played
    // over any gait.
    const std::pair<std::string_view, Stance> carries[] = {
        {"CarryRifle", BothHands({4, 14, 0}, Wielding({0.02f, -0.3f, 0.16f}, {38, -32, 10}, 30), {0, -0.002f, 0.27f})},
        {"CarryShoulder", BothHands({2, 10, 0}, Wielding({0.03f, -0.16f, 0.14f}, {-38, -6, 0}, 35), {0, 0, 0.22f})},
        {"CarryHip", BothHands({2, 24, 0}, Wielding({0.06f, -0.38f, 0.12f}, {22, -10, 0}), {-0.02f, 0.14f, 0.27f})},
    };
    for (const auto& [name, stance] : carries) motions.push_back({name, 2, kLoop, Breathing(stance, 0.3f)});
    // The same stance at any phase, so it needs no keys. Only the right hand's grip is set; the
    // other channels stay at their defaults.
    motions.push_back({"Grip", 1, kLoop, [](float) { return Stance{.right = {.grip = 1}}; }});
    return motions;
}

}  // namespace Content
