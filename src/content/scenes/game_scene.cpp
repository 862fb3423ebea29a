#include "content/scenes/game_scene.h"

#include "content/scenes/store.h"

#include "content/city/city.h"
#include "content/scenes/city_stocks.h"
#include "content/scenes/workshops/workshops.h"
#include "content/screens/combat/combat_hud.h"
#include "content/screens/core/radio_panel.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/map.h"
#include "content/templates/combat/combat_scene.h"
#include "content/templates/core/app_services.h"
#include "content/templates/core/world_services.h"
#include "content/templates/hero/hero.h"
#include "content/templates/live/live_content.h"
#include "content/templates/quests/quests.h"
#include "content/templates/vehicles/chassis.h"
#include "content/templates/vehicles/vehicles.h"
#include "engine/anim/clip_player.h"
#include "game/combat/pickups/pickups.h"
#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/powers/transformer.h"
#include "game/quests/cutscenes/cutscene.h"
#include "game/quests/event_control.h"
#include "game/store/items/power_up_strip.h"
#include "game/ui/popups/base_popup.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Content {
namespace {

/// The wreck that a vehicle leaves and the part it hangs below itself while driven, templates with no path of their
/// own.
std::vector<Ref<SceneObject>> VehicleKinds(const SceneObject& vehicle) {
    std::vector<Ref<SceneObject>> kinds;
    if (const auto drivable = vehicle.Get<GameHeroDrivableVehicle>(); drivable && drivable->VehicleSpecificPrefab)
        kinds.emplace_back(drivable->VehicleSpecificPrefab->Object());
    if (const auto status = vehicle.GetBelow<GameHeroVehicleStatus>(Search::All); status && status->DestroyReplace)
        kinds.push_back(status->DestroyReplace);
    return kinds;
}

/// Templates with no path that what is placed in the city takes from the pools: the cutscenes' camera modes, the
/// quests' pick-ups, the power-ups' status items and what the hero's skills and deaths bring on.
std::vector<Ref<SceneObject>> PlacedKinds() {
    std::vector<Ref<SceneObject>> kinds;
    const auto of = [](const auto& component) { return component ? Ref<SceneObject>(component->Object()) : nullptr; };
    for (const auto& shot : Scenes::FindAll<CustscenCameraControl>(Search::All)) kinds.push_back(shot->CameraMode);
    for (const auto& quests : Scenes::FindAll<GameEventControl>(Search::All))
        for (const auto& pickup : quests->questPickUps) kinds.push_back(of(pickup));
    for (const auto& strip : Scenes::FindAll<HeroPowerUpTimeStatusPopup>(Search::All))
        kinds.push_back(of(strip->StatusItemPrefab));
    for (const auto& transformer : Scenes::FindAll<GameTransformer>(Search::All))
        kinds.push_back(transformer->carPrefab);
    for (const auto& deaths : Scenes::FindAll<PlayerDieManager>(Search::All))
        for (const auto& changer : deaths->RagdolChangers) kinds.push_back(changer.ChangedRagdoll);
    for (const auto& hero : Scenes::FindAll<HeroHumanBase>(Search::All)) kinds.push_back(hero->RagdollWakeUper);
    for (const auto& player : Scenes::FindAll<Player>(Search::All)) kinds.push_back(player->DriverStatusPrefab);
    return kinds;
}

/// Everything that the city takes from the pools: each look's person, ragdoll, driver and seat, the vehicles with their
/// parts, gear and wrecks, the pick-ups, the weapon kits and the weapons, the minds, the blasts, shots and effects, the
/// sounds, the lines of the message feed and the quests' points. Their pools are made as the scene starts, so that play
/// that meets one of them late clones nothing for it. The kinds that the parking places, the traffic and the crowd
/// bring out in numbers are stocked to the most that the city is likely to have out at once, made up an instance a
/// physics step within the first seconds: a stock sized by the most out so far would grow each time play reached a new
/// high, long after the first minutes.
std::vector<GamePoolControl::PreparedPool> CityPoolTemplates() {
    const std::map<Ref<SceneObject>, int> mostOut = CityMostOutAtOnce();
    constexpr const char* kKindsByPrefix[] = {"Vehicles/",    "VehicleGear/", "Pickups/",  "Kits/",
                                              "Weapons/",     "Brains/",      "Ragdolls/", "Explosions/",
                                              "Projectiles/", "Effects/",     "Audio/"};
    constexpr const char* kKindsByPath[] = {"Hud/FeedLine", "Quests/QuestStart", "Quests/QuestPoint",
                                            "Quests/QuestVehiclePoint"};
    std::vector<GamePoolControl::PreparedPool> templates;
    std::set<const SceneObject*> added;
    const auto addTemplate = [&](const Ref<SceneObject>& found) {
        if (!found || !added.insert(found.Ptr()).second) return;
        const auto stock = mostOut.find(found);
        templates.push_back({found, stock == mostOut.end() ? 0 : stock->second});
    };
    const auto add = [&](std::string_view path) { addTemplate(Library::FindTemplate(path)); };
    for (const std::string& path : Library::Paths("Npcs/")) {
        const std::string_view look = std::string_view(path).substr(path.rfind('/') + 1);
        add(path);
        add(Format("Ragdolls/{}Ragdoll", look));
        add(GearPath(Format("{}AtTheWheel", look)));
        add(GearPath(Format("{}Seat", look)));
    }
    for (const char* prefix : kKindsByPrefix)
        for (const std::string& path : Library::Paths(prefix)) add(path);
    for (const char* path : kKindsByPath) add(path);
    for (const std::string& path : Library::Paths("Vehicles/"))
        if (const Ref<SceneObject> vehicle = Library::FindTemplate(path))
            for (const Ref<SceneObject>& kind : VehicleKinds(*vehicle)) addTemplate(kind);
    for (const Ref<SceneObject>& kind : PlacedKinds()) addTemplate(kind);
    for (const auto& [kind, stock] : mostOut) addTemplate(kind);
    return templates;
}

/// Nothing wakes until all of this has been built, so a later step can find and wire what an earlier one made
/// (`Scenes::At`, `Scenes::FindFirst<T>(Search::All)`), and creation hooks then run by `kOrder`.
void BuildGameScene() {
    AddAppServices();
    AddLiveServices();
    GamePoolControl& pools = AddSceneServices();
    AddHudFrame();

    // The city.
    City::AddCity();

    // The hero, his cameras and his controls.
    AddHeroAndCamera();

    // Combat.
    AddCombat();
    AddStreetPopulation();

    // Vehicles and traffic.
    AddVehicles();

    // The HUD and the map.
    AddHud();

    // The store.
    AddStore();

    AddWeaponPanel();

    // Quests, which sell and give the store's goods.
    AddQuests();

    // Offers and rewards.
    AddOffers();

    // Sound, and the sectors, which switch what all the steps above have placed.
    AddRadio();
    AddAmbience();
    AddSectors();

    // The camera kit and the developer's tools.
    AddDeveloperTools();

    // The popups, built now rather than when each is first shown: the city shows all but those of the loading and
    // demonstration scenes, the shop the largest of them. Some are built from what the steps above made.
    constexpr std::string_view kPopupsOfOtherScenes[] = {"PopupFirstLoading", "PopupGameLoading", "PopupLiveDemo",
                                                         "PopupEventDemo"};
    PopupManager::PlacePopups(Scenes::At("Popups"), kPopupsOfOtherScenes);

    // Some of the kinds pooled ahead read, as their templates are built, what the steps above placed.
    pools.PreparedPrefabs = CityPoolTemplates();
    // What plays is resampled now rather than when first played (the pools resample their kinds as they are made).
    BakeClipsInScenes();
}

}  // namespace

void DefineGameScene() {
    Scenes::Define(SceneKeys::GameMode, {.build = BuildGameScene, .prepare = {City::PrepareCity}});
}

}  // namespace Content
