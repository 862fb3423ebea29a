#pragma once

#include "content/art/clips/clips.h"
#include "content/content.h"
#include "engine/anim/anim_player.h"
#include "game/hero/motion/attack_state.h"

// The clips that the hero and NPCs share for blows and guns.
namespace Content {

struct Strike {
    HeroMeleeAttackStateCore move;
    const char* clip;
    bool wholeBody = false;
};

std::span<const Strike> Strikes();

/// Fired on a fighting NPC's animator when he is hurt.
inline constexpr const char* kFlinchTrigger = "Flinch";

/// The fighting stance for the parameter "MeleeWeaponType".
AnimMotion GuardByWeapon();
/// A top layer that closes the right hand on whatever weapon it holds, whatever the clips below say. The parameters
/// "RangedWeaponType" and "MeleeWeaponType" say what is held from the moment it is drawn.
void AddGrip(AnimGraph& graph);
/// How a long gun is carried between shots, for the parameter "RangedWeaponType".
AnimMotion CarryByGun();
/// Whether "RangedWeaponType" is a gun that `CarryByGun` carries.
AnimConditions HoldingALongGun();
/// "Aim", "Shoot" or "Reload" for the parameter "RangedWeaponType".
AnimMotion ByGun(std::string_view action);

/// Defines "Animations/QuietNpc", "Animations/FightingNpc" and "Animations/GetUp".
void DefineNpcGraphs();

/// A switched-off animator on a new child, from which others take that graph.
AnimPlayer& AddGraphHolder(SceneObject& parent, std::string_view graphPath);

}  // namespace Content
