#pragma once

#include "content/content.h"
#include "game/combat/fwd.h"

namespace Content {

/// Five stars in the HUD's place for them, which follow the hero's standing with the police.
void AddWantedStars(const GameHeroFactionsControl& factions);

void AddComboMeter(GameComboControl& combos);

/// The panel with a button for each of the hero's weapon slots, which must all be there, and the button that opens it.
void AddWeaponPanel();

}  // namespace Content
