/*
 * Gathers all of the game's content by running each area's own define function in turn, from the
 * interface and the layers to the game scene.
 */
#include "content/content.h"

#include "content/city/city.h"
#include "content/scenes/camera_demos/camera_demos.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/layers.h"
#include "content/scenes/shell_scenes.h"
#include "content/scenes/store.h"
#include "content/scenes/widget_gallery.h"
#include "content/scenes/workshops/workshops.h"
#include "content/screens/core/settings_screen.h"
#include "content/screens/hud/hud.h"
#include "content/templates/combat/combat_scene.h"
#include "content/templates/core/world_services.h"
#include "content/templates/hero/hero.h"
#include "content/templates/live/live_content.h"
#include "content/templates/quests/quests.h"
#include "content/templates/vehicles/vehicles.h"
#include "engine/ui/gui.h"

namespace Content {

// The calls hand nothing back, so what they define is kept by the areas and libraries themselves.
// A new area needs its own call in this list, or the run never hears of it.
void DefineContent() {
    Gui::Install();
    DefineLayers();
    DefineCombatContent();
    DefineUiContent();
    DefineWidgetGallery();
    City::DefineCityContent();
    DefineWorldServiceContent();
    DefineSettingsScreen();
    DefineLiveContent();
    DefineShellScenes();
    DefineHeroContent();
    DefineVehicleContent();
    DefineWorkshops();
    DefineCameraDemos();
    DefineStoreContent();
    DefineQuestContent();
    DefineGameScene();
}

}  // namespace Content
