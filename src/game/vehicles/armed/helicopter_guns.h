#pragma once

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// The helicopter's minigun and rocket launcher, for the length of one flight. They fire only in the air.
class GameHeroHelicopterGunManager : public Component {
public:
    static constexpr const char *MinigunShootStateName = "Fire", *LauncherShootStateName = "Fire2";

    Ref<GameRangedWeapon> MinigunPrefab;
    Ref<GameRangeWeaponProjectile> LauncherPrefab;

    void Init(Ref<GameHeroDrivableHelicopter> drivableHelicopter, Ref<GameActor> driver);
    void DeInit();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void ShootFromWeapon(GameRangedWeapon& weapon) const;
    void LauncherAttackEvent(Ref<GameHeroWeapon> weapon);
    void OverallWeaponAttackEvent(Ref<GameHeroWeapon> weapon);
    void RechargeStartedEvent(Ref<GameHeroWeapon> weapon);

    std::vector<Ref<SceneObject>> launcherPoints;
    Ref<GameHeroDrivableHelicopter> currentHelicopter;
    Ref<GameHeroHelicopterController> helicopterController;
    Ref<GameHeroVehicleStatus> vehStatus;
    Ref<UiImage> shootIndicator;  ///< The panel's reload image, found on first use.
    Ref<GameRangedWeapon> minigunInstance;
    Ref<GameRangeWeaponProjectile> launcherInstance;
    int currentLauncherPointIndex = 0;
    Ref<Speaker> audioSource;
};

}  // namespace Veltrane
