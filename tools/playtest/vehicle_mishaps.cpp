/*
 * Stages awkward moments for vehicles as playtest commands, and adds counts to the reported state
 * that show what was left behind. The helpers on top search the scene or the spawned traffic
 * afresh on each call and cache nothing, so a result holds only until frames run again. Commands
 * that need a certain situation first wait for it with RunUntil, then search again for the object
 * itself. The interaction controller's LastDrivableVehicle is the shared link: move-chaser sets
 * it, while stray, mech-rests and aim-driver act on whatever it holds. Some commands only set a
 * scene up; others check the outcome themselves and call Fail.
 */
#include "driver.h"
#include "engine/anim/anim_player.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/transformer.h"
#include "game/quests/event_control.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/interaction/lane_driver.h"
#include "game/vehicles/traffic/traffic_control.h"
#include "game/vehicles/traffic/traffic_light.h"

// Set-ups for what befalls vehicles at awkward moments, and the state that shows whether it was tidied up.

namespace Playtest {
namespace {

CharacterInteractionController& Interaction() { return *CharacterInteractionController::Instance(); }

/// The first autopilot of the traffic whose driver is, or is not, out of his seat.
Ref<GameAutopilot> Chaser(bool driverExit) {
    // The search stops at the first match in the order of the spawned vehicles, and gives a null
    // Ref when there is none. Callers dereference the result directly, so they must have waited
    // for a match first.
    for (const auto& vehicle : GameTrafficControl::Instance()->SpawnedVehicles()) {
        // Vehicles without an autopilot, such as those with a lane driver alone, yield null here
        // and are passed over.
        const Ref<GameAutopilot> autopilot = vehicle->Object().GetBelow<GameAutopilot>();
        if (autopilot && autopilot->DriverExit == driverExit) return autopilot;
    }
    return {};
}

/// NPCs, pooled ones too, with the trigger colliders of one who is climbing out of a vehicle.
int CountPassengers() {
    // An NPC adds at most one however many of its colliders are triggers, because any_of yields a
    // single bool.
    int count = 0;
    for (const Ref<GameBaseNPCCore>& npc : Scenes::FindAll<GameBaseNPCCore>(Search::All)) {
        // The links are dereferenced on the next line, so an NPC without them has to be skipped,
        // not counted as zero.
        if (!npc->SpecificNpcLinks) continue;
        count += std::ranges::any_of(npc->SpecificNpcLinks->ModelColliders, [](auto& c) { return c->IsTrigger(); });
    }
    return count;
}

// Guns count by their owner and not by their mere presence: one mounted on the vehicle but owned
// by somebody else, or by nobody, adds nothing.
int CountHeroGuns(const GameHeroDrivableVehicle& vehicle) {
    int count = 0;
    for (const Ref<GameRangedWeapon>& gun : vehicle.Object().GetAllBelow<GameRangedWeapon>())
        count += gun->WeaponOwner() == Interaction().Player();
    return count;
}

/// Awake NPCs who are after the hero.
int CountHunters() {
    // The search runs without Search::All, unlike that of CountPassengers, so pooled NPCs stay out
    // of the count.
    int count = 0;
    for (const Ref<GameSmartHumanoidManager>& brain : Scenes::FindAll<GameSmartHumanoidManager>())
        count += brain->EnemyTarget() == Interaction().Player();
    return count;
}

/// Officers on foot within a few steps of the hero.
int CountOfficersNear() {
    constexpr float kNear = 8;
    const Vec3 hero = Interaction().Player()->Object().Position();
    int count = 0;
    for (const Ref<GameBaseNPCCore>& npc : Scenes::FindAll<GameBaseNPCCore>()) {
        const Ref<GameBaseStatusNPCCore> status = npc->StatusNpc;
        // The tests short-circuit, so an NPC without a status is never dereferenced. A living
        // officer at a distance of 7.9 adds one; at exactly 8 he adds none.
        count += status && !status->Dead && status->Faction == GameHeroFaction::Police &&
                 Distance(npc->Object().Position(), hero) < kNear;
    }
    return count;
}

// A transformer counts only if it has an NPC core on the same object, so one that lacks the core
// is left out even in robot form.
int CountUnfoldedRobots() {
    int count = 0;
    for (const Ref<GameTransformer>& robot : Scenes::FindAll<GameTransformer>())
        count += robot->Get<GameBaseNPCCore>() && robot->currentForm == TransformerForm::Robot;
    return count;
}

const StateSource kBoardingState([](Json& state) {
    // Without a traffic control none of the keys below are set. The check has to come first, since
    // the following lines dereference the interaction controller and the player with no check of
    // their own.
    if (!GameTrafficControl::Existing()) return;
    const Player& hero = *Interaction().Player();
    const Ref<SceneObject> skeleton = Interaction().SkeletonOfCharacter();
    Json boarding;
    boarding.Set("heroShown", hero.rootModel->Active());
    // True as well when there is no skeleton at all; false means that the skeleton hangs under
    // something other than the hero's root model.
    boarding.Set("ownSkeleton", !skeleton || skeleton->Parent() == hero.rootModel);
    // LastDrivableVehicle outlives the drive, so the driving check keeps guns on a vehicle he has
    // already left from being reported.
    boarding.Set("heroGuns", Interaction().IsDrivingAVehicle() ? CountHeroGuns(*Interaction().LastDrivableVehicle) : 0);
    state.Set("boarding", boarding);
    // The key is present only while the last vehicle is a tank, whether or not the hero still sits
    // in it.
    if (const auto tank = Interaction().LastDrivableVehicle.As<GameHeroDrivableTank>())
        state.Set("trackScroll", ToJson(tank->TrackObjectLeft->SharedMaterial()->uvOffset.x));
    state.Set("unfoldedRobots", CountUnfoldedRobots());
    state.Set("hunters", CountHunters());
    state.Set("officersNear", CountOfficersNear());
});

/// A civilian who stands, held up, close to the stop box of a red light.
Ref<GameHeroDrivableVehicle> WaitingAtRed() {
    constexpr float kNear = 8;
    using Phase = GameTrafficLight::TrafficLightColor;
    for (const auto& vehicle : GameTrafficControl::Instance()->SpawnedVehicles()) {
        const Ref<GameTrafficDriverOk> lane = vehicle->Object().GetBelow<GameTrafficDriverOk>();
        // Speed is signed, hence the absolute value: a car creeping backwards at more than 1 km/h
        // is not standing either.
        if (!lane || !lane->IsRoadBlocked() || std::abs(vehicle->Speed()) > 1) continue;
        for (const Ref<GameTrafficLight>& light : Scenes::FindAll<GameTrafficLight>()) {
            if (light->CurrentColor() != Phase::Red) continue;
            for (const Ref<BoxCollider>& box : light->Object().GetAllBelow<BoxCollider>()) {
                const Vec3 toBox = box->Object().Position() - vehicle->Object().Position();
                // The length of the offset along the vehicle's nose. Comparing it with 0.8 of the
                // whole distance accepts boxes within about 37 degrees of straight ahead. A box
                // 4.5 ahead and 2 to the side is 4.92 away and passes, as 4.5 exceeds 3.94; one
                // behind gives a negative value and fails.
                const float ahead = Dot(toBox, vehicle->Object().Forward());
                if (toBox.Length() < kNear && ahead > 0.8f * toBox.Length()) return vehicle;
            }
        }
    }
    return {};
}

const Command kRedLight("red-light", " (waits for a civilian to stand at a red light, and then to drive on)",
                        [](Driver& driver, const Args&) {
                            driver.RunUntil([] { return static_cast<bool>(WaitingAtRed()); }, "a stop on red", 300);
                            // The vehicle is kept for the second wait, because WaitingAtRed stops
                            // matching it once the light changes or it moves off.
                            const Ref<GameHeroDrivableVehicle> vehicle = WaitingAtRed();
                            driver.RunUntil([&] { return vehicle->Speed() > 10; }, "its start on green", 60);
                        });

const Command kPoliceRelation("police-relation", "CHANGE  (set-up: -2 is one star)", [](Driver&, const Args& args) {
    GameHeroFactionsControl::Instance()->ChangePlayerRelations(GameHeroFaction::Police, args.Number(0));
});

const Command kCalmCops("calm-cops", " (set-up: as at the end of a massacre)",
                        [](Driver&, const Args&) { GameTrafficControl::Instance()->CalmDownCops(); });

const Command kMoveChaser("move-chaser", "X Y Z [YAW]  (set-up: a police car with its driver aboard, now `vehicle`)",
                          [](Driver& driver, const Args& args) {
                              driver.RunUntil([] { return static_cast<bool>(Chaser(false)); }, "a chase");
                              // The velocity is cleared before the move, or the car would carry
                              // its old motion into the new place. Each line looks the chaser up
                              // again, which relies on no frames running in between.
                              Chaser(false)->Root()->SetVelocity({});
                              // X, Y and Z fill arguments 0 to 2, so the yaw is argument 3, and it
                              // is 0 when left out.
                              Chaser(false)->Root()->Object().SetPose(args.Point(0), Quat::FromYaw(args.Number(3, 0)));
                              // From here on the commands and state that work on the last vehicle
                              // refer to this car, though the hero never drove it.
                              Interaction().LastDrivableVehicle = Chaser(false)->Vehicle();
                          });

const Command kWreckChaser("wreck-chaser", " (blows a police car up as its driver climbs out; he must be left whole)",
                           [](Driver& driver, const Args&) {
                               constexpr float kFatalDamage = 1e6f;
                               driver.RunUntil([] { return static_cast<bool>(Chaser(true)); }, "an officer's exit");
                               // The wait matches as soon as the exit is flagged; the extra second
                               // lets the climb get under way before passengers are counted.
                               driver.RunSeconds(1);
                               // Taken as a baseline, so that others who climb out at the same
                               // time cancel out. With 2 before the blast, exactly 1 must remain
                               // after it. No frames run between the hit and the second count, so
                               // the officer has to be released within OnHit itself.
                               const int climbing = CountPassengers();
                               GameActor& car = *Chaser(true)->Vehicle()->GetVehicleStatus();
                               car.OnHit(GaDamageTypeCo::Instant, nullptr, kFatalDamage, {}, {});
                               if (CountPassengers() != climbing - 1) Fail("the officer is still a passenger");
                           });

const Command kStray("stray",
                     "X Y Z  (set-up: the vehicle is checked for removal there, ahead of the camera's arrival)",
                     [](Driver&, const Args& args) {
                         GameHeroDrivableVehicle& vehicle = *Interaction().LastDrivableVehicle;
                         vehicle.Object().SetPosition(args.Point(0));
                         // Called by hand so that the removal check sees the new position at once,
                         // before a frame can move anything else there.
                         vehicle.VerySlowUpdate();
                     });

const Command kMechRests("mech-rests", " (fails if the mech last left is still being told to walk)",
                         [](Driver&, const Args&) {
                             const SceneObject& mech = Interaction().LastDrivableVehicle->Object();
                             // The comparison with zero is exact: even a small leftover of the
                             // walking input fails the command.
                             if (mech.GetBelow<AnimPlayer>()->Number("Forward") != 0) Fail("it has the stick's input");
                         });

const Command kAimDriver("aim-driver", " (set-up: turns the camera until the crosshair lies on the seated driver)",
                         [](Driver& driver, const Args&) {
                             const Ref<GameHeroDummyDriver> seat = Interaction().LastDrivableVehicle->DummyDriver;
                             // Both links are dereferenced below, so the command depends on Fail
                             // not returning.
                             if (!seat || !seat->DriverStatus) Fail("nobody sits in it");
                             const Vec3 at = seat->DriverStatus->Object().Position();
                             driver.Execute(Format("aim {} {} {}", at.x, at.y, at.z));
                         });

const Command kRefusedEntry("refused-entry", " (set-up: the get-in button is pressed just as a massacre starts)",
                            [](Driver&, const Args&) {
                                // A reference to the live flag, not a copy. It is raised only
                                // around the button's handler, within one call, so no frame runs
                                // while it is set; afterwards it is false whatever it was before.
                                bool& massacre = GameEventControl::Existing()->MassacreTaskActive;
                                massacre = true;
                                // Search::All finds the button even while it is hidden.
                                Scenes::FindFirst<GetInValidate>(Search::All)->ButtonGetInDefault();
                                massacre = false;
                            });

}  // namespace
}  // namespace Playtest
