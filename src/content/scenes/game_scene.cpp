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
#include "content/templates/vehicles/vehicles.h"
#include "game/core/keys.h"

namespace Content {
namespace {

/// Nothing wakes until all of this has been built, so a later step can find and wire what an earlier one made
/// (`Scenes::At`, `Scenes::FindFirst<T>(Search::All)`), and creation hooks then run by `kOrder`.
void BuildGameScene() {
    AddAppServices();
    AddLiveServices();
    AddSceneServices();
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
}

}  // namespace

void DefineGameScene() {
    Scenes::Define(SceneKeys::GameMode, {.build = BuildGameScene, .prepare = {City::PrepareCity, PrepareMapPicture}});
}

}  // namespace Content
