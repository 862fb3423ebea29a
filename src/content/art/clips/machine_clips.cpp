/*
 * Records key-framed clips for legged models from short rows that give strides, speed, turn,
 * crouch and recoil. Record samples a row at even times, moves the body, and for each leg asks
 * Footfall for a target that KeyLeg then reaches by bending the modelled joints. MechClip adds
 * root motion and footstep events to the result; CartClip takes the legs' loop as it is.
 */
#include "content/art/clips/machine_clips.h"

#include "content/art/clips/stance.h"
#include "content/art/kit/catalogue.h"
#include "content/art/models/models.h"

namespace Content {
namespace {

// A loop stores keys 0 to 23, because the next would repeat the first. A clip played once gets a
// 25th key at its very end, so that it finishes on its final pose.
constexpr int kKeysPerClip = 24;
constexpr float kContact = 0.55f;       ///< The part of a stride that a foot is on the ground.
constexpr float kParkedHeight = 0.45f;  ///< Of the body, as a part of its height when standing.

/// A motion of any model with legs, in the model's own axes.
struct Tread {
    std::string_view name;
    float seconds;
    bool loop;
    int strides = 0;            ///< Steps of each foot.
    float speed = 0, turn = 0;  ///< Metres a second; degrees in all.
    float crouchFrom = 0, crouchTo = 0;
    float recoil = 0;  ///< Metres.
};

constexpr Tread kMechTreads[] = {
    {.name = "Idle", .seconds = 3, .loop = kLoop},
    {.name = "Parked", .seconds = 3, .loop = kLoop, .crouchFrom = 1, .crouchTo = 1},
    {.name = "Walk", .seconds = 0.9f, .loop = kLoop, .strides = 1, .speed = 4},
    {.name = "WalkBack", .seconds = 1.1f, .loop = kLoop, .strides = 1, .speed = -2.5f},
    {.name = "TurnLeft", .seconds = 1, .loop = kLoop, .strides = 1, .turn = -60},
    {.name = "TurnRight", .seconds = 1, .loop = kLoop, .strides = 1, .turn = 60},
    {.name = "Left90", .seconds = 1.4f, .loop = kOnce, .strides = 2, .turn = -90},
    {.name = "Right90", .seconds = 1.4f, .loop = kOnce, .strides = 2, .turn = 90},
    {.name = "Turn180", .seconds = 2.1f, .loop = kOnce, .strides = 3, .turn = 180},
    {.name = "Up", .seconds = 1.6f, .loop = kOnce, .crouchFrom = 1},
    {.name = "Down", .seconds = 2.8f, .loop = kOnce, .crouchTo = 1},
    {.name = "Shoot", .seconds = 0.35f, .loop = kOnce, .recoil = 0.2f},
};
constexpr Tread kTrot{.name = "run", .seconds = 0.45f, .loop = kLoop, .strides = 1, .speed = 2.6f};

/// Where a foot that stands at `rest` is at a phase of its own stride.
Vec3 Footfall(const Tread& tread, Vec3 rest, float phase, float lift) {
    // Without strides the feet stay planted while the body moves over them, and the division below
    // is never reached with zero.
    if (tread.strides == 0) return rest;
    const float swing = Fraction(kContact, 1, phase),
                ahead = phase < kContact ? 0.5f - phase / kContact : Smooth(swing) - 0.5f;
    // The part of the clip's whole travel and turn that the foot must make up. Left90 turns -90
    // degrees in 2 strides, so while down a foot swings through 90 x 0.55 / 2 = 24.75 degrees
    // against the body.
    const float share = ahead * kContact / static_cast<float>(tread.strides);
    return Quat::FromYaw(tread.turn * share) * rest + kForward * (tread.speed * tread.seconds * share) +
           kUp * (lift * SinTurns(swing / 2));
}

/// Keys one leg so that its ankle is at `target`, its knee bent the way it is modelled and its foot level.
void KeyLeg(Clip& clip, const Model& model, int number, float time, Vec3 bodyShift, Vec3 target) {
    const std::string names[] = {Format("Leg{}", number), Format("Shin{}", number), Format("Foot{}", number)};
    const Vec3 hip = model.Point(names[0]), thigh = model.Point(names[1]) - hip,
               shin = model.Point(names[2]) - model.Point(names[1]);
    // The hip moves with the body, so its shift is taken off the target. Stopping at 0.99 of the
    // leg's length keeps a slight bend in the knee.
    const Vec3 reach = LimitLength(target - hip - bodyShift, (thigh.Length() + shin.Length()) * 0.99f);
    // The cosine rule: how far along the line from hip to ankle the knee's foot of the
    // perpendicular lies. With thigh and shin of equal length it is half the reach.
    const float toKnee = (thigh.LengthSquared() - shin.LengthSquared() + reach.LengthSquared()) / (2 * reach.Length());
    // The side to which the knee bends is read from the model and turned along with the leg, so
    // legs must be modelled with some bend.
    const Vec3 pole = Quat::Between(thigh + shin, reach) * Across(thigh, thigh + shin).Normalized();
    const Vec3 knee =
        reach.Normalized() * toKnee + pole * std::sqrt(std::max(0.f, thigh.LengthSquared() - Square(toKnee)));
    const Quat upper = Quat::Between(thigh, knee), lower = Quat::Between(shin, reach - knee);
    // Each turn is relative to the bone above. The last undoes the shin's, which leaves the foot
    // level as long as the body itself is not rotated; Record moves it only.
    const Quat locals[] = {upper, upper.Inverse() * lower, lower.Inverse()};
    for (int i = 0; i < 3; ++i) clip.Track(names[i]).rotation.push_back({time, locals[i]});
}

Clip& Record(const Model& model, const Tread& tread) {
    Clip& clip = Library::MakeAsset<Clip>(std::string(tread.name));
    clip.length = tread.seconds;
    clip.loop = tread.loop;
    const float height = model.Point("Leg0").y;
    for (int key = 0; key < kKeysPerClip + (tread.loop ? 0 : 1); ++key) {
        const float phase = static_cast<float>(key) / kKeysPerClip, time = phase * tread.seconds;
        const float strides = phase * static_cast<float>(tread.strides);
        const float bob = tread.strides > 0 ? 0.015f * (CosTurns(2 * strides) + 1) : 0.004f * (1 - CosTurns(phase));
        const float crouch = Mix(tread.crouchFrom, tread.crouchTo, Smooth(phase)) * (1 - kParkedHeight);
        // Crouching fully lowers the body by 0.55 of its standing height. The square root makes
        // the recoil quick: it is greatest at a quarter of the clip and takes the rest to return.
        const Vec3 shift{0, -height * (bob + crouch), -tread.recoil * SinTurns(std::sqrt(phase) / 2)};
        clip.Track("Body").position.push_back({time, model.Point("Body") + shift});
        // Legs must be numbered from 0 without gaps, as the first missing number ends the loop.
        for (int leg = 0; model.Has(Format("Leg{}", leg)); ++leg) {
            // Of four legs, 0 and 3 get no lag while 1 and 2 get half a stride. With two legs they
            // simply alternate.
            const float lag = (leg + leg / 2) % 2 == 0 ? 0 : 0.5f;  // Diagonal legs move together.
            KeyLeg(clip, model, leg, time, shift,
                   Footfall(tread, model.Point(Format("Foot{}", leg)), Wrap(strides + lag, 1), height * 0.22f));
        }
    }
    return clip;
}

}  // namespace

Ref<Clip> MechClip(std::string_view model, std::string_view name) {
    const Tread& tread = RowNamed(kMechTreads, name, "mech clip");
    Clip& clip = Record(ModelNamed(model), tread);
    // The speed is negated because the animated object faces -z, while the legs are keyed along
    // the model's own forward. A turn about the vertical keeps its sign.
    if (tread.strides > 0) clip.Travel(kForward * -tread.speed, tread.turn / tread.seconds);
    // Feet touch down at every half stride, to match the lag in Record. Turn180 has 3 strides in
    // 2.1 s and so 6 events, 0.35 s apart.
    for (int step = 0; step < 2 * tread.strides; ++step) {
        clip.events.push_back(
            {tread.seconds * static_cast<float>(step) / static_cast<float>(2 * tread.strides), "Footsteps"});
    }
    return clip;
}

Ref<Clip> CartClip() { return Record(ModelNamed("ReindeerCart"), kTrot); }

}  // namespace Content
