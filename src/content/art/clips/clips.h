#pragma once

#include "engine/anim/clip.h"
#include "engine/anim/humanoid.h"
#include "engine/kernel.h"

#include <span>
#include <string_view>
#include <vector>

namespace Content {

using namespace Engine;

/// Metres a second of the gaits' root motion, which the planted foot matches.
constexpr float kWalkSpeed = 1.8f, kStrollSpeed = 1.3f, kJogSpeed = 3, kRunSpeed = 5, kSprintSpeed = 8,
                kCrouchSpeed = 1.5f, kStrafeSpeed = 3.5f, kSwimSpeed = 2.5f, kClimbSpeed = 2.5f;

/// How far through its length a blow lands or a throw lets go, unless the list below gives a time.
constexpr float kStrikeFraction = 0.4f;

/// The height of the hips above the model's origin in the seated clips. Put the origin that far below a "Seat" point.
constexpr float kSeatedHipsHeight = 0.5f;

/// The clip of that name for the skeleton of cast/skeleton.h, shared and made at first use. Fails for unknown names.
/// Clips carry no events but those named here: put others on the graph's states. Lengths are in seconds; * loops.
///
/// Gaits*, with root motion, all starting on the left foot:
///     Walk Stroll Jog Run Sprint Panic Shamble CrouchWalk StrafeForward StrafeBack StrafeLeft StrafeRight
///     Swim ClimbUp ClimbDown ClimbLeft ClimbRight (the wall is 0.35 m ahead)
/// Standing*: Idle HeroIdle CrouchIdle Talk Cower Tread ClimbHang Dance Laugh Wave Cheer
/// Faces: Blink* 4.3, Speak 0.5 (a short phrase), Scream 0.9
/// Air*: JumpUp JumpLeap Fall Glide Hover Fly FlyFast RopeFly RopeHang (by the right hand, 2.15 m up)
/// Air: Flip 0.7, Land 0.4, HeroLand 1.1, VaultLow 0.6, VaultHigh 0.9 (on the spot)
/// Rope and powers: RopeThrow 0.4, RopePull 0.9, RopeYank 0.9, Fail 0.6, SuperKick 1.1 (contact at 0.5),
///     CastForward 1.8 and CastGround 1.8 (release at 1), Smash 1.2, Transform 3.54, Throw 0.9, Claim 1.2, Roar 1.6
/// Blows: Jab Cross 0.5, HookLeft HookRight Uppercut Elbow 0.6, Hammer 0.7, Stab Slash Backslash 0.6,
///     Swing SwingBack Overhead 0.8, Chop Cleave 0.9; whole body: KickFront KickSide Knee 0.7, KickRound Sweep
///     KickSpin 0.8
/// Guards*: GuardFists GuardKnife GuardTwoHanded GuardAxe
/// Guns, for G in Pistol Rifle Shoulder Hip Eyes, barrel along +z: AimG*, ShootG* 1 (fires at 0), ReloadG 1.2
/// Harm: Hit 0.4, Die 1.4, GetUpFromBack 1.6, GetUpFromChest 1.6 (from lying head to -z and head to +z)
/// Seated*: SitCar SitMoto SitBicycle SitDead Pedal
/// Vehicles, on the spot beside the seat: EnterCar 1.4, HijackCar 2.4, ExitCar 1.4, MountLeft MountRight 0.9,
///     Dismount 0.9, JumpOutCar 1.05, JumpOffMoto 0.2
/// Drivers, from a seat 1.1 m to the right to the origin: DriverGetOut 2.8, DriverPulledOut 3, DriverFallDead 1.7
Ref<Clip> HumanClip(std::string_view name);

/// The clip of that name with the tracks of `bones` alone, so that a layer playing it moves nothing else. Shared.
Ref<Clip> HumanClipOf(std::string_view name, std::span<const HumanBone> bones);

/// A copy that is the caller's own, to rename or to add events to. `seconds` above 0 stretches it to that length.
Ref<Clip> CopyOfHumanClip(std::string_view name, std::string newName, float seconds = 0);

std::vector<std::string_view> HumanClipNames();

/// Sets the bones below `model` to a moment of a clip, for good: seat skeletons, statues, previews.
void StrikePose(SceneObject& model, std::string_view clip, float seconds = 0);

}  // namespace Content
