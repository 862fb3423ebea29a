/*
 * Checks how weapons fire, reload, hold fire for friends, scatter, spin up and swing, and how a
 * buff raises their damage. Guns are built by Arm in the hands of the fixture's owner, and the
 * tests then alternate attacks, state queries and stretches of game time, because cooldowns and
 * reloads advance with that time. Blades come from the pool instead: they are given to a holder,
 * initialised, swung, and de-initialised before they go back.
 */
#include "combat_test.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/special_firearms.h"
#include "game/hero/motion/attack_state.h"

namespace Veltrane {
namespace {

using State = HeroRangedAttackStateCore;

class WeaponsTest : public CombatTest {
protected:
    template <class Kind = GameRangedWeapon>
    Kind& Arm(int capacity, int reserve) {
        Kind& gun = Spawn<Kind>([&](Kind& weapon) {
            weapon.Object().AddChild("Muzzle", kForward);
            weapon.AttackDistance = 50;
            weapon.AttackDelay = 0.5f;
            weapon.AmmoCartridgeCapacity = capacity;
            weapon.AmmoOutOfCartridgeCount = reserve;
        });
        gun.Object().SetParent(owner.Object());
        gun.Init();
        // Longer than the attack delay of 0.5, so the gun is returned ready to fire.
        RunSeconds(0.6f);
        return gun;
    }

    GameActor& owner = AddDummy({});
};

TEST_F(WeaponsTest, AMagazineEmptiesReloadsFromWhatIsLeftAndGoesBackWhenPutAway) {
    // Init fills the magazine out of the reserve: 3 rounds with a capacity of 2 become 2 loaded
    // and 1 left.
    GameRangedWeapon& gun = Arm(2, 3);
    EXPECT_EQ(gun.AmmoCountText(), "2 / 1");
    EXPECT_EQ(gun.GetRangedAttackState(false), State::Idle);
    for (int attempt = 0; attempt < 3; ++attempt) gun.Attack(owner, kForward);
    EXPECT_EQ(gun.AmmoCountText(), "1 / 1") << "the cooldown refuses the others";
    RunSeconds(0.6f);
    gun.Attack(owner, kForward);
    RunSeconds(0.6f);
    // The second shot emptied the magazine, so once the cooldown is over the gun answers with a
    // reload.
    EXPECT_EQ(gun.GetRangedAttackState(true), State::Recharge);
    RunSeconds(0.5f);
    EXPECT_NEAR(gun.GetRechargeStatus(), 0.5f, 0.02f);
    gun.Object().SetActive(false);
    EXPECT_EQ(gun.AmmoCountText(), "1 / 0") << "hiding it completes the reload";

    gun.DeInit();
    // Putting the gun away returns the loaded round to the reserve, so it is not lost.
    EXPECT_EQ(gun.AmmoCountText(), "0 / 1");
    gun.IsFiniteAmmo = false;
    gun.Init();
    // With endless ammunition the magazine is filled to its capacity of 2, although the reserve
    // held a single round.
    EXPECT_EQ(gun.AmmoCountText(), "2 / max");
}

TEST_F(WeaponsTest, AFriendInTheLineOfFireStopsTheShot) {
    GameRangedWeapon& gun = Arm(5, 5);
    GameActor& other = AddDummy(kForward * 10, Gang);
    EXPECT_EQ(gun.GetRangedAttackState(true), State::ShootInFriendly);
    gun.Attack(owner, kForward);
    // A refused shot costs no ammunition.
    EXPECT_EQ(gun.AmmoCountText(), "5 / 0");
    // The faction is changed on the same actor in the same place, so the gun must look at it
    // afresh with each query.
    other.Faction = Mafia;
    EXPECT_EQ(gun.GetRangedAttackState(true), State::Shoot);
    gun.Attack(owner, kForward);
    EXPECT_EQ(gun.AmmoCountText(), "4 / 0");
    other.Faction = Gang;
    EXPECT_EQ(gun.GetRangedAttackState(true), State::ShootInFriendly) << "a gunman cooling down still sees him";
    RunSeconds(0.6f);
    gun.Attack(owner, kForward);
    EXPECT_EQ(gun.AmmoCountText(), "4 / 0") << "nor once it has cooled down";
}

TEST_F(WeaponsTest, ScatterStaysInsideItsConeAndGathersAtTheCentre) {
    auto& gun = Spawn<GameRangedWeapon>([](GameRangedWeapon& weapon) {
        weapon.Object().AddChild("Muzzle");
        weapon.AttackDistance = weapon.ScatterAngle = 45;
    });
    int central = 0;
    for (int shot = 0; shot < 1000; ++shot) {
        const Vec3 offset = gun.ScatterVector();
        ASSERT_LE(offset.Length(), 1.001f);
        ASSERT_EQ(offset.z, 0);
        central += offset.Length() < 0.25f;
    }
    // A quarter of the radius holds a sixteenth of the area, so an even spread over the disc would
    // put about 62 of 1000 shots there. Half of them are expected, with a tolerance of almost four
    // standard deviations (about 16 each).
    EXPECT_NEAR(central, 500, 60);
}

TEST_F(WeaponsTest, AMinigunSpinsUpFirstAndAnEnergyGunNeverRunsDryForNpcs) {
    auto& minigun = Arm<GameMinigunRangedWeapon>(100, 100);
    minigun.RotatedObject = minigun.Object().AddChild("Barrels");
    minigun.CrankingCounter = 10;
    // So short a delay keeps the ordinary cooldown from hiding the time the barrels need.
    minigun.AttackDelay = 0.01f;
    int questions = 0;
    // The comma counts the question before it is asked, so the one that finally answers Shoot is
    // included.
    EXPECT_TRUE(RunUntil([&] { return ++questions, minigun.GetRangedAttackState(true) == State::Shoot; }));
    // Asked once a frame, it spins up at its rate a second, as it does asked once a step.
    EXPECT_NEAR(static_cast<float>(questions) * kFrameSeconds, minigun.RotateToShooting / minigun.CrankingCounter,
                0.1f);
    RunSeconds(1.2f);
    // The same question answered Shoot before the pause, so the spin is lost when nobody asks for
    // it.
    EXPECT_EQ(minigun.GetRangedAttackState(true), State::Idle) << "it has coasted down";

    // The single round goes into the magazine and leaves no reserve, so after one shot an ordinary
    // count would be zero on both sides.
    auto& laser = Arm<GameEnergyAmmoRangedWeapon>(1, 1);
    laser.Attack(owner, kForward);
    RunSeconds(0.6f);
    EXPECT_EQ(laser.GetRangedAttackState(false), State::Shoot);
}

TEST_F(WeaponsTest, ASwingThatArmsSeveralStrikesIsAnnouncedOnce) {
    SceneObject& prefab = Library::MakeTemplate("Blade");
    auto& design = prefab.Add<GameMeleeWeapon>();
    design.AttackDistance = 1;
    for (const char* name : {"Left", "Right", "Kick"}) {
        SceneObject& edge = prefab.AddChild(name);
        edge.Add<SphereCollider>(1.f).SetTrigger();
        // The entries share one attack state and differ in their triggers, yet one MeleeAttack
        // must raise the event a single time.
        design.MeleeAnimations.push_back({HeroMeleeAttackStateCore::StabRight1, edge.Add<GameMeleeDameTrigger>(), 1});
    }
    const Ref<GameMeleeWeapon> blade = Pool().GetFromPool(Ref(design));
    blade->Object().SetParent(owner.Object());
    blade->Init();
    int announced = 0;
    blade->PerformAttackEvent.Set([&](auto) { ++announced; });
    blade->MeleeAttack(0);
    EXPECT_EQ(announced, 1);
    blade->DeInit();
    Pool().ReturnToPool(blade->Object());
}

TEST_F(WeaponsTest, APooledBladeHitsOncePerSwingForWhoeverHoldsItNow) {
    Spawn<PrefabManager>().hit = Library::MakeTemplate("Hit");
    SceneObject& prefab = Library::MakeTemplate("Blade");
    SceneObject& edge = prefab.AddChild("Edge");
    edge.Add<SphereCollider>(2.f).SetTrigger();
    auto& design = prefab.Add<GameMeleeWeapon>();
    design.AttackDistance = design.AttackDelay = 1;
    design.MeleeAnimations = {{HeroMeleeAttackStateCore::StabRight1, edge.Add<GameMeleeDameTrigger>(), 1}};

    // The owner at the origin and these two stand within 2 of one another, inside the reach of the
    // edge, so faction and not distance decides who is struck.
    GameActor &comrade = AddDummy(kRight, Gang), &rival = AddDummy(-kRight, Mafia);
    std::vector<Ref<GameActor>> victims;
    const auto swing = [&](GameActor& holder) {
        const Ref<GameMeleeWeapon> blade = Pool().GetFromPool(Ref(design));
        blade->Object().SetParent(holder.Object());
        blade->Init();
        blade->InflictDamageEvent.Set(
            [&](auto, auto, Ref<GameActor> victim, Vec3, Vec3, float) { victims.push_back(victim); });
        victims.clear();
        blade->MeleeAttack(0);
        RunSeconds(0.15f);
        EXPECT_TRUE(victims.empty()) << "still winding up";
        EXPECT_EQ(blade->GetMeleeAttackState(), HeroMeleeAttackStateCore::Idle);
        // The extra second covers the rest of the swing, long enough for a repeated hit on the
        // same victim to show up in the list.
        RunSeconds(1);
        blade->DeInit();
        Pool().ReturnToPool(blade->Object());
    };
    swing(owner);
    EXPECT_EQ(victims, std::vector<Ref<GameActor>>{rival});
    // The blade now has a Mafia holder, so the former holder and his comrade become its targets. A
    // count of two with both present also rules out a double hit; allegiance or victims kept from
    // the first swing would break this.
    swing(rival);
    EXPECT_EQ(Count(victims), 2);
    EXPECT_TRUE(Has(victims, &comrade) && Has(victims, &owner));
}

TEST_F(WeaponsTest, ADamageBuffStacksUpToItsLimitAndRunsOut) {
    GameRangedWeapon& gun = Arm(1, 1);
    gun.Damage = 100;
    auto& buff = Spawn<DamageBurstCombo>([&](DamageBurstCombo& burst) {
        auto& controller = burst.Object().Add<SpecialWeaponComboController>();
        controller.LinkedWeapon = gun;
        controller.SetEnabled(false);
        burst.MaxStacks = 3;
        burst.StackableDuration = true;
    });
    RunFrames();
    // Each start adds 10 percent of the original damage, not of the raised one, which would give
    // 121 at the second. The fourth start exceeds MaxStacks and changes nothing.
    for (const float expected : {110, 120, 130, 130}) {
        buff.StartEffect();
        EXPECT_FLOAT_EQ(gun.Damage, expected);
    }
    RunSeconds(19.5f);
    EXPECT_TRUE(buff.IsActive());
    // The buff ends between 19.5 and 20.5 seconds after the last start and leaves exactly the
    // original damage, with no rounding residue from the stacks.
    RunSeconds(1);
    EXPECT_EQ(gun.Damage, 100);

    buff.MultAsStackCount = true;
    // A multiplier of 3 equals MaxStacks and is refused, while a multiplier of 1 below gives 120,
    // which is two steps of 10.
    buff.StartEffect({.ComboMultiplier = 3});
    EXPECT_EQ(gun.Damage, 100) << "at the limit nothing is applied";
    buff.StartEffect({.ComboMultiplier = 1});
    EXPECT_FLOAT_EQ(gun.Damage, 120);
}

}  // namespace
}  // namespace Veltrane
