/*
 * Checks the harm done by explosions, ballistic and homing projectiles and a growing damage area.
 * Projectiles and blasts are taken from the pool as copies of templates built by the fixture, then
 * game time runs and the harm to the dummies is read. Whether the object is still active tells if
 * it has finished its work.
 */
#include "combat_test.h"
#include "game/combat/effects/effect_area.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/ragdoll/ragdoll.h"
#include "game/combat/weapons/projectile.h"

namespace Veltrane {
namespace {

class OrdnanceTest : public CombatTest {
protected:
    template <class Kind>
    Kind& TakeProjectile(Vec3 position) {
        SceneObject& prefab = Library::MakeTemplate(ClassName(typeid(Kind)));
        prefab.Add<Body>().SetGravity(false);
        prefab.Add<SphereCollider>(0.1f).SetEnabled(!std::is_same_v<Kind, GameHomingProjectile>);
        Kind& shot = prefab.Add<Kind>();
        shot.ExplosionPrefab = explosion;
        // With so small a blast the harm measured is in effect that of the strike itself, 40 a
        // hit.
        shot.ExplosionRange = 0.01f;
        shot.ProjectileDamage = 40;
        return *Pool().GetFromPool<Kind>(Ref(prefab), position);
    }

    static Body& AddCorpsePart(Vec3 position, float kilograms) {
        SceneObject& part = SceneObject::Create("Part");
        part.SetPosition(position);
        part.SetLayer(GameLayers::kCharacter);
        part.Add<GameRagdollMarkCore>();
        part.Add<SphereCollider>(0.1f);
        Body& body = part.Add<Body>(kilograms);
        // Without gravity, whatever velocity a part has at the end came from the blast.
        body.SetGravity(false);
        return body;
    }

    SceneObject& explosion = MakeExplosionTemplate();
};

TEST_F(OrdnanceTest, ABlastFadesWithDistanceHurtsEachActorOnceAndStopsAtWalls) {
    GameActor &near = AddDummy({5.5f, 0, 0}), &sheltered = AddDummy({-5, 0, 0}), &spared = AddDummy({0, 0, 3});
    // The arm passes its damage on to the same actor, so the blast meets that actor through two
    // colliders but may harm it once.
    SceneObject& arm = near.Object().AddChild("Arm", kRight);
    arm.Add<SphereCollider>();
    arm.Add<GameHumanDamageReciever>().RerouteEntity = near;
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(GameLayers::kBuilding);
    // The wall spans x from -2.5 to -1.5, between the blast at the origin and the sheltered dummy
    // at -5.
    wall.Add<BoxCollider>(Vec3{1, 5, 5}, Vec3{-2, 0, 0});
    Body &heavy = AddCorpsePart({0, 0, -5}, 5), &light = AddCorpsePart({0, 5, 0}, 4);

    const auto blast = Pool().GetFromPool<GameExplosionOk>(Ref(explosion));
    blast->Init({}, 100, 10, 10, {spared.Object()});
    RunFrames(3);
    // A linear fade from 100 over a range of 10 gives 50 at distance 5, which is nearer than the
    // dummy's centre at 5.5.
    EXPECT_NEAR(HarmTo(near), 50, 0.1f);
    EXPECT_EQ(HarmTo(sheltered), 0);
    EXPECT_EQ(HarmTo(spared), 0);
    // The part's sphere starts 4.9 away, and 10 * (1 - 4.9 / 10) = 5.1. The 4 kg part is just as
    // far off but stays at rest, so mass decides which parts are pushed.
    EXPECT_NEAR(heavy.Velocity().z, -5.1f, 0.1f);
    EXPECT_TRUE(light.Velocity().IsZero());
    EXPECT_FALSE(blast->Object().Active());
}

TEST_F(OrdnanceTest, ADirectStrikeDependsOnBothFactions) {
    const std::tuple<GameHeroFaction, GameHeroFaction, float> cases[] = {
        {Player, Gang, 10000}, {Gang, Player, 40}, {Gang, Mafia, 40}, {Player, Player, 0}};
    Vec3 lane;
    for (const auto& [shooter, target, damage] : cases) {
        // Lanes 50 apart keep a shot away from the dummies of earlier cases.
        lane.x += 50;
        GameActor& victim = AddDummy(lane + kForward * 10, target);
        auto& shot = TakeProjectile<GameHeroBallisticProjectile>(lane);
        shot.Init(AddDummy(lane - kForward * 5, shooter));
        shot.Get<Body>()->SetVelocity(kForward * 50);
        // At speed 50 the shot covers 25 in this time, well past the victim 10 ahead, so one that
        // does no harm is still flying and active.
        RunSeconds(0.5f);
        EXPECT_NEAR(HarmTo(victim), damage, 0.01f);
        EXPECT_EQ(shot.Object().Active(), damage == 0);
    }
}

TEST_F(OrdnanceTest, AMissileCurvesOntoAMovingTargetAndNeverHeals) {
    GameActor& victim = AddDummy({0, 0, 20});
    auto& missile = TakeProjectile<GameHomingProjectile>({});
    missile.FirstPoint = {0, 3, 2};
    // The two negative arguments must not reach the victim as healing; the projectile's own 40
    // applies instead.
    missile.Init(Ref(victim), {}, -1, -1, GaDamageTypeCo::Explosion, 0);
    RunUntil([&] {
        victim.Object().Move(kRight * 0.05f);
        return !missile.Object().Active();
    });
    EXPECT_NEAR(HarmTo(victim), 40, 0.01f);
    // At 0.05 a call, a victim beyond x = 5 has moved at least 100 times, so the missile had to
    // follow it.
    EXPECT_GT(victim.Object().Position().x, 5);

    auto& unguided = TakeProjectile<GameHomingProjectile>(victim.Object().Position() - kForward * 5);
    unguided.Init({});
    unguided.Get<Body>()->SetVelocity(kForward * 20);
    RunSeconds(0.5f);
    EXPECT_NEAR(HarmTo(victim), 80, 0.01f);
}

TEST_F(OrdnanceTest, AGrowingAreaHurtsEachSecondAndStartsSmallAgain) {
    GameActor &inner = AddDummy({1, 0, 0}), &outer = AddDummy({5, 0, 0});
    auto& area = Spawn<GameDameOverTimeArea>([](GameDameOverTimeArea& patch) {
        patch.Object().Add<SphereCollider>();
        patch.AffectedLayers = LayerBit(GameLayers::kCharacter);
        patch.EffectDuration = 3.5f;
        patch.MaxRadius = 5;
        patch.GrowPerSecond = 2;
    });
    area.Activate();
    RunSeconds(4.5f);
    EXPECT_FALSE(area.IsActive());
    EXPECT_EQ(HarmTo(inner), 300);
    // The patch must first grow out to the dummy at 5, so that dummy misses one of the three hits
    // of 100.
    EXPECT_EQ(HarmTo(outer), 200);
    EXPECT_NEAR(area.Get<SphereCollider>()->Radius(), 5.02f, 0.03f);

    area.Activate();
    RunSeconds(1);
    EXPECT_EQ(HarmTo(inner), 400);
    // Had the patch kept its final radius, the outer dummy would have been hurt again within this
    // second.
    EXPECT_EQ(HarmTo(outer), 200);
}

}  // namespace
}  // namespace Veltrane
