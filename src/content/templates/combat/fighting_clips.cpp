/*
 * Builds the animation graphs of the NPCs and the motions for blows and guns that other graphs can
 * share. Each graph is a stack of layers in which a later one covers those before it, so in
 * `BuildFightingGraph` the arms lie over the legs, and the flinch, grip and face over the arms.
 * The game steers them through parameters and triggers only, and their names must match those used
 * here. Weapon types are whole numbers carried as floats, on which the blends and the conditions
 * both rely.
 */
#include "content/templates/combat/fighting_clips.h"

#include "game/combat/npc/npc_animation.h"
#include "game/combat/npc/npc_weapons.h"
#include "game/combat/npc/voice.h"

namespace Content {
namespace {

using namespace When;
using enum HeroMeleeAttackStateCore;

constexpr float kSnap = 0.05f;

// The guns that are carried in both hands between shots: all from the shotgun to the minigun.
constexpr float kFirstLongGun = static_cast<float>(GameRangedWeaponType::Shotgun),
                kLastLongGun = static_cast<float>(GameRangedWeaponType::Minigun);

// `AddArms` makes a state of each row and uses the clip's name as the state's name, so a clip may
// appear only once. The last field frees the blow from the upper-body mask, for moves that need
// the legs.
constexpr Strike kStrikes[] = {
    {PunchLeft1, "Jab"},
    {PunchLeft2, "HookLeft"},
    {PunchLeft3, "Elbow"},
    {PunchRight1, "Cross"},
    {PunchRight2, "HookRight"},
    {PunchRight3, "Uppercut"},
    {PunchRight4, "Hammer"},
    {StabRight1, "Stab"},
    {StabRight2, "Slash"},
    {StabRight3, "Backslash"},
    {DoubleArmHit1, "Swing"},
    {DoubleArmHit2, "SwingBack"},
    {DoubleArmHit3, "Overhead"},
    {BattleAxeHit1, "Chop"},
    {BattleAxeHit2, "Cleave"},
    {LowKickLeft1, "Sweep", true},
    {LowKickRight1, "Knee", true},
    {HighKickLeft1, "KickSide", true},
    {HighKickRight1, "KickFront", true},
    {HighKickRight2, "KickRound", true},
    {HighKick360Right1, "KickSpin", true},
    {GroundSmash, "Smash", true},
};

/// A top layer in which the eyes blink now and then, whatever the body does.
void AddBlink(AnimGraph& graph) {
    graph.AddLayer(std::string(NameOf(HumanBone::Eyes))).Add("Blink", HumanClip("Blink"));
}

/// A top layer in which the jaw moves with each phrase that the voice says. Between phrases the clips below have it.
void AddMouth(AnimGraph& graph) {
    AnimLayer& layer = graph.AddLayer(std::string(NameOf(HumanBone::Jaw)));
    layer.Add("Hush");
    for (const auto& [trigger, clip] :
         {std::pair{GameTalkingObj::kSpeakTrigger, "Speak"}, {GameTalkingObj::kScreamTrigger, "Scream"}}) {
        // "Hush" has no clip and so leaves the jaw alone. The state returns there at the clip's
        // end, and `restarts` lets a new phrase begin while the last one still plays.
        layer.Add(clip, HumanClip(clip)).Then("Hush", 1, kSnap);
        layer.AnyTo(clip, {Fired(trigger)}, kSnap).restarts = true;
    }
}

/// The layers of the face, over everything else.
void AddFace(AnimGraph& graph) {
    AddBlink(graph);
    AddMouth(graph);
}

void BuildQuietGraph(AnimGraph& graph) {
    AnimLayer& layer = graph.AddLayer();
    layer.Add("Idle", HumanClip("Idle")).To("Walk", {On("Walk")}, 0.25f);
    layer.Add("Walk", HumanClip("Stroll")).To("Idle", {Off("Walk")}, 0.25f);
    AddFace(graph);
}

// The bottom layer, which moves the whole body: walking, strafing, falling, and the three ways out
// of a car.
void AddLegs(AnimLayer& layer) {
    const Ref<Clip> idle = HumanClip("Idle");
    // "Forward" is 0.01 while it turns on the spot, and 2.5 in the first sprint of a flight.
    layer
        .Add("Move", AnimMotion::Blend(
                         "Forward",
                         {{0.05f, idle}, {0.5f, HumanClip("Jog")}, {1, HumanClip("Run")}, {2.5f, HumanClip("Panic")}}))
        .To("Fall", {Off("OnGround")}, 0.4f)
        .To("Strafe", {On("Strafe")});
    // A blend over two parameters: "StrafeDir" runs from -1 at the left to 1 at the right, and
    // "Forward" is the other axis. With both at 0 he stands idle.
    layer
        .Add("Strafe", AnimMotion::Blend("StrafeDir", "Forward",
                                         {{idle, {0, 0}},
                                          {HumanClip("StrafeForward"), {0, 1}},
                                          {HumanClip("StrafeLeft"), {-1, 0}, 0.6f},
                                          {HumanClip("StrafeRight"), {1, 0}, 0.6f}}))
        .To("Fall", {Off("OnGround")}, 0.4f)
        .To("Move", {Off("Strafe")});
    // Landing leads to "Move" even for one who strafes; "Move" then passes him on to "Strafe".
    layer.Add("Fall", HumanClip("Fall")).To("Move", {On("OnGround")});

    // "FallOut" has no way on, as the driver is dead, while the other two end in "Move".
    const AnimBehaviourMaker release = Behaving<GameForceGetOutResetCore>();
    layer.Add("FallOut", HumanClip("DriverFallDead")).With(release);
    layer.Add("PulledOut", HumanClip("DriverPulledOut")).With(release).Then("Move");
    layer.Add("GetOut", HumanClip("DriverGetOut")).With(release).Then("Move");
    // All three wait for the same trigger. "GetOut" asks for nothing more and would suit the dead
    // and the dragged-out driver too, so it comes after the narrower ones.
    layer.AnyTo("FallOut", {Fired("StartInCar"), On("DeadInCar")}, 0);
    layer.AnyTo("PulledOut", {Fired("StartInCar"), On("ForceGet")}, 0);
    layer.AnyTo("GetOut", {Fired("StartInCar")}, 0);
}

// "Rest" has no clip, so there the arms follow the legs' layer. From it they go to "Guard" for
// melee, to "Aim" for a gun while strafing, or to "Carry" for a long gun.
void AddArms(AnimLayer& layer) {
    layer.Add("Rest")
        .To("Guard", {On("DoMelee")})
        .To("Aim", {On("Strafe"), Above("RangedWeaponType", -1)})
        .To("Carry", HoldingALongGun());
    // The conditions of one transition must all hold at once, and a type cannot be both below the
    // first long gun and above the last. That is why "Rest" is named twice.
    layer.Add("Carry", CarryByGun())
        .To("Guard", {On("DoMelee")})
        .To("Aim", {On("Strafe")})
        .To("Rest", {Below("RangedWeaponType", kFirstLongGun)})
        .To("Rest", {Above("RangedWeaponType", kLastLongGun)});
    AnimState& guard =
        layer.Add("Guard", GuardByWeapon()).To("Rest", {Off("DoMelee")}, 0.3f).To("Pound", {On("DoSmash")});
    // Each blow is entered from "Guard" when "Melee" equals its move's number, and goes back there
    // at 85% of its clip. For a row such as "Sweep", the empty mask lets the clip move the legs as
    // well as the spine.
    for (const Strike& strike : kStrikes) {
        AnimState& state = layer.Add(strike.clip, HumanClip(strike.clip));
        state.With(Behaving<GameHeroNPCMeleeHitAssistant>()).Then("Guard", 0.85f);
        if (strike.wholeBody) state.Mask({});
        guard.To(strike.clip, {On("DoMelee"), Is("Melee", static_cast<int>(strike.move))}, kSnap);
    }
    // A smash has no cooldown of its own: the pause after it lets the hero get up.
    layer.Add("Pound", HumanClip("Smash")).Mask({}).Sends(kStrikeFraction, "Smash").Then("Gloat");
    layer.Add("Gloat", HumanClip("Roar")).Mask({}).Lasting(4).Then("Rest");

    // "RangedWeaponShoot" holds whenever no blow is asked for, so aiming alone decides.
    const auto whileArmed = [](AnimState& state) -> AnimState& {
        // "Carry" must be tried before "Rest": with "Strafe" off, the plain "Rest" transition
        // would fit a long gun as well. The copied conditions keep "Carry" to long guns.
        AnimConditions lowered = HoldingALongGun();
        lowered.push_back(Off("Strafe"));
        return state.To("Carry", std::move(lowered), 0.3f)
            .To("Rest", {Off("Strafe")}, 0.3f)
            .To("Rest", {On("DoMelee")})
            .To("Rest", {Below("RangedWeaponType", 0)});
    };
    // He aims for the first fifth of the clip before he may fire. After a reload he passes through
    // "Aim" again, so the same delay applies.
    whileArmed(layer.Add("Aim", ByGun("Aim"))).Then("Shoot", 0.2f, kSnap, {On("RangedWeaponShoot")});
    whileArmed(layer.Add("Shoot", ByGun("Shoot")))
        .SpeedFrom("ShootSpeed")
        .With(Behaving<GameHeroNPCShootingAssistant>())
        .To("Reload", {On("RangedWeaponRecharge")});
    whileArmed(layer.Add("Reload", ByGun("Reload"))).To("Aim", {Off("RangedWeaponRecharge")});
}

/// Over whatever the arms do: a blow or a bullet jerks the upper body back.
void AddFlinch(AnimLayer& layer) {
    // The jerk comes on three times as fast as it fades. `restarts` makes a second hit during the
    // clip jerk him anew.
    constexpr float kIn = 0.04f, kOut = 0.12f;
    layer.Add("Steady");
    layer.Add("Flinch", HumanClip("Hit")).Then("Steady", 1, kOut);
    layer.AnyTo("Flinch", {Fired(kFlinchTrigger)}, kIn).restarts = true;
}

// The order of these calls is the order of the layers.
void BuildFightingGraph(AnimGraph& graph) {
    // The defaults hold until the brain writes its own values. "OnGround" at 1 keeps a fresh graph
    // from starting in "Fall", and "ShootSpeed" at 1 plays shots at their normal rate. The weapon
    // type must be -1 for empty hands, since 0 is already a gun.
    graph.SetDefault("OnGround", 1);
    graph.SetDefault("ShootSpeed", 1);
    graph.SetDefault("Melee", -1);
    graph.SetDefault("RangedWeaponType", -1);
    AddLegs(graph.AddLayer());
    AddArms(graph.AddLayer("spine"));
    AddFlinch(graph.AddLayer("spine"));
    AddGrip(graph);
    AddFace(graph);
}

// "Down" has no clip. Each way of getting up is switched on by a parameter with the name of its
// state, and cuts in without a blend.
void BuildGetUpGraph(AnimGraph& graph) {
    AnimLayer& layer = graph.AddLayer();
    layer.Add("Down");
    for (const char* name : {"GetUpFromBack", "GetUpFromChest"}) {
        layer.Add(name, HumanClip(name));
        layer.AnyTo(name, {On(name)}, 0);
    }
}

}  // namespace

std::span<const Strike> Strikes() { return kStrikes; }

AnimMotion GuardByWeapon() {
    return AnimMotion::Blend("MeleeWeaponType", {{0, HumanClip("GuardFists")},
                                                 {1, HumanClip("GuardKnife")},
                                                 {2, HumanClip("GuardTwoHanded")},
                                                 {3, HumanClip("GuardAxe")}});
}

// Either weapon alone closes the hand, hence two transitions; it opens only when both are gone,
// hence one with two conditions. Ranged type 0 is a gun and passes "above -1", while melee type 0
// is bare fists and does not pass "above 0".
void AddGrip(AnimGraph& graph) {
    constexpr HumanBone kGripping[] = {HumanBone::RightFingers, HumanBone::RightFingertips, HumanBone::RightThumb};
    AnimLayer& layer = graph.AddLayer(std::string(NameOf(HumanBone::RightHand)));
    layer.Add("Open")
        .To("Grip", {Above("RangedWeaponType", -1)}, kSnap)
        .To("Grip", {Above("MeleeWeaponType", 0)}, kSnap);
    layer.Add("Grip", HumanClipOf("Grip", kGripping))
        .To("Open", {Below("RangedWeaponType", 0), Below("MeleeWeaponType", 1)});
}

// The rifle clip stands at both ends of its range, so every type between them blends it with
// itself and stays a pure rifle carry.
AnimMotion CarryByGun() {
    const Ref<Clip> rifle = HumanClip("CarryRifle");
    return AnimMotion::Blend("RangedWeaponType", {{kFirstLongGun, rifle},
                                                  {kLastLongGun - 2, rifle},
                                                  {kLastLongGun - 1, HumanClip("CarryShoulder")},
                                                  {kLastLongGun, HumanClip("CarryHip")}});
}

// `Above` and `Below` leave out their limit, so stepping one beyond each end takes in both the
// first and the last long gun.
AnimConditions HoldingALongGun() {
    return {Above("RangedWeaponType", kFirstLongGun - 1), Below("RangedWeaponType", kLastLongGun + 1)};
}

// A hold's place in the list is the type's number: for "Aim", type 0 gets "AimPistol" and type 9
// "AimEyes". Each action therefore needs a clip for every hold, and the list must keep the order
// of the enum.
AnimMotion ByGun(std::string_view action) {
    // How each `GameRangedWeaponType` is held.
    constexpr const char* kHolds[] = {"Pistol", "Pistol", "Rifle",    "Rifle", "Rifle",
                                      "Rifle",  "Rifle",  "Shoulder", "Hip",   "Eyes"};
    std::vector<AnimMotion::LinePart> parts;
    for (const char* hold : kHolds)
        parts.push_back({static_cast<float>(parts.size()), HumanClip(Format("{}{}", action, hold))});
    return AnimMotion::Blend("RangedWeaponType", parts);
}

void DefineNpcGraphs() {
    Library::DefineAsset<AnimGraph>("Animations/QuietNpc", BuildQuietGraph);
    Library::DefineAsset<AnimGraph>("Animations/FightingNpc", BuildFightingGraph);
    Library::DefineAsset<AnimGraph>("Animations/GetUp", BuildGetUpGraph);
}

AnimPlayer& AddGraphHolder(SceneObject& parent, std::string_view graphPath) {
    AnimPlayer& holder = parent.AddChild("Animations").Add<AnimPlayer>();
    holder.SetGraph(Library::GetAsset<AnimGraph>(graphPath));
    holder.SetEnabled(false);
    return holder;
}

}  // namespace Content
