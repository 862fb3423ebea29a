/*
 * Lets a playtest script set up a fight, aim in it and read how it goes. Two state sources write
 * what they find in the scene into the state's Json, and the commands change the scene and mostly
 * run frames so that the change takes hold. `named` ties the two together: `npc` fills it,
 * `kCombatState` reports it under `npcs`, and `beside`, `aim` and `aim-until` look their target up
 * in it. Aiming is a feedback loop, in which a frame runs after each small turn of the camera and
 * the error is then measured anew. The commands take the hero and the managers they use for
 * granted, so they belong after the game scene has loaded.
 */
#include "content/templates/combat/fighting_clips.h"
#include "content/templates/combat/npcs.h"
#include "driver.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/rig/orbit_rig.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/effects/effect_area.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/crowd_control.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/combat/pickups/pickups.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/target_manager.h"
#include "game/store/items/items.h"
#include "game/ui/hud/weapon_select.h"
#include "game/vehicles/core/vehicle.h"

// The wanted level, the hero's gun and the NPCs that a script has named, and the set-up commands for fights.

namespace Playtest {
namespace {

// In metres, around the hero; the fight's and the crowd's counts share it, so changing it shifts
// what scripts read from both.
constexpr float kNearbyRadius = 30;
/// Gangs at war shoot from afar and chase those who run, so their dead may lie well beyond the hero's own fight.
constexpr float kFeudRadius = 120;

/// An NPC that a script spawned. The pool may reuse a dead one, so its death is noted for good.
struct NamedNpc {
    Ref<GameHeroHumanoidStatusNPC> status;
    // Both are written when the pool takes the body back, not at the moment of death, so a killed
    // NPC still reports `dead` as false while its body lies in the scene.
    bool gone = false, dead = false;
};
RunStatic<OrderedMap<std::string, NamedNpc>> named;

Player& Hero() { return *PlayerManager::Instance()->Player; }

// Expects a name that an earlier `npc` command has registered.
GameHeroHumanoidStatusNPC& Npc(const std::string& name) { return *(*named)[name].status; }

Json Describe(const NamedNpc& npc) {
    Json state;
    state.Set("dead", npc.dead);
    // Once the NPC has gone, its object may already be serving as somebody else, so nothing but
    // `dead` is reported and the other keys are missing.
    if (npc.gone || !npc.status) return state;
    GameHeroHumanoidStatusNPC& status = *npc.status;
    // While the NPC is a ragdoll, its body can lie away from its own object, so the hips give the
    // position and the distance. That there are hips at all is also what `down` means. The yaw
    // still comes from the object.
    const Ref<SceneObject> hips = status.GetRagdollHips();
    const Vec3 position = hips ? hips->Position() : status.Object().Position();
    state.Set("position", ToJson(position));
    state.Set("distance", ToJson(Distance(position, Hero().Object().Position())));
    state.Set("yaw", ToJson(Heading(status.Object().Forward())));
    state.Set("health", ToJson(status.Health->Current));
    state.Set("down", static_cast<bool>(hips));
    state.Set("brain", EnumName(status.BaseNPC->CurrentControllerType()));
    state.Set("clip", status.BaseNPC->NPCAnimator->State().name.Name());
    // These keys exist only while the smart controller is in charge, as it is after `npc` with a
    // fifth argument; for a plain bystander they are absent rather than empty.
    if (const auto brain = status.BaseNPC->CurrentController().As<GameSmartHumanoidManager>()) {
        state.Set("action", EnumName(brain->CurrentActionState()));
        state.Set("weapon", brain->WeaponController->CurrentWeapon()->Name);
        state.Set("armsClip", status.BaseNPC->NPCAnimator->State(1).name.Name());
        state.Set("flinching", status.BaseNPC->NPCAnimator->State(2).name == kFlinchTrigger);
    }
    return state;
}

// `T` has to be named by the caller, since nothing in the arguments tells it; the test gets a
// plain reference to each component found.
template <class T, class Test>
int CountWhere(Test test) {
    return static_cast<int>(
        std::ranges::count_if(Scenes::FindAll<T>(), [&](const Ref<T>& found) { return test(*found); }));
}

Json DescribeFight(Player& hero) {
    // It takes any `Component`, so that it can serve as a whole test, as for the pick-ups, or as
    // one part of a longer one.
    const auto nearby = [&](const Component& thing) {
        return Distance(thing.Object().Position(), hero.Object().Position()) < kNearbyRadius;
    };
    Json state;
    // Without a ranged weapon in hand, the three keys are left out, so a script should wield one
    // before it tests them.
    if (const auto gun = hero.WeaponController()->CurrentWeapon().As<GameRangedWeapon>()) {
        state.Set("magazine", gun->AmmoInCartridgeCount());
        state.Set("rounds", gun->AmmoCount());
        state.Set("reloading", gun->IsRecharging);
    }
    state.Set("police", ToJson(GameHeroFactionsControl::Instance()->GetPlayerRelationsValue(GameHeroFaction::Police)));
    state.Set("combo", GameComboControl::Instance()->OverallComboInfo().ComboMultiplier);
    state.Set("buffs", CountWhere<BaseBuff>([](const BaseBuff& buff) { return buff.IsActive(); }));
    state.Set("areas",
              CountWhere<GameEffArea>([&](const GameEffArea& area) { return area.IsActive() && nearby(area); }));
    // Beams are told from other lines by their object's name, so renaming those objects would
    // bring this count to 0. A line without points is not being drawn and does not count.
    state.Set("beams", CountWhere<LineView>([](const LineView& line) {
                  return Contains(line.Object().Name(), "Laser") && !line.points.empty();
              }));
    state.Set("pickups", CountWhere<GamePick>(nearby));
    // Speed alone decides, whatever caused it: a car that drives past the hero faster than 1.5
    // counts just as one thrown by a blast does.
    state.Set("flungCars", CountWhere<GameHeroDrivableVehicle>([&](const GameHeroDrivableVehicle& vehicle) {
                  constexpr float kFlung = 1.5f;
                  const Ref<Body> body = vehicle.Get<Body>();
                  return nearby(vehicle) && body && body->Velocity().Length() > kFlung;
              }));
    state.Set("corpses", CountWhere<GameRagdollMarkCore>(nearby));
    // The near corpses are included: one that lies 10 m away raises both counts, one at 80 m this
    // one alone.
    state.Set("farCorpses", CountWhere<GameRagdollMarkCore>([&](const Component& body) {
                  return Distance(body.Object().Position(), hero.Object().Position()) < kFeudRadius;
              }));
    state.Set("floating", Count(Scenes::FindAll<GameHeroRagdollDrowning>()));
    state.Set("people", Count(Scenes::FindAll<GameBaseNPCCore>()));
    // Counted over the whole scene, with no limit on distance, unlike `feuding` below. `IsInited`
    // is tested first, so that the controlled NPC is looked up for initialised brains only.
    state.Set("huntingPolice", CountWhere<GameSmartHumanoidManager>([](const GameSmartHumanoidManager& brain) {
                  return brain.IsInited() &&
                         brain.CurrentControlledNpc->StatusNpc->Faction == GameHeroFaction::Police &&
                         brain.EnemyTarget() && brain.EnemyTarget()->Faction == GameHeroFaction::Player;
              }));
    // Any target other than the player's faction counts, so police who fight a gang near the hero
    // are feuding too.
    state.Set("feuding", CountWhere<GameSmartHumanoidManager>([&](const GameSmartHumanoidManager& brain) {
                  return brain.IsInited() && nearby(brain) && brain.EnemyTarget() &&
                         brain.EnemyTarget()->Faction != GameHeroFaction::Player;
              }));
    return state;
}

const StateSource kCombatState([](Json& state) {
    const auto factions = Scenes::FindFirst<GameHeroFactionsControl>();
    // `stars` is written in any case, as 0 without the factions' control, so that a script can
    // test it at any time; `fight` and `npcs` appear only once both managers exist.
    state.Set("stars",
              factions ? GameCharRelations::StarsOf(factions->GetPlayerRelationsValue(GameHeroFaction::Police)) : 0);
    if (!factions || !GameComboControl::Instance()) return;
    state.Set("fight", DescribeFight(Hero()));
    Json npcs;
    for (const auto& [name, npc] : *named) npcs.Set(name, Describe(npc));
    state.Set("npcs", npcs);
});

/// The street's people: the crowd's open places, everybody standing or walking within reach of the hero, and those
/// that the camera sees ahead, near enough to make out.
const StateSource kCrowdState([](Json& state) {
    // A cosine of 0.7 allows about 45 degrees to either side of straight ahead. Someone 20 m away
    // is in view if more than 14 of those metres lie along the camera's heading.
    constexpr float kSeenMetres = 45, kViewCosine = 0.7f;
    const auto crowd = Scenes::FindFirst<CrowdControl>();
    const Ref<Camera> camera = Camera::Main();
    if (!crowd || !camera || !PlayerManager::Instance() || !PlayerManager::Instance()->Player) return;
    const Vec3 hero = Hero().Object().Position(), eye = camera->Object().Position();
    const Vec3 ahead = camera->Object().Forward().Flat().Normalized();
    // This is measured from the hero and `inView` from the camera, so one person may be in both
    // counts, in one or in neither.
    const int near = CountWhere<GameBaseNPCCore>(
        [&](const GameBaseNPCCore& npc) { return Distance(npc.Object().Position(), hero) < kNearbyRadius; });
    const int inView = CountWhere<GameBaseNPCCore>([&](const GameBaseNPCCore& npc) {
        // Flattened like `ahead`, so that neither the camera's tilt nor a difference in height
        // matters. Walls are not considered: somebody behind one still counts as in view.
        const Vec3 toward = (npc.Object().Position() - eye).Flat();
        // Multiplying by the length instead of dividing by it keeps a person right at the camera
        // from causing a division by zero; he does not count, as 0 is not greater than 0.
        return toward.Length() < kSeenMetres && Dot(toward, ahead) > kViewCosine * toward.Length();
    });
    state.Set(
        "crowd",
        Json::Object{
            {"open", crowd->OpenCount()}, {"bystanders", crowd->OpenBystanders()}, {"near", near}, {"inView", inView}});
});

const Command kNpc("npc",
                   "NAME LOOK RIGHT AHEAD [guard|hunter]  (set-up: metres from the hero; its state is npcs.NAME)",
                   [](Driver& driver, const Args& args) {
                       const SceneObject& hero = Hero().Object();
                       // The offset is in the hero's own frame, so it turns with him: 2 and 5 mean
                       // two metres to his right and five ahead of wherever he faces. The NPC
                       // starts 0.05 above his level and is turned to look at him.
                       const Vec3 position = hero.WorldPose() * Vec3{args.Number(2), 0.05f, args.Number(3)};
                       GamePoolControl& pool = *GamePoolControl::Instance();
                       const auto status = pool.GetFromPool<GameHeroHumanoidStatusNPC>(
                           Ref(NpcTemplate(args.Text(1))), position,
                           Quat::FromYaw(Heading(hero.Position() - position)));
                       (*named)[args.Text(0)] = {status};
                       // The name may have passed to another NPC by the time this one returns, and
                       // then its entry must stay as it is, hence the comparison. The entry
                       // written here has no status, so if the pool reuses the object and takes it
                       // back again, the comparison fails and the recorded death stands. The name
                       // is captured by value because the event outlives the command's arguments.
                       pool.AddBeforeReturnEvent(status->Object(), [name = args.Text(0), status](Ref<SceneObject>) {
                           if ((*named)[name].status == status) (*named)[name] = {.gone = true, .dead = status->Dead};
                       });
                       // Any fifth argument makes the NPC smart, but only `hunter` also sets it on
                       // the hero.
                       const auto brain = args.Size() > 4 ? status->BaseNPC->BecomeSmart() : nullptr;
                       if (brain && args.Text(4) == "hunter") brain->AddPersonalTarget(Hero());
                       driver.RunFrames(2);
                   });

const Command kClearStreet("clear-street",
                           "[RADIUS]  (set-up: takes away the people, vehicles and drops around the hero)",
                           [](Driver& driver, const Args& args) {
                               const Vec3 center = Hero().Object().Position();
                               const float radius = args.Number(0, 120);
                               GameEntityControl::Instance()->ReturnToPoolAllEnemiesAroundPoint(center, radius);
                               // A scene without a crowd is fine; the rest of the clearing goes
                               // ahead.
                               if (const auto crowd = Scenes::FindFirst<CrowdControl>()) crowd->Vacate(center, radius);
                               for (const Ref<GamePick>& pickup : Scenes::FindAll<GamePick>()) {
                                   if (Distance(pickup->Object().Position(), center) < radius) pickup->ReturnPickup();
                               }
                               driver.RunFrames();
                           });

const Command kWield("wield", "WEAPON [STACKS]  (set-up: a `GameWeaponNameInList`, with that much ammunition)",
                     [](Driver& driver, const Args& args) {
                         GameHeroWeaponController& weapons = *Hero().WeaponController();
                         for (const auto& item : Scenes::FindAll<HeroGameItemHeroWeapon>(Search::All)) {
                             if (EnumName(item->Weapon->WeaponNameInList) != args.Text(0)) continue;
                             // A weapon without an ammunition container skips this and is still
                             // equipped. The count is set, not added to: 1.5 stacks at 30 a stack
                             // leave 45 rounds, whatever was there before.
                             if (const auto stock =
                                     GameAmmoController::Instance()->GetContainer(item->Weapon->AmmoType))
                                 stock->SetAmmoCount(
                                     RoundInt(args.Number(1, 1) * stock->GameItemAmmo->ShopVariables.PerStackAmount));
                             // The slot follows from the weapon's type, and the weapon is put
                             // there before the slot is selected, so that the selection finds it.
                             const int slot = weapons.WeaponSet.FirstSlotOfType(weapons.GetTargetSlot(item->Weapon));
                             weapons.EquipWeapon(item, slot);
                             Scenes::FindFirst<WeaponSelect>()->SelectWeaponByWeaponSlotID(slot);
                             // Returning here ends the search at the first match, so the failure
                             // below is reached only if no item fits. The second gives the change
                             // of weapon time to play out.
                             return driver.RunSeconds(1);
                         }
                         Fail("there is no such weapon");
                     });

const Command kBeside("beside", "NAME  (set-up: puts the hero at arm's length from that NPC)",
                      [](Driver& driver, const Args& args) {
                          // The NPC's pose is applied to the forward vector, so the spot lies one
                          // metre in front of its face and turns with it.
                          const Vec3 spot = Npc(args.Text(0)).Object().WorldPose() * kForward;
                          driver.Execute(Format("teleport {} {} {}", spot.x, spot.y, spot.z));
                      });

const Command kToPickup("to-pickup", "NAME  (set-up: puts the hero on the nearest pick-up whose name starts so)",
                        [](Driver& driver, const Args& args) {
                            const Vec3 here = Hero().Object().Position();
                            // Starting at infinity lets the first match win without a special
                            // case, and a value that is still infinite after the loop means that
                            // nothing matched.
                            Vec3 nearest = kOne * kInfinity;
                            for (const Ref<GamePick>& pickup : Scenes::FindAll<GamePick>()) {
                                const SceneObject& object = pickup->Object();
                                if (object.Name().starts_with(args.Text(0)) &&
                                    Distance(object.Position(), here) < Distance(nearest, here))
                                    nearest = object.Position();
                            }
                            if (!nearest.IsFinite()) Fail("there is no such pick-up");
                            driver.Execute(Format("teleport {} {} {}", nearest.x, nearest.y, nearest.z));
                        });

const Command kTough("tough", " (set-up: the hero outlasts any fight)", [](Driver&, const Args&) {
    constexpr float kHealth = 1e6f;
    Hero().Health->Setup(kHealth, kHealth);
});

/// Turns the camera half the way from where the crosshair lies to `target`, as a hand on the mouse would in a frame.
void TurnTowards(Vec3 target) {
    // Turns degrees into the rig's elevation, which runs from 0 to 1. With the target 10 degrees
    // lower than the crosshair, the elevation rises by 0.04, which lifts the camera and tips its
    // view down.
    constexpr float kElevationPerDegree = 0.004f;
    const Ray sight = TargetManager::Instance()->GetCameraScreenPointToRay();
    // Taken from the origin of the crosshair's ray, so that both directions start at the same
    // point and their difference is the error still left.
    const Vec3 wanted = target - sight.origin;
    OrbitRig& rig = *OrbitRig::Live();
    // Halving makes the error shrink without overshooting: 40 degrees off becomes about 20, 10 and
    // 5 over the next frames.
    rig.heading += TurnBetween(Heading(sight.direction), Heading(wanted)) / 2;
    rig.elevation = Saturate(rig.elevation +
                             (AngleBetween(kUp, wanted) - AngleBetween(kUp, sight.direction)) * kElevationPerDegree);
}

Vec3 AimPointOf(const std::string& name) { return Npc(name).Object().Position() + Npc(name).NPCShootVectorOffset(); }

const Command kAim("aim", "NAME | X Y Z  (set-up: turns the camera until the crosshair lies on that NPC or point)",
                   [](Driver& driver, const Args& args) {
                       constexpr int kCorrections = 30;
                       // There is no early stop: the command takes 30 frames even if the aim is
                       // already right. The target is read again before each turn, so an NPC on
                       // the move is followed.
                       for (int i = 0; i < kCorrections; ++i) {
                           // A first argument that reads as a number is taken for a point, so an
                           // NPC that is to be aimed at needs a name that does not.
                           TurnTowards(args.IsNumber(0) ? args.Point(0) : AimPointOf(args.Text(0)));
                           driver.RunFrames();
                       }
                   });

const Command kAimUntil("aim-until", "NAME CONDITION  (as until, keeping the crosshair on that NPC, who may run)",
                        [](Driver& driver, const Args& args) {
                            const Args condition = args.From(1);
                            driver.RunUntil(
                                [&] {
                                    // Tested before the turn, so that the camera stays as it was
                                    // in the frame that met the condition.
                                    if (Holds(driver, condition)) return true;
                                    TurnTowards(AimPointOf(args.Text(0)));
                                    return false;
                                },
                                condition.Rest(0));
                        });

}  // namespace
}  // namespace Playtest
