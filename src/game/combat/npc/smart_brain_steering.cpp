/*
 * Carries out the combat brain's latest decision frame by frame. The attack flag becomes an attack
 * state, which may fire the weapon; then the movement flag, the path and the obstacle flags become
 * a direction, a speed and a point to look at for the animation. Attack goes before movement,
 * because movement passes on the attack state and uses the strafe timer that the attack may have
 * set. The obstacle flags gather between frames and are dropped at the end of each one.
 */
#include "game/combat/npc/smart_brain.h"

namespace Veltrane {

void GameSmartHumanoidManager::OnFrame() {
    if (!IsInited() || AnimationController->CantMove()) return;
    if (Object().LocalPose() != Pose{}) Object().SetLocalPose({});
    currentAttackState = WeaponController->UpdateAttackState(attackEnemy);
    ProceedAttack();
    ProceedMove();
    DropSensorStatus();
}

void GameSmartHumanoidManager::ProceedAttack() {
    if (previousAim && !currentAttackState.Aim) {
        lastAimTime = Clock::Now();
        smoothAim = true;
    }
    // Stores the weapon's own answer, before smoothAim overrides it below. Stored after that, the
    // held aim would look like a real one and renew itself for ever. As it is, an aim that ends at
    // 10 s is held until 12 s.
    previousAim = currentAttackState.Aim;
    smoothAim = smoothAim && Clock::Now() - lastAimTime < AimDelay;
    if (smoothAim) currentAttackState.Aim = true;

    // A friend in the line of fire makes the NPC sidestep for a second.
    if (currentAttackState.RangedAttackState == HeroRangedAttackStateCore::ShootInFriendly) strafeTimer = StrafeTime;
    if (!WeaponController->CheckCurrentWeaponAmmoExist()) SwitchOnMelee();
    if (currentAttackState.CanAttack) {
        if (DebugLog) Log::Info("{} attacks", rootTransform->Name());
        WeaponController->Attack(enemyTarget);
    }
}

void GameSmartHumanoidManager::ProceedMove() {
    constexpr float kTurnOnTheSpotSpeed = 0.01f;
    const Vec3 here = rootTransform->Position();
    const Vec3 toTargetPoint = (enemyTargetPosition - here).Normalized();
    Vec3 move, lookPoint = enemyTargetPosition;
    float speed = 0, sideways = 0;

    if (!moveToDestination) {
        navigationAgent->stopped = true;
        if (enemyTarget) {
            move = toTargetPoint;
            // A tiny step towards the enemy turns the NPC on the spot; the walking input still
            // eases to 0, because `speed` stays 0.
            moveSpeed = kTurnOnTheSpotSpeed;
        }
    } else if (const std::optional<Vec3> way = ChooseWay()) {
        move = *way;
        speed = moveSpeed;
        lookPoint = here + move;
    } else {
        lookPoint = here + rootTransform->Forward();
    }

    // Strafing overrides the direction chosen above, even on a path.
    if (strafeTimer > 0) {
        move = toTargetPoint;
        sideways = 1;
        strafeTimer -= Clock::Delta();
    }
    // Eases towards the wanted speed: from 0 to 1 with a frame of 0.02 s, the first step gives
    // 0.04.
    smoothedSpeed = Lerp(smoothedSpeed, speed, LerpMult * Clock::Delta());
    AnimationController->Move({.CamMove = move * moveSpeed,
                               .InputMove = {sideways, smoothedSpeed, 0},
                               .LookPos = lookPoint + kUp * TargetHeightOffset,
                               .AttackState = currentAttackState});
}

std::optional<Vec3> GameSmartHumanoidManager::ChooseWay() {
    const Vec3 here = rootTransform->Position();
    // Flight comes first: the path left over from the fight would pull the filtered direction back to the enemy.
    if (currentActionState == GameActionStateOk::RunOut && enemyTarget)
        return CalculateMoveVectorWithObstaclesAvoid(SmoothDirection(here - enemyTarget->Object().Position()), true,
                                                     RunOutEvadeTime);
    if (!navigationAgent->HasPath()) return {};
    const Vec3 way = SmoothDirection(navigationAgent->SteeringTarget() - here);
    // While attacking, the NPC keeps to its path and does not evade.
    return attackEnemy ? way : CalculateMoveVectorWithObstaclesAvoid(way, true, EvadeTime);
}

Vec3 GameSmartHumanoidManager::SmoothDirection(Vec3 direction) {
    velocityFilter.AddSampleOver(direction.Normalized().XZ(), Clock::Delta());
    const Vec2 smoothed = velocityFilter.GetValue();
    return Vec3{smoothed.x, 0, smoothed.y}.Normalized();
}

Vec3 GameSmartHumanoidManager::CalculateMoveVectorWithObstaclesAvoid(Vec3 moveVector, bool resetEvade,
                                                                     float evadeTime) {
    if (evadeTimer > 0) {
        // The direction is held for the whole evasion. Without that the NPC would turn back into
        // the obstacle as soon as its front feeler came free.
        if (stashedMoveVector == Vec3{}) stashedMoveVector = moveVector;
        moveVector = stashedMoveVector;
        if (resetEvade) evadeTimer -= Clock::Delta();
        if (evadeTimer <= 0) stashedMoveVector = {};
    }
    if (frontBlocked) {
        const Vec3 right = rootTransform->Right();
        // It goes left if the right alone is blocked, and right in all other cases, even with both
        // sides blocked. Adding the sideways vector to a straight course gives a turn of 45
        // degrees. Each frame that the front stays blocked bends the course further and restarts
        // the timer.
        moveVector = (moveVector + (rightBlocked && !leftBlocked ? -right : right)).Normalized();
        stashedMoveVector = moveVector;
        evadeTimer = evadeTime;
    }
    return moveVector;
}

void GameSmartHumanoidManager::UpdateSensorInfo(HumanoidSensorType sensorType) {
    frontBlocked |= sensorType == HumanoidSensorType::Front;
    rightBlocked |= sensorType == HumanoidSensorType::Right;
    leftBlocked |= sensorType == HumanoidSensorType::Left;
}

}  // namespace Veltrane
