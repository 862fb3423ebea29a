#include "content/scenes/game_scene.h"

#include "content/scenes/store.h"

#include "content/city/city.h"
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
#include "game/core/keys.h"
#include "game/ui/popups/base_popup.h"

namespace Content {
namespace {

/// What the city's people, traffic, parked vehicles and drops are taken from: each look's person, ragdoll, driver and
/// seat, the vehicles, the pick-ups, the weapon kits and the minds. Their pools are made as the scene starts, so that
/// play that meets one of them late clones nothing for it. A look's driver and seat are stocked as their pools stand
/// once play first has two cars of that look out at once, the two and the three more that emptying a pool asks for:
/// that comes to every look sooner or later, well after the first minutes for some.
std::vector<GamePoolControl::PreparedPool> CityPoolTemplates() {
    constexpr int kDriverStock = 5;
    std::vector<GamePoolControl::PreparedPool> templates;
    const auto add = [&templates](std::string_view path, int stock = 0) {
        if (const Ref<SceneObject> found = Library::FindTemplate(path)) templates.push_back({found, stock});
    };
    for (const std::string& path : Library::Paths("Npcs/")) {
        const std::string_view look = std::string_view(path).substr(path.rfind('/') + 1);
        add(path);
        add(Format("Ragdolls/{}Ragdoll", look));
        add(GearPath(Format("{}AtTheWheel", look)), kDriverStock);
        add(GearPath(Format("{}Seat", look)), kDriverStock);
    }
    for (const char* prefix : {"Vehicles/", "Pickups/", "Kits/", "Brains/"})
        for (const std::string& path : Library::Paths(prefix)) add(path);
    return templates;
}

/// Nothing wakes until all of this has been built, so a later step can find and wire what an earlier one made
/// (`Scenes::At`, `Scenes::FindFirst<T>(Search::All)`), and creation hooks then run by `kOrder`.
void BuildGameScene() {
    AddAppServices();
    AddLiveServices();
    const std::vector<GamePoolControl::PreparedPool> pooled = CityPoolTemplates();
    AddSceneServices(pooled);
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

    // What plays is resampled now rather than when first played.
    for (const GamePoolControl::PreparedPool& kind : pooled) BakeClipsBelow(*kind.prefab);
    BakeClipsInScenes();
}

}  // namespace

void DefineGameScene() {
    Scenes::Define(SceneKeys::GameMode, {.build = BuildGameScene, .prepare = {City::PrepareCity}});
}

}  // namespace Content
