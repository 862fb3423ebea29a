/*
 * Checks how actors take damage, share health and show it, from the defence arithmetic up to whole
 * bodies and vehicles. A hit runs through the defence for its type, lowers the health stat and
 * then raises events, which the fixture records as text so that their order can be compared.
 * Health sits behind a handle that can be shared between actors or renewed, so a change through
 * one handle may show in another. Later tests step stats by hand or run frames to reach what
 * happens over time.
 */
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "game/combat/npc/npc_status.h"
#include "game/core/pooling/object_pool.h"
#include "game/hero/actor/hero_human_base.h"
#include "game/hero/actor/stat_displays.h"
#include "game/hero/powers/transformer.h"
#include "game/vehicles/core/vehicle_status.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

using enum GaDamageTypeCo;

class ActorTest : public EngineTest {
protected:
    // The listeners add to one string, so a single comparison covers both which events came and in
    // what order.
    ActorTest() {
        actor.Initialization(true, false);
        actor.OnHitEvent.Add([this](Ref<GameActor>) { order += "hit "; });
        actor.DiedEvent.Add([this] { order += "died "; });
        actor.DamageEvent.Add([this](float damage, Ref<GameActor>) { order += Format("damage {} ", damage); });
    }

    GameActor& actor = Spawn<GameActor>();
    std::string order;
};

TEST_F(ActorTest, DefenceLessItsReductionLowersTheDamageButNeverRaisesIt) {
    actor.Defence.SetValue(Bullet, 0.3f);
    struct Case {
        GaDamageTypeCo type;
        float reduction, applied;
    };
    // The reduction is taken off the defence, not off the damage. Against 0.3, a reduction of 0.1
    // leaves 0.2 and lets 40 of 50 through; 0.5 would leave -0.2, which counts as 0, so the full
    // 50 applies. Energy has no defence set.
    for (const Case& hit : {Case{Bullet, 0, 35}, {Bullet, 0.1f, 40}, {Bullet, 0.5f, 50}, {Energy, 0, 50}}) {
        actor.Health->Setup();
        actor.OnHit(hit.type, nullptr, 50, {}, {}, hit.reduction);
        EXPECT_FLOAT_EQ(actor.LastDamage, hit.applied);
        EXPECT_FLOAT_EQ(actor.Health->Current, 100 - hit.applied);
    }
}

TEST_F(ActorTest, NoDefenceOrDamageTurnsAHitIntoHealing) {
    // Summed defences can pass 1, and a parting impact arrives with a negative amount.
    struct Case {
        float defence, reduction, damage, applied;
    };
    const Case cases[] = {{0, 0, 50, 50},      {0.5f, 0, 50, 25}, {1, 0, 50, 0},        {1.5f, 0, 50, 0},
                          {2, 0, 50, 0},       {0, 0.5f, 50, 50}, {0.5f, 0.5f, 50, 50}, {1, 0.5f, 50, 25},
                          {1.5f, 0.5f, 50, 0}, {2, 0.5f, 50, 0},  {0, 0, -120, 0},      {1.5f, 0, -120, 0}};
    for (const Case& hit : cases) {
        // Without the higher limit, SetValue would clamp the defences of 1.5 and 2 to 1, and these
        // cases would not be reached.
        actor.Defence.MaxLimit = 2;
        actor.Defence.SetValue(Bullet, hit.defence);
        actor.Initialization(true, false);
        // Starting at 60 of 100 leaves room for healing to show, and the largest hit of 50 still
        // leaves 10, so the actor outlives each case.
        actor.Health->Setup(60, 100);
        actor.OnHit(Bullet, nullptr, hit.damage, {}, {}, hit.reduction);
        EXPECT_FLOAT_EQ(actor.LastDamage, hit.applied) << hit.defence << " less " << hit.reduction;
        EXPECT_FLOAT_EQ(actor.Health->Current, 60 - hit.applied) << hit.defence << " less " << hit.reduction;
    }
}

TEST_F(ActorTest, AFatalHitRaisesItsEventsInOrderAndTheDeadIgnoreHits) {
    actor.OnHit(Bullet, nullptr, 100, {}, kUp);
    actor.OnHit(Water, nullptr, 5, {}, kRight);
    // The damage event comes after the death event, so its listeners may find the actor already
    // dead. The second hit adds no event and leaves the recorded type and direction alone.
    EXPECT_EQ(order, "hit died damage 100 ");
    EXPECT_EQ(actor.LastDamageType, Bullet);
    EXPECT_EQ(actor.LastHitVector, kUp);
    // A pickup does not bring back the dead; only Resurrect refills the health.
    actor.OnHealthPickUp(50);
    EXPECT_EQ(actor.Health->Current, 0);

    actor.Resurrect(false);
    EXPECT_FALSE(actor.Dead);
    EXPECT_EQ(actor.Health->Current, 100);
}

TEST_F(ActorTest, TheImmortalOnlyRecordAHit) {
    actor.Immortal = true;
    actor.Die();
    EXPECT_EQ(order, "");
    // Die is recorded as a hit of 200, twice the full health, but an immortal actor loses nothing
    // and raises no event.
    EXPECT_EQ(actor.LastDamage, 200);
    EXPECT_EQ(actor.Health->Current, 100);
}

TEST_F(ActorTest, HealthIsSharedOnRequestButNeverByCloning) {
    GameActor& car = *actor.Object().Clone().Get<GameActor>();
    car.Health->Change(-10);
    EXPECT_EQ(actor.Health->Current, 100);
    // Sharing drops the clone's own 90 and joins it to the stat at 100, so taking 30 through the
    // car leaves the actor at 70.
    car.Health.ShareWith(actor.Health);
    car.Health->Change(-30);
    EXPECT_EQ(actor.Health->Current, 70);
    // Renew gives the car a stat of its own. Without it, the Setup that follows would refill the
    // actor as well.
    car.Health.Renew();
    car.Health->Setup();
    EXPECT_EQ(actor.Health->Current, 70);
}

TEST(DefenceTest, ValuesAreClampedToLimitsThatSumsAndDifferencesBothAdd) {
    MinDefenceCore defence;
    defence.SetValue(Bullet, 1.7f);
    EXPECT_EQ(defence.GetValue(Bullet), 1);
    // Adding two defences adds their limits too, so 1 + 1 may reach 2. Scaling keeps the limit of
    // 1, which holds 3 down to 1.
    EXPECT_EQ((defence + defence).GetValue(Bullet), 2);
    EXPECT_EQ((defence * 3).GetValue(Bullet), 1);
    EXPECT_EQ((defence - defence * 0.25f).GetValue(Bullet), 0.75f);
    EXPECT_EQ((defence - defence).MaxLimit, 2);

    defence.defencePrimitives.push_back({Bullet, 0.2f});
    defence.SetValue(Bullet, 0.6f);
    EXPECT_EQ(defence.GetValue(Bullet), 0.2f) << "the later entry is read, the earlier one written";
}

using StatTest = EngineTest;

TEST_F(StatTest, RegenerationFollowsANewRateAndOvershootsByAtMostOneStep) {
    GameHeroStat stat;
    stat.Current = 99.65f;
    stat.RegenPerSecond = 5;
    // One step adds 5 * 0.02 = 0.1. After the rate changes to 15 a step adds 0.3, which carries
    // the value to 100.05; only the next step brings it back to 100.
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 99.75f, 1e-3f);
    stat.RegenPerSecond = 15;
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 100.05f, 1e-3f);
    stat.DoFixedUpdate();
    EXPECT_EQ(stat.Current, 100);
}

TEST_F(StatTest, ATextShowsTheClampedValueRounded) {
    auto& display = Spawn<GameStatText>([](GameStatText& text) { text.Object().Add<UiText>(); });
    GameHeroStat stat;
    stat.StatDisplay = display;
    stat.Setup(150, 0);
    // SetAmount adds to the current value: 0.4 less than the clamped 100 is 99.6, which the text
    // rounds to 100.
    stat.SetAmount(-0.4f);
    EXPECT_EQ(display.text->text, "100");
    stat.Change(-500);
    EXPECT_EQ(display.text->text, "0");
}

TEST_F(StatTest, ABarKeepsPulsingOnlyWhileItIsLow) {
    auto& bar = Spawn<GameStatBarCore>([](GameStatBarCore& fresh) {
        fresh.imgSlider = fresh.Object().AddChild("Fill").Add<UiImage>();
        fresh.highlight = fresh.Object().AddChild("Highlight").Add<UiImage>();
        fresh.enableHighlightEffect = true;
    });
    for (const auto& [value, pulses] : {std::pair{60.f, false}, {20.f, true}}) {
        bar.SetCurrent(value);
        // The repeated call with an unchanged value must not stop a pulse that is already running.
        bar.SetCurrent(value);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(bar.imgSlider->FillAmount(), value / 100);
        EXPECT_EQ(RunUntil([&] { return bar.highlight->color.a > 0.5f; }, 1), pulses);
    }
}

TEST_F(EngineTest, NestedInvulnerabilitiesEachNeedTheirOwnRelease) {
    HeroHumanBase& body = Library::MakeTemplate("Body").Add<HeroHumanBase>();
    // A release with nothing held must not be carried forward: a count of -1 would swallow the
    // true that follows.
    body.SetRDCollInvul(false);
    body.SetRDCollInvul(true);
    body.SetRDFullInvul(true);
    body.SetRDFullInvul(false);
    // Ending the full invulnerability leaves the collision one in force until its own release.
    EXPECT_TRUE(body.RDCollInvul());
    EXPECT_FALSE(body.RDFullInvul());
    body.SetRDCollInvul(false);
    EXPECT_FALSE(body.RDCollInvul());
}

TEST_F(EngineTest, AnImpactHurtsWhicheverWayItsNormalPoints) {
    HeroHumanBase& body = Library::MakeTemplate("Body").Add<HeroHumanBase>();
    body.RagdollWakeUper = Library::MakeTemplate("WakeUp");
    body.SetRDCollInvul(true);
    body.Health->Setup(50, 100);
    Contact contact;
    contact.other = SceneObject::Create("Wall").Add<BoxCollider>(kOne);
    contact.points = {{{}, kRight}};
    // The health carries over from row to row. A speed of 9 costs nothing, while 12 costs 12 in
    // either direction: 50, then 38, then 26. The collision invulnerability held here does not
    // prevent that loss.
    for (const auto& [speed, left] : {std::pair{9.f, 50.f}, {12.f, 38.f}, {-12.f, 26.f}}) {
        contact.relativeVelocity = kRight * speed;
        body.OnContactBegin(contact);
        EXPECT_FLOAT_EQ(body.Health->Current, left);
    }
}

TEST_F(EngineTest, ARobotCarCopiesItsRobotsHealthUnlessItSharesAHeros) {
    Spawn<GamePoolControl>();
    auto& robot = Library::MakeTemplate("Robot").Add<GameHeroHumanoidStatusNPC>();
    robot.Health->Setup(700, 700);
    const auto makeCar = [&]() -> GameHeroVehicleStatus& {
        SceneObject& car =
            Spawn<GameCarTransformer>([&](auto& link) { link.NPCRobotPrefab = robot.Object(); }).Object();
        auto& status = car.Add<GameHeroVehicleStatus>();
        status.SetEnabled(false);
        return status;
    };
    GameHeroVehicleStatus &damaged = makeCar(), &whole = makeCar(), &herosCar = makeCar();
    const SharedStat herosHealth;
    herosHealth->Setup(40, 300);
    // The sharing has to be in place before the first frames run, as that is when the cars take
    // over the robot's health. This car keeps 40 instead of getting 700.
    herosCar.Health.ShareWith(herosHealth);
    RunFrames();

    damaged.Health->Change(-100);
    herosCar.Health->Change(-10);
    // The two unshared cars hold separate copies: damage to one reaches neither the other nor the
    // robot template.
    EXPECT_EQ(damaged.Health->Current, 600);
    EXPECT_EQ(whole.Health->Current, 700);
    EXPECT_EQ(robot.Health->Current, 700);
    EXPECT_EQ(herosHealth->Current, 30);
}

}  // namespace
}  // namespace Veltrane
