#include "content/content.h"

#include "content/city/city.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/layers.h"
#include "content/scenes/widget_gallery.h"
#include "content/screens/hud/hud.h"
#include "engine/ui/gui.h"

namespace Content {

void DefineContent() {
    Gui::Install();
    DefineLayers();
    DefineUiContent();
    DefineWidgetGallery();
    City::DefineCityContent();
    DefineGameScene();
}

}  // namespace Content
