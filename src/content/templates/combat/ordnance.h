#pragma once

#include "content/content.h"
#include "game/combat/fwd.h"

namespace Content {

/// A pooled explosion keeps the values of its last use, so each purpose has its own.
enum class ExplosionKind : int { Projectile, Wreck, Smash, HeroLanding, LightProjectile, RobotSmash };
/// "Explosions/" plus the value's name, with a `GameExplosionOk` whose masks are set.
SceneObject& ExplosionTemplate(ExplosionKind kind);

/// `Missile` is the homing one; `PoisonShell` leaves a patch that hurts.
enum class ProjectileKind : int { Rocket, Missile, Grenade, Shell, PoisonShell };
/// "Projectiles/" plus the value's name, for `GameRangeWeaponProjectile::Projectile`.
SceneObject& ProjectileTemplate(ProjectileKind kind);

/// The templates of a shot's effects, which give themselves back to their spawn pools. `GameMode` holds the first
/// three.
namespace ShotEffects {
inline constexpr std::string_view kHitGround = "Effects/HitGround", kFireEffect = "Effects/FireEffect",
                                  kBulletTrail = "Effects/BulletTrail", kMeleeHit = "Effects/MeleeHit",
                                  kRobotFall = "Effects/RobotFall";
/// For `GameLaserTracer::LaserPrefab`.
inline constexpr std::string_view kRedLaser = "Effects/RedLaser", kBlueLaser = "Effects/BlueLaser";
}  // namespace ShotEffects

/// Thrown up, with its sound, where a body or a vehicle drops into water; it gives itself back to its spawn pool.
inline constexpr std::string_view kWaterSplashPath = "Effects/WaterSplash";

/// Makes `root` a permanent sphere of fumes that hurts once a second.
GameDameOverTimeArea& AddPoisonCloud(SceneObject& root, float radius);

void DefineOrdnanceTemplates();

}  // namespace Content
