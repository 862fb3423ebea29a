#pragma once

#include "game/game.h"

namespace Content {

/// The stat ladders, the shop popups and the "Shop" scene.
void DefineStoreContent();

/// The player's values, the catalogue, the store and their screens. The hero, his ammunition stocks, the garage and the
/// HUD must be there already.
void AddStore();

/// Dresses the menu's hero, a model that `AddHero` has built, in what the player wears.
void AddMenuOutfit(Engine::SceneObject& model);

}  // namespace Content
