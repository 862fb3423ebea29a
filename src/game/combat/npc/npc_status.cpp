/*
 * Turns hits, collisions, sudden speed and water into damage or a fall, and swaps a person who
 * falls or dies for a pooled ragdoll. Damage runs from the humanoid's OnHit through the base one
 * to GameActor, and contacts join that path before they knock the NPC down. Falls and deaths meet
 * in Replace, which poses a ragdoll like the model and switches the NPC's own object off. While
 * currentRagdoll is set no second body is made; the pool's return event or DeInit clears it. A
 * body that may get up is handed the NPC's health, while a death leaves a corpse and perhaps a
 * pick-up.
 */
#include "game/combat/npc/npc_status.h"

#include "game/combat/attach.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/npc/npc.h"
#include "game/combat/pickups/pickup_control.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/core/core.h"
#include "game/core/keys.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/powers/transformer.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/car.h"

namespace Veltrane {
namespace {

// A hit without an owner, such as drowning, is not the player's and so counts neither as an attack
// nor as a crime.
bool IsOfHeroFaction(const Ref<GameActor>& actor) { return actor && actor->Faction == GameHeroFaction::Player; }

}  // namespace

void GameBaseStatusNPCCore::OnCreate() {
    GameActor::OnCreate();
    isTransformer = static_cast<bool>(Get<GameTransformer>());
    BaseNPC = Get<GameBaseNPCCore>();
}

void GameBaseStatusNPCCore::OnEnable() {
    // The object may have been moved while it was inactive. Measured from the old position, that
    // jump would look like a great speed and knock the NPC down.
    lastPosition = Object().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void GameBaseStatusNPCCore::Init() {
    Initialization(true, true);
    // Left over from the last life, they would credit its killer and fling the next ragdoll the old way.
    KilledByAbillity = GameWeaponNameInList::None;
    LastHitOwner = nullptr;
    LastDamage = 0;
}

void GameBaseStatusNPCCore::OnPhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

void GameBaseStatusNPCCore::CheckSpeed() {
    const Vec3 travelled = (Object().Position() - lastPosition).Flat();
    // Kept up to date during the grace time too, so that the first speed judged covers one step
    // and not the whole wait. Travelling 5 units in half a second is 10 a second, which is above 8
    // and knocks him down.
    lastPosition = Object().Position();
    if (checkSpeedTimer > 0)
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
    else if (travelled.Length() / slowUpdateProc.DeltaTime() > MinVelocityToFall)
        OnKnockDown(nullptr);
}

void GameBaseStatusNPCCore::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    // Comes before the damage, because a deadly hit sends the object back to the pool and its
    // position would no longer be the scene of the attack.
    if (owner) GameEntityControl::Instance()->OverallAlarm(owner, this, Object().Position(), AlarmShoutRange);
    GameActor::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void GameBaseStatusNPCCore::OnStatusAlarm(Ref<GameActor> disturber) { BaseNPC->OnAlarm(disturber); }

float GameBaseStatusNPCCore::ImpactOf(const Contact& contact) const {
    constexpr float kCarFactor = 5, kTankFactor = 15, kFromBehind = 0.2f;
    // The factors multiply each other. A car on the big dynamic layer that closes at 2 gives 2 * 3
    // * 5 = 30, and 60 if it strikes from behind.
    float impact = contact.ClosingSpeed();
    if (contact.other->Layer() == GameLayers::kBigDynamic) impact *= OnBigDynamicCollisionForceCounter;
    if (contact.otherObject->Get<GameDrivableCarCore>()) impact *= kCarFactor;
    if (contact.otherObject->Get<GameHeroDrivableTank>()) impact *= kTankFactor;
    // The dot product is a cosine, so above 0.2 means that the relative velocity lies within about
    // 78 degrees of the way he faces.
    if (Dot(Object().Forward(), contact.relativeVelocity.Normalized()) > kFromBehind)
        impact *= OnBackCollisionRelativeForceCouter;
    return impact;
}

void GameBaseStatusNPCCore::OnContactBegin(const Contact& contact) {
    constexpr float kKnockThreshold = 10;
    const float impact = ImpactOf(contact);
    if (impact < kKnockThreshold) return;  // Also when the two are parting: negative damage would heal.
    // The impact itself is passed on as the damage. He is hurt before he is knocked down, so that
    // a deadly impact goes through OnDie and leaves a corpse instead of a body that could wake.
    OnHit(GaDamageTypeCo::Collision, HeroHumanBase::FindCollisionDriver(contact), impact, contact.Point(),
          contact.Normal().Normalized(), 0);
    if (!Dead) OnKnockDown(&contact);  // The dead have their ragdoll, and are back in the pool.
}

void GameBaseStatusNPCCore::OnDie() {
    GameActor::OnDie();
    // Must precede the return to the pool, since the drop point is taken from where the object
    // stands now.
    DropPickup();
    GamePoolControl::Instance()->ReturnToPool(Object());
}

void GameBaseStatusNPCCore::DropPickup() {
    const Vec3 point = Object().Position() + Object().Right();
    const GameHeroStat& heroHealth = *CurrentHero()->Health;
    GamePickControl& pickups = *GamePickControl::Instance();
    // With a maximum of 100, a hero at 25 or less gets a health pack whatever the game mode.
    // Otherwise the mode decides, and in a transformers' game an NPC that is no transformer drops
    // nothing.
    if (heroHealth.Current <= MinPlayerHealthProcentForHealthPack * heroHealth.Max)
        pickups.GenerateHealthPackOnPoint(point, GamePickControl::HealthPackType::Random);
    else if (!GameManager::Instance()->IsTransformersGame)
        pickups.GenerateMoneyOnPoint(point);
    else if (isTransformer)
        pickups.GenerateEnergyOnPoint(point);
}

void GameHeroHumanoidStatusNPC::Init() {
    GameBaseStatusNPCCore::Init();
    WaterSensor->Reset();  // It was switched off without an exit, and may still count the water that it drowned in.
    WaterSensor->Init(this);
}

void GameHeroHumanoidStatusNPC::DeInit() {
    // Put away while he lies knocked down: his body stays as a corpse's would, since getting up would wake him in the
    // pool, where a blow or an alarm could hand him a brain that his pool would then miss.
    if (currentWakeUper && currentWakeUper->OriginHitEntity() == this)
        currentWakeUper->DeInitRagdoll(true, false, false);
    GameBaseStatusNPCCore::DeInit();
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    IsInWater = false;
}

void GameHeroHumanoidStatusNPC::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos,
                                      Vec3 hitVector, float defenceReduction) {
    // Without this a blow to a dead NPC would report another attack on a human and send the damage
    // on again.
    if (Dead) return;
    if (IsOfHeroFaction(owner)) GameHeroFactionsControl::Instance()->PlayerAttackHuman(this);
    GameBaseStatusNPCCore::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // A kick knocks him down first and hurts him then. He gets up with his ragdoll's health, which would undo that.
    if (currentWakeUper && !Dead) {
        float& lying = currentWakeUper->Get<GameRagdollStatus>()->Health->Current;
        lying = std::min(lying, Health->Current);
    }
}

void GameHeroHumanoidStatusNPC::Drowning(float waterHeight, float drowningDamageCounter) {
    if (!IsInWater && waterSplashPrefab)
        SpawnPools::Get(PoolKeys::hit)
            .Spawn(waterSplashPrefab, Object().Position().WithY(WaterSensor->CurrWaterSurfaceHeight()));
    // Set before the hit, because a deadly one builds the ragdoll inside that call and Replace
    // needs both values to make it float. It also keeps later calls from splashing again.
    IsInWater = true;
    LastWaterHeight = waterHeight;
    OnHit(GaDamageTypeCo::Water, {}, drowningDamageCounter * DeductedHpForDrowning, {}, {}, 0);
}

void GameHeroHumanoidStatusNPC::OnKnockDown(const Contact* /*contact*/) {
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void GameHeroHumanoidStatusNPC::OnDie() {
    if (IsOfHeroFaction(LastHitOwner)) GameHeroFactionsControl::Instance()->CommitedACrime();
    // One who still stands gets a corpse. One who already lies under his own wake-upper keeps that
    // body, which is told to stay down. Either way this comes before the base class returns the
    // object to the pool.
    if (!currentRagdoll)
        ReplaceOnRagdoll(false);
    else if (currentWakeUper && currentWakeUper->OriginHitEntity() == this)
        currentWakeUper->DeInitRagdoll(true, false, false);
    GameBaseStatusNPCCore::OnDie();
}

Ref<SceneObject> GameHeroHumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    if (Explosion) SpawnPools::Get(PoolKeys::hit).Spawn(Explosion, Object().Position());
    return Replace(canWakeUp);
}

Ref<SceneObject> GameHeroHumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector) {
    const Ref<SceneObject> ragdoll = ReplaceOnRagdoll(canWakeUp);
    if (ragdoll) ragdoll->At(HipsPath).Get<Body>()->AddForce(forceVector, Push::Impulse);
    return ragdoll;
}

// The argument's type picks the overload: a float of 0.5 means a body that can wake, a float of 0
// a corpse.
Ref<SceneObject> GameHeroHumanoidStatusNPC::ReplaceOnRagdoll(float health) { return Replace(health > 0); }

Ref<SceneObject> GameHeroHumanoidStatusNPC::GetRagdollHips() const {
    return currentRagdoll ? currentRagdoll->Find(HipsPath) : nullptr;
}

Ref<SceneObject> GameHeroHumanoidStatusNPC::Replace(bool canWakeUp) {
    if (!Ragdoll || currentRagdoll) return {};
    GamePoolControl& pool = *GamePoolControl::Instance();
    currentRagdoll = pool.GetFromPool(ChooseRagdoll(canWakeUp), Object().Position(), Object().Rotation());
    if (!currentRagdoll) Fail("Current ragdoll for object " + Object().Name() + " not inited!");
    SceneObject& ragdoll = *currentRagdoll;
    // The pool may take the body back at a time this class does not choose. The event then clears
    // both references, so that he can fall again.
    pool.AddBeforeReturnEvent(ragdoll, {this, &GameHeroHumanoidStatusNPC::ForgetRagdoll});

    // Caps the push. Damage of 50 becomes 30 and scales the hit vector by 30 / 5 = 6, while damage
    // of 10 scales it by 2. The cap is written back to LastDamage.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    // Posed while inactive, so that it does not appear in the pose of its last use. The NPC's
    // object goes off after its model has been copied.
    ragdoll.SetActive(false);
    PoseRagdollLike(*BaseNPC->RootModel, ragdoll, GameLayers::kSmallDynamic,
                    LastHitVector * (LastDamage / VelocityReduction));
    ragdoll.SetActive(true);
    Object().SetActive(false);

    if (IsInWater) {
        auto& floating = ragdoll.Add<GameHeroRagdollDrowning>();
        floating.Init(ragdoll.At(HipsPath), LastWaterHeight);
        floating.EndWith(ragdoll);
    }
    if (!canWakeUp)
        LayToRest(ragdoll);
    else if (RagdollWakeUper)
        AttachWakeUper(ragdoll);
    return ragdoll;
}

Ref<SceneObject> GameHeroHumanoidStatusNPC::ChooseRagdoll(bool canWakeUp) const {
    // A body that may get up and a transformer use the plain ragdoll. So does a death for which
    // the manager is absent or has no special corpse.
    const auto deaths = canWakeUp || IsTransformer ? nullptr : PlayerDieManager::Instance();
    const Ref<SceneObject> corpse = deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr;
    return corpse ? corpse : Ragdoll;
}

void GameHeroHumanoidStatusNPC::LayToRest(SceneObject& ragdoll) const {
    GameRagdollWakeUperZorvik::SetupRagdollMark(ragdoll.At(HipsPath));
    // The corpse outlasts the NPC's own return to the pool, so it may come back when he is already
    // living another life.
    if (RagdollDestroyTime > 0) GamePoolControl::Instance()->ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
}

void GameHeroHumanoidStatusNPC::AttachWakeUper(SceneObject& ragdoll) {
    currentWakeUper = ragdoll.GetBelow<GameRagdollWakeUperZorvik>();
    // A pooled ragdoll may still carry the wake-upper of an earlier fall, which is then used again
    // instead of adding a second one.
    if (!currentWakeUper) {
        currentWakeUper = GamePoolControl::Instance()->GetFromPool<GameRagdollWakeUperZorvik>(RagdollWakeUper);
        AttachAtOrigin(currentWakeUper->Object(), ragdoll.At(HipsPath));
    }
    currentWakeUper->Init(Object(), Health->Max, Health->Current, Defence, Faction);
}

void GameHeroHumanoidStatusNPC::ForgetRagdoll(Ref<SceneObject> returned) {
    if (returned != currentRagdoll) return;  // The corpse of an earlier life.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

}  // namespace Veltrane
