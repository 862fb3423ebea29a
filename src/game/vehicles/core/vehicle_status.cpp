/*
 * Keeps a vehicle's health and plays out its decline through smoke, fire, death and wreck. OnHit
 * lets the base class apply the damage, then refreshes the smoke, and the Critical stage starts a
 * fire that feeds damage back through OnHit. OnDieAction kills the driver, swaps the vehicle for a
 * wreck with an explosion and gives it back to the pool. Renew runs before that return, so the
 * next user gets a whole vehicle. GameDestroyedCar throws off the wreck's wheels and later puts
 * them back.
 */
#include "game/vehicles/core/vehicle_status.h"

#include "engine/render/particles.h"
#include "game/camerakit/collision/ignore_collision.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/hero/player/player.h"
#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

/// A share above the first of a pair has that stage.
constexpr std::pair<float, SmokeState> SmokeRates[] = {
    {0.75f, SmokeState::None}, {0.5f, SmokeState::Low}, {0.25f, SmokeState::Medium}, {0.f, SmokeState::Critical}};

constexpr float kBurnDamage = 10, kBurnPeriod = 1;

}  // namespace

void GameHeroVehicleStatus::OnEnable() {
    if (!rootDrivableVehicle) rootDrivableVehicle = Object().GetAbove<GameHeroDrivableVehicle>();
    Pool().AddBeforeReturnEvent(rootDrivableVehicle, {this, &GameHeroVehicleStatus::Renew});
}

void GameHeroVehicleStatus::Renew(Ref<SceneObject>) {
    Dead = burned = false;
    // A car form's health is its robot's, who is not made whole by leaving it.
    if (Health.IsShared()) Health.Renew(GameHeroStat(*Health));
    Health->Setup(Health->Max, Health->Max);
    GameEntityControl::Instance()->Register(this);
    UpdateSmokeState();
}

void GameHeroVehicleStatus::Initialization(bool setUpHealth, bool) {
    GameActor::Initialization(setUpHealth, true);
    if (setUpHealth) {
        Health->Current = Health->Max;
        UpdateSmokeState();
    }
    Dead = false;
    if (!MainCollider) MainCollider = Get<Collider>();
}

float GameHeroVehicleStatus::HealthProcent() const {
    // A share, not a percentage, rounded to tenths with halves going to the even one: 50 of 200 is
    // 0.25 and gives 0.2, while 52 of 200 gives 0.3.
    return static_cast<float>(std::nearbyint(static_cast<double>(Health->Current / Health->Max) * 10) / 10);
}

Ref<GameActor> GameHeroVehicleStatus::GetVehicleDriver() const { return rootDrivableVehicle->CurrentDriver; }

SmokeState GameHeroVehicleStatus::CalculateSmokeState(float share) const {
    for (const auto& [threshold, state] : SmokeRates)
        if (share > threshold) return state;
    // Reached when the share rounds to zero, as no threshold lies below it; the stage then stays
    // as it was. Above that the first match wins: 0.6 is Low and 0.2 is Critical.
    return currentSmokeState;
}

void GameHeroVehicleStatus::UpdateSmokeState() {
    // Fire needs a SmokePoint too, since OnHit ignites by the stage stored below.
    if (!SmokePoint) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // An unchanged stage ends here, so repeated hits do not restart the smoke.
    if (std::exchange(currentSmokeState, state) == state) return;
    RemoveSmoke();
    const Ref<SceneObject> prefab = GetCurrentSmoke(state);
    if (!prefab) return;
    currentSmoke = TakeMounted(prefab, *SmokePoint);
    for (const Ref<ParticleEmitter>& emitter : currentSmoke->GetAllBelow<ParticleEmitter>()) emitter->Play();
}

void GameHeroVehicleStatus::RemoveSmoke() { ReturnAndForget(currentSmoke); }

Ref<SceneObject> GameHeroVehicleStatus::GetCurrentSmoke(SmokeState state) const {
    const auto entry = std::ranges::find(CarSmokes, state, &Smoke::SmokeState);
    return entry != CarSmokes.end() ? entry->SmokeParticle : nullptr;
}

void GameHeroVehicleStatus::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    const CharacterInteractionController& interaction = *CharacterInteractionController::Instance();
    // Read before the base class applies the hit, so it tells whether the hero was inside at the
    // moment of impact even if the hit empties the vehicle.
    const bool playerIn = interaction.inVehicle && interaction.LastDrivableVehicle == rootDrivableVehicle;
    if (!Object().Active()) return;  // It is in the pool, and whole again: the same blast or crash has killed it once.
    GameActor::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // With such a hero inside, the damage counts but no new smoke stage or fire follows.
    if (playerIn && interaction.Player()->IsTransformer) return;
    UpdateSmokeState();
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
    if (!playerIn && owner.As<Player>()) WorsenRelations();
}

void GameHeroVehicleStatus::WorsenRelations() const {
    if (const Ref<GameActor> driver = GetVehicleDriver())
        GameHeroFactionsControl::Instance()->PlayerAttackHuman(driver);
}

void GameHeroVehicleStatus::SpecifficEffect(Vec3 hitPos) {
    if (const Ref<GameSparksHitEffCore> sparks = GameSparksHitEffCore::Instance()) sparks->Emit(hitPos);
}

void GameHeroVehicleStatus::IgniteCar() {
    // Burn leads back here through OnHit, so the flag keeps it from starting a second fire.
    if (!Object().Active() || std::exchange(burned, true)) return;
    if (const auto controller = rootDrivableVehicle->Object().GetBelow<GameHeroVehicleManager>())
        controller->DisableEngine();
    StartRoutine(Burn());
}

Routine GameHeroVehicleStatus::Burn() {
    for (;;) {
        // The null owner keeps the fire from counting as the hero's attack on the driver. The loop
        // has no end of its own; Repair stops it.
        OnHit(GaDamageTypeCo::Instant, nullptr, kBurnDamage, Object().Position(), Object().Up());
        co_await Wait(kBurnPeriod);
    }
}

// Any amount puts the fire out, even if the smoke stays Critical: raised from 10% to 20%, the
// vehicle has its engine back, yet a further hit can ignite it again.
void GameHeroVehicleStatus::Repair(float amount) {
    Health->Change(amount);
    UpdateSmokeState();
    if (!std::exchange(burned, false)) return;
    if (const auto controller = rootDrivableVehicle->Object().GetBelow<GameHeroVehicleManager>())
        controller->EnableEngine();
    StopRoutines();
}

void GameHeroVehicleStatus::OnDieAction() {
    // The driver dies first, while CurrentDriver still names him; DeInitOnExplosion empties the
    // seat later.
    KillDriver();
    GameActor::OnDie();
    // Without both a wreck and an explosion the dead vehicle is not given back here.
    if (!DestroyReplace || !Explosion) return;
    const Ref<SceneObject> wreck = LeaveWreck();
    Pool()
        .GetFromPool<GameExplosionOk>(Explosion, rootDrivableVehicle->Object().Position())
        ->Init(LastHitOwner, {wreck, Object()});
    // Comes last, because the wreck and the blast take their place from the vehicle that this
    // gives back.
    DeInitOnExplosion();
}

void GameHeroVehicleStatus::KillDriver() const {
    const Ref<GameActor> driver = GetVehicleDriver();
    if (!driver) return;
    driver->LastHitOwner = LastHitOwner;
    if (LastHitOwner.As<Player>()) GameHeroFactionsControl::Instance()->CommitedACrime();
    driver->Die(LastHitOwner);
}

Ref<SceneObject> GameHeroVehicleStatus::LeaveWreck() const {
    const SceneObject& vehicle = rootDrivableVehicle->Object();
    const Ref<SceneObject> wreck =
        Pool().GetFromPool(DestroyReplace, vehicle.Position() + DestroyOffset, vehicle.Rotation());
    if (const Ref<Body> body = wreck->Get<Body>()) {
        const auto twist = [] { return Random::Float(-DeadVelocity, DeadVelocity); };
        body->AddForce(kUp * DeadVelocity);
        body->AddForce(LastHitVector * LastDamage);
        body->AddTorque({twist(), twist(), twist()});
    }
    // Init lets the wheels loose, so such a wreck has its own delayed return, and Clear must hang
    // them back on before it is pooled.
    if (const Ref<GameDestroyedCar> car = wreck->Get<GameDestroyedCar>()) {
        car->Init();
        car->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        Pool().ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
    return wreck;
}

void GameHeroVehicleStatus::DeInitOnExplosion() {
    SceneObject& vehicle = rootDrivableVehicle->Object();
    rootDrivableVehicle->GetOut();
    rootDrivableVehicle->DeInit();
    ReturnBelow<GameCarSpecific>(vehicle);
    RemoveSmoke();
    // The hero must be off the vehicle before it is returned, or he would go into the pool with
    // it.
    if (const Ref<Player> hero = vehicle.GetBelow<Player>(Search::All)) ThrowHeroOut(*hero);
    Pool().ReturnToPool(rootDrivableVehicle);
}

void GameHeroVehicleStatus::ThrowHeroOut(Player& hero) const {
    const Vec3 right = rootDrivableVehicle->Object().Right();
    hero.Object().SetParent(nullptr);
    hero.Object().Move(-right);
    hero.Die();
    if (!hero.IsTransformer && hero.CurrentRagdoll()) {
        for (const Ref<Body>& part : hero.CurrentRagdoll()->GetAllBelow<Body>())
            part->AddForce(right * -CorpseVelocityPower);
    }
    CharacterInteractionController::Instance()->ResetGetInOutButtons();
}

void GameHeroVehicleStatus::SetCameraIgnoreCollision() {
    ignoreCollisionsInstance.emplace_back(Object().Add<GameIgnoreCollision>());
    for (const Ref<Collider>& collider : AdditionalColliders)
        ignoreCollisionsInstance.emplace_back(collider->Object().Add<GameIgnoreCollision>());
    // The markers are added at run time, so they must go before the vehicle is pooled, or each
    // reuse would pile up more.
    Pool().AddBeforeReturnEvent(rootDrivableVehicle,
                                {this, [self = Self(this)](Ref<SceneObject>) { self->RemoveCameraIgnoreCollision(); }});
}

void GameHeroVehicleStatus::RemoveCameraIgnoreCollision() {
    for (const Ref<Component>& marker : std::exchange(ignoreCollisionsInstance, {}))
        if (marker) marker->Destroy();
}

void GameDestroyedCar::Init() {
    const bool firstUse = startedTranforms.empty();
    for (const auto& [wheels, side] : {std::pair(&LeftWheels, -1.f), std::pair(&RightWheels, 1.f)}) {
        for (const Ref<Body>& wheel : *wheels) {
            SceneObject& object = wheel->Object();
            // Only the first use records poses, and it does so before unparenting, while they are
            // still relative to the wreck. Later uses rely on Clear having restored the wheels.
            if (firstUse) startedTranforms.push_back({object, object.LocalPosition(), object.LocalRotation()});
            object.SetParent(nullptr);
            wheel->AddForce(Object().Right() * (side * WheelPushStrength));
        }
    }
}

Routine GameDestroyedCar::Clear(float delay) {
    co_await Wait(delay);
    for (const StartedTranform& wheel : startedTranforms) {
        // The parent comes first, because the stored pose is relative to it.
        wheel.Object->SetParent(Object());
        wheel.Object->SetLocalPose({wheel.LocalPosition, wheel.LocalRotation});
    }
    Pool().ReturnToPool(this);
}

}  // namespace Veltrane
