#pragma once

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// The numbers are those of the animation parameter "Melee".
enum class HeroMeleeAttackStateCore : int {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

enum class HeroRangedAttackStateCore : int { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

/// What a body wants to do with its weapon in one step. A fresh one means no attack.
struct HeroAttackStateCore {
    HeroMeleeAttackStateCore MeleeAttackState = HeroMeleeAttackStateCore::None;
    HeroRangedAttackStateCore RangedAttackState = HeroRangedAttackStateCore::None;
    GameRangedWeaponType RangedWeaponType{-1};    ///< `None`.
    Veltrane::MeleeWeaponType MeleeWeaponType{};  ///< `Hand`.
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace Veltrane
