#pragma once

#include "game/combat/weapons/ranged_weapon.h"

namespace Veltrane {

/// Shoots from the hero's stamina and never reloads. In other hands it never runs dry.
class GameEnergyAmmoRangedWeapon : public GameRangedWeapon {
public:
    float EnergyPerShot = 1;

    /// Keeps its magazine and its listeners.
    void DeInit() override {}
    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() override;
    /// Answers `Shoot` whether or not `isShoot` is set.
    HeroRangedAttackStateCore GetRangedAttackState(bool isShoot) override;
    void ChangeAmmo(int amount) override;
};

/// Spins its barrels up before it fires: every question for the attack state cranks it.
class GameMinigunRangedWeapon : public GameRangedWeapon {
public:
    Ref<SceneObject> RotatedObject;
    Ref<SceneObject> RotationAxisY;  ///< Its up axis is the spin axis; without it the barrels spin about their own x.
    float RotateToShooting = 10;     ///< Degrees a physics step.
    float CrankingCounter = 1;       ///< The change of that speed in a second.

    void DeInit() override;
    HeroRangedAttackStateCore GetRangedAttackState(bool isShoot) override;
    void OnPhysicsStep() override;

private:
    float currentRotateSpeed = 0;
};

/// Shoots from its first muzzle like any firearm; the second only carries a second beam.
class GameFireEyes : public GameRangedWeapon {
public:
    Ref<SceneObject> SecondMuzzle;
};

/// Draws a jagged beam from the muzzle of the firearm on its object to where each pellet landed.
class GameLaserTracer : public Component {
public:
    Ref<LineView> LaserPrefab;
    float SegmentLength = 5;
    float LaserScatter = 0.2f;
    float LifeTime = 0.5f;

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    void AttackEvent(Ref<GameHeroWeapon> weapon);
    /// Takes a line from the pool if `line` is empty.
    void LineFromMuzzle(const SceneObject& muzzle, Ref<LineView>& line) const;

protected:
    virtual void ShootLaser();
    void HideIfExpired(const Ref<LineView>& line) const;
    static void Release(Ref<LineView>& line);

    Ref<GameRangedWeapon> currentRangedWeapon;

private:
    Ref<LineView> currentLaser;
    float lastLaserTime = 0;
};

class GameFireEyesTracer : public GameLaserTracer {
public:
    void OnDisable() override;
    void OnFrame() override;

protected:
    void ShootLaser() override;

private:
    Ref<LineView> secondLaser;
};

}  // namespace Veltrane
