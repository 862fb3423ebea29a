#pragma once

#include "game/combat/weapons/weapon.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// A firearm: a magazine fed from a reserve, a timed reload, and one cast for each pellet. The hero's reserve is the
/// shared stock of its ammunition type; anybody else's is `AmmoOutOfCartridgeCount`.
class GameRangedWeapon : public GameHeroWeapon {
public:
    static constexpr int TimeToDisableBigGunModel = 1;
    static constexpr std::string_view MuzzleName = "Muzzle";

    int currentAmmo = 0, maxAmmo = 0;  ///< Magazine and reserve as of the last `AmmoCountText`.
    GameRangedWeaponType RangedWeaponType = GameRangedWeaponType::Pistol;
    bool BigGun = false;  ///< Shows `WeaponObjects` only while the attack state is being asked for, or it reloads.
    GameShotFXType ShotSfx = GameShotFXType::Gun;
    Ref<SceneObject> Tracer;  ///< When set, each pellet draws a tracer.
    SoundPtr RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;
    float ScatterAngle = 0;  ///< Half the cone, in degrees.
    float FireKickPower = 0;
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;
    Ref<SceneObject> Muzzle;
    bool IgnoreMuzzleDirection = false;
    bool IsRecharging = false;
    Ref<GameJointAmmoContainer> AmmoContainer;
    float RangedFireDistanceNPC = 15;
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;
    float EnergyCost = 0;  ///< Above 0, the hero pays this much stamina for a shot instead of a round.
    Vec3 LastHitDirectionVector, LastHitPosition;
    float LastGetStateTime = 0;

    AttackEvent AmmoChangedEvent, RechargeStartedEvent, RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;  ///< Once for each pellet, after its cast.

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void Init() override;
    void DeInit() override;
    void Attack(Ref<GameActor> owner) override;
    void Attack(Ref<GameActor> owner, Vec3 direction) override;
    void Attack(Ref<GameActor> owner, Ref<GameActor> victim) override;

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    virtual int AmmoCount() const;
    virtual std::string AmmoCountText();
    /// With an empty magazine the question itself starts a reload or, for the hero, offers ammunition.
    virtual HeroRangedAttackStateCore GetRangedAttackState(bool isShoot);
    /// An amount above 0 goes to the reserve; any other is taken from the magazine.
    virtual void ChangeAmmo(int amount);

    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    /// A fresh random offset.
    Vec3 ScatterVector() const;
    /// The share of `RechargeDelay` that has passed since the last reload began; not clamped.
    float GetRechargeStatus() const;
    /// Starts a reload without any check.
    void RechargeCall();
    void RechargeFinish();
    /// Scatter follows the muzzle whenever there is one, so this changes nothing.
    void SetScatterCalculateFromMuzzle() {}
    void PlayRechargeSound(Ref<Speaker> source) const { PlaySound(source, RechargeSound); }

protected:
    /// Pays for a shot and announces it; false, and nothing spent, unless the attack state is `Shoot`.
    bool PrepareAttack();
    void OnShootAlarm(Ref<GameActor> owner, Ref<GameActor> victim) const;
    /// The actor in the line of fire, if it is a friend of the owner.
    Ref<GameActor> FriendInLineOfFire() const;
    /// Whether this is `PrepareAttack`'s question and the weapon cools down: the shot is refused whoever stands in
    /// its way, so the line of fire need not be looked down. A gunman asks at every frame of a shot's last tenth.
    bool RefusingShotOnCooldown() { return askingToShoot && IsOnCooldown(); }
    /// The muzzle, or the weapon itself if it has none.
    SceneObject& ShotOrigin() const { return Muzzle ? *Muzzle : Object(); }

    int ammoInCartridgeCount = 0;
    Ref<Player> player;

private:
    int Reserve() const;
    void SetReserve(int count);
    bool HasReserve() const { return Reserve() > 0 || !IsFiniteAmmo; }
    void SaveStock() const;
    void Discharge();
    void CheckRecharge(bool isShoot);
    Routine RechargeRoutine();
    int PelletCount() const;
    bool ReportEnemyHit(Ref<GameActor> owner, const GameCastResult& result);
    void FinishPellet(Ref<GameActor> owner, const GameCastResult& result, Vec3 direction);
    void ShowWeaponObjects(bool shown) const;

    RoutineHandle recharging;
    bool askingToShoot = false;
    float rechargeStartTime = 0;
    float maxScatterRadius = 0;
};

}  // namespace Veltrane
