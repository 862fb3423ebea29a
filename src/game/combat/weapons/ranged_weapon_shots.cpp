/*
 * Fires the weapon: `PrepareAttack` checks the state and pays, then each pellet gets its own
 * scatter and cast, and `ReportEnemyHit` and `FinishPellet` pass the result on to damage, tracer,
 * listeners and alarm. An attack is paid for once, however many pellets it casts. One overload
 * aims through the camera, one along a given direction, and the one for a victim works out a
 * direction and hands over to the second.
 */
#include "game/combat/factions/actor_registry.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/core/core.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/target_manager.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {

bool GameRangedWeapon::PrepareAttack() {
    askingToShoot = true;
    const bool refused = GetRangedAttackState(true) != HeroRangedAttackStateCore::Shoot;
    // Lowered before any return, so that later questions from other callers look down the line of
    // fire again.
    askingToShoot = false;
    if (refused) return false;
    lastAttackTime = Clock::Now();
    ChangeAmmo(-1);
    PerformAttackEvent(this);
    return true;
}

Vec3 GameRangedWeapon::ScatterVector() const {
    if (ScatterAngle == 0) return {};
    // A draw of 0.5 with a maximum of 0.1 gives 0.025, not 0.05.
    float radius = Square(Random::Unit()) * maxScatterRadius;  // Squaring packs the pellets toward the centre.
    if (player) radius *= player->stats.GetPlayerStat(GameStatsListCore::ScatterBullets);
    const float angle = Radians(Random::Float(0, 360));
    // The offset is built from the right and up axes of one of these; without a muzzle, the weapon
    // must have an owner.
    const SceneObject& axes = Muzzle ? *Muzzle : WeaponOwner()->Object();
    return axes.Up() * (radius * std::sin(angle)) + axes.Right() * (radius * std::cos(angle));
}

int GameRangedWeapon::PelletCount() const {
    return RangedWeaponType == GameRangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
}

void GameRangedWeapon::Attack(Ref<GameActor> owner) {
    const auto aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) return;
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        Vec3 direction;
        const GameCastResult result =
            aiming->ShootFromCamera(owner, ScatterVector(), direction, AttackDistance, this, true);
        // An `Enemy` result without an entity also reports false and is marked like the ground; a
        // cast that met no object leaves no mark.
        if (!ReportEnemyHit(owner, result) && result.TargetObject) {
            SpawnPools::Get(PoolKeys::HitGround).Spawn(GameMode::Instance()->objHitGroundPrefab, result.HitPosition);
            PlayHitSound(result.HitPosition);
        }
        FinishPellet(owner, result, direction);
    }
    const SceneObject& origin = ShotOrigin();
    SpawnPools::Get(PoolKeys::FireEffect).Spawn(GameMode::Instance()->fireEffect, origin.Position(), origin.Rotation());
}

void GameRangedWeapon::Attack(Ref<GameActor> owner, Vec3 direction) {
    const auto aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) return;
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        const Vec3 scattered = direction + ScatterVector();
        const GameCastResult result =
            Muzzle ? aiming->ShootFromAt(owner, Muzzle->Position(), scattered.Normalized(), AttackDistance)
                   : aiming->ShootAt(owner, scattered, AttackDistance);
        ReportEnemyHit(owner, result);
        FinishPellet(owner, result, scattered);
    }
}

void GameRangedWeapon::Attack(Ref<GameActor> owner, Ref<GameActor> victim) {
    if (!victim) return;
    const Vec3 target = victim->Object().Position();
    // With a muzzle the victim's shoot offset is added; without one the direction runs from owner
    // to victim and keeps its length.
    Attack(owner, Muzzle ? (target + victim->NPCShootVectorOffset() - Muzzle->Position()).Normalized()
                         : target - owner->Object().Position());
}

bool GameRangedWeapon::ReportEnemyHit(Ref<GameActor> owner, const GameCastResult& result) {
    if (result.TargetType != WallTargetTypeGame::Enemy || !result.HitEntity) return false;
    InflictDamageEvent(this, owner, result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);
    PlayHitSound(result.HitPosition);
    return true;
}

void GameRangedWeapon::FinishPellet(Ref<GameActor> owner, const GameCastResult& result, Vec3 direction) {
    if (Tracer) GameHeroWeaponManager::Instance()->StartTraceSfx(ShotOrigin(), Tracer, direction, result.RayLength);
    // Stored before the event, because listeners such as `GameLaserTracer` read both fields to
    // draw their line.
    LastHitDirectionVector = direction;
    LastHitPosition = result.HitPosition;
    AfterAttackEvent(this);
    OnShootAlarm(owner, result.HitEntity);
}

void GameRangedWeapon::OnShootAlarm(Ref<GameActor> owner, Ref<GameActor> victim) const {
    // Runs once for each pellet, with an empty `victim` if it hit no actor. Shots by anyone but
    // the hero raise no alarm.
    if (!owner.As<Player>() || ShootAlarmRange <= 0 || !WeaponOwner()) return;
    GameEntityControl::Instance()->OverallAlarm(WeaponOwner(), victim, ShotOrigin().Position(), ShootAlarmRange);
}

}  // namespace Veltrane
