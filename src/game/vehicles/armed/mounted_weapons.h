#pragma once

#include "game/combat/weapons/launcher.h"
#include "game/vehicles/core/vehicle_util.h"

/// What the guns of all armed vehicles do alike.
namespace Veltrane::MountedWeapons {

/// A weapon from the pool, at `mount` and ready to fire for `owner`.
template <class Weapon>
Ref<Weapon> Take(const Ref<Weapon>& prefab, SceneObject& mount, const Ref<GameActor>& owner,
                 const Ref<SceneObject>& muzzle = {}) {
    const Ref<Weapon> weapon = TakeMounted(prefab, mount);
    if (muzzle) weapon->Muzzle = muzzle;
    weapon->Init();
    weapon->SetWeaponOwner(owner);
    return weapon;
}

/// For a firearm's `InflictDamageEvent`.
void InflictDamage(Ref<GameHeroWeapon> weapon, Ref<GameActor> owner, Ref<GameActor> victim, Vec3 hitPosition,
                   Vec3 hitVector, float defenceReduction);

/// For a launcher's attack event: its sound, its flash and its reload.
void ShowLaunch(Ref<GameHeroWeapon> weapon);

/// What lies under the crosshair for one shot of `weapon`, and the way from its muzzle to there.
struct Aim {
    const GameCastResult& result;
    Vec3 direction;
};
Aim AimAtCrosshair(GameRangedWeapon& weapon);

}  // namespace Veltrane::MountedWeapons
