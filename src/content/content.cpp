#include "content/content.h"

#include "content/scenes/game_scene.h"
#include "content/scenes/layers.h"

namespace Content {

void DefineContent() {
    DefineLayers();
    DefineGameScene();
}

}  // namespace Content
