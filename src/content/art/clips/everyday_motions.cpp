/*
 * Supplies a list of motions, each with a name, a length, a loop flag and a function from phase to
 * stance. Many pass through fixed stances keyed at fractions of the length, while dancing,
 * laughing and pedalling are computed from waves. Small wrappers change a finished performance:
 * one moves it to the kerb, one adds speech, one runs it in reverse. EverydayMotions takes the
 * list from Pastimes and appends the harm and vehicle motions. Stances are shared between motions,
 * so changing one constant can alter several clips and the joins between them.
 */
#include "content/art/cast/speech.h"
#include "content/art/clips/clips.h"
#include "content/art/clips/stance.h"

// Standing about, getting hurt, and sitting in vehicles.
namespace Content {
namespace {

using namespace Stances;

constexpr Hand kLoose{.open = 1};
constexpr Stance kStanding{.left = kLoose, .right = kLoose};
constexpr Hand kOnHip{{0.01f, -0.37f, 0.02f}, 80};
// The weight is on the right leg: the hips go 3 cm to the right and the left foot stands forward,
// turned out. Idle mirrors this to change legs.
constexpr Stance kAtEase{.hips = {0.03f, -0.02f, 0},
                         .pelvis = {0, 4, 3},
                         .chest = {0, -4, -5},
                         .head = {2, 10, 0},
                         .left = kLoose,
                         .right = kLoose,
                         .leftFoot = {{0.14f, 0, 0.04f}, 0, 14}};
// Hands and feet measure x outwards from their own side, so equal numbers left and right make a
// symmetrical stance. The x of the hips is the model's own, with plus to the right.
constexpr Stance kProud{.hips = {0, -0.03f, 0},
                        .pelvis = {0, 6, 0},
                        .chest = {-3, -2, 0},
                        .left = {{0.12f, -0.49f, 0.06f}, 35, {}, 0, 0.7f},
                        .right = {{0.12f, -0.49f, 0.06f}, 35, {}, 0, 0.7f},
                        .leftFoot = {{0.19f, 0, 0.08f}, 0, 12},
                        .rightFoot = {{0.19f, 0, -0.07f}, 0, 22}};
// Sets no hips or feet, because Cower lays it over kSquat, which supplies the crouch.
constexpr Stance kCowering = {.chest = {38, 0, 0},
                              .head = {55, 0, 0},
                              .left = {{-0.1f, 0.14f, 0.22f}, 30},
                              .right = {{-0.1f, 0.14f, 0.22f}, 30},
                              .mouth = 0.4f};
constexpr Stance kStruck{.hips = {0, -0.06f, -0.06f},
                         .chest = {-18, 14, 6},
                         .head = {-24, 20, 0},
                         .left = {{0.16f, -0.3f, 0.22f}},
                         .right = {{0.22f, -0.26f, 0.14f}}};
// The hips are 0.6 m down with the feet out in front, so the body goes over backwards. Die and
// DriverFallDead both pass through it before lying flat.
constexpr Stance kToppling{.hips = {0, -0.6f, -0.05f},
                           .pelvis = {-42, 0, 0},
                           .chest = {10, 0, 0},
                           .head = {-15, 0, 0},
                           .left = {{0.25f, 0, 0.35f}},
                           .right = {{0.3f, -0.1f, 0.3f}},
                           .leftFoot = {{0.15f, 0, 0.4f}, -20},
                           .rightFoot = {{0.15f, 0, 0.25f}}};
// Positive pitch bends forwards: the pelvis still leans back by 40 while the chest curls up by 32,
// and the hands prop the body from behind at z -0.2.
constexpr Stance kSittingUp{.hips = {0, -0.85f, 0},
                            .pelvis = {-40, 0, 0},
                            .chest = {32, 0, 0},
                            .left = {{0.12f, -0.46f, -0.2f}},
                            .right = {{0.12f, -0.46f, -0.2f}},
                            .leftFoot = {{0.17f, 0, 0.36f}},
                            .rightFoot = {{0.17f, 0, 0.55f}, -25}};
constexpr Stance kOnChest{.hips = {0, -0.87f, 0},
                          .pelvis = {90, 0, 0},
                          .head = {75, 0, 0},
                          .left = {{0.2f, -0.06f, 0.14f}, 30},
                          .right = {{0.2f, -0.06f, 0.14f}, 30},
                          .leftFoot = {{0.14f, 0, -1.08f}, 100},
                          .rightFoot = {{0.14f, 0, -1.08f}, 100}};
// Links lying on the chest to squatting in GetUpFromChest, and is also how the driver lands in
// DriverPulledOut.
constexpr Stance kOnAllFours{.hips = {0, -0.52f, -0.1f},
                             .pelvis = {72, 0, 0},
                             .chest = {8, 0, 0},
                             .head = {45, 0, 0},
                             .left = {{0.04f, -0.5f, 0.04f}},
                             .right = {{0.04f, -0.5f, 0.04f}},
                             .leftFoot = {{0.14f, 0, -0.55f}, 75},
                             .rightFoot = {{0.14f, 0, -0.72f}, 80}};

// The hips of a stance are an offset from their rest position, so this puts them 0.5 m above the
// origin whatever the skeleton's rest height. A rest height of 0.9 would give -0.4.
constexpr float kSeatDrop = kSeatedHipsHeight - RestPosition(HumanBone::Hips).y;
constexpr Hand kOnWheel{{-0.07f, -0.12f, 0.47f}, 25};
// The car clips start from, end in or build on this stance, so moving a hand or foot here moves it
// in SitCar, EnterCar and the driver clips together.
constexpr Stance kDriving{.hips = {0, kSeatDrop, 0},
                          .pelvis = {-24, 0, 0},
                          .chest = {12, 0, 0},
                          .left = kOnWheel,
                          .right = kOnWheel,
                          .leftFoot = {{0.13f, 0.23f, 0.74f}, -35},
                          .rightFoot = {{0.13f, 0.23f, 0.76f}, -35}};
// Upper body only: it is laid over kDriving, which keeps the dead driver's hips on the seat and
// the feet at the pedals.
constexpr Stance kSlumped = {
    .chest = {52, 0, 16}, .head = {65, 0, 30}, .left = {{0.04f, -0.45f, 0.1f}}, .right = {{0.04f, -0.45f, 0.1f}}};
// The feet are 0.1 m below the origin, so this stance can't stand on the ground as it is. The
// mounting clips lift it by 0.4 m for that reason.
constexpr Stance kRiding{.hips = {0, kSeatDrop, 0},
                         .pelvis = {14, 0, 0},
                         .chest = {24, 0, 0},
                         .head = {4, 0, 0},
                         .left = {{0.08f, -0.24f, 0.38f}, 45},
                         .right = {{0.08f, -0.24f, 0.38f}, 45},
                         .leftFoot = {{0.26f, -0.1f, 0}, 15, 22},
                         .rightFoot = {{0.26f, -0.1f, 0}, 15, 22}};
constexpr Stance kAtDoor{.pelvis = {0, 25, 0},
                         .chest = {14, 20, 0},
                         .head = {15, 55, 0},
                         .left = {{-0.3f, -0.32f, 0.26f}},
                         .right = {{0.34f, -0.36f, 0.05f}}};
constexpr Stance kPullingDoor{
    .hips = {-0.08f, -0.04f, -0.08f}, .pelvis = {0, 15, 0}, .head = {10, 50, 0}, .left = {{0.14f, -0.3f, 0.36f}}};
/// Half in a car that stands to the right.
constexpr Stance kDucking{.hips = {0.2f, -0.34f, -0.04f},
                          .chest = {36, 12, -14},
                          .head = {20, 20, 0},
                          .left = {{0.16f, -0.15f, 0.36f}},
                          .right = {{0.14f, -0.2f, 0.4f}},
                          .leftFoot = {{0.05f, 0, 0.1f}, 0, 20},
                          .rightFoot = {{0.48f, 0.26f, 0.42f}, -10}};
// HijackCar reaches this at 0.4 of 2.4 s, which is 0.96 s, and kFlinging at 1.39 s.
// DriverPulledOut has its driver half out at 0.38 of 3 s, which is 1.14 s. The two clips match
// when started together, so retime them as a pair.
constexpr Stance kSeizing{.hips = {0.2f, -0.14f, 0},
                          .pelvis = {0, 50, 0},
                          .chest = {36, 30, 0},
                          .head = {20, 85, 0},
                          .left = {{-0.5f, -0.1f, 0}},
                          .right = {{0.5f, -0.1f, 0.05f}},
                          .rightFoot = {{0.36f, 0, -0.1f}, 0, 50}};
// The throw comes from the turn: since kSeizing the pelvis has gone from 50 to -20 and the chest
// from 30 to -50. Both hands point right there and left here, which is why the signs of their x
// swap.
constexpr Stance kFlinging{.hips = {-0.12f, -0.14f, -0.06f},
                           .pelvis = {0, -20, 0},
                           .chest = {10, -50, 0},
                           .head = {10, -80, 0},
                           .left = {{0.45f, -0.2f, -0.15f}},
                           .right = {{-0.45f, -0.2f, 0.05f}},
                           .leftFoot = {{0.32f, 0, -0.1f}, 0, 40}};
// The hands are already where kRiding holds them, so they stay put while the right foot swings
// 0.85 m high and behind. The chest rolls against the pelvis, -22 to 34, to stay nearer upright.
constexpr Stance kLegOver{.pelvis = {28, 0, 34},
                          .chest = {22, 0, -22},
                          .left = kRiding.left,
                          .right = kRiding.right,
                          .rightFoot = {{0.5f, 0.85f, -0.5f}, 50, 30}};
constexpr Stance kDiving{.chest = {20, 0, 0},
                         .left = {{0.3f, 0.3f, 0.2f}},
                         .right = {{0, 0.25f, 0.3f}},
                         .leftFoot = {{0.15f, 0.3f, 0}, 40},
                         .rightFoot = {{0.15f, 0.15f, -0.1f}, 40},
                         .tumble = {0, 0, 65},
                         .shift = {-0.6f, -0.3f, 0}};

// The kerb lies to the left of the seat. Offsets from the seat towards the kerb are multiples of
// this, and its negative leads from the kerb to the seat.
constexpr Vec3 kKerbside{-1.1f, 0, 0};

/// A performance laid out around the seat, with its origin moved to where the driver ends up.
Performance SeenFromKerb(Performance aroundSeat) {
    // Adds 1.1 to x: the seat at 0 goes to 1.1, and a stance shifted by kKerbside goes from -1.1
    // to 0. A performance given here should therefore end at kKerbside to finish on the origin.
    return [aroundSeat = std::move(aroundSeat)](float phase) { return aroundSeat(phase).Shifted(-kKerbside); };
}

Stance Gesturing(Hand left, Hand right, Vec3 head) {
    // The chest follows with half the turn of the head: a head yaw of -10 turns it by -5.
    return Stance{.chest = {0, head.y / 2, 0}, .head = head, .left = left, .right = right}.Over(kAtEase);
}

Stance Dancing(float phase) {
    // One sway to each side per loop, with two dips of the hips. Whole numbers of waves make the
    // end meet the start.
    const float sway = SinTurns(phase);
    const auto arm = [](float up) { return Hand{{0.2f, 0.1f + 0.3f * up, 0.2f}, 30}; };
    // Saturate keeps the foot on the ground for the half of the loop where its side is down. At a
    // sway of 1 the left foot is 0.16 m up and the hips are 0.09 m to the right, over the planted
    // foot.
    const auto foot = [](float up) { return Foot{{0.2f, 0.16f * Saturate(up), 0.1f * Saturate(up)}, 0, 20}; };
    return {.hips = {0.09f * sway, -0.09f + 0.05f * CosTurns(2 * phase), 0},
            .pelvis = {0, 14 * sway, 8 * sway},
            .chest = {4, -24 * sway, -16 * sway},
            .head = {6 * CosTurns(2 * phase), 0, -8 * sway},
            .left = arm(sway),
            .right = arm(-sway),
            .leftFoot = foot(sway),
            .rightFoot = foot(-sway)};
}

Stance Laughing(float phase) {
    const Hand onBelly{{-0.06f, -0.33f, 0.22f}, 60};
    // Four shakes a loop drive hips, chest, head and mouth together; the mouth runs from 0.3 to
    // 0.7 and never shuts.
    const float shake = SinTurns(4 * phase);
    return {.hips = {0, -0.04f + 0.012f * shake, 0.04f},
            .chest = {-14 + 4 * shake, 0, 0},
            .head = {-24 + 5 * shake, 0, 0},
            .left = onBelly,
            .right = onBelly,
            .leftFoot = kProud.leftFoot,
            .rightFoot = kProud.rightFoot,
            .mouth = 0.5f + 0.2f * shake};
}

Stance Pedalling(float phase) {
    const auto pedal = [](float at) {
        // A circle of radius 0.16 round y -0.16, z 0.12. At 0 the foot is at the top, y 0; at 0.25
        // it is foremost, z 0.28; at 0.5 it is at the bottom, y -0.32.
        return Foot{{0.13f, -0.16f + 0.16f * CosTurns(at), 0.12f + 0.16f * SinTurns(at)}, 10, 4};
    };
    Stance stance = kRiding;
    stance.leftFoot = pedal(phase);
    // Half a turn behind the left foot, as on opposite cranks. SitBicycle freezes this at 0.25,
    // where both pedals are level at y -0.16.
    stance.rightFoot = pedal(phase + 0.5f);
    return stance;
}

/// A mouth that says a sound.
Stance Mouthing(Viseme viseme, float share = 1) { return {.mouth = viseme.open * share, .wide = viseme.wide * share}; }

/// `body` with the mouth moving as if saying so many syllables over the clip, in two breaths, each syllable shaped
/// for a sound of its own.
Performance Chattering(Performance body, int syllables) {
    using namespace Visemes;
    static constexpr Viseme kSounds[] = {kAh, kEe, kOh, kEff, kAh, kOo, kEe, kAh, kOh, kEff, kEe};
    constexpr float kBreathFrom = 0.86f, kBreathTo = 0.98f;
    return [body = std::move(body), syllables](float phase) {
        // Each half of the clip is one breath. The share is 1 up to 0.86 of the half and falls to
        // 0 by 0.98, so the mouth rests shut just before phases 0.5 and 1.
        const float saying = Fraction(kBreathTo, kBreathFrom, Wrap(2 * phase, 1));
        const float syllable = phase * static_cast<float>(syllables);
        // The sounds repeat when the syllables outnumber them: with Talk's 12, the last one takes
        // kAh again.
        const Viseme sound = kSounds[static_cast<std::size_t>(syllable) % std::size(kSounds)];
        // The wave is 0 at each whole syllable and 1 halfway through it, so the sound changes
        // while the mouth is shut and its shape doesn't jump. A whole number of syllables also
        // lets the clip loop.
        const Stance mouth = Mouthing(sound, saying * std::abs(SinTurns(syllable / 2)));
        Stance stance = body(phase);
        // Replaces whatever mouth the body's own stances had; the rest of the stance passes
        // through.
        stance.mouth = mouth.mouth;
        stance.wide = mouth.wide;
        return stance;
    };
}

Performance Backward(Performance perform) {
    // The result starts in the stance where the given performance ends, so ExitCar picks up where
    // EnterCar stops, and one set of keys serves both.
    return [perform = std::move(perform)](float phase) { return perform(1 - phase); };
}

std::vector<Motion> Pastimes() {
    const Hand down = kLoose, explaining{{0.14f, -0.24f, 0.3f}, 0, {}, 0, 1};
    // The shift lifts the whole body 8 cm off the ground, the top of a hop whose low point is the
    // dip of 12 cm in Cheer.
    const Stance cheering{.head = {-15, 0, 0},
                          .left = {{0.2f, 0.48f, 0.06f}},
                          .right = {{0.2f, 0.48f, 0.06f}},
                          .shift = {0, 0.08f, 0},
                          .mouth = 0.7f};
    // Loops written with Through give the same stance at 0 and 1, or they would jump at the seam.
    // Blink keeps the eyes open for 0.95 of 4.3 s, about 4.1 s, and shuts and opens them in the
    // rest. Blink, Speak and Scream describe the face alone, yet Record writes keys for the body
    // too; HumanClipOf cuts them down to chosen bones so that they can play over another clip.
    return {
        {"Idle", 6, kLoop,
         Through({{0, kAtEase},
                  {0.35f, kAtEase.Shifted({0.01f, 0, 0})},
                  {0.5f, kAtEase.Mirrored().Over(kStanding)},
                  {0.8f, kStanding},
                  {1, kAtEase}})},
        {"HeroIdle", 2.8f, kLoop, Breathing(kProud, 1.3f)},
        {"Blink", 4.3f, kLoop, Through({{0, {}}, {0.95f, {}}, {0.97f, {.shut = 1}}, {1, {}}})},
        // The mouth of a short spoken phrase, and of a scream.
        {"Speak", 0.5f, kOnce,
         Through({{0, {}},
                  {0.2f, Mouthing(Visemes::kAh)},
                  {0.4f, Mouthing(Visemes::kEff)},
                  {0.62f, Mouthing(Visemes::kOh)},
                  {0.8f, Mouthing(Visemes::kEe, 0.5f)},
                  {1, {}}})},
        {"Scream", 0.9f, kOnce, Through({{0, {}}, {0.1f, {.mouth = 1}}, {0.8f, {.mouth = 0.85f}}, {1, {}}})},
        {"CrouchIdle", 2.4f, kLoop, Breathing(kSquat)},
        {"Talk", 3, kLoop,
         Chattering(Through({{0, Gesturing(kOnHip, down, {})},
                             {0.25f, Gesturing(kOnHip, explaining, {6, -10, 4})},
                             {0.45f, Gesturing(kOnHip, {{0, -0.16f, 0.3f}}, {-4, 0, 0})},
                             {0.7f, Gesturing(explaining, explaining, {4, 10, -6})},
                             {1, Gesturing(kOnHip, down, {})}}),
                    12)},
        {"Cower", 0.4f, kLoop, Breathing(kCowering.Over(kSquat))},
        {"Dance", 1, kLoop, Dancing},
        {"Laugh", 1.4f, kLoop, Laughing},
        {"Wave", 0.7f, kLoop,
         Between(Gesturing(down, {{0.34f, 0.3f, 0.1f}, 30, {}, 0, 1}, {}),
                 Gesturing(down, {{0.1f, 0.4f, 0.1f}, 50, {}, 0, 1}, {0, 0, -4}))},
        {"Cheer", 0.7f, kLoop,
         Between({.hips = {0, -0.12f, 0}, .left = {{0.2f, 0.16f, 0.14f}}, .right = {{0.2f, 0.16f, 0.14f}}}, cheering)},
    };
}

}  // namespace

std::vector<Motion> EverydayMotions() {
    // Where the vehicle stances stand for someone who starts beside the seat: astride is 0.3 m to
    // the right and 0.4 m up, which puts the hips at 0.9 m, and inside is 0.99 m to the right.
    const Stance slumped = kSlumped.Over(kDriving), astride = kRiding.Shifted({0.3f, 0.4f, 0}),
                 inside = kDriving.Shifted(-kKerbside * 0.9f);
    // These two are laid out round the seat instead, for use within SeenFromKerb. There halfOut
    // moves from -0.825 to 0.275, still on the car's side of the origin, and sprawled ends on the
    // origin.
    const Stance halfOut = kDucking.Shifted(kKerbside * 0.75f), sprawled = kOnBack.Shifted(kKerbside);
    // Starts on the origin and moves right into the car, 0.33 m by the ducking key and 0.99 m at
    // the end. ExitCar plays the same keys in reverse, so an edit here changes both.
    const Performance enter = Through({{0, kStanding},
                                       {0.2f, kAtDoor},
                                       {0.42f, kPullingDoor},
                                       {0.72f, kDucking.Shifted(-kKerbside * 0.3f)},
                                       {1, inside}});
    // Written for mounting from the left of the seat. MountRight mirrors each stance, which swings
    // the other leg over from the other side, and Dismount reverses it.
    const Performance mount = Through({{0, kStanding}, {0.5f, kLegOver}, {1, astride}});
    std::vector<Motion> motions = Pastimes();
    // In Die the body slides back as it falls, hits the ground at 0.65, bounces 4 cm at 0.73 and
    // lies still from 0.82, 0.54 m behind the origin. Repeating the last stance at 1 holds it
    // there. SitDead gives Between the same stance twice to get a still clip. DriverPulledOut
    // carries the driver past the kerb, to 1.3 times its distance, and then back to it, so after
    // the move the landing is at x -0.33 and the final stance at 0.
    motions.insert(motions.end(),
                   {
                       {"Hit", 0.4f, kOnce, Through({{0, kStanding}, {0.22f, kStruck}, {1, kStanding}})},
                       {"Die", 1.4f, kOnce,
                        Through({{0, kStanding},
                                 {0.15f, kStruck},
                                 {0.45f, kToppling.Shifted({0, 0, -0.25f})},
                                 {0.65f, kOnBack.Shifted({0, 0, -0.5f})},
                                 {0.73f, kOnBack.Shifted({0, 0.04f, -0.52f})},
                                 {0.82f, kOnBack.Shifted({0, 0, -0.54f})},
                                 {1, kOnBack.Shifted({0, 0, -0.54f})}})},
                       {"GetUpFromBack", 1.6f, kOnce,
                        Through({{0, kOnBack}, {0.32f, kSittingUp}, {0.68f, kSquat}, {1, kStanding}})},
                       {"GetUpFromChest", 1.6f, kOnce,
                        Through({{0, kOnChest}, {0.35f, kOnAllFours}, {0.68f, kSquat}, {1, kStanding}})},
                       {"SitCar", 3, kLoop, Breathing(kDriving, 0.5f)},
                       {"SitMoto", 2, kLoop, Breathing(kRiding, 0.5f)},
                       {"SitBicycle", 2, kLoop, Breathing(Pedalling(0.25f), 0.5f)},
                       {"SitDead", 0.1f, kLoop, Between(slumped, slumped)},
                       {"Pedal", 0.8f, kLoop, Pedalling},
                       {"EnterCar", 1.4f, kOnce, enter},
                       {"ExitCar", 1.4f, kOnce, Backward(enter)},
                       {"HijackCar", 2.4f, kOnce,
                        Through({{0, kStanding},
                                 {0.1f, kAtDoor},
                                 {0.22f, kPullingDoor},
                                 {0.4f, kSeizing},
                                 {0.58f, kFlinging},
                                 {0.82f, kDucking},
                                 {1, inside}})},
                       {"MountLeft", 0.9f, kOnce, mount},
                       {"MountRight", 0.9f, kOnce, [mount](float phase) { return mount(phase).Mirrored(); }},
                       {"Dismount", 0.9f, kOnce, Backward(mount)},
                       {"JumpOutCar", 1.05f, kOnce,
                        Through({{0, kDriving}, {0.5f, kDucking.Shifted({-0.4f, 0, 0})}, {1, kDiving}})},
                       {"JumpOffMoto", 0.2f, kOnce, Through({{0, kRiding}, {1, kSquat.Shifted({0, 0.3f, 0})}})},
                       {"DriverGetOut", 2.8f, kOnce,
                        SeenFromKerb(Through({{0, kDriving},
                                              {0.2f, kPullingDoor.Over(kDriving)},
                                              {0.5f, halfOut},
                                              {0.75f, kAtDoor.Shifted(kKerbside)},
                                              {1, kStanding.Shifted(kKerbside)}}))},
                       {"DriverPulledOut", 3, kOnce,
                        SeenFromKerb(Through({{0, kDriving},
                                              {0.25f, kStruck.Over(kDriving)},
                                              {0.38f, halfOut},
                                              {0.5f, kOnAllFours.Shifted(kKerbside * 1.3f)},
                                              {0.75f, kSquat.Shifted(kKerbside * 1.2f)},
                                              {1, kStanding.Shifted(kKerbside)}}))},
                       {"DriverFallDead", 1.7f, kOnce,
                        SeenFromKerb(Through({{0, slumped},
                                              {0.3f, slumped.Shifted({-0.15f, 0, 0})},
                                              {0.65f, kToppling.Shifted(kKerbside * 0.7f)},
                                              {0.88f, sprawled},
                                              {1, sprawled}}))},
                   });
    return motions;
}

}  // namespace Content
