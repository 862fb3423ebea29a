/*
 * Names the combat classes without defining them, so that headers can declare references to them
 * and stay independent of each other. Code that calls a member or derives from one of these
 * classes has to include the defining header as well.
 */
#pragma once

#include "game/combat/enums.h"
#include "game/game.h"

namespace Veltrane {

class GameHeroWeapon;
class GameRangedWeapon;
class GameEnergyAmmoRangedWeapon;
class GameMinigunRangedWeapon;
class GameFireEyes;
class GameMeleeWeapon;
class GameMeleeDameTrigger;
class GameRangeWeaponProjectile;
class GameProjectile;
class GameHeroBallisticProjectile;
class GameHomingProjectile;
class GameHeroWeaponController;
class GameHeroWeaponManager;
class GameAmmoController;
class GameJointAmmoContainer;

class BaseFX;
class BulletTrail;
class GameEffArea;
class GameDameOverTimeArea;
class GameExplosionOk;
class GameExplosionFX;
class GameSparksHitEffCore;
class GameBloodHitEffCore;

// GameRelationControl is defined in factions/relations.h, together with the records it hands out.
class GameEntityControl;
class GameHeroFactionsControl;
class GameRelationControl;
class CurrentRelationsView;

// The NPC root, the base of its brains and the model links are defined in npc/npc.h;
// GameDriverStatusCore and GameHumanDamageReciever are in npc/damage_receivers.h.
class GameBaseNPCCore;
class GameHeroHumanoidNPC;
class GameSpecificNPCLinksZorvik;
class GameBaseManagerNPC;
class GameSimpleHumanoidManager;
class GamePedestrianHumanoidManager;
class GameSmartHumanoidManager;
class GameSmartHumanoidAnimationManager;
class GameSmartHumanoidWeaponManager;
class GameHeroWeaponForSmartHumanoidNPC;
class GameTalkingObj;
class GameBaseStatusNPCCore;
class GameHeroHumanoidStatusNPC;
class GameDriverStatusCore;
class GameHumanDamageReciever;

class GameRagdollStatus;
class GameRagdollDameReciever;
class GameRagdollWakeUperZorvik;
class GameHeroRagdollDrowning;
class GameRagdollMarkCore;

class GamePickControl;
class GamePick;
class GameMoneyPick;
class GameHealthPick;
class GameEnergyPick;
class GameBulletsPick;
class GameWeaponPick;
class GameCollectionPick;
class GameQuestPick;

class GameComboControl;
class SpecialWeaponComboController;

}  // namespace Veltrane
