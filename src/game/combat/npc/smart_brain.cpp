// The combat brain's life cycle and its decisions. Its targets and its steering have files of their own.
#include "game/combat/npc/smart_brain.h"

#include "engine/physics/physics.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/pickups/pickup_control.h"
#include "game/combat/ragdoll/ragdoll.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/keys.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player_manager.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {
namespace {

using Archetype = GameHeroWeaponArchetype;
using Phrase = GameTalkingObj::PhraseType;

/// The position itself where there is no ground below it.
Vec3 GroundBelow(Vec3 position) {
    const LayerMask ground = PlayerManager::Instance()->DefaulAnimationController()->ObstaclesLayerMask;
    // The ray starts a centimetre up, so that a position lying exactly on the ground still finds
    // it.
    const auto hit = Physics::CastRay(position + kUp * 0.01f, -kUp, kInfinity, ground);
    return hit ? hit->point : position;
}

Vec3 AimPointOffset(const GameActor& actor, Vec3 position) { return position + actor.NPCShootVectorOffset(); }

}  // namespace

// Binds the brain to one NPC: it copies the model's settings, subscribes to hits and death, and
// switches on the parts that DeInit switches off. currentStatus and rootTransform must be set
// before the code below that reads them.
void GameSmartHumanoidManager::Init(Ref<GameBaseNPCCore> controlledNPC) {
    GameBaseManagerNPC::Init(controlledNPC);
    NPCActionType = controlledNPC->SpecificNpcLinks->SmartActionType;
    SprintDurationTime = controlledNPC->SpecificNpcLinks->SmartSprintTime;
    currentStatus = controlledNPC->StatusNpc;
    currentStatus->OnHitEvent.Add(this, &GameSmartHumanoidManager::AggroOnHitEvent);
    currentStatus->DiedEvent.Add(this, &GameSmartHumanoidManager::DropGunOnDeath);
    rootTransform = controlledNPC->Object();
    wasManiac = IsFCKingManiac;

    AnimationController->Init(controlledNPC);
    WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    AutoAimTrigger->SetEnabled(true);
    // The hitbox belongs to the brain, not to the NPC, so it has to be pointed at each new one.
    // Otherwise it would keep the faction and status of the one before.
    if (const auto hitbox = AutoAimTrigger->Get<GameHumanDamageReciever>()) {
        hitbox->RerouteEntity = currentStatus;
        hitbox->Faction = currentStatus->Faction;
        hitbox->NpcShootVectorOffset = currentStatus->NpcShootVectorOffset;
    }
    navigationAgent->SetEnabled(true);
    // The last gun in the list decides: ranges of 15 and then 30 give 30. Without a gun the
    // distance stays as it was.
    for (const Ref<GameHeroWeapon>& weapon : WeaponController->Weapons) {
        if (const auto firearm = weapon.As<GameRangedWeapon>()) RangeAttackDistance = firearm->RangedFireDistanceNPC;
    }
    // Until the first decision the NPC stands, facing the way it did, rather than act on its predecessor's.
    enemyTargetPosition = rootTransform->Position() + rootTransform->Forward();
    slowUpdateProc = {{this, &GameSmartHumanoidManager::Decide}, SlowUpdatePeriod};
}

void GameSmartHumanoidManager::DeInit() {
    // OnHitEvent can hold two handlers of this brain, the one from Init and the one from
    // InitBackToDummyLogic. Both must go while currentStatus is still set.
    currentStatus->OnHitEvent.RemoveAllOf(*this);
    currentStatus->DiedEvent.RemoveAllOf(*this);
    if (std::exchange(changeOnDummy, false)) BackToTargetSearching = 0;
    currentStatus = nullptr;
    rootTransform = nullptr;
    enemyTarget = nullptr;
    IsFCKingManiac = wasManiac;
    previousAim = smoothAim = attackEnemy = moveToDestination = false;
    stashedMoveVector = {};
    evadeTimer = strafeTimer = SearchingStartTime = 0;
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    currentActionState = GameActionStateOk::None;

    AnimationController->DeInit();
    WeaponController->DeInit();
    AutoAimTrigger->SetEnabled(false);
    navigationAgent->SetEnabled(false);
    navigationAgent->ClearPath();
    GameBaseManagerNPC::DeInit();
}

void GameSmartHumanoidManager::InitBackToDummyLogic() {
    // The flag keeps a second call from subscribing ResetSearchTimer twice.
    if (!IsInited() || changeOnDummy) return;
    currentStatus->OnHitEvent.Add(this, &GameSmartHumanoidManager::ResetSearchTimer);
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

void GameSmartHumanoidManager::ResetSearchTimer(Ref<GameActor> /*disturber*/) {
    BackToTargetSearching = BackToTargetSearchingTime;
}

// The pickup appears to the left of the body. In the transformers game a transformer leaves energy
// and others leave nothing; elsewhere bullets appear if a ranged weapon was in hand.
void GameSmartHumanoidManager::DropGunOnDeath() {
    const Vec3 point = rootTransform->Position() - rootTransform->Right();
    const Ref<GameHeroWeapon> weapon = WeaponController->CurrentWeapon();
    if (GameManager::Instance()->IsTransformersGame) {
        if (currentStatus->isTransformer) GamePickControl::Instance()->GenerateEnergyOnPoint(point);
    } else if (weapon && weapon->Archetype == Archetype::Ranged) {
        GamePickControl::Instance()->GenerateBulletsOnPoint(point, weapon->AmmoType);
    }
}

void GameSmartHumanoidManager::OnPhysicsStep() {
    if (IsInited()) slowUpdateProc.ProceedOnFixedUpdate();
}

void GameSmartHumanoidManager::Decide() {
    enemyTarget = FindNearestTarget();
    // Both flags start false at every decision, and the branches below raise them again. Steering
    // reads them each frame until the next decision.
    attackEnemy = moveToDestination = false;
    if (enemyTarget) {
        if (DebugLog) Log::Info("{} targets {}", rootTransform->Name(), enemyTarget->Object().Name());
        BackToTargetSearching = BackToTargetSearchingTime;
        return DaresToFight() ? UpdateEnemyState() : RunAwayFromTarget();
    }

    // Calming down takes two stages. If DeltaTime is 0.5, the first decision without a target uses
    // up the 0.5 s of waiting, the next one starts the search, and SearchForTarget gives the NPC
    // back to its quiet controller once 3 s have passed.
    if (changeOnDummy && BackToTargetSearching <= 0)
        SearchForTarget();
    else if (BackToTargetSearching > 0)
        BackToTargetSearching -= slowUpdateProc.DeltaTime();

    // Should the change of controller above shut this brain down, DeInit has set the state to
    // None, so the null rootTransform is not read here. A flight without a target also ends here.
    if (currentActionState == GameActionStateOk::Enemy)
        GoToLastKnownPosition();
    else
        currentActionState = GameActionStateOk::None;
}

bool GameSmartHumanoidManager::DaresToFight() const {
    constexpr float kNerveHealthShare = 0.3f;
    // Neutral NPCs depend on their health: at 40 of 100 they fight, at 20 of 100 they flee. Of the
    // others, the aggressive fight at any health and the rest flee.
    if (NPCActionType != GameActionTypeOk::Neutral) return NPCActionType == GameActionTypeOk::Agressive;
    return currentStatus->Health->Current / currentStatus->Health->Max > kNerveHealthShare;
}

void GameSmartHumanoidManager::UpdateEnemyState() {
    const Vec3 targetPosition = enemyTarget->Object().Position();
    enemyTargetPosition = GroundBelow(targetPosition);
    const float heightSquared = (targetPosition - enemyTargetPosition).LengthSquared();
    // Heights are compared as squares: a target 1.5 above the ground gives 2.25 and counts as
    // airborne. That doubles a gun's reach, from 15 to 30 for example.
    const bool airborne = heightSquared >= FlyingCheckHigh;
    if (WeaponController->CurrentArchetype() == Archetype::Ranged)
        attackDistance = RangeAttackDistance * (airborne ? AirAttackDistanceCounter : 1);

    // A target higher up than the attack distance cannot be reached by walking below it, so no
    // path is planned and moveToDestination stays false.
    if (!airborne || heightSquared <= Square(attackDistance)) FollowPathTo(enemyTargetPosition);
    // Measured again because enemyTarget may be an armoured vehicle put in place of its driver,
    // while rangeToNearestTarget still holds the range to the driver.
    SwitchOnComfortWeapon(std::sqrt(SquaredDistanceTo(*enemyTarget)));

    const bool inReach = rangeToNearestTarget < Square(attackDistance) && TargetInSightLine(*enemyTarget);
    if (inReach) {
        const Vec3 beyondNextCorner = navigationAgent->Destination() - navigationAgent->SteeringTarget();
        // The next corner lying within a metre of the destination means that the NPC is on the
        // last stretch of its path. Before that it keeps walking instead of attacking. Airborne
        // targets are exempt, since the path leads to the ground below them.
        attackEnemy = beyondNextCorner.LengthSquared() < TargetCornersError || airborne;
        // FollowDistance is 2 less than the attack distance. With a reach of 15 the NPC attacks
        // while walking between 15 and 13, and stands still when nearer.
        if (attackEnemy && rangeToNearestTarget < Square(FollowDistance())) moveToDestination = false;
    }
    CurrentControlledNpc->TryTalk(inReach ? Phrase::Attack : Phrase::Alarm);
    currentActionState = GameActionStateOk::Enemy;
}

bool GameSmartHumanoidManager::TargetInSightLine(const GameActor& target) const {
    LayerMask blockers = AnimationController->GroundLayerMask;
    // For a vehicle or a driver, nothing on the big dynamic layer can block the line, the target's
    // own body included. The price is that other objects on that layer do not block it either.
    if (dynamic_cast<const GameHeroVehicleStatus*>(&target) || dynamic_cast<const GameDriverStatusCore*>(&target))
        blockers &= ~LayerBit(GameLayers::kBigDynamic);
    if (dynamic_cast<const GameRagdollDameReciever*>(&target)) blockers &= ~LayerBit(GameLayers::kSmallDynamic);
    return !Physics::CastLine(AimPointOffset(*currentStatus, Object().Position()),
                              AimPointOffset(target, target.Object().Position()), Physics::Solids(blockers));
}

void GameSmartHumanoidManager::RunAwayFromTarget() {
    // The start time is taken when the flight begins, not at each decision, or the sprint would
    // never run out.
    if (currentActionState != GameActionStateOk::RunOut) {
        startRunTime = Clock::Now();
        CurrentControlledNpc->TryTalk(Phrase::RunOut);
    }
    // Outside the active sector the NPC stops running, because moveToDestination is still false
    // from Decide. DeInit gives back the mania that is taken away here.
    if (!GameSectorControl::Instance()->IsInActiveSector(rootTransform->Position())) {
        RemoveTarget(enemyTarget, false);
        IsFCKingManiac = false;
        moveSpeed = WalkSpeed;
        return;
    }
    // Otherwise ProceedAttack would see the aim end and hold the weapon up for another AimDelay.
    previousAim = false;
    moveToDestination = true;
    // With a RunSpeed of 1 and a sprint of 2 s, the speed is 2.5 for those seconds and 1
    // afterwards.
    moveSpeed = RunSpeed * (Clock::Now() <= startRunTime + SprintDurationTime ? RunOutSpeedCounter : 1);
    currentActionState = GameActionStateOk::RunOut;
}

void GameSmartHumanoidManager::GoToLastKnownPosition() {
    // Plans nothing itself: the NPC follows the path left from its last FollowPathTo until it is
    // within a metre of the point.
    if ((enemyTargetPosition - rootTransform->Position()).LengthSquared() > 1) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = GameActionStateOk::None;
    }
}

void GameSmartHumanoidManager::SearchForTarget() {
    if (SearchingStartTime == 0) SearchingStartTime = Clock::Now();
    if (Clock::Now() - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0;
        CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
        return;
    }
    // Each search step aims at a random spot at most 1 away on either axis, so the NPC wanders
    // about where it lost its target.
    FollowPathTo(Object().Position() + Vec3{Random::Float(-1, 1), 0, Random::Float(-1, 1)});
}

void GameSmartHumanoidManager::FollowPathTo(Vec3 point) {
    NavPath path = navigationAgent->PlanTo(point);
    // Without a path the old one stays in place, and moveToDestination keeps the value the caller
    // left.
    if (!path) return;
    navigationAgent->Follow(std::move(path));
    navigationAgent->stopped = false;
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

void GameSmartHumanoidManager::SwitchOnComfortWeapon(float range) {
    const Archetype inHand = WeaponController->CurrentArchetype();
    // At a range of 10 it draws a gun, at 1.5 a melee weapon. At exactly MeleeWeaponDistance, or
    // from RangeAttackDistance on, it keeps what it holds. The attack distance changes only if the
    // weapon could be activated.
    if (range > MeleeWeaponDistance && range < RangeAttackDistance && inHand != Archetype::Ranged) {
        if (WeaponController->ActivateWeaponByType(Archetype::Ranged)) attackDistance = RangeAttackDistance;
    } else if (range < MeleeWeaponDistance && inHand != Archetype::Melee) {
        SwitchOnMelee();
    }
}

void GameSmartHumanoidManager::SwitchOnMelee() {
    if (!WeaponController->ActivateWeaponByType(Archetype::Melee)) return;
    previousAim = false;
    attackDistance = MeleeAttackDistance;
}

}  // namespace Veltrane
