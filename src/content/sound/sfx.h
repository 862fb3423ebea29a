#pragma once

namespace Content {

/// Every sound effect. "xN" marks those with N variants; "loop" those that repeat without a seam.
enum class Sfx : int {
    // Screens and rewards
    Click,
    PanelSwitch,
    Snap,
    TypeLetter,
    Purchase,
    Reward,
    LevelUp,
    Win,
    Lose,
    Fail,
    QuestStart,
    QuestFailed,
    Achievement,

    // Pick-ups
    PickMoney,
    PickAmmo,
    PickHealth,
    PickQuestItem,
    PickWeapon,
    PickCollectible,
    CrateDrop,

    // The hero
    Footstep,   ///< x4
    Splash,     ///< x2
    Wind,       ///< x2, loop
    Breathing,  ///< loop
    Jump,
    NormalLanding,
    HardLanding,
    RopeShoot,
    Transformation,
    Fireball,
    Lightning,
    KickHuman,   ///< x3
    KickCar,     ///< x2
    KickObject,  ///< x2
    HeroDeath,

    // Weapons
    Swing,  ///< x2
    Punch,  ///< x3
    BladeHit,
    BluntHit,
    BulletHit,  ///< x3
    Pistol,
    Revolver,
    Smg,
    Shotgun,
    Rifle,
    SniperRifle,
    Minigun,
    Laser,
    EyeBeam,
    RocketLaunch,
    GrenadeLaunch,
    Cannon,
    Reload,
    ReloadHeavy,
    Explosion,  ///< x3
    Smash,
    Burning,  ///< loop
    PowerUp,

    // Voices: even variants are low voices, odd ones high
    VoiceGreeting,  ///< x4
    VoiceAlarm,     ///< x4
    VoiceScream,    ///< x4
    VoiceAttack,    ///< x4
    VoiceRobot,     ///< x2
    Laugh,          ///< x2: a deep one and a high one
    BossRoar,

    // Vehicles
    EngineCar,         ///< x3 (idle, low, high), loop
    EngineSport,       ///< x3, loop
    EngineTruck,       ///< x3, loop
    EngineMotorcycle,  ///< x3, loop
    BicycleChain,      ///< loop
    TankTracks,        ///< loop
    Rotor,             ///< loop
    Siren,             ///< loop
    GearShift,
    Brake,
    CarDoor,
    Klaxon,     ///< x2
    CarHit,     ///< x2
    CarHitCar,  ///< x2
    CarHitHuman,
    StrongCarHit,
    MechIdle,   ///< loop
    MechSteps,  ///< loop
    MechStep,
    MechServo,
    MechJump,
    MechLand,
    MechStart,
    MechStop,

    // Ambience, all loops
    AmbienceStreet,
    AmbiencePark,
    AmbienceShore,
    AmbienceDocks,
    AmbienceMetro,

    Count
};

}  // namespace Content
