// The hero's animation state machines: the whole body, and the arms that fight over it.

#include "content/sound/sounds.h"
#include "content/templates/combat/fighting_clips.h"
#include "content/templates/hero/hero.h"
#include "engine/anim/anim_player.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/core/audio/play_on_animation.h"
#include "game/core/audio/point_audio.h"
#include "game/hero/motion/anim_companions.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/motion/attack_state.h"
#include "game/hero/powers/target_manager.h"
#include "game/vehicles/fwd.h"

namespace Content {
namespace {

using namespace HeroAnim;
using namespace When;
using AnimationParameterKeys::isSilkDone;
using AnimationParameterKeys::isSilking;

// Builds the animation graph that plays the hero: a layer for the whole body and a "spine" layer
// for strikes, guns and casts over it. The body layer is ruled by `kModes`, a ranked table of
// flags. `YieldAbove` turns the table into ways out to higher modes, `LeaveWith` into ways out
// once a flag has gone, and `AddMode` applies both. States name each other by key, often before
// the target has been added, so a renamed state must be renamed in every transition.
// `DefineHeroGraph` registers the asset that `HeroGraph` fetches, so it has to run first.
constexpr std::string_view kGraphPath = "Heroes/Graph";
constexpr float kSnap = 0.05f, kQuick = 0.1f, kSlow = 0.3f;  // Fades, in seconds.
/// The value of "Forward" or "StrafeDir" with the stick fully over and no sprint.
constexpr float kFull = 0.8f;
constexpr int kMotorbike = static_cast<int>(GameHeroGameHeroVehicleType::Motorbike);

// Blends on two parameters: the first number of each point is `kStrafeDir`, the second `kAhead`. A
// strafe of 0.4 with nothing ahead sits halfway between the still clip at 0 and the right one at
// 0.8.
AnimMotion FourWays(std::string_view still, std::string_view ahead, std::string_view back, std::string_view left,
                    std::string_view right) {
    return AnimMotion::Blend(kStrafeDir, kAhead,
                             {{HumanClip(still), {0, 0}},
                              {HumanClip(ahead), {0, kFull}},
                              {HumanClip(back), {0, -kFull}},
                              {HumanClip(left), {-kFull, 0}},
                              {HumanClip(right), {kFull, 0}}});
}

/// A state that lasts for as long as a flag is on, or off.
struct Mode {
    AnimKey state;
    AnimKey flag;
    // False when the mode holds while its flag is off, as "Air" does with `kOnGround`.
    bool on = true;
    float fadeSeconds = kUsualFadeSeconds;
};

/// Of the modes whose flags hold, the first is played.
const Mode kModes[] = {
    {"Cling", "isCling", true, 0},
    {"Claim", "isClaimWeapon"},
    {"SilkCling", isSilkDone, true, kQuick},
    {"SilkPull", isSilking, true, kQuick},
    {"RopeFly", kFlying},
    {"Fly", kIsFlying, true, kSlow},
    {"Swim", kIsOnWater, true, kSlow},
    {"Climb", kNearWall, true, kQuick},
    {"Glide", kGliding, true, kSlow},
    {"Air", kOnGround, false, kQuick},
    {"Strafe", kStrafe, true, kQuick},
    {"Crouch", kCrouch},
};

/// Lets every mode that outranks `rank` take over from the state. An unknown rank is the lowest.
AnimState& YieldAbove(AnimState& state, AnimKey rank) {
    // The transitions are added in table order, which keeps the ranking. For "Climb" these are the
    // seven from "Cling" to "Swim".
    for (const Mode& mode : kModes) {
        // Stopping before the state's own entry keeps it from leading to itself or to a lower
        // mode.
        if (mode.state == rank) break;
        state.To(mode.state, {mode.on ? On(mode.flag) : Off(mode.flag)}, mode.fadeSeconds);
    }
    return state;
}

/// Once the mode's flag is gone: to the next mode that holds, or else to standing.
AnimState& LeaveWith(AnimState& state, AnimKey flag) {
    // The mode's own entry is passed over, as it would ask for the flag to be both off and on.
    // When a climb ends in mid-air, `kNearWall` and `kOnGround` are both off and "Air" follows.
    for (const Mode& mode : kModes)
        if (mode.flag != flag) state.To(mode.state, {Off(flag), mode.on ? On(mode.flag) : Off(mode.flag)}, 0.2f);
    // Asks for nothing but the lost flag, so it has to come after the loop. Ahead of it, the end
    // of a climb in mid-air would lead to standing.
    return state.To(kGroundedState, {Off(flag)});
}

// Meant for modes whose `on` is true, since `LeaveWith` takes the flag going off as the end. "Air"
// is therefore put together by hand in `AddAir`.
AnimState& AddMode(AnimLayer& layer, AnimKey name, AnimMotion motion) {
    // The name must stand in `kModes`, because the entry found is dereferenced at once.
    const Mode& mode = *std::ranges::find(kModes, name, &Mode::state);
    return LeaveWith(YieldAbove(layer.Add(name, std::move(motion)), name), mode.flag);
}

void AddGround(AnimLayer& layer) {
    // Runs at `kFull` and sprints at 1, so 0.9 is halfway between "Run" and "Sprint".
    AnimState& grounded = layer.Add(kGroundedState, AnimMotion::Blend(kAhead, {{0, HumanClip("HeroIdle")},
                                                                               {0.4f, HumanClip("Walk")},
                                                                               {0.53f, HumanClip("Jog")},
                                                                               {kFull, HumanClip("Run")},
                                                                               {1, HumanClip("Sprint")}}));
    // Added ahead of the modes, since "Air" asks just for `kOnGround` to be off and would
    // otherwise take every running jump.
    grounded.SpeedFrom(kGroundedSpeedMultiplier)
        .To("Flip", {Off(kOnGround), Is(kJumpId, 1), Above(kAhead, 0.7f), Above(kJump, 4)}, kQuick);
    // The empty rank matches no entry, so all the modes can take over from standing.
    YieldAbove(grounded, {}).To("Smash", {On(kDoSmash)}, kQuick);

    AddMode(layer, "Strafe", FourWays("GuardFists", "StrafeForward", "StrafeBack", "StrafeLeft", "StrafeRight"))
        .To("Smash", {On(kDoSmash)}, kQuick);
    AddMode(layer, "Crouch",
            AnimMotion::Blend(kAhead, {{0, HumanClip("CrouchIdle")}, {kFull, HumanClip("CrouchWalk"), 1.3f}}));
    AddMode(
        layer, "Swim",
        AnimMotion::Blend(kAhead, {{0, HumanClip("Tread")}, {kFull, HumanClip("Swim")}, {1, HumanClip("Swim"), 1.6f}}));

    // Has no `YieldAbove`, so the modes wait until 0.9 of the clip has played. Transitions from
    // any state can still cut in.
    layer.Add("Smash", HumanClip("Smash")).Sends(kStrikeFraction, "Smash").Then(kGroundedState, 0.9f);
    layer.Add("SuperKick", HumanClip("SuperKick")).Then(kGroundedState, 0.85f);
    layer.AnyTo("SuperKick", {Fired(kDoAbility)}, kQuick);
}

AnimState& Landing(AnimState& state) {
    // The hard landing is tested first, because the plain one also fits its case. Touching down
    // with `kJump` at -12 gives "HeroLand" if such landings are on, and at -8 gives "Land".
    return state.To("HeroLand", {On(kOnGround), On(kUseSuperheroLandings), Below(kJump, -10)}, kSnap)
        .To("Land", {On(kOnGround)}, kSnap);
}

void AddAir(AnimLayer& layer) {
    // Driven by `kJump`: a value of 2.5 lies halfway between the leap at -1 and the rise at 6.
    const AnimMotion air =
        AnimMotion::Blend(kJump, {{-9, HumanClip("Fall")}, {-1, HumanClip("JumpLeap")}, {6, HumanClip("JumpUp")}});
    Landing(YieldAbove(layer.Add("Air", air), "Air"));
    GamePlayAudioOnAnimation whoosh;
    whoosh.sound = SoundOf(Sfx::Jump);
    // "Flip" is not in the table, so it borrows the rank of "Air": the same modes interrupt it,
    // and "Air" itself does not.
    Landing(YieldAbove(layer.Add("Flip", HumanClip("Flip")), "Air")).With(Behaving(whoosh)).Then("Air", 0.95f, kQuick);
    // The landings go in before the ways out, so touching down in a glide plays a landing even if
    // `kGliding` goes off in the same frame.
    LeaveWith(Landing(YieldAbove(layer.Add("Glide", HumanClip("Glide")), "Glide")), kGliding);

    // Landing at a run keeps the run going.
    const AnimMotion land = AnimMotion::Blend(kAhead, {{0, HumanClip("Land")}, {kFull, HumanClip("Run")}});
    // Yields to what outranks "Strafe", so a new fall or a climb cuts the landing short, while
    // strafing and crouching wait until he is back in the grounded state at 0.35 of the motion.
    YieldAbove(layer.Add("Land", land), "Strafe")
        .With(Behaving(PlaySoundTypeOnAnimation(GameTypeOfSoundCore::NormalLanding)))
        .Then(kGroundedState, 0.35f, 0.2f);
    YieldAbove(layer.Add("HeroLand", HumanClip("HeroLand")), "Strafe")
        .With(Behaving(PlaySoundTypeOnAnimation(GameTypeOfSoundCore::HardLanding)))
        .Then(kGroundedState, 0.75f, kSlow);

    AddMode(
        layer, "Fly",
        AnimMotion::Blend(kAhead, {{0.1f, HumanClip("Hover")}, {0.7f, HumanClip("Fly")}, {1, HumanClip("FlyFast")}}))
        .To("FlyAim", {On(kStrafe)});
    // Both ways out lead to "Fly", which holds the transitions for the end of a flight, so landing
    // while aiming passes through it.
    layer.Add("FlyAim", HumanClip("Hover")).To("Fly", {Off(kStrafe)}, kSlow).To("Fly", {Off(kIsFlying)});
}

void AddWalls(AnimLayer& layer) {
    AddMode(layer, "Climb", FourWays("ClimbHang", "ClimbUp", "ClimbDown", "ClimbLeft", "ClimbRight")).Speed(1.6f);
    // The clip's name doubles as the state's name.
    for (const auto& [trigger, clip] : {std::pair{kClimbLow, "VaultLow"}, {kClimbMedium, "VaultHigh"}}) {
        // Not to be interrupted, so that "ClimbEnd" at 0.9 follows every "ClimbStart" before the
        // state is left.
        layer.Add(clip, HumanClip(clip))
            .Uninterrupted()
            .Sends(0.05f, "ClimbStart")
            .Sends(0.9f, "ClimbEnd")
            .Then(kGroundedState, 0.9f);
        layer.AnyTo(clip, {Fired(trigger)}, kSnap);
    }

    AddMode(layer, "SilkPull", HumanClip("RopeFly"));
    AddMode(layer, "SilkCling", HumanClip("ClimbHang")).To("SilkCrawl", {On(kIsSilkMove)});
    // Each direction is a separate value of `kSilkMoveType`. Dividing by `kClimbSpeed` keeps the
    // upward clip at 1.7 times the rate of the others, whatever that constant is.
    const AnimMotion crawl = AnimMotion::Blend(kSilkMoveType, {{kSilkUp, HumanClip("ClimbUp"), 1.7f / kClimbSpeed},
                                                               {kSilkDown, HumanClip("ClimbDown"), 1 / kClimbSpeed},
                                                               {kSilkRight, HumanClip("ClimbRight"), 1 / kClimbSpeed},
                                                               {kSilkLeft, HumanClip("ClimbLeft"), 1 / kClimbSpeed}});
    // Leaving the silk is tested before stopping on it, so a crawl that ends with the silk does
    // not pass through "SilkCling".
    LeaveWith(layer.Add("SilkCrawl", crawl), isSilkDone).To("SilkCling", {Off(kIsSilkMove)});
}

/// The controller waits for the numbered events of these states, so nothing may cut them short.
void AddRope(AnimLayer& layer) {
    const auto event = [](MecEventType type) { return static_cast<int>(type); };
    // Adds a throwing state together with the trigger that starts it from any state. The event
    // sent at the strike tells the controller to shoot the rope.
    const auto throwing = [&](AnimKey name, AnimKey trigger) -> AnimState& {
        layer.AnyTo(name, {Fired(trigger)}, kSnap);
        return layer.Add(name, HumanClip("RopeThrow"))
            .Uninterrupted()
            .Sends(kStrikeFraction, "OnEvent", event(MecEventType::shoot_rope));
    };
    // Counted in lengths of the clip: the throw repeats up to six times while the rope has caught
    // nothing, and then he goes back to standing.
    constexpr float kGiveUpCycles = 6;

    throwing("RopeThrow", kShootRopeFly).To("RopeFly", {On(kFlying)}).To(kFailState, {On(kCancelRope)});
    AddMode(layer, "RopeFly", HumanClip("RopeFly"));
    layer.Add(kFailState, HumanClip("Fail")).Then(kGroundedState, 0.8f);

    // The second catching state takes whatever the first leaves, so any `kRandomRopeDrag` other
    // than 0 ends there.
    throwing(kRopeDragState, kShootRopeDrag)
        .To(kCatchingState1, {On(kIsRopeDrag), Is(kRandomRopeDrag, 0)}, kQuick)
        .To(kCatchingState2, {On(kIsRopeDrag)}, kQuick)
        .Then(kGroundedState, kGiveUpCycles);
    // The pull comes at the strike, the rope is put away at 0.7, and the state ends at 0.8, after
    // both events have gone out.
    for (const auto& [state, clip] : {std::pair{kCatchingState1, "RopePull"}, {kCatchingState2, "RopeYank"}})
        layer.Add(state, HumanClip(clip))
            .Uninterrupted()
            .Sends(kStrikeFraction, "OnEvent", event(MecEventType::rope_drag))
            .Sends(0.7f, "OnEvent", event(MecEventType::rope_disable))
            .Then(kGroundedState, 0.8f);
}

/// Nothing writes the parameters during a ride: this clears what the walk to the door and an instant entry left.
struct ForgetEntry : AnimBehaviour {
    void OnEnter(AnimPlayer& animator, const AnimStatus&) override {
        // A get-in trigger still pending would send him straight back into an entering state as he
        // gets out.
        animator.Cancel(kGetIn);
        // Otherwise the grounded blend would start from the walk to the door in place of the idle.
        animator.Set(kAhead, 0.f);
    }
};

void AddVehicleStates(AnimLayer& layer) {
    // Adds a way out of a vehicle: the given conditions plus the get-out trigger. There is no
    // fade, as the pose before it belongs to the seat.
    const auto leaving = [&](const char* clip, AnimConditions conditions, float progress) {
        conditions.push_back(Fired(kGetOut));
        layer.AnyTo(clip, std::move(conditions), 0).restarts = true;
        layer.Add(clip, HumanClip(clip)).With(Behaving<ForgetEntry>()).Then(kGroundedState, progress, 0.25f);
    };
    // These four run from the narrowest case to the widest. A jump from a motorbike fits all of
    // them and must meet its own first; "ExitCar" asks for nothing but the trigger and stays last.
    leaving("JumpOffMoto", {On(kJumpOut), Is(kVehicleType, kMotorbike)}, 1);
    leaving("JumpOutCar", {On(kJumpOut)}, 1);
    leaving("Dismount", {Is(kVehicleType, kMotorbike)}, 0.75f);
    leaving("ExitCar", {}, 0.75f);

    // The seat takes the skeleton over at "StartTweak", and the machine stops there until he gets out.
    const auto entering = [&](const char* clip, AnimConditions conditions) {
        conditions.push_back(Fired(kGetIn));
        layer.AnyTo(clip, std::move(conditions), kQuick).restarts = true;
        layer.Add(clip, HumanClip(clip)).Sends(0.9f, "StartTweak");
    };
    // The motorbike comes before `kForceGet`, so taking one by force still plays a mount.
    // "EnterCar" accepts whatever is left.
    entering("MountLeft", {Is(kVehicleType, kMotorbike), Off(kCharacterLeftFromVehicle)});
    entering("MountRight", {Is(kVehicleType, kMotorbike)});
    entering("HijackCar", {On(kForceGet)});
    entering("EnterCar", {});

    // Tested before "Seated", whose condition is the same trigger alone.
    layer.AnyTo("SeatedDead", {Fired(kStartInCar), On(kDeadInCar)}, 0);
    layer.AnyTo("Seated", {Fired(kStartInCar)}, 0);
    layer.Add("SeatedDead", HumanClip("SitDead")).To(kGroundedState, {Fired(kReset)});
    layer.Add("Seated", HumanClip("SitCar")).Then(kGroundedState, 0.7f);
}

void AddBody(AnimLayer& layer) {
    AddGround(layer);
    AddVehicleStates(layer);
    AddAir(layer);
    AddWalls(layer);
    AddRope(layer);
    AddMode(layer, "Cling", HumanClip("RopeHang"));
    AddMode(layer, "Claim", HumanClip("Cheer")).To("ClaimJump", {On("isClaimWeaponJump")});
    layer.Add("ClaimJump", HumanClip("Claim")).To(kGroundedState, {Off("isClaimWeapon")});
    layer.Add("Death", HumanClip("Die")).To(kGroundedState, {Fired(kReset)});
    layer.AnyTo("Death", {Fired(kDie)});
}

void AddAttacks(AnimLayer& layer) {
    // Has no motion of its own, so the body layer shows through. The references to these two
    // states are used after many more calls of `Add`, so the layer must not move its states in
    // memory.
    AnimState& rest = layer.Add("Rest");
    AnimState& guard = layer.Add("Guard", GuardByWeapon());
    for (const Strike& strike : Strikes()) {
        AnimState& state = layer.Add(strike.clip, HumanClip(strike.clip));
        state.SpeedFrom(kMeleeWeaponAttackSpeed)
            .With(Behaving<GameMeleeHitAssistant>())
            .Sends(kStrikeFraction, "HitAlarm");
        state.Then("Guard", 0.75f);
        // An empty mask in place of the layer's "spine" lets the strike move the legs as well.
        if (strike.wholeBody) state.Mask({});
        for (AnimState* from : {&rest, &guard})
            from->To(strike.clip, {On(kDoMelee), Is(kMelee, static_cast<int>(strike.move))}, kSnap);
    }
    guard.To("Rest", {Off(kDoMelee)}, 0.2f);
    // Added after the strikes, so a melee flag that comes with a matching `kMelee` starts the blow
    // at once, without the guard in between.
    rest.To("Guard", {On(kDoMelee)}, kQuick);

    // Reloading is tested before shooting, so a shot asked for during a recharge has to wait.
    const auto armed = [](AnimState& state) -> AnimState& {
        // No fade: the shot leaves at once, and a rocket from a lowered launcher would go off at his feet.
        return state.To("Reload", {On(kRangedWeaponRecharge)}).To("Shoot", {On(kRangedWeaponShoot)}, 0);
    };
    // A long gun is carried only on foot: elsewhere the hands hold a wheel, a wall or a rope.
    AnimConditions onFoot = HoldingALongGun();
    for (const AnimCondition& free : {On(kOnGround), Off(kIsOnWater), Off(kIsFlying)}) onFoot.push_back(free);
    armed(rest).To("Aim", {On(kStrafe), Above(kRangedWeaponType, -1)}, kQuick).To("Carry", onFoot, kQuick);
    AnimState& carry = layer.Add("Carry", CarryByGun());
    // All the conditions of one transition must hold together, so each reason to stop carrying
    // needs a transition of its own. A type outside the range from Shotgun to Minigun also ends
    // the carry.
    armed(carry)
        .To("Aim", {On(kStrafe)}, kQuick)
        .To("Guard", {On(kDoMelee)}, kQuick)
        .To("Rest", {Off(kOnGround)}, kQuick)
        .To("Rest", {On(kIsOnWater)}, kQuick)
        .To("Rest", {On(kIsFlying)}, kQuick)
        .To("Rest", {Below(kRangedWeaponType, static_cast<float>(GameRangedWeaponType::Shotgun))})
        .To("Rest", {Above(kRangedWeaponType, static_cast<float>(GameRangedWeaponType::Minigun))});
    AnimConditions lowered = onFoot;
    lowered.push_back(Off(kStrafe));
    AnimState& aim = armed(layer.Add("Aim", ByGun("Aim")));
    // "Carry" comes before the plain "Rest", which would fit whenever the aim is lowered. A type
    // below 0 means no gun, and ends the aim even while he strafes.
    aim.To("Carry", std::move(lowered), 0.25f)
        .To("Rest", {Off(kStrafe)}, 0.25f)
        .To("Rest", {Below(kRangedWeaponType, 0)});
    // Goes back to aiming halfway through, but not while the shoot flag is still on.
    layer.Add("Shoot", ByGun("Shoot"))
        .SpeedFrom(kShootSpeed)
        .With(Behaving<HeroShootingAssistantCore>())
        .Then("Aim", 0.5f, kSnap, {Off(kRangedWeaponShoot)});
    layer.Add("Reload", ByGun("Reload")).To("Aim", {Off(kRangedWeaponRecharge)});

    for (const auto& [flag, clip] : {std::pair{"skill_1", "CastForward"}, {"skill_2", "CastGround"}}) {
        layer.Add(clip, HumanClip(clip)).Then("Rest", 0.9f, 0.2f);
        layer.AnyTo(clip, {On(flag)}).restarts = true;
    }
}

}  // namespace

void DefineHeroGraph() {
    Library::DefineAsset<AnimGraph>(std::string(kGraphPath), [](AnimGraph& graph) {
        // Until something writes these, the clips run at normal speed and he counts as standing on
        // the ground; at 0 the "Air" mode would hold.
        for (const AnimKey key : {kOnGround, kGroundedSpeedMultiplier, kMeleeWeaponAttackSpeed, kShootSpeed})
            graph.SetDefault(key, 1);
        // Type 0 is already a gun for the test in "Rest", so having none has to be -1.
        graph.SetDefault(kRangedWeaponType, -1);
        AddBody(graph.AddLayer());
        AddAttacks(graph.AddLayer("spine"));
        AddGrip(graph);
    });
}

AnimGraph& HeroGraph() { return Library::GetAsset<AnimGraph>(kGraphPath); }

}  // namespace Content
