/*
 * Tracks the colliders inside a trigger volume while it is active, and builds a growing volume, a
 * periodic damage dealer and a matching particle scaler on that. Activation enables the collider,
 * gathers what already overlaps it and leaves the rest to the enter and exit events, until
 * deactivation empties the lists. Damage runs on a second list, of actors, fed by the same events.
 * Physics steps run the base version first, so that an area that has just expired neither grows
 * nor hurts. The particle scaler shares just the radius logic.
 */
#include "game/combat/effects/effect_area.h"

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "engine/render/particles.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/npc/damage_receivers.h"

namespace Veltrane {
namespace {

// Entry and exit must both resolve a collider this way, or the exit would look for a different
// actor than the one that was added.
Ref<GameActor> ActorOf(const Collider& collider) { return GameHumanDamageReciever::Resolve(collider.Get<GameActor>()); }

}  // namespace

bool GameEffArea::IsPermanent() const { return EffectDuration < 0.001f; }

void GameEffArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Get<Collider>();
    TriggerCollider->SetTrigger().SetEnabled(false);
    if (!VisualEffects) return;
    VisualEffects->EffectDuration = EffectDuration;
    VisualEffects->StartEffect();
}

void GameEffArea::OnEnable() {
    if (IsPermanent()) Activate();
}

void GameEffArea::OnDisable() {
    if (IsPermanent() && !Object().IsDoomed()) Deactivate();
}

void GameEffArea::OnPhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && Clock::Now() - activationTime >= EffectDuration) Deactivate();
}

// Stored before the check for an active area, so a second call changes the initiator even when it
// starts nothing. The plain `Activate()` keeps the last one. The inner call is virtual and reaches
// the overrides of derived areas.
void GameEffArea::Activate(Ref<GameActor> initiator) {
    areaInitiator = initiator;
    Activate();
}

void GameEffArea::Activate() {
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = Clock::Now();
    TriggerCollider->SetEnabled(true);
    // Takes in what was already inside. If an enter event reports the same collider as well,
    // `Collect` drops the duplicate.
    for (const Ref<Collider>& collider : CheckTrigger(TriggerCollider)) Collect(collider);
    StartEffect();
    if (VisualEffects) VisualEffects->StartEffect();
}

// `StopEffect` finds the list empty and the area inactive, so an override can't use it to learn
// who was inside.
void GameEffArea::Deactivate() {
    if (!effectIsActive) return;
    if (TriggerCollider) TriggerCollider->SetEnabled(false);
    affectedColliders.clear();
    effectIsActive = false;
    StopEffect();
    if (VisualEffects) VisualEffects->StopEffect();
}

void GameEffArea::StartEffect() {
    if (!DebugLog) return;
    for (const Ref<Collider>& collider : affectedColliders) Log::Info(collider->Object().Name());
}

void GameEffArea::OnTriggerEnter(Collider& other) {
    if (InMask(AffectedLayers, other.Layer())) Collect(other);
}

void GameEffArea::OnTriggerExit(Collider& other) {
    if (InMask(AffectedLayers, other.Layer())) RemoveFirst(affectedColliders, &other);
}

void GameEffArea::Collect(Ref<Collider> collider) {
    if (!Has(ignoreColliders, collider) && !Has(affectedColliders, collider)) affectedColliders.push_back(collider);
}

// The shape is chosen by the collider's type; a null or other collider falls back to a sphere of
// radius 1 around the object.
std::vector<Ref<Collider>> GameEffArea::CheckTrigger(Ref<Collider> sensorCollider) const {
    const Vec3 center = Object().Position() + (sensorCollider ? sensorCollider->Center() : Vec3{});
    if (const auto sphere = sensorCollider.As<SphereCollider>())
        return Physics::InSphere(center, sphere->Radius(), AffectedLayers);
    if (const auto box = sensorCollider.As<BoxCollider>())
        return Physics::InBox({center, Object().Rotation()}, box->WorldBounds().HalfSize(), AffectedLayers);
    if (const auto capsule = sensorCollider.As<CapsuleCollider>()) {
        Vec3 toCap;
        // From the centre to the middle of an end cap: height 2 and radius 0.5 give 0.5, so the
        // ends of the segment lie 1 apart and the caps add 0.5 on each side.
        toCap[static_cast<int>(capsule->Axis())] = capsule->Height() / 2 - capsule->Radius();
        if (DebugLog) DebugDraw::Line(center - toCap, center + toCap, Colors::kRed);
        return Physics::InCapsule(center - toCap, center + toCap, capsule->Radius(), AffectedLayers);
    }
    return Physics::InSphere(Object().Position(), 1, AffectedLayers);
}

// The range is tested before the step and the result is not clamped. With a maximum of 5 and a
// step of 0.2, 4.9 becomes 5.1, and from then on nothing changes until the radius is reset.
bool GrowingRadius::Grow() {
    if (GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius) return false;
    currRadius += GrowPerSecond * Clock::Delta();
    return true;
}

void GameEffectGrowingArea::OnCreate() {
    // Has to come first: it fills in the default `TriggerCollider` that the cast below reads. If
    // that is no sphere, the cast gives null and the radius is counted but not applied.
    GameEffArea::OnCreate();
    sphereTriggerCollider = TriggerCollider.As<SphereCollider>();
    currRadius = defaultRadius = StartRadius();
    SetAreaRadius(currRadius);
}

void GameEffectGrowingArea::Activate() {
    currRadius = defaultRadius;  // Before the overlap test, which would else use the last use's radius.
    SetAreaRadius(currRadius);
    GameEffArea::Activate();
}

void GameEffectGrowingArea::OnPhysicsStep() {
    GameEffArea::OnPhysicsStep();
    if (IsActive() && Grow()) SetAreaRadius(currRadius);
}

void GameEffectGrowingArea::SetAreaRadius(float radius) const {
    if (sphereTriggerCollider) sphereTriggerCollider->SetRadius(radius);
}

void GameDameOverTimeArea::OnPhysicsStep() {
    GameEffectGrowingArea::OnPhysicsStep();
    // The timer runs on while the area is inactive and is not reset by activation. With a period
    // of 1 and the last tic at 10.0, an area activated at 10.4 first hurts at about 11.0. A late
    // step is not made up for by extra tics.
    if (Clock::Now() - lastTicTime < TicPeriod) return;
    Tic();
    lastTicTime = Clock::Now();
}

void GameDameOverTimeArea::Activate() {
    GameEffectGrowingArea::Activate();
    for (const Ref<Collider>& collider : affectedColliders) {
        if (collider) AddActorOf(*collider);
    }
}

void GameDameOverTimeArea::Deactivate() {
    GameEffectGrowingArea::Deactivate();
    // `Tic` does not ask whether the area is active; it is this emptied list that ends the damage.
    affectedHitEntities.clear();
}

void GameDameOverTimeArea::OnTriggerEnter(Collider& other) {
    GameEffectGrowingArea::OnTriggerEnter(other);
    AddActorOf(other);
}

void GameDameOverTimeArea::OnTriggerExit(Collider& other) {
    GameEffectGrowingArea::OnTriggerExit(other);
    RemoveFirst(affectedHitEntities, ActorOf(other));
}

// An actor is listed once however many of its colliders are inside, so it is hurt once per tic.
void GameDameOverTimeArea::AddActorOf(const Collider& collider) {
    const Ref<GameActor> actor = ActorOf(collider);
    if (actor && !Has(ignoreHitEntities, actor) && !Has(affectedHitEntities, actor))
        affectedHitEntities.push_back(actor);
}

void GameDameOverTimeArea::Tic() {
    // Walks a copy, because a hit may change the list, for instance by switching off an actor or
    // ending the area.
    for (const Ref<GameActor>& actor : std::vector(affectedHitEntities)) {
        if (actor && actor->IsLive()) actor->OnHit(DamageType, areaInitiator, DamagePerTic, {}, {}, 0);
    }
    // One that was switched off raised no exit, and may come back anywhere; if that is in here, it enters anew.
    std::erase_if(affectedHitEntities,
                  [](const auto& actor) { return !actor || actor->Dead || !actor->Object().Active(); });
}

void GameModeAreaFX::OnStart() {
    currRadius = defaultRadius = SampleCollider ? SampleCollider->Radius() : StartRadius();
    for (const Ref<SceneObject>& object : GameObjects) {
        if (const auto emitter = object->Get<ParticleEmitter>()) particleSystems.push_back(emitter);
    }
    if (DebugLog_AreaVFX && DebugsShown()) Log::Info("AreaVFX {} started", Object().Name());
    SetAreaRadius(currRadius);
    effectIsActive = true;
}

void GameModeAreaFX::OnPhysicsStep() {
    BaseFX::OnPhysicsStep();
    if (!IsActive()) return;
    if (SampleCollider)
        currRadius = SampleCollider->Radius();
    else
        Grow();
    // Written on every active step, even when `Grow` did nothing, so its result is not needed
    // here.
    SetAreaRadius(currRadius);
}

void GameModeAreaFX::SetAreaRadius(float radius) const {
    Vec3 scale;
    // A multiplier of (2, 0, 1) at radius 3 gives a scale of (6, 1, 3).
    for (int axis = 0; axis < 3; ++axis) scale[axis] = ScaleMultiplier[axis] == 0 ? 1 : ScaleMultiplier[axis] * radius;
    for (const auto& emitter : particleSystems) emitter->Object().SetLocalScale(scale);
}

void GameModeAreaFX::ActivateFX() {
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
}

void GameModeAreaFX::DeactivateFX() {
    for (const auto& emitter : particleSystems) emitter->Stop();
}

void GameModeAreaFX::StopAndClearParticleSystems() const {
    for (const auto& emitter : particleSystems) {
        emitter->Stop();
        emitter->Clear();
    }
}

}  // namespace Veltrane
