/*
 * Defines the value sets by which combat code tells factions, relations, weapons, ammunition and
 * hero states apart. They carry no behaviour, but their numbers matter, since the faction numbers,
 * for example, are written to the player's saved relations as plain integers.
 */
#pragma once

// Saved games and data files hold these by number or by name: append, never reorder.
namespace Veltrane {

enum class GameHeroFaction : int {
    // This is 0, unlike the None of the weapon sets, so a zeroed faction means no faction.
    NoneFaction,
    Player,
    Civilian,
    Gang,
    Police,
    Military,
    Rednecks,
    Mafia,
    Yakuza,
    Transformer,
    BossMafia,
};

enum class GameHRelations : int { Friendly, Neutral, Hostile };

enum class GameHeroWeaponArchetype : int { Ranged, Grenade, Melee };

enum class GameHeroWeaponTypes : int { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

enum class GameHeroWeaponSlotTypes : int { None = -1, Melee, Additional, Main, Heavy, Universal };

enum class GameHeroAmmoTypes : int {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery,
};

enum class GameRangedWeaponType : int {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes,
};

/// The family of animations of a melee weapon; also known as `GameMeleeWeapon::MeleeWeaponType`.
enum class MeleeWeaponType : int { Hand, Knife, DoubleHand, BattleAxe };

enum class GameShotFXType : int { None = -1, Gun, Laser, AlternativeLaser };

enum class GameHeroAttackMethod : int { None = -1, Attack, AttackByDirection, AttackEntity };

// Negative values stand apart from the weapons, which count up from Fists without gaps: Knife is
// 1, Sledgehammer 7, Pistol 8 and FireEyes 25. A new entry inside a group would shift every number
// after it.
enum class GameWeaponNameInList : int {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists = 0,

    Knife,
    Machete,
    Bat,
    Wrench,
    Katana,
    Axe,
    Sledgehammer,

    Pistol,
    HeavyPistol,
    Revolver,
    Ak74,
    Smg,
    Shotgun,
    AutoShotgun,
    Carbine,
    BattleRifle,
    SniperRifle,

    RocketLauncher,
    HomingLauncher,
    GrenadeLauncher,
    Mortar,
    LaserGun,
    ArcGun,
    Minigun,
    FireEyes,
};

/// An NPC's temperament.
enum class GameActionTypeOk : int { Coward, Neutral, Agressive };

enum class GameHeroRagdollState : int { Animated, Ragdolled, BlendToAnim };

}  // namespace Veltrane
