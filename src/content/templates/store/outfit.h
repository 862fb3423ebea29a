#pragma once

#include "game/store/equip/stuff_helper.h"

namespace Content {

/// Points `helper` at the views, anchors and bones of `model`, which `AddHero` has built, and gives it the hero's own
/// clothes to fall back on.
void WireStuffHelper(Veltrane::StuffHelper& helper, Engine::SceneObject& model);
/// The same for a new helper on `model`.
Veltrane::StuffHelper& AddStuffHelper(Engine::SceneObject& model);

/// A template that only shows the model of that name, for the preview room and the accessory anchors.
Engine::SceneObject& InertModel(std::string_view name, float scale = 1);

}  // namespace Content
