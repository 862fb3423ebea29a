#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "game/core/pooling/object_pool.h"
#include "game/hero/actor/game_actor.h"
#include "game/hero/motion/attack_state.h"

namespace Engine {
class Speaker;
}

namespace Veltrane {

/// A humanoid body: footsteps, swimming, knock-downs and the swap for a ragdoll.
class HeroHumanBase : public GameActor, public GameActorIInitable {
public:
    static constexpr float OnBackCollisionRelativeForceCouter = 2, OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnCollisionDamageCounter = 1;
    static constexpr float VelocityReduction = 5, VelocityTreshold = 35;
    static constexpr float AlarmShoutRange = 20;
    static constexpr float MinVelocityToFall = 22, CheckSpeedTime = 2;
    static constexpr float lowInputMultiplier = 4;
    static constexpr float MinPlayerHealthToHealthPack = 50;
    static constexpr float kSplashingFallSpeed = 4;  ///< m/s downward, about a fall from a metre.

    Ref<Speaker> AudioSource;  ///< Added when missing.
    std::vector<SoundPtr> footsteps;
    bool IsSwiming = false;
    bool IsDrowning = false;
    std::vector<SoundPtr> SwimSplashes;
    float SwimOffset = -1.6f;
    float SwimLerpMult = 5;
    float DamagePerDrow = 10;
    Ref<SceneObject> Ragdoll;          ///< The template of its ragdoll twin.
    Ref<SceneObject> RagdollWakeUper;  ///< A template. Without it, impacts do nothing.
    float DestroyTime = 0;             ///< Seconds after which a death ragdoll is cleared; 0 keeps it.
    int LayerNumber = 12;              ///< Of every part of its ragdoll.
    Ref<SceneObject> rootModel;
    bool IsTransformer = false;
    Ref<GameTransformer> Transformer;
    float OnCollisionKnockingTreshold = 10;
    Ref<SceneObject> currentRagdoll;
    Ref<HeroAnimController> animController;
    Ref<GameHeroWeaponController> weaponController;
    Ref<SceneObject> groundHitPrefab;
    Ref<SceneObject> waterSplashPrefab;  ///< Thrown up where he drops into water; none for no splash.
    Ref<SceneObject> swimRipplePrefab;   ///< Left on the surface at each stroke; none for no ripple.
    float DestroyRagdollTime = 0;        ///< The game time at which the death ragdoll is cleared; 0 for never.

    /// The template chosen for this death; none means the shared twin.
    Ref<SceneObject> specificRagdoll() const { return chosenRagdoll; }
    /// Driven by somebody else: the hero then reads no input.
    bool Remote() const { return remote; }
    void SetRemote(bool value) { remote = value; }

    void Init() override;
    void DeInit() override;
    void Initialization(bool setUpHealth = true, bool reg = true) override;
    void InitializationWithoutHPAndAnimator();
    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void Drowning(float waterHight, float drowningDamageMult) override;
    void OnDie() override;

    virtual Ref<Body> MainRigidbody();
    virtual void Footsteps();
    virtual void Swim();
    virtual void OnDieSpecific();
    virtual void DropPickup();
    virtual void VelocityCheck();

    // Ragdolls. A transformer is never knocked down by the first two forms.
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning = false);
    /// Then gives the hips an impulse.
    virtual void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning = false);
    /// Deactivates the body's object and reports the ragdoll in `initRagdoll`.
    virtual void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning = false);
    virtual void OnRagdollChanged() {}
    void ClearCurrentRagdoll();
    /// Puts the body's object where its ragdoll lies, if one does, on its feet: on the ground under the hips or,
    /// afloat, at them.
    void StandWhereRagdollLies();
    /// Poses `ragdoll` like `model`, part by part of the same name, and starts its bodies moving.
    void CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll) const;
    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Ref<SceneObject> GetCurrentRagdoll() const { return currentRagdoll; }
    /// Empty without a ragdoll.
    Ref<SceneObject> GetRagdollHips() const;

    // Counted switches: each `true` needs its own `false`.
    bool RDCollInvul() const { return rdCollInvulCount > 0; }  ///< No knock-down by impacts or speed.
    bool RDExpInvul() const { return rdExpInvulCount > 0; }    ///< No push by explosions.
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDCollInvul(bool on);
    void SetRDExpInvul(bool on);
    void SetRDFullInvul(bool on);

    // The model. Both bones are remembered, so they are still found while a seat holds them.
    Ref<SceneObject> GetMetarig();
    Ref<SceneObject> GetHips();
    static Ref<SceneObject> GetHipsTransform(const SceneObject& model);
    void SetRootModel(Ref<SceneObject> model);

    // Weapons.
    Ref<GameHeroWeapon> CurrentWeapon() const;
    HeroAttackStateCore& UpdateAttackState(bool attack, bool isShoot);
    void Aim(bool status);
    void Attack();
    void Attack(Ref<GameActor> victim);
    void Attack(Vec3 direction);
    GameHeroWeaponArchetype GetWeaponType() const;
    GameRangedWeaponType GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(GameHeroWeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void CheckReloadOnWakeUp();

    void SpawnGroundHit();
    /// Spawns that template where he stands, at the height of the water he is in.
    void SpawnOnWater(const Ref<SceneObject>& prefab);
    /// Falling fast enough to throw the water up, rather than wading or swimming in.
    bool DroppedIn();
    /// The driver of the vehicle that was touched, if it was one.
    static Ref<GameActor> FindCollisionDriver(const Contact& collision);

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& collision) override;

protected:
    /// After an impact that hurt.
    virtual void AfterImpact(const Contact& collision);
    Ref<HeroSurfaceSensorCore> Sensor() const;
    bool IsHero() const;

    HeroAttackStateCore attackState;

private:
    void PlaceRagdoll();
    void WatchRagdoll(bool canWakeUp);
    void ArmWakeUp();

    Ref<SceneObject> chosenRagdoll;
    bool remote = false;
    Ref<GameHeroRagdollDrowning> ragdollDrowning;
    int rdCollInvulCount = 0, rdExpInvulCount = 0;
    float timeToClipEnd = 0;
    int footstepIndex = 0, SplashIndex = 0;
    GameSlowUpdateCore slowUpdateProc;
    Vec3 lastPosition;
    Vec3 velocityDamage;
    float checkSpeedTimer = 0;
    Ref<Body> mainRigidbody;
    Ref<SceneObject> metarig, hips;
};

}  // namespace Veltrane
