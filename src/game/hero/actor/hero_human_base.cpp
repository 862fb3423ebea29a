/*
 * Runs a humanoid body up to its swap for a ragdoll: what hurts it, what knocks it over, how its
 * steps sound and what its weapon lets it do. The physics step reads the water sensor, clears an
 * expired ragdoll and drives the speed check. Contacts go through `OnHit` and then `AfterImpact`;
 * a death goes through `OnDie` to the pickups, the ragdoll and the return to the pool.
 * `animController` and `weaponController` must be in place before footsteps, swimming or attacks
 * are asked for.
 */
#include "game/hero/actor/hero_human_base.h"

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/pickups/pickup_control.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/core.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {
namespace {

constexpr float kSpeedCheckSeconds = 1;
constexpr int kWakeUpersInStock = 2;
/// An impact that runs this much along the body's forward comes from behind.
constexpr float kFromBehind = 0.2f;
/// Of the pace of the steps, which is twice the move amount.
constexpr float kSlowPace = 0.6f, kSilentPace = 0.1f;

// Never drops below zero, so a `false` too many cannot swallow the next `true`. Two `true` and one
// `false` leave 1, which is still on.
void CountSwitch(int& count, bool on) { count = std::max(0, count + (on ? 1 : -1)); }

}  // namespace

void HeroHumanBase::OnCreate() {
    slowUpdateProc = {{this, &HeroHumanBase::VelocityCheck}, kSpeedCheckSeconds};
    lastPosition = Object().Position();
    if (RagdollWakeUper) GamePoolControl::Instance()->InitPoolingPrefab(RagdollWakeUper, kWakeUpersInStock);
}

void HeroHumanBase::OnEnable() {
    // The object may have been moved while it was inactive, and the next speed check would take
    // that for running.
    lastPosition = Object().Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController) animController = Get<HeroAnimController>();
}

void HeroHumanBase::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    // The old value is kept to catch the step of entry, so that one entry makes one splash or
    // ripple.
    const bool wasInWater = IsInWater;
    IsInWater = Sensor()->InWater();
    if (IsInWater && !wasInWater) SpawnOnWater(DroppedIn() ? waterSplashPrefab : swimRipplePrefab);
    if (DestroyRagdollTime != 0 && Clock::Now() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

void HeroHumanBase::Init() {
    Health->Setup();
    DiedEvent.Clear();
    Dead = false;
    GameEntityControl::Instance()->Register(this);
}

void HeroHumanBase::DeInit() { ClearCurrentRagdoll(); }

void HeroHumanBase::Initialization(bool setUpHealth, bool) {
    GameActor::Initialization(setUpHealth, true);
    // A model that is already set stays. Otherwise the object of an animator below is taken, the
    // last one found if there are several; one on the body's own object does not count.
    if (!rootModel)
        for (const Ref<AnimPlayer>& animator : Object().GetAllBelow<AnimPlayer>())
            if (&animator->Object() != &Object()) rootModel = animator->Object();
    InitializationWithoutHPAndAnimator();
}

void HeroHumanBase::InitializationWithoutHPAndAnimator() {
    animController = Get<HeroAnimController>();
    weaponController = Get<GameHeroWeaponController>();
    if (!AudioSource) AudioSource = Object().Require<Speaker>();
}

Ref<Body> HeroHumanBase::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Get<Body>();
    return mainRigidbody;
}

// Needs `animController`, which `OnEnable` and both initializations look up.
Ref<HeroSurfaceSensorCore> HeroHumanBase::Sensor() const { return animController->SurfaceSensor; }

bool HeroHumanBase::IsHero() const { return dynamic_cast<const Player*>(this) != nullptr; }

void HeroHumanBase::SetRDCollInvul(bool on) { CountSwitch(rdCollInvulCount, on); }

void HeroHumanBase::SetRDExpInvul(bool on) { CountSwitch(rdExpInvulCount, on); }

void HeroHumanBase::SetRDFullInvul(bool on) {
    SetRDCollInvul(on);
    SetRDExpInvul(on);
}

Ref<SceneObject> HeroHumanBase::GetMetarig() {
    if (!metarig) metarig = rootModel->Find("metarig");
    return metarig;
}

Ref<SceneObject> HeroHumanBase::GetHips() {
    if (!hips) hips = GetMetarig()->Find("hips");
    return hips;
}

Ref<SceneObject> HeroHumanBase::GetHipsTransform(const SceneObject& model) { return model.Find("metarig/hips"); }

void HeroHumanBase::SetRootModel(Ref<SceneObject> model) {
    rootModel = model;
    // The remembered bones belong to the old model; emptied, they are looked up in the new one at
    // the next request.
    metarig = hips = nullptr;
}

// Harm.

void HeroHumanBase::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    GameActor::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Drowning names no owner and so raises no alarm.
    if (owner) GameEntityControl::Instance()->OverallAlarm(owner, this, Object().Position(), AlarmShoutRange);
}

void HeroHumanBase::Drowning(float, float drowningDamageMult) {
    // Scaled by the frame time, so the rate holds at any frame rate: 10 with a multiplier of 2
    // makes 20 a second before the defence against `Water`.
    if (!Dead) OnHit(GaDamageTypeCo::Water, nullptr, DamagePerDrow * drowningDamageMult * Clock::Delta(), {}, {});
}

void HeroHumanBase::OnDie() {
    GameActor::OnDie();
    // A body that sits under the pool control in the scene stops here: no pickup, no ragdoll and
    // no further return to the pool.
    if (Object().GetAbove<GamePoolControl>(Search::All)) return;
    DropPickup();
    OnDieSpecific();
}

void HeroHumanBase::OnDieSpecific() {
    // A body that dies while knocked down keeps the ragdoll it has. The swap must come before the
    // return to the pool, because it copies the pose and place of this object.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    GamePoolControl::Instance()->ReturnToPool(Object());
}

void HeroHumanBase::DropPickup() {
    const Ref<GamePickControl> pickups = GamePickControl::Instance();
    const Vec3 position = Object().Position(), forward = Object().Forward();
    pickups->GenerateMoneyOnPoint(position - forward);
    // The health pack goes before ammunition: with the player at 40 health, even a gunman leaves a
    // pack and no bullets. `CurrentWeapon` needs no test in the second branch, as an empty hand
    // counts as `Melee`.
    if (PlayerManager::Instance()->Player->Health->Current <= MinPlayerHealthToHealthPack)
        pickups->GenerateHealthPackOnPoint(position + forward, GamePickControl::HealthPackType::Random);
    else if (GetWeaponType() == GameHeroWeaponArchetype::Ranged)
        pickups->GenerateBulletsOnPoint(position + forward, weaponController->CurrentWeapon()->AmmoType);
}

void HeroHumanBase::OnContactBegin(const Contact& collision) {
    if (!RagdollWakeUper || IsInWater) return;
    // The multipliers below stack. A closing speed of 4 against something on the big dynamic layer
    // becomes 12 for anyone but the hero, and 24 from behind. Either passes the default threshold
    // of 10, and the same figure is then dealt as damage.
    float impact = std::abs(collision.ClosingSpeed());
    if (collision.other->Layer() == GameLayers::kBigDynamic && !IsHero()) impact *= OnBigDynamicCollisionForceCounter;
    if (Dot(Object().Forward(), collision.relativeVelocity.Normalized()) > kFromBehind)
        impact *= OnBackCollisionRelativeForceCouter;
    if (impact < OnCollisionKnockingTreshold) return;

    OnHit(GaDamageTypeCo::Collision, FindCollisionDriver(collision), impact * OnCollisionDamageCounter,
          collision.Point(), collision.Normal().Normalized());
    AfterImpact(collision);
}

void HeroHumanBase::AfterImpact(const Contact&) {
    // The hit comes first and may have killed, in which case `OnDie` has already seen to the
    // ragdoll. The switch spares him the fall but not the damage.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

Ref<GameActor> HeroHumanBase::FindCollisionDriver(const Contact& collision) {
    const Ref<GameHeroVehicleStatus> vehicle = collision.other->Get<GameHeroVehicleStatus>();
    return vehicle ? Ref<GameActor>(vehicle->GetVehicleDriver()) : nullptr;
}

void HeroHumanBase::VelocityCheck() {
    const Vec3 position = Object().Position();
    // `lastPosition` moves on even during the grace time below, so that no distance piles up for
    // the first real check. Height is left out, so a straight fall does not count.
    const float distance = (position - std::exchange(lastPosition, position)).Flat().Length();
    // With 2 seconds of grace, the first two checks after enabling are passed over and the third
    // is the first that can knock him down.
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= kSpeedCheckSeconds;
        return;
    }
    if (distance / kSpeedCheckSeconds > MinVelocityToFall && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void HeroHumanBase::SpawnGroundHit() { SpawnPools::Get(PoolKeys::hit).Spawn(groundHitPrefab, Object().Position()); }

bool HeroHumanBase::DroppedIn() {
    const Ref<Body> body = MainRigidbody();
    return body && body->Velocity().y < -kSplashingFallSpeed;
}

void HeroHumanBase::SpawnOnWater(const Ref<SceneObject>& prefab) {
    if (!prefab) return;
    const Vec3 surface = Object().Position().WithY(Sensor()->CurrWaterSurfaceHeight());
    SpawnPools::Get(PoolKeys::hit).Spawn(prefab, surface);
}

// Steps and water.

void HeroHumanBase::Footsteps() {
    if (!Sensor()->AboveGround() && !Sensor()->InWater()) return;
    float pace =
        2 * std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    // Slow movement is slowed further. A move amount of 0.25 gives a pace of 0.5, cut to 0.125 and
    // still heard; 0.15 gives 0.3, cut to 0.075 and silent.
    if (pace <= kSlowPace) pace /= lowInputMultiplier;
    // Both lists are needed even on dry land: the indices below wrap by both sizes, and an empty
    // list would mean a division by zero.
    if (pace <= kSilentPace || footsteps.empty() || SwimSplashes.empty()) return;

    const auto clip = [&] { return IsInWater ? SwimSplashes.at(SplashIndex) : footsteps.at(footstepIndex); };
    if (!AudioSource->IsPlaying()) {
        AudioSource->sound = clip();
        timeToClipEnd = AudioSource->sound->Length();
        AudioSource->Play();
        if (IsInWater) SpawnOnWater(swimRipplePrefab);
        return;
    }
    // The pace sets the beat: at full movement it is 2, so a clip of half a second is followed by
    // the next after a quarter.
    timeToClipEnd -= pace * Clock::Delta();
    if (timeToClipEnd > 0) return;
    footstepIndex = (footstepIndex + 1) % Count(footsteps);
    SplashIndex = (SplashIndex + 1) % Count(SwimSplashes);
    timeToClipEnd = AudioSource->sound->Length();
    AudioSource->PlayOnce(clip());
    if (IsInWater) SpawnOnWater(swimRipplePrefab);
}

void HeroHumanBase::Swim() {
    const Vec3 position = Object().Position();
    const float swimHeight = Sensor()->CurrWaterSurfaceHeight() + SwimOffset;
    // Closes a share of the gap at each call instead of jumping. With the surface at 10 the goal
    // is 8.4; from 9.4, a frame of 0.02 s covers a tenth of the gap, to 9.3.
    Object().SetPosition(position.WithY(Lerp(position.y, swimHeight, SwimLerpMult * Clock::Delta())));
    const Ref<GameHeroWeapon> weapon = CurrentWeapon();
    // The name is tested so that fists already in hand are not activated anew at each call.
    if (weapon && weapon->Name != "Fists") weaponController->ActivateFists();
}

// Weapons.

Ref<GameHeroWeapon> HeroHumanBase::CurrentWeapon() const {
    return weaponController ? weaponController->CurrentWeapon() : nullptr;
}

HeroAttackStateCore& HeroHumanBase::UpdateAttackState(bool attack, bool isShoot) {
    // The result is a reference to this one member, so the next call overwrites what an earlier
    // caller still holds.
    attackState = {};
    // What is in hand is told every step, so that the hand closes on it as soon as it is drawn.
    const Ref<GameRangedWeapon> ranged = CurrentWeapon().As<GameRangedWeapon>();
    const Ref<GameMeleeWeapon> melee = CurrentWeapon().As<GameMeleeWeapon>();
    if (ranged) attackState.RangedWeaponType = ranged->RangedWeaponType;
    if (melee) attackState.MeleeWeaponType = melee->MeleeType;
    if (!attack) return attackState;

    if (ranged) {
        attackState.Aim = true;
        attackState.RangedAttackState = ranged->GetRangedAttackState(isShoot);
        // He aims whatever the weapon answers, but may attack only when it answers `Shoot`.
        attackState.CanAttack = attackState.RangedAttackState == HeroRangedAttackStateCore::Shoot;
    } else if (melee) {
        const bool resting = melee->IsOnCooldown();
        attackState.MeleeAttackState = resting ? HeroMeleeAttackStateCore::Idle : melee->GetMeleeAttackState();
        attackState.CanAttack = attackState.MeleeAttackState > HeroMeleeAttackStateCore::Idle;
        // Between blows he keeps his stance: a resting weapon leaves `Aim` on while `CanAttack` is
        // off.
        attackState.Aim = resting || attackState.CanAttack;
    }
    return attackState;
}

void HeroHumanBase::Aim(bool status) {
    if (status)
        weaponController->Aim();
    else
        weaponController->Hold();
}

void HeroHumanBase::Attack() { weaponController->Attack(); }

void HeroHumanBase::Attack(Ref<GameActor> victim) { weaponController->Attack(victim); }

void HeroHumanBase::Attack(Vec3 direction) { weaponController->Attack(direction); }

GameHeroWeaponArchetype HeroHumanBase::GetWeaponType() const {
    return CurrentWeapon() ? CurrentWeapon()->Archetype : GameHeroWeaponArchetype::Melee;
}

GameRangedWeaponType HeroHumanBase::GetRangedWeaponType() const {
    const Ref<GameRangedWeapon> ranged = CurrentWeapon().As<GameRangedWeapon>();
    return ranged ? ranged->RangedWeaponType : GameRangedWeaponType::None;
}

bool HeroHumanBase::ChangeTypeOfWeapon(GameHeroWeaponArchetype archetype) {
    return weaponController->ActivateWeaponByType(archetype);
}

bool HeroHumanBase::CheckWeaponAmmoExist() const {
    const Ref<GameRangedWeapon> ranged = CurrentWeapon().As<GameRangedWeapon>();
    // Melee weapons and empty hands need no ammunition and so answer true.
    return !ranged || ranged->AmmoCount() > 0;
}

void HeroHumanBase::CheckReloadOnWakeUp() { weaponController->CheckReloadOnWakeUp(); }

}  // namespace Veltrane
