#pragma once

#include "engine/anim/anim_graph.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/hero/actor/game_actor.h"

namespace Veltrane {

/// The crosshair, auto-aim, and the cast of every shot. A cast returns the one shared result, which the next cast
/// overwrites.
class TargetManager : public SingletonNormal<TargetManager> {
public:
    static constexpr int kOrder = -40;
    static constexpr float VehiclePierceRange = 4;
    static constexpr std::string_view AutoAimKey = "AutoAim";

    float distanceAutoAim = 150;
    LayerMask AimingLayerMask = 0, ShootingLayerMask = 0;
    bool HideCrosshair = false;
    Ref<UiImage> CrosshairImage;
    Color CrosshairColor;
    Ref<SceneObject> CrosshairStart;  ///< Where the crosshair rests.
    float autoAimPositioningSpeed = 1;
    float aimingUpdateRate = 0.5f;
    bool UseAutoAim = false;
    Ref<UiToggle> AutoAimToggle;
    bool MoveCrosshair = true, ColorCrosshair = true;
    Ref<SceneObject> AutoAimTarget;
    Ref<Engine::Camera> Camera;  ///< The live camera when not set.
    Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    /// From the auto-aim target's position to its aim point, in world space.
    Vec3 TargetLocalOffset() const;
    Vec3 RopeAimPosition() const { return ropeAimPosition; }
    Vec3 CurrCrosshairPosition() const;
    /// Through the crosshair's place of rest.
    Ray GetCameraScreenPointToRay() const;

    /// From the weapon's muzzle to what lies under the crosshair. Without a weapon it is the hero's. A distance of 0 or
    /// less means as far as the camera sees.
    const GameCastResult& ShootFromCamera(Ref<GameActor> owner, Vec3 scatterVector, Ref<GameRangedWeapon> customWeapon);
    const GameCastResult& ShootFromCamera(Ref<GameActor> owner, Vec3 scatterVector, Vec3& shotDirVector,
                                          float maxShotDistance, Ref<GameRangedWeapon> customWeapon,
                                          bool humanoidShoot);
    const GameCastResult& CastWithRay(Ref<GameActor> owner, Ray ray, float maxDistance);
    /// From the height at which people hold a gun.
    const GameCastResult& ShootAt(Ref<GameActor> owner, Vec3 direction, float maxShootDistance);
    const GameCastResult& ShootFromAt(Ref<GameActor> owner, Vec3 fromPos, Vec3 direction, float maxShootDistance);

    void LoadAutoAim();
    void SaveAutoAim() const;
    void ChangeAutoAim();

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowAutoAim();
    void ScanForTarget();
    void UpdateCrosshair();
    void PierceVehicle(Vec3 direction);

    GameCastResult castResult;
    Vec3 crosshairImagePosition, ropeAimPosition;
    Vec3 autoAimOffset;
    bool showingAutoAim = false;  ///< The toggle reports changes made by code too.
};

/// On the hero's shooting states: fires his weapon in time with the animation.
class HeroShootingAssistantCore : public AnimBehaviour {
public:
    void OnEnter(AnimPlayer& animator, const AnimStatus& status) override;
    void OnUpdate(AnimPlayer& animator, const AnimStatus& status) override;

private:
    Ref<GameHeroWeaponController> weaponController;
    bool shooted = false;
};

}  // namespace Veltrane
