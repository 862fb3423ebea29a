/*
 * Keeps the player and vehicle headers out of code that only needs the hero or the debug switch.
 */
#include "game/combat/hero_lookup.h"

#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

Ref<Player> CurrentHero() { return CharacterInteractionController::Instance()->Player(); }

bool DebugsShown() { return *GameManager::ShowDebugs; }

}  // namespace Veltrane
