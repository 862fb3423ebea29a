/*
 * Builds the prefabs for explosions, flying projectiles, impact bursts, gun smoke, bullet trails,
 * laser beams and poison clouds. DefineOrdnanceTemplates registers a builder under a path for
 * each, and two spec tables drive the explosions and projectiles. The prefabs find one another by
 * path: a projectile looks up its explosion, an explosion its visual, and a poison shell its
 * ground patch, so a path must be spelled alike where it is registered and where it is looked up.
 * The bursts, smoke, splash and bullet trails carry a timer that returns them to a named pool.
 */
#include "content/templates/combat/ordnance.h"

#include "content/art/effects/effects.h"
#include "content/art/models/models.h"
#include "content/scenes/layers.h"
#include "content/sound/sounds.h"
#include "content/sound/speakers.h"
#include "content/templates/combat/parts.h"
#include "engine/audio/speaker.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "game/combat/effects/effect_area.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/weapons/projectile.h"
#include "game/core/pooling/spawn_pools.h"

namespace Content {
namespace {

using namespace LayerSets;

// `effect` is the bare effect name, which becomes a path in BuildExplosion. `victims` comes last
// so that a row can leave it out and get `kMovers`.
struct ExplosionSpec {
    ExplosionKind kind;
    std::string_view effect;
    float range, damage, force;
    LayerMask victims = kMovers;
};

// Each row becomes one template named after its kind. A new ExplosionKind needs a row here, or
// ExplosionTemplate looks up a path that was never defined.
constexpr ExplosionSpec kExplosions[] = {
    {ExplosionKind::Projectile, "Explosion", 7, 250, 1000},
    {ExplosionKind::LightProjectile, "SmallExplosion", 6, 200, 800},
    {ExplosionKind::Wreck, "Explosion", 8, 120, 900},
    {ExplosionKind::Smash, "Shockwave", 6, 160, 900},
    {ExplosionKind::HeroLanding, "Shockwave", 8, 90, 900},
    // The hero's ragdoll lies on the vehicles' layer: sparing that keeps a robot from pounding him where he fell.
    {ExplosionKind::RobotSmash, "Shockwave", 5, 60, 700, kMovers & ~LayerBit(kBigDynamic)},
};

/// With a force of 1000 these throw a person, a car or a bench at 6 to 8 m/s.
constexpr GameForceMulti kBlastShares = {.car = 6, .human = 0.5f, .ragdoll = 0.5f, .PDO = 1.5f, .hevyVehicle = 4};

// `range`, `damage` and `force` describe the blast; the damage of the shot itself is derived from
// `damage`. `burns` adds an exhaust trail and nothing else.
struct ProjectileSpec {
    ProjectileKind kind;
    std::string_view model;
    float range, damage, force;
    bool burns;
};

constexpr ProjectileSpec kProjectiles[] = {
    {ProjectileKind::Rocket, "Rocket", 8, 300, 1200, true},   {ProjectileKind::Missile, "Missile", 7, 260, 1000, true},
    {ProjectileKind::Grenade, "Grenade", 6, 170, 900, false}, {ProjectileKind::Shell, "Shell", 9, 450, 1500, false},
    {ProjectileKind::PoisonShell, "Shell", 4, 50, 0, false},
};

// Shared by the registration and by the poison shell that refers to the patch, so the two cannot
// drift apart.
constexpr std::string_view kPoisonPatch = "Effects/PoisonPatch";

// Fills one explosion from its table row. The layers it affects come from the row, while the
// blocker mask names buildings alone, whatever the kind.
void BuildExplosion(SceneObject& root, const ExplosionSpec& spec) {
    auto& explosion = root.Add<GameExplosionOk>();
    explosion.AffectedLayerMask = spec.victims;
    explosion.ExplosionBlockerLayerMask = LayerBit(kBuilding);
    // "Shockwave" gives "Effects/ShockwaveVisual". An effect that is new to the table must also
    // join the list at the top of DefineOrdnanceTemplates.
    explosion.ExplosionFxPrefab = Library::Template(Format("Effects/{}Visual", spec.effect));
    explosion.ExplosionRange = spec.range;
    explosion.MaxDamage = spec.damage;
    explosion.MaxForce = spec.force;
    explosion.ChangeHumanOnRagdoll = true;
    explosion.ForceMultipliers = kBlastShares;
}

// Picks the component that moves the shot and sets what is peculiar to its kind. It returns the
// common base, through which BuildProjectile fills in the values that all kinds share.
GameProjectile& AddProjectile(SceneObject& root, ProjectileKind kind) {
    if (kind == ProjectileKind::Missile) {
        auto& missile = root.Add<GameHomingProjectile>();
        missile.FirstPoint = {0, 1.5f, 4};
        missile.Speed = 35;
        // The collider must exist by now, which is why BuildProjectile adds it before calling
        // AddProjectile.
        root.Get<SphereCollider>()->SetEnabled(false);
        return missile;
    }
    // Rocket, Grenade and Shell share this class and differ only by their table rows.
    if (kind != ProjectileKind::PoisonShell) return root.Add<GameHeroBallisticProjectile>();
    auto& shell = root.Add<GameEffectAreaProjectile>();
    shell.AreaEffectPrefab = Library::Template(kPoisonPatch);
    shell.ReturnToPoolDelay = 1.5f;
    return shell;
}

// Puts the body, collider and model on the root first, then the flight component, which relies on
// the collider, and last the blast values from the table.
void BuildProjectile(SceneObject& root, const ProjectileSpec& spec) {
    root.Add<Body>(2.f).SetFrozen(Freeze::Turn);
    root.Add<SphereCollider>(0.12f);
    root.Add<MeshView>(ModelMesh(spec.model));
    if (spec.burns) AddEffect(root.AddChild("Exhaust"), "RocketTrail");

    GameProjectile& shot = AddProjectile(root, spec.kind);
    // Shots that keep the explosion's own force must not inherit that of a heavier one.
    const bool setsForce = spec.kind != ProjectileKind::Missile && spec.kind != ProjectileKind::PoisonShell;
    // Rocket, Grenade and Shell refer to the `Projectile` explosion, with a force of 1000; Missile
    // and PoisonShell refer to `LightProjectile`, with 800.
    shot.ExplosionPrefab = ExplosionTemplate(setsForce ? ExplosionKind::Projectile : ExplosionKind::LightProjectile);
    shot.Trail = AddTrail(root, Color::Hex(0xffc46b), 0.25f, 0.25f);
    shot.ExplosionRange = spec.range;
    shot.ExplosionDamage = spec.damage;
    shot.ExplosionForce = spec.force;
    // The shot itself does half the damage of its blast: a Rocket with 300 in the table gets 150
    // here, a PoisonShell with 50 gets 25.
    shot.ProjectileDamage = spec.damage / 2;
}

void DespawnAfter(SceneObject& root, const char* pool, float seconds) {
    auto& despawn = root.Add<DelayDespawn>();
    despawn.poolKey = pool;
    despawn.duration = seconds;
}

// The builder captures `effect` as a view and `pool` as a pointer, without copying the text.
// Callers must therefore pass strings that outlive the template, such as literals.
void DefineBurst(std::string_view path, std::string_view effect, const char* pool, Quat rotation = {}) {
    Library::DefineTemplate(std::string(path), [=](SceneObject& root) {
        AddEffect(root.AddChild("Particles", {}, rotation), effect);
        // The timer is taken from the effect, so a burst goes back to its pool when its particles
        // are done, even if the effect's length is changed later.
        DespawnAfter(root, pool, EffectSeconds(effect));
    });
}

void BuildWaterSplash(SceneObject& root) {
    AddEffect(root, "Splash");
    auto& speaker = root.Add<Speaker>();
    speaker.sound = SoundOf(Sfx::Splash);
    speaker.playOnEnable = true;
    FollowGameSound(speaker);
    // Waits for the longer of the two, since returning to the pool at the end of the shorter would
    // cut off the other.
    DespawnAfter(root, PoolKeys::hit, std::max(EffectSeconds("Splash"), speaker.sound->Length()));
}

void BuildGunSmoke(SceneObject& root) {
    constexpr Color kSmoke{0.85f, 0.85f, 0.85f, 0.3f};
    root.Add<ParticleEmitter>(ParticleSettings{.burst = 2,
                                               .lifetime = 0.4f,
                                               .speed = {0.5f, 1.5f},
                                               .size = 0.12f,
                                               .endSize = 4,
                                               .gravity = -0.1f,
                                               .colorA = kSmoke,
                                               .colorB = kSmoke});
    // Just over the 0.4 s that the particles live. They all come in one burst, so none is left
    // when the object returns to its pool.
    DespawnAfter(root, PoolKeys::FireEffect, 0.45f);
}

void BuildBulletTrail(SceneObject& root) {
    auto& bullet = root.Add<BulletTrail>();
    bullet.trailRenderer = AddTrail(root, Color::Hex(0xffc933), 0.09f, 0.06f);
    bullet.speed = 2.5f;
    // Leaves ample time for the trail, whose points last 0.06 s.
    DespawnAfter(root, PoolKeys::BulletTrail, 0.25f);
}

// Unlike the bursts, a beam gets no timer and no pool key, so it stays until its user removes it.
// Its end points are not set here either.
void DefineLaser(std::string_view path, Color color) {
    Library::DefineTemplate(std::string(path), [color](SceneObject& root) {
        LineView& beam = root.Add<LineView>();
        beam.SetMaterial(SolidBeamMaterial());
        beam.startColor = beam.endColor = color;
        beam.startWidth = 0.08f;
        beam.endWidth = 0.2f;
    });
}

// Starts from the permanent cloud of AddPoisonCloud and turns it into one that grows and expires.
// `MaxRadius` keeps the 4 passed here, so growing from 1.5 at 3 per second takes about 0.8 s.
void BuildPoisonPatch(SceneObject& root) {
    GameDameOverTimeArea& area = AddPoisonCloud(root, 4);
    area.EffectDuration = 7;
    area.MinRadius = 1.5f;
    area.GrowPerSecond = 3;
    area.DamagePerTic = 30;
    // The patch is pooled, so its fumes start with each activation and die down with the timer.
    ParticleEmitter& fumes = *root.GetBelow<ParticleEmitter>();
    fumes.settings.loop = false;
    // Emission stops after 6 of the 7 seconds. Particles live 1 to 1.6 s, so the last of them fade
    // at about the time the area ends.
    fumes.settings.duration = area.EffectDuration - 1;
}

}  // namespace

// The equal minimum and maximum radius leave no room for growth, and the emitter loops.
// BuildPoisonPatch overrides both for its temporary patch, and relies on the emitter being on a
// child.
GameDameOverTimeArea& AddPoisonCloud(SceneObject& root, float radius) {
    root.SetLayer(kKickZoneLayer);
    auto& area = root.Add<GameDameOverTimeArea>();
    SphereCollider& sphere = root.Add<SphereCollider>(radius);
    area.AffectedLayers = LayerBit(kCharacter);
    area.MinRadius = area.MaxRadius = radius;
    area.DamageType = GaDamageTypeCo::Energy;

    // Sizes are for a radius of 1: the visual scales the emitter with the sphere.
    SceneObject& fumes = root.AddChild("Fumes");
    fumes.Add<ParticleEmitter>(
        ParticleSettings{.loop = true,
                         .perSecond = 45,
                         .shape = EmitShape::Sphere,
                         .radius = 0.85f,
                         .lifetime = {1, 1.6f},
                         .speed = 0.05f,
                         .size = {0.35f, 0.6f},
                         .endSize = 1.5f,
                         .colorA = Color::Hex(0x9be22d),
                         .colorB = Color::Hex(0x4fae2c),
                         .colorOverLife = {{0, {1, 1, 1, 0}}, {0.25f, {1, 1, 1, 0.55f}}, {1, {1, 1, 1, 0}}}});
    auto& visual = root.Add<GameModeAreaFX>();
    visual.GameObjects = {fumes};
    // The visual reads the very collider of the damaging area, so the fumes keep to the size of
    // the sphere that hurts.
    visual.SampleCollider = sphere;
    area.VisualEffects = visual;
    return area;
}

// The path is made from the enumerator's name, so renaming a value of ExplosionKind also renames
// its template.
SceneObject& ExplosionTemplate(ExplosionKind kind) { return Library::Template("Explosions/" + EnumName(kind)); }

SceneObject& ProjectileTemplate(ProjectileKind kind) { return Library::Template("Projectiles/" + EnumName(kind)); }

void DefineOrdnanceTemplates() {
    for (const std::string_view effect : {"Explosion", "SmallExplosion", "Shockwave"})
        Library::DefineTemplate(Format("Effects/{}Visual", effect),
                                [effect](SceneObject& root) { AddEffect(root, effect); });
    // Pools go by the root's name, which must not clash with a weapon's or a pick-up's.
    for (const ExplosionSpec& spec : kExplosions) {
        // Capturing the row by reference is sound because the table is a namespace-scope constant
        // that lives as long as the program. A local table would leave the builder with a dangling
        // reference.
        Library::DefineTemplate("Explosions/" + EnumName(spec.kind), [&spec](SceneObject& root) {
            root.SetName(root.Name() + "Explosion");
            BuildExplosion(root, spec);
        });
    }
    for (const ProjectileSpec& spec : kProjectiles) {
        Library::DefineTemplate("Projectiles/" + EnumName(spec.kind), [&spec](SceneObject& root) {
            root.SetName(root.Name() + "Projectile");
            BuildProjectile(root, spec);
        });
    }
    Library::DefineTemplate(std::string(kPoisonPatch), BuildPoisonPatch);

    // Turned to face upwards, so that the impact sprays away from the ground; the other bursts
    // keep the effect's own direction.
    DefineBurst(ShotEffects::kHitGround, "Impact", PoolKeys::HitGround, Quat::Facing(kUp, kForward));
    DefineBurst(ShotEffects::kMeleeHit, "Punch", PoolKeys::hit);
    DefineBurst(ShotEffects::kRobotFall, "SmallExplosion", PoolKeys::hit);
    Library::DefineTemplate(std::string(kWaterSplashPath), BuildWaterSplash);
    Library::DefineTemplate(std::string(ShotEffects::kFireEffect), BuildGunSmoke);
    Library::DefineTemplate(std::string(ShotEffects::kBulletTrail), BuildBulletTrail);
    DefineLaser(ShotEffects::kRedLaser, Color::Hex(0xff4a2a));
    DefineLaser(ShotEffects::kBlueLaser, Color::Hex(0x4ac8ff));
}

}  // namespace Content
