#pragma once

#include "content/content.h"
#include "game/core/fwd.h"
#include "game/core/pooling/object_pool.h"

namespace Content {

inline constexpr const char* kRadioStations = "Audio/RadioStations";

/// The point sounds' templates, the radio stations and the death channel.
void DefineWorldServiceContent();

/// The pools, point sounds and quality settings: what any scene with play in it needs first. Returns the pools, whose
/// `PreparedPrefabs` may still be given while the scene is built.
GamePoolControl& AddSceneServices();
/// The zones of ambient sound of the city's plan. It needs the hero.
void AddAmbience();
/// The sector grid, and the stash with all that has been built so far: the last step of the game scene.
void AddSectors();

}  // namespace Content
