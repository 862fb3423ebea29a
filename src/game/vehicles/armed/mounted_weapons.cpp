/*
 * Supplies the behaviour that mounted guns share: passing a hit on to the victim, showing a launch
 * and aiming through the camera.
 */
#include "game/vehicles/armed/mounted_weapons.h"

#include "game/combat/weapons/weapon_manager.h"
#include "game/core/audio/point_audio.h"
#include "game/hero/powers/target_manager.h"

namespace Veltrane::MountedWeapons {

void InflictDamage(Ref<GameHeroWeapon> weapon, Ref<GameActor> owner, Ref<GameActor> victim, Vec3 hitPosition,
                   Vec3 hitVector, float defenceReduction) {
    victim->OnHit(GaDamageTypeCo::Bullet, owner, weapon->Damage, hitPosition, hitVector, defenceReduction);
}

void ShowLaunch(Ref<GameHeroWeapon> weapon) {
    GameRangedWeapon& launcher = *weapon.As<GameRangedWeapon>();
    GamePointAudioControl::Instance()->PlayCustomClipAtPoint(launcher.Object().Position(), launcher.SoundAttack);
    GameHeroWeaponManager::Instance()->StartShootSFX(launcher.Object(), launcher.ShotSfx);
    // Called after each launch, so a launcher wired to this handler reloads between shots.
    launcher.RechargeCall();
}

Aim AimAtCrosshair(GameRangedWeapon& weapon) {
    Vec3 direction;
    const GameCastResult& result = TargetManager::Instance()->ShootFromCamera(
        weapon.WeaponOwner(), weapon.ScatterVector(), direction, weapon.AttackDistance, weapon, false);
    // ShootFromCamera has filled in the direction; the result is handed on by reference, so it
    // lasts only as long as the object referred to.
    return {result, direction};
}

}  // namespace Veltrane::MountedWeapons
