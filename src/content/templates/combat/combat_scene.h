#pragma once

#include "content/content.h"

namespace Content {

/// The weapons, effects, NPCs, ragdolls and pick-ups, and the tables of who is at war with whom.
void DefineCombatContent();

/// The root "Combat": factions, ammunition, pick-ups, combos and the shared effects. It needs the HUD's frame, to which
/// it adds the wanted stars and the combo meter.
void AddCombat();

/// The respawn points of the city's people and pick-ups, and its hazards.
void AddStreetPopulation();

}  // namespace Content
