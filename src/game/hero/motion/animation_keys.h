#pragma once

#include "engine/anim/anim_key.h"
#include "game/hero/fwd.h"

/// The parameters and states that the hero's code and his animation graph both know.
namespace Veltrane::HeroAnim {

// Moving.
inline const AnimKey kAhead = "Forward", kTurn = "Turn", kCrouch = "Crouch", kOnGround = "OnGround", kJump = "Jump",
                     kJumpLeg = "JumpLeg", kJumpId = "jumpId", kStrafe = "Strafe", kStrafeDir = "StrafeDir",
                     kSprint = "Sprint", kIsMoving = "IsMoving", kIsOnWater = "IsOnWater",
                     kGroundedSpeedMultiplier = "GroundedSpeedMultiplier",
                     kUseSuperheroLandings = "UseSuperheroLandings";
inline const AnimKey kReset = "Reset", kDie = "Die";
inline const AnimKey kClimbLow = "ClimbLow", kClimbMedium = "ClimbMedium", kClimbHigh = "ClimbHigh",
                     kNearWall = "NearWall";
inline const AnimKey kGliding = "Gliding", kIsFlying = "IsFlying";

// Fighting.
inline const AnimKey kDoMelee = "DoMelee", kMelee = "Melee", kMeleeWeaponType = "MeleeWeaponType",
                     kMeleeWeaponAttackSpeed = "MeleeWeaponAttackSpeed", kDoSmash = "DoSmash", kDoAbility = "DoAbility";
inline const AnimKey kRangedWeaponType = "RangedWeaponType", kRangedWeaponShoot = "RangedWeaponShoot",
                     kRangedWeaponRecharge = "RangedWeaponRecharge", kShootSpeed = "ShootSpeed";

// Vehicles.
inline const AnimKey kGetIn = "GetIn", kGetOut = "GetOut", kStartInCar = "StartInCar", kJumpOut = "JumpOut",
                     kForceGet = "ForceGet", kDeadInCar = "DeadInCar",
                     kCharacterLeftFromVehicle = "CharacterLeftFromVehicle", kVehicleType = "VehicleType";

// The rope and the silk line.
inline const AnimKey kFlying = "Flying", kShootRopeFly = "ShootRopeFly", kShootRopeDrag = "ShootRopeDrag",
                     kIsRoping = "isRoping", kCancelRope = "CancelRope", kAcceptLandingHard = "AcceptLandingHard",
                     kIsRopeDrag = "isRopeDrag", kRandomRopeDrag = "RandomRopeDrag", kRopeFail = "RopeFail";
inline const AnimKey kSilkMoveType = "silkMoveType", kIsSilkMove = "isSilkMove";

/// The values of "silkMoveType".
enum SilkWay { kSilkUp, kSilkDown, kSilkRight, kSilkLeft };

// States of the first layer. A jump starts only from the first; no rope is shot during the other four.
inline const AnimKey kGroundedState = "Grounded", kRopeDragState = "RopeDrag", kFailState = "Fail",
                     kCatchingState1 = "catching_1", kCatchingState2 = "catching_2";

}  // namespace Veltrane::HeroAnim

namespace Veltrane::AnimationParameterKeys {

inline const AnimKey isSilking = "isSilking", isSilkDone = "isSilkDone";

}  // namespace Veltrane::AnimationParameterKeys
