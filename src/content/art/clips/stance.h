#pragma once

#include "content/art/cast/skeleton.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

// Motion is written as stances: where hips, hands and feet are. The joints between them are solved for. Limbs are
// written as if on the right, so x and yaw count outward on either side. Angles are pitch, yaw and roll.
namespace Content {

struct Hand {
    Vec3 reach{0.06f, -0.53f, 0.04f};  ///< The wrist, from the shoulder, in the character's axes. An arm is 0.55 long.
    float elbow = 15;                  ///< Degrees that the elbow swings out from below the arm.
    Vec3 aim;                          ///< The angles of what it grips.
    float aimed = 0;                   ///< 1 holds `aim`; 0 leaves the wrist straight.
    float open = 0;                    ///< 0 closes the hand; 1 lets the fingers hang loose.
    float grip = 0;                    ///< 1 closes it round a handle rather than into a fist.
};

struct Foot {
    Vec3 at{0.12f, 0, 0};  ///< The ground below the ankle.
    float pitch = 0;       ///< Above 0 it rises on its toes.
    float yaw = 7;         ///< The knee turns with it.
};

struct Stance {
    Vec3 hips{0, -0.015f, 0};  ///< From their place at rest.
    Vec3 pelvis;
    Vec3 chest;  ///< On top of `pelvis`.
    Vec3 head;   ///< In the character's axes, whatever the trunk does.
    Hand left, right;
    Foot leftFoot, rightFoot;
    Vec3 foregrip;        ///< A point in the space of the right hand's weapon...
    float twoHanded = 0;  ///< ...which at 1 the left hand holds.
    Vec3 tumble, shift;   ///< Turn the solved body about its hips, and move it.
    float shut = 0;       ///< 1 closes the eyes.
    float mouth = 0;      ///< 1 opens the mouth as wide as a scream.
    float wide = 0;       ///< 1 draws the lips wide, -1 rounds them.

    Stance Mirrored() const;
    /// This stance from the waist up, on the hips and legs of another.
    Stance Over(const Stance& legs) const;
    Stance Shifted(Vec3 offset) const;
};

/// Local bone rotations, by HumanBone, and the local place of the hips.
struct Posture {
    std::array<Quat, kBoneCount> rotations;
    Vec3 hips;
    Vec3 jawScale{1, 1, 1};  ///< The lips are drawn wide or rounded by the jaw's width.
};

Posture Solve(const Stance& stance);

/// A stance for each moment of a clip, from 0 to 1.
using Performance = std::function<Stance(float phase)>;

struct KeyStance {
    float phase;
    Stance stance;
};

/// A fluent path through key stances that never overshoots them. The keys run from 0 to 1.
Performance Through(std::vector<KeyStance> keys);
/// From `first` to `second` and back.
Performance Between(const Stance& first, const Stance& second);
/// Holds a stance, but breathes.
Performance Breathing(const Stance& stance, float depth = 1);

struct Motion {
    std::string_view name;
    float seconds;
    bool loop;
    Performance perform;
    Vec3 velocity;  ///< Of the root.
};

constexpr bool kLoop = true, kOnce = false;

std::vector<Motion> GaitMotions();
std::vector<Motion> AirMotions();
std::vector<Motion> FightMotions();
std::vector<Motion> GunMotions();
std::vector<Motion> EverydayMotions();

/// Stances that several families of motion share.
namespace Stances {

inline constexpr Hand kGuardHand{{-0.06f, -0.04f, 0.24f}, 12};
inline constexpr Stance kReady{.hips = {0, -0.06f, 0},
                               .chest = {8, 18, 0},
                               .left = {{-0.05f, -0.05f, 0.31f}, 12},
                               .right = kGuardHand,
                               .leftFoot = {{0.15f, 0, 0.17f}},
                               .rightFoot = {{0.17f, 0, -0.19f}, 12, 28}};
inline constexpr Stance kSquat{.hips = {0, -0.42f, -0.12f},
                               .pelvis = {15, 0, 0},
                               .chest = {24, 0, 0},
                               .left = {{0.08f, -0.36f, 0.2f}, 30},
                               .right = {{0.08f, -0.38f, 0.12f}, 30},
                               .leftFoot = {{0.17f, 0, 0.1f}, 0, 16},
                               .rightFoot = {{0.17f, 0, -0.16f}, 25, 20}};
/// Down on one knee, a fist on the ground.
inline constexpr Stance kKneel{.hips = {0, -0.58f, -0.12f},
                               .pelvis = {35, 0, 0},
                               .chest = {32, -20, -14},
                               .head = {25, 0, 0},
                               .left = {{0.36f, 0.12f, -0.36f}},
                               .right = {{-0.03f, -0.52f, 0.06f}},
                               .leftFoot = {{0.24f, 0, 0.22f}, 0, 22},
                               .rightFoot = {{0.2f, 0, -0.52f}, 65}};
inline constexpr Stance kOnBack{.hips = {0, -0.87f, 0},
                                .pelvis = {-90, 0, 0},
                                .head = {-88, 0, 20},
                                .left = {{0.3f, -0.06f, 0.4f}, 60},
                                .right = {{0.22f, -0.06f, 0.46f}, 60},
                                .leftFoot = {{0.18f, 0, 0.89f}, -70, 20},
                                .rightFoot = {{0.15f, 0, 0.84f}, -60, 20}};

}  // namespace Stances

/// Sine and cosine of a number of whole turns.
inline float SinTurns(float turns) { return std::sin(turns * 2 * kPi); }
inline float CosTurns(float turns) { return std::cos(turns * 2 * kPi); }

}  // namespace Content
