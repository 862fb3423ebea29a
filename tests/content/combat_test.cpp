/*
 * Plays combat in the loaded city scene: weapons, ammunition, alarms, knock-downs, vehicles, drops
 * and combos are set off by direct calls, and the outcome is read back from the same objects. The
 * fixture's constructor loads the scene, plays out the intro and clears the plaza before a test
 * begins. NPCs, vehicles and the blast come out of the shared object pool, and blows are dealt
 * through OnHit instead of by aiming and firing. Much of what is checked only comes about as
 * frames run, so the order of acting, running and checking matters within a test.
 */
#include "content/art/cast/skeleton.h"
#include "content/city/city_plan.h"
#include "content/data/catalogue.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/combat/ordnance.h"
#include "content/templates/combat/weapons.h"
#include "content/templates/vehicles/vehicles.h"
#include "engine/audio/audio.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/combat/pickups/pickups.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/keys.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/store/equip/loadout.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "support/engine_test.h"

namespace Content {
namespace {

using Brain = GameBaseNPCCore::NPCControllerType;

/// The real game scene, with the hero on an emptied plaza. Loading it takes a while, so each test does several things.
class CityCombatTest : public EngineTest {
protected:
    CityCombatTest() {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        RunSeconds(kIntroSeconds);
        const City::Spot& start = City::ThePlan().At(City::Place::HeroStart);
        Clock::SetTimeScale(1);
        Hero().Object().SetPose(start.position, {});
        RunSeconds(3);
        // Clearing comes after the three seconds at the new place, so whoever turned up around him
        // in that time goes back to the pool too.
        GameEntityControl::Instance()->ReturnToPoolAllEnemiesAroundPoint(start.position, 1000);
    }

    static Player& Hero() { return *CurrentHero(); }
    static GamePoolControl& Pool() { return *GamePoolControl::Instance(); }

    // The offset goes along the world's axes: it is added to the hero's position without his
    // rotation. To put somebody at a known point of the world, subtract the hero's position first,
    // as the blast and vehicle tests do.
    static GameHeroHumanoidStatusNPC& AddNpc(std::string_view look, Vec3 fromHero) {
        return *Pool().GetFromPool<GameHeroHumanoidStatusNPC>(Ref(NpcTemplate(look)),
                                                              Hero().Object().Position() + fromHero);
    }

    // The damage is dealt as a melee hit with the hero as its author, whatever he holds, so the
    // alarm, the grudge or the kill that follows is put down to him.
    static void Shoot(GameActor& victim, float damage) {
        victim.OnHit(GaDamageTypeCo::MeleeHit, Hero(), damage, {}, kForward);
    }

    static constexpr float kIntroSeconds = 12;
};

TEST_F(CityCombatTest, TrialWeaponsStayOutOfTheSaveAndGiftsOfAmmunitionGoIn) {
    GameHeroWeaponController& weapons = *Hero().WeaponController();
    const auto item = HeroItemsControl::Find<HeroGameItemHeroWeapon>;
    weapons.EquipWeapon(item(ItemId::kCarbine), 3);
    // The last argument makes this a trial. The call returns the id of the weapon that had the
    // slot, and that one, the carbine, must stay in the save.
    EXPECT_EQ(weapons.EquipWeapon(item(ItemId::kShotgun), 3, true), ItemId::kCarbine);
    // Equipping another slot while the shotgun is still on trial gives the trial weapon a chance
    // to slip into the save; the loadout is then loaded again to see what was stored.
    weapons.EquipWeapon(item(ItemId::kPistol), 2);
    GameCharrStoreProfile::LoadLoadout();
    EXPECT_EQ(GameCharrStoreProfile::CurrentLoadout->Weapons["WeaponSlot3"], ItemId::kCarbine);

    weapons.ChooseSlot(3);
    EXPECT_EQ(weapons.CurrentWeapon().As<GameRangedWeapon>()->AmmoCountText(), "6 / max");
    // Once the set is locked, choosing a slot changes nothing and equipping is refused with -1.
    weapons.LockWeponSet();
    weapons.ChooseSlot(2);
    EXPECT_EQ(weapons.CurrentSlotIndex(), 3);
    EXPECT_EQ(weapons.EquipWeapon(item(ItemId::kBat), 1), -1);

    GameAmmoController& stocks = *GameAmmoController::Instance();
    const GameJointAmmoContainer& rockets = *stocks.GetContainer(GameHeroAmmoTypes::Rocket);
    const int before = rockets.AmmoCount(), stack = rockets.GameItemAmmo->ShopVariables.PerStackAmount;
    stocks.AddAmmo(GameHeroAmmoTypes::Rocket, 3);
    stocks.AddAmmoPickup(GameHeroAmmoTypes::Rocket);
    stocks.UpdateAmmo(GameHeroAmmoTypes::Rocket);
    // The halving is one of whole numbers: with a stack of 5, the three calls together must bring
    // 5 + 3 + 5 / 2 = 10 rockets.
    EXPECT_EQ(rockets.AmmoCount(), before + stack + 3 + stack / 2);
    // A container for ammunition that is already stocked adds one more stack to the same stock, so
    // the reference taken at the start shows it.
    stocks.AddContainer(rockets.GameItemAmmo);
    EXPECT_EQ(rockets.AmmoCount(), before + 2 * stack + 3 + stack / 2);
}

TEST_F(CityCombatTest, TheFlatWeaponListWrapsRoundAndSkipsEmptyGunsAndTheHandClosesOnWhatIsDrawn) {
    using enum GameWeaponNameInList;
    GameHeroWeaponController& weapons = *Hero().WeaponController();
    // Half a second lets the hand settle into its pose; the bend is then the angle, in degrees,
    // between the finger bone's local rotation and no rotation at all.
    const auto fingersBent = [&] {
        RunSeconds(0.5f);
        return AngleBetween(BoneOf(Hero().Object(), HumanBone::RightFingers).LocalRotation(), Quat{});
    };
    EXPECT_LT(fingersBent(), 45);
    for (const GameWeaponNameInList name : {Revolver, Bat, Smg}) {
        const SceneObject& weapon = WeaponTemplate(name).Clone(Hero().Object());
        weapons.AddWeaponInList(weapon.Get<GameHeroWeapon>());
    }
    // The list ends up with two weapons after one is removed, so these three are all it holds and
    // index 2 is the Smg. Rounds outside its cartridge make it the gun that the choice by type
    // lands on, past the Revolver at index 0.
    weapons.Weapons[2].As<GameRangedWeapon>()->AmmoOutOfCartridgeCount = 5;
    const auto inHand = [&] { return weapons.CurrentWeapon()->WeaponNameInList; };
    EXPECT_TRUE(weapons.ActivateWeaponByType(GameHeroWeaponArchetype::Ranged));
    EXPECT_EQ(inHand(), Smg);
    // Forward from the last index, 2, wraps round to 0, and the step back after it wraps from 0 to
    // 2.
    weapons.SwitchWeapon(true);
    EXPECT_EQ(inHand(), Revolver);
    weapons.SwitchWeapon(false);
    EXPECT_EQ(inHand(), Smg);
    // Taking away the weapon in hand must leave another one drawn, here the Bat.
    weapons.RemoveWeaponFromList(weapons.CurrentWeapon());
    EXPECT_EQ(inHand(), Bat);
    EXPECT_EQ(Count(weapons.Weapons), 2);
    EXPECT_GT(fingersBent(), 80) << "before its first swing";
}

TEST_F(CityCombatTest, AFirefightIsLouderThanTheStreetAndDoesNotClip) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Runs one frame at a time, takes that frame's length of sound from the loopback and keeps the
    // largest absolute sample: a peak, not an average.
    const auto loudest = [](float seconds) {
        float peak = 0;
        for (float heard = 0; heard < seconds; heard += kFrameSeconds) {
            RunFrames();
            for (const float sample : Audio::Record(kFrameSeconds)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    };
    // The street is measured before any fighter is there. It must not be silent, or being twice as
    // loud as it would prove nothing.
    const float street = loudest(1);
    EXPECT_GT(street, 0.01f);
    // He has to outlast three seconds of fire from four sergeants.
    Hero().Immortal = true;
    for (const float side : {-6, -3, 3, 6}) AddNpc("Sergeant", {side, 0, 5}).BaseNPC->OnAlarm(Hero());
    const float fight = loudest(3);
    EXPECT_GT(fight, 2 * street);
    // Samples reach full scale at 1; the hundredth above it is tolerance.
    EXPECT_LE(fight, 1.01f);
}

TEST_F(CityCombatTest, AnAlarmReachesCowardsAndFriendsOnceInTwoSecondsAndGrudgesAreNotInherited) {
    GameHeroHumanoidStatusNPC &victim = AddNpc("Bruiser", {0, 0, -6}), &comrade = AddNpc("Punk", {3, 0, -6}),
                              &stranger = AddNpc("Mobster", {-3, 0, -6}), &coward = AddNpc("Clerk", {6, 0, -3});
    // One point of damage is enough to raise the alarm and leaves the victim alive to be hit
    // again.
    Shoot(victim, 1);
    for (const auto* npc : {&victim, &comrade, &coward}) EXPECT_EQ(npc->BaseNPC->CurrentControllerType(), Brain::Smart);
    EXPECT_NE(stranger.BaseNPC->CurrentControllerType(), Brain::Smart);
    // She comes after the first alarm, and no time runs between the two blows, so the second falls
    // within the two seconds in which no new alarm goes out. She must stay as she was.
    GameHeroHumanoidStatusNPC& latecomer = AddNpc("Nurse", {-6, 0, -3});
    Shoot(victim, 1);
    EXPECT_NE(latecomer.BaseNPC->CurrentControllerType(), Brain::Smart);

    // Held on to so that the same controller can be recognised when the pool hands it out again.
    const Ref<GameBaseManagerNPC> vengeful = victim.BaseNPC->CurrentController();
    // The victim goes back last, so that his controller is the next one given out. The assertion
    // below makes sure of it: with a different controller, the check on the target would say
    // nothing about inherited grudges.
    for (const auto* npc : {&comrade, &coward, &victim}) Pool().ReturnToPool(npc->Object());
    const Ref<GameSmartHumanoidManager> reused = stranger.BaseNPC->BecomeSmart();
    ASSERT_EQ(reused, vengeful);
    RunSeconds(1);
    EXPECT_NE(reused->EnemyTarget(), &Hero());
}

TEST_F(CityCombatTest, AFightWithGunsAndABlastTakesOnlyFromPoolsMadeAsTheSceneStarted) {
    // The pools' names as a set. A pool made in the middle of the fight would add a name, and the
    // comparison at the end would fail.
    const auto kinds = [] {
        std::set<std::string> names;
        for (const GamePoolControl::Census& census : Pool().Censuses()) names.insert(census.name);
        return names;
    };
    // Reads through the config without checking it, so the kinds asked for must first be known to
    // have a pool, as the assertion before its use ensures.
    const auto inUse = [](const char* kind) { return Pool().GetConfig(kind)->itemsInUse; };
    const std::set<std::string> before = kinds();

    // The hero draws a gun from the store, a gangster takes him on and a parked car goes up in flames.
    Hero().WeaponController()->EquipWeapon(HeroItemsControl::Find<HeroGameItemHeroWeapon>(ItemId::kCarbine), 3);
    Shoot(AddNpc("Lotus", {0, 0, -10}), 1);
    const Vec3 parked = Hero().Object().Position() + Vec3{10, 0, 10};
    auto& car = *Pool().GetFromPool<GameHeroDrivableVehicle>(Ref(Library::Template("Vehicles/Sedan")), parked);
    RunSeconds(2);
    // A single blow far beyond what a car can take wrecks it at once; the two seconds after it are
    // for the wreck and the explosion to appear.
    Shoot(*car.Object().GetBelow<GameHeroVehicleStatus>(), 1e6);
    RunSeconds(2);

    ASSERT_TRUE(Pool().GetConfig("Carbine") && Pool().GetConfig("SedanWreck") && Pool().GetConfig("WreckExplosion"));
    EXPECT_EQ(inUse("Carbine"), 1);
    EXPECT_EQ(inUse("SedanWreck"), 1);
    EXPECT_EQ(kinds(), before);
}

TEST_F(CityCombatTest, KindsThatLongPlayFirstMeetsLateArePooledAsTheSceneStarts) {
    // A metro ride's camera and a quest's start, first taken twenty minutes into some cities.
    for (const char* kind : {"CutsceneCamera", "QuestStart"}) EXPECT_TRUE(Pool().GetConfig(kind)) << kind;
}

/// Writes down the names of the objects whose colliders enter its trigger.
class SightRecorder : public Component {
public:
    std::vector<std::string> seen;

private:
    // The root is named because the collider may belong to a limb. Something with several
    // colliders can be listed more than once, which does not matter to a search for its name.
    void OnTriggerEnter(Collider& other) override { seen.push_back(other.Object().Root().Name()); }
};

TEST_F(CityCombatTest, AnOfficersSightFindsTheHeroAndStrangersButPassesOverFellowOfficers) {
    GameHeroFactionsControl::Instance()->ChangePlayerRelations(GameHeroFaction::Police, GameHRelations::Hostile);
    // The fellow and the stranger stand equally far from the officer, 3 m to either side, so
    // distance cannot be why one is seen and the other is not.
    GameHeroHumanoidStatusNPC &officer = AddNpc("Constable", {0, 0, -8}), &fellow = AddNpc("Sergeant", {3, 0, -8}),
                              &stranger = AddNpc("Punk", {-3, 0, -8});
    const Ref<GameSmartHumanoidManager> brain = officer.BaseNPC->BecomeSmart();
    // The recorder is added before any time runs, so that it is there when the first colliders
    // enter the trigger.
    auto& sight = brain->Object().Find("Sight")->Add<SightRecorder>();
    fellow.BaseNPC->BecomeSmart();
    RunSeconds(0.6f);
    EXPECT_EQ(brain->EnemyTarget(), &Hero());
    EXPECT_TRUE(Has(sight.seen, Hero().Object().Root().Name()));
    EXPECT_TRUE(Has(sight.seen, stranger.Object().Name()));
    EXPECT_FALSE(Has(sight.seen, fellow.Object().Name()));
}

TEST_F(CityCombatTest, WhatTheVoiceSaysMovesTheJaw) {
    GameHeroHumanoidStatusNPC& passer = AddNpc("Florist", {4, 0, 4});
    // How far the jaw is open, in degrees from no rotation at all.
    const auto jaw = [&] { return AngleBetween(BoneOf(passer.Object(), HumanBone::Jaw).LocalRotation(), Quat{}); };
    RunSeconds(0.5f);
    EXPECT_LT(jaw(), 1);
    passer.BaseNPC->TryTalk(GameTalkingObj::PhraseType::RunOut);
    RunSeconds(0.25f);
    EXPECT_GT(jaw(), 8);
    // The phrase is over by now, 1.75 s after it began, and the mouth must have closed again.
    RunSeconds(1.5f);
    EXPECT_LT(jaw(), 1);
}

TEST_F(CityCombatTest, AFighterTurnsSteadilyLosesHisNerveAndCalmsDownWhenHisEnemyIsGone) {
    // The bully stands 8 m behind the punk along the world's axis, so facing him means facing
    // -kForward, as checked after the turn.
    GameHeroHumanoidStatusNPC &punk = AddNpc("Punk", {10, 0, 0}), &bully = AddNpc("Don", {10, 0, -8});
    bully.Immortal = true;
    bully.BaseNPC->DeInit();  // Without a brain he just stands there.
    punk.OnHit(GaDamageTypeCo::MeleeHit, bully, 1, {}, {});
    const auto brain = punk.BaseNPC->CurrentController().As<GameSmartHumanoidManager>();
    // The turn is checked frame by frame: swinging round by 180 degrees in a single frame would
    // end up facing the right way but fail here.
    for (int frame = 0; frame < 90; ++frame) {
        const Vec3 facing = punk.Object().Forward();
        RunFrames();
        ASSERT_LT(AngleBetween(facing, punk.Object().Forward()), 25);
    }
    EXPECT_LT(AngleBetween(punk.Object().Forward(), -kForward), 10);
    EXPECT_EQ(brain->CurrentActionState(), GameActionStateOk::Enemy);

    // Health is set directly, without a blow, so only its low share, 29 out of 100, can make him
    // run.
    punk.Health->Current = punk.Health->Max * 0.29f;
    RunSeconds(0.6f);
    EXPECT_EQ(brain->CurrentActionState(), GameActionStateOk::RunOut);

    Pool().ReturnToPool(bully.Object());
    // He must still be on his guard 3 s after his enemy has gone, and calm after 5.5 s, so calming
    // down falls between the two.
    RunSeconds(3);
    EXPECT_EQ(punk.BaseNPC->CurrentControllerType(), Brain::Smart);
    RunSeconds(2.5f);
    EXPECT_NE(punk.BaseNPC->CurrentControllerType(), Brain::Smart);
}

TEST_F(CityCombatTest, ATargetWithNoGroundBelowItIsSoughtWhereItIs) {
    Hero().Immortal = true;
    // An empty mask lets the hero's probes hit nothing: he counts as having no ground below him
    // although he stands on the plaza.
    Hero().animController->ObstaclesLayerMask = 0;
    GameHeroHumanoidStatusNPC& hunter = AddNpc("Bruiser", {9, 0, 0});
    GameEntityControl::Instance()->SingleAlarm(Hero(), hunter);
    RunSeconds(0.6f);
    const auto brain = hunter.BaseNPC->CurrentController().As<GameSmartHumanoidManager>();
    ASSERT_TRUE(brain);
    // The hunter began 9 m away, so a destination within 1 m of the hero can only have come from
    // the hero's own position.
    EXPECT_LT(Distance(brain->navigationAgent->Destination(), Hero().Object().Position()), 1);
}

TEST_F(CityCombatTest, APinnedHeroIsHurtFromTheTenthSecondAndGetsUpOnceHeLiesStill) {
    Hero().ReplaceOnRagdoll(true, kForward, false);
    const auto wakeUp = Scenes::FindFirst<GameRagdollWakeUperZorvik>();
    // The component that wakes him sits on a child of the hips, so the body to shake is its
    // parent's.
    const Ref<Body> hips = wakeUp->Object().Parent()->Get<Body>();
    // The condition pushes the hips upwards each time it is asked and then says false, so the run
    // lasts the whole time and he never lies still meanwhile.
    const auto shakeFor = [&](float seconds) { RunUntil([&] { return hips->SetVelocity(kUp * 2), false; }, seconds); };
    shakeFor(9.5f);
    const GameHeroStat& health = *wakeUp->Get<GameRagdollStatus>()->Health;
    const float before = health.Current;
    EXPECT_EQ(before, health.Max);
    shakeFor(3);
    // This is 12.5 s in, 2.5 s past the tenth, by which time two or three of the periodic hurts
    // must have fallen.
    EXPECT_LE(health.Current, before - 2 * GameRagdollWakeUperZorvik::PeriodicDamage);
    EXPECT_GE(health.Current, before - 3 * GameRagdollWakeUperZorvik::PeriodicDamage);
    // The shaking has stopped. The hero's own object is inactive while the ragdoll stands in for
    // him, so its becoming active means that he is up.
    EXPECT_TRUE(RunUntil([] { return Hero().Object().Active(); }, 15));
}

TEST_F(CityCombatTest, AKnockedDownHerosBarShowsAllAlongWhatHisArmourLeavesHim) {
    constexpr float kArmour = 0.5f, kShot = 100;
    // Set before the knock-down, so the ragdoll has to take the armour over from him: a shot of
    // 100 at an armour of 0.5 must cost 50.
    Hero().Defence.SetValue(GaDamageTypeCo::Bullet, kArmour);
    const float full = Hero().Health->Max;
    Hero().ReplaceOnRagdoll(true, kForward, false);
    GameRagdollStatus& lying = *Scenes::FindFirst<GameRagdollStatus>();
    lying.OnHit(GaDamageTypeCo::Bullet, {}, kShot, {}, {});
    EXPECT_FLOAT_EQ(lying.Health->Current, full - kShot * kArmour);
    // No frame has run since the hit, so the hero's own health must follow the ragdoll's at once
    // and not only when he gets up.
    EXPECT_NEAR(Hero().Health->Current, lying.Health->Current, 0.5f);
    EXPECT_TRUE(RunUntil([] { return Hero().Object().Active(); }, 15));
    EXPECT_NEAR(Hero().Health->Current, full - kShot * kArmour, 2) << "no jump when he gets up";
}

TEST_F(CityCombatTest, TheCornerOfAHouseShieldsFromABlast) {
    const auto isBuiltOn = [](const City::Block& block) { return !block.buildings.empty(); };
    const City::Building& house = std::ranges::find_if(City::ThePlan().blocks, isBuiltOn)->buildings.front();
    const Vec3 corner{house.footprint.west, City::kPavementLevel, house.footprint.south};
    const Vec3 fromHero = corner - Hero().Object().Position();
    // With the corner as origin, the blast is at x 3, z -1. Its line to the exposed man at -1, -1
    // stays south of the wall. The line to the sheltered one at -1, 2.5 crosses z 0 at x 1.9,
    // inside the house, and is cut off.
    GameHeroHumanoidStatusNPC &exposed = AddNpc("Commando", fromHero + Vec3{-1, 0, -1}),
                              &sheltered = AddNpc("Commando", fromHero + Vec3{-1, 0, 2.5f});
    RunFrames(2);
    Pool()
        .GetFromPool<GameExplosionOk>(Ref(ExplosionTemplate(ExplosionKind::Projectile)), corner + Vec3{3, 0.5f, -1})
        ->Init(Hero());
    EXPECT_TRUE(exposed.GetRagdollHips());
    EXPECT_FALSE(sheltered.GetRagdollHips());
    EXPECT_EQ(sheltered.Health->Current, sheltered.Health->Max);
}

TEST_F(CityCombatTest, NoImpactHealsAVehicleAndAStillTankRunsNobodyOver) {
    using Model = GameHeroVehicleList;
    const Vec3 clear = Hero().Object().Position() + Vec3{0, 0, 12};
    // Offsets count from a clear spot 12 m from the hero, which puts the tank 8 m beside the car.
    const auto take = [&](Model model, Vec3 offset) {
        return Pool().GetFromPool<GameHeroDrivableVehicle>(Ref(VehicleTemplate(model)), clear + offset);
    };
    GameHeroDrivableVehicle &car = *take(Model::Sedan, {}), &tank = *take(Model::Tank, {8, 0, 0});
    SceneObject& wallObject = SceneObject::Create("Wall");
    wallObject.SetPosition(clear + Vec3{0, 0, -30});
    wallObject.SetLayer(GameLayers::kBuilding);
    Collider& wall = wallObject.Add<BoxCollider>(kOne);
    RunFrames(2);
    // Hands the vehicle a made-up contact, so nothing has to move or really touch. A positive
    // closing speed means running into the other, a negative one parting from it. The wall has no
    // body, so the contact then names the collider's own object.
    const auto touch = [](GameHeroDrivableVehicle& vehicle, Collider& other, float closingSpeed) {
        Contact contact;
        contact.own = vehicle.Get<Collider>();
        contact.other = other;
        contact.otherBody = other.Object().GetAbove<Body>();
        contact.otherObject = contact.otherBody ? contact.otherBody->Object() : other.Object();
        contact.points = {{vehicle.Object().Position(), kForward}};
        contact.relativeVelocity = kForward * closingSpeed;
        vehicle.OnContactBegin(contact);
    };
    // The vehicle's first collider on the layer of big moving things, or null if it has none.
    const auto hull = [](GameHeroDrivableVehicle& vehicle) -> Collider* {
        for (const Ref<Collider>& collider : vehicle.Object().GetAllBelow<Collider>())
            if (collider->Object().Layer() == GameLayers::kBigDynamic) return &*collider;
        return nullptr;
    };
    const auto healthOf = [](GameHeroDrivableVehicle& vehicle) -> GameHeroStat& {
        return *vehicle.GetVehicleStatus()->Health;
    };
    // Backing off a wall, or parting from another vehicle, used to give health back.
    for (GameHeroDrivableVehicle* vehicle : {&car, &tank}) healthOf(*vehicle).Current = healthOf(*vehicle).Max / 2;
    // Both start at half health, so that a gain would show as well as a loss, and both are checked
    // after each contact, whichever of them received it.
    for (const auto& [vehicle, other] :
         {std::pair{&car, &wall}, {&tank, &wall}, {&car, hull(tank)}, {&tank, hull(car)}}) {
        touch(*vehicle, *other, -12);
        EXPECT_EQ(healthOf(car).Current, healthOf(car).Max / 2)
            << vehicle->Object().Name() << " from " << other->Object().Name();
        EXPECT_EQ(healthOf(tank).Current, healthOf(tank).Max / 2)
            << vehicle->Object().Name() << " from " << other->Object().Name();
    }
    // The same wall at the opposite speed does harm, which shows that the made-up contacts are not
    // simply ignored.
    touch(car, wall, 12);
    EXPECT_LT(healthOf(car).Current, healthOf(car).Max / 2);

    GameHeroHumanoidStatusNPC& walker = AddNpc("Tourist", clear + Vec3{20, 0, 0} - Hero().Object().Position());
    RunFrames(2);
    EXPECT_EQ(walker.Health->Current, walker.Health->Max);
    // The same contact at 1 and then at 10 shows that the closing speed decides whether he is
    // hurt.
    touch(tank, *walker.MainCollider, 1);
    EXPECT_EQ(walker.Health->Current, walker.Health->Max) << "brushing a tank that stands still";
    touch(tank, *walker.MainCollider, 10);
    EXPECT_LT(walker.Health->Current, walker.Health->Max) << "run over";
}

TEST_F(CityCombatTest, RagdollsGetUpInOnePieceDieWhereTheyLieAndFloat) {
    for (const Vec3 shove : {kForward, -kForward, kRight}) {
        GameHeroHumanoidStatusNPC& npc = AddNpc("Commando", {0, 0, -8});
        RunFrames(5);
        const Ref<SceneObject> ragdoll = npc.ReplaceOnRagdoll(true, (shove + kUp / 2) * 200);
        if (shove == kRight) ragdoll->GetBelow<GameRagdollWakeUperZorvik>()->RayLayerMask = 0;  // It finds no ground.
        // The blow lands while his body lies there as a ragdoll, and getting up must not give the
        // 50 back.
        npc.OnHit(GaDamageTypeCo::MeleeHit, {}, 50, {}, {});
        const SceneObject& shin = *ragdoll->FindBelow("shin.L");
        // The shin's distance from its parent joint. In a sound body it stays constant, so any
        // change means that the knee is being pulled apart.
        const float thighLength = shin.LocalPosition().Length();
        float stretch = 0;
        // The condition also takes the measurement, keeping the worst stretch seen on the way
        // until he is active again.
        EXPECT_TRUE(RunUntil(
            [&] {
                stretch = std::max(stretch, std::abs(shin.LocalPosition().Length() - thighLength));
                return npc.Object().Active();
            },
            9));
        EXPECT_LE(npc.Health->Current, npc.Health->Max - 50);
        EXPECT_LT(stretch, 0.08f);
        EXPECT_NEAR(npc.Object().Position().y, City::kPavementLevel, 0.15f);
        // An up vector with a y of 0.999 is tilted by about 2.6 degrees.
        EXPECT_GT(npc.Object().Up().y, 0.999f);
        Pool().ReturnToPool(npc.Object());
    }

    GameHeroHumanoidStatusNPC& fallen = AddNpc("Punk", {0, 0, -8});
    const Ref<SceneObject> body = fallen.ReplaceOnRagdoll(true);
    // The head's own actor takes the blow, a fifth of his full health, and that must already count
    // as the death of the NPC it belongs to.
    Shoot(*body->FindBelow("head")->Get<GameActor>(), fallen.Health->Max / 5);
    EXPECT_TRUE(GameEntityControl::Instance()->EntityWasKilled(fallen));
    EXPECT_TRUE(body->At("metarig/hips").Get<GameRagdollMarkCore>());

    const Ref<SceneObject> drowned = AddNpc("Clerk", {3, 0, -8}).ReplaceOnRagdoll(true);
    drowned->GetBelow<GameRagdollStatus>()->Drowning(2, 1);
    RunSeconds(4);
    EXPECT_GT(drowned->At("metarig/hips").Position().y, 1.2f);
    RunSeconds(9);
    EXPECT_FALSE(body->Active());
    EXPECT_FALSE(drowned->GetBelow<GameHeroRagdollDrowning>(Search::All));
}

// Felled by a fall, the hero's body goes on down into the ground and folds up there. It used to take the fall's
// upward push alone as its speed, and rose upright into the air before it came down again; then its knees, which
// bent no further than a right angle, stood it back up from the crouch that the landing had folded it into.
TEST_F(CityCombatTest, AHeroFelledByAFallGoesOnDownIntoTheGround) {
    constexpr float kRoof = 6, kLying = 0.5f, kMostRise = 0.02f, kMostRebound = 0.25f;
    const Vec3 ground = Hero().Object().Position();
    Hero().Object().SetPosition(ground + kUp * kRoof);
    // Free fall from 6 m takes a little over a second, so three are ample for him to land and turn
    // into a ragdoll.
    ASSERT_TRUE(RunUntil([] { return Hero().GetRagdollHips() != nullptr; }, 3));
    const SceneObject& hips = *Hero().GetRagdollHips();
    const float start = hips.Position().y;
    float highest = start, lowest = start, rebound = 0;
    for (int left = RoundInt(1.5f / kFrameSeconds); left > 0; --left) {
        RunFrames();
        const float height = hips.Position().y;
        highest = std::max(highest, height);
        lowest = std::min(lowest, height);
        // Rebound is measured from the lowest point so far: hips at 1.0, 0.4 and then 0.6 give a
        // rebound of 0.2, while the highest stays 1.0.
        rebound = std::max(rebound, height - lowest);
    }
    EXPECT_LE(highest - start, kMostRise);
    EXPECT_LT(lowest, ground.y + kLying);
    EXPECT_LE(rebound, kMostRebound);
}

// A walker's speed is set outright, every frame, which let one who ran into the bonnet of a car stopped with the hero
// at the wheel shove it back. Against a car he now only stands.
TEST_F(CityCombatTest, OneWhoRunsIntoAStoppedCarDoesNotPushIt) {
    constexpr float kRun = 4.5f, kMostCreep = 0.05f;  // m/s, km/h
    const Vec3 spot = Hero().Object().Position() + Vec3{0, 0, 14};
    GameHeroDrivableVehicle& car =
        *Pool().GetFromPool<GameHeroDrivableVehicle>(Ref(VehicleTemplate(GameHeroVehicleList::Limousine)), spot);
    CharacterInteractionController& seat = *CharacterInteractionController::Instance();
    seat.InstantEnterVehicle(car, false);
    ASSERT_TRUE(RunUntil([&] { return seat.IsAtTheWheel(); }, 5));
    RunSeconds(1);
    const Vec3 ahead = car.Object().Position() + car.Object().Forward() * 6;
    // The hero now sits in the car, so his position has to be read afresh for the offset.
    GameHeroHumanoidStatusNPC& walker = AddNpc("Docker", ahead - Hero().Object().Position());
    Body& feet = *walker.Object().Get<Body>();
    float fastest = 0;
    for (int left = RoundInt(4 / kFrameSeconds); left > 0; --left) {
        // Set anew before each frame, straight at the car along the ground; his own vertical speed
        // is kept so that he still falls as usual.
        feet.SetVelocity((car.Object().Position() - walker.Object().Position()).Flat().Normalized() * kRun +
                         kUp * feet.Velocity().y);
        RunFrames();
        fastest = std::max(fastest, std::abs(car.Speed()));
    }
    // He set off 6 m from the car's centre. Without this check, a walker who never arrived would
    // pass as one who did not push.
    EXPECT_LT(Distance(walker.Object().Position().Flat(), car.Object().Position().Flat()), 4.5f) << "he reached it";
    EXPECT_LT(fastest, kMostCreep);
}

// Put away while he lies knocked down (his car put away with him as he left it, say), he is not woken up again: he
// stays vacant, so no alarm can give him a fighting brain that his pool would then never see again.
TEST_F(CityCombatTest, OnePutAwayWhileKnockedDownIsNotWokenInThePool) {
    GameHeroHumanoidStatusNPC& npc = AddNpc("Commando", {0, 0, -8});
    RunFrames(5);
    const Ref<SceneObject> ragdoll = npc.ReplaceOnRagdoll(true);
    RunFrames(5);
    Pool().ReturnToPool(npc.Object());
    const auto stranded = [] {
        int count = 0;
        for (const GamePoolControl::Census& census : Pool().Censuses()) count += census.stranded;
        return count;
    };
    // What a blow would strike where he is: none of his colliders.
    const auto struck = [&] {
        return std::ranges::count_if(Physics::InSphere(npc.Object().Position(), 2), [&](const Ref<Collider>& collider) {
            return collider->IsLive() && collider->Object().IsWithin(npc.Object());
        });
    };
    // Twelve seconds is longer than the nine within which knocked-down NPCs are expected to be up
    // again elsewhere in these tests. An alarm each second tempts the pooled one to take a brain.
    for (int second = 0; second < 12; ++second) {
        RunSeconds(1);
        GameEntityControl::Instance()->OverallAlarm(Hero(), {}, Hero().Object().Position(), 30);
        ASSERT_EQ(stranded(), 0) << second << " s after";
        ASSERT_FALSE(npc.Object().Active()) << second << " s after";
        ASSERT_EQ(struck(), 0) << second << " s after";
    }
    EXPECT_FALSE(ragdoll->GetBelow<GameRagdollWakeUperZorvik>()) << "the body still waits to get up";
}

TEST_F(CityCombatTest, WalkersKeepMovingAndTheCrowdStaysNearTheCamera) {
    Hero().Object().Move(kForward * -240);
    RunSeconds(15);
    std::vector<std::pair<Ref<GameBaseNPCCore>, Vec3>> walkers;
    for (const Ref<GameBaseNPCCore>& npc : Scenes::FindAll<GameBaseNPCCore>()) {
        if (npc->CurrentControllerType() == Brain::Pedestrian) walkers.emplace_back(npc, npc->Object().Position());
    }
    EXPECT_GT(Count(walkers), 8);
    EXPECT_LT(Count(Scenes::FindAll<GameBaseNPCCore>()), 60);
    RunSeconds(25);
    // Those no longer live must go before the next line reads positions through the references.
    std::erase_if(walkers, [](const auto& walker) { return !walker.first->IsLive(); });
    for (auto& [npc, position] : walkers) position = npc->Object().Position();
    // One who meets somebody waits a few seconds before he turns back, but none may stay put.
    const auto hasLeft = [](const auto& walker) {
        return Distance(walker.first->Object().Position(), walker.second) > 2;
    };
    // Takes out each walker as soon as he is more than 2 m from his noted place, and stops early
    // when none is left; whoever remains after 15 s is reported as stuck.
    RunUntil([&] { return std::erase_if(walkers, hasLeft), walkers.empty(); }, 15);
    for (const auto& [npc, position] : walkers)
        ADD_FAILURE() << "a walker is stuck at " << testing::PrintToString(position);
}

TEST_F(CityCombatTest, OnlyTheOldestOfTooManyDropsIsRecycled) {
    GamePickControl& pickups = *GamePickControl::Instance();
    const Vec3 spot = Hero().Object().Position() + kRight * 8;
    // Counts only money lying exactly at the spot, so the drop made far away is never included.
    const auto dropped = [&] {
        return std::ranges::count_if(Scenes::FindAll<GameMoneyPick>(),
                                     [&](const auto& drop) { return drop->Object().Position() == spot; });
    };
    // This one is left to vanish by itself. If it still held a place, filling up the spot below
    // would already recycle one and the count would be one short.
    pickups.GenerateMoneyOnPoint({5000, 0, 0});
    RunSeconds(2.1f);
    for (int i = 0; i < GamePickControl::MaxPlacedPickups; ++i) pickups.GenerateMoneyOnPoint(spot);
    EXPECT_EQ(dropped(), GamePickControl::MaxPlacedPickups) << "one that left by itself holds no place";
    pickups.GenerateMoneyOnPoint(spot);
    EXPECT_EQ(dropped(), GamePickControl::MaxPlacedPickups);

    pickups.GenerateHealthPackOnPoint(Hero().Object().Position(), GamePickControl::HealthPackType::Small);
    Hero().Health->Setup();
    // Time for the small pack to be picked up before health is set to 10, so that only the medium
    // one counts below: with a maximum of 100 he should reach 50.
    RunFrames(5);
    Hero().Health->Current = 10;
    pickups.GenerateHealthPackOnPoint(Hero().Object().Position(), GamePickControl::HealthPackType::Medium);
    RunFrames(5);
    EXPECT_NEAR(Hero().Health->Current, 10 + 0.4f * Hero().Health->Max, 1);
}

TEST_F(CityCombatTest, CombosCountByWeaponAndEachSpecialWeaponGivesBackWhatItTook) {
    GameHeroWeaponController& weapons = *Hero().WeaponController();
    for (const auto& item : Scenes::FindAll<HeroGameItemHeroWeapon>(Search::All)) {
        if (item->Weapon->WeaponNameInList == GameWeaponNameInList::Sledgehammer) weapons.EquipWeapon(item, 1);
        if (item->Weapon->WeaponNameInList == GameWeaponNameInList::Minigun) weapons.EquipWeapon(item, 4);
    }
    // Kills go to the weapon in the chosen slot, though the blow itself is a direct hit. Two
    // frames before each kill let the change of weapon or the last kill take effect.
    const auto killWith = [&](int slot, int kills) {
        weapons.ChooseSlot(slot);
        for (int i = 0; i < kills; ++i) {
            RunFrames(2);
            Shoot(AddNpc("Bruiser", {i * 2.f, 0, -9}), 1000);
        }
    };
    const float armour = Hero().Defence.GetValue(GaDamageTypeCo::Bullet);
    // Switched on by the test and not by a combo, so that the end can show that the combo gives
    // back only its own protection.
    Hero().SetRDCollInvul(true);
    killWith(1, 5);
    EXPECT_TRUE(Hero().RDExpInvul());
    killWith(4, 3);
    GameComboControl& combos = *GameComboControl::Instance();
    // The overall count runs on across the change of weapon, 5 + 3 = 8, while the weapon's own
    // starts again and reaches 3.
    EXPECT_EQ(combos.OverallComboInfo().ComboMultiplier, 8);
    EXPECT_EQ(combos.WeaponComboInfo().ComboMultiplier, 3);
    EXPECT_NEAR(Hero().Defence.GetValue(GaDamageTypeCo::Bullet), armour + 0.2f, 1e-4f);
    killWith(1, 1);
    EXPECT_TRUE(combos.ComboPanel->ActiveSelf()) << "the minigun must not hide the hammer's combo";
    combos.ReleaseMeter();
    EXPECT_FALSE(combos.ComboPanel->ActiveSelf());

    // This event ends the special weapons' effects: the minigun's 0.2 of armour and the protection
    // won with the hammer must both be gone.
    Hero().PlayerGetInOutVehicleEvent(false);
    EXPECT_EQ(Hero().Defence.GetValue(GaDamageTypeCo::Bullet), armour);
    EXPECT_FALSE(Hero().RDExpInvul());
    EXPECT_TRUE(Hero().RDCollInvul()) << "that one was not the combo's to release";
}

}  // namespace
}  // namespace Content
