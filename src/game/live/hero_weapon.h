#pragma once

// What the offers need to know of the hero's weapons.

#include "game/combat/fwd.h"
#include "game/live/fwd.h"

namespace Veltrane {

/// The weapon in his hand, if any.
Ref<GameHeroWeapon> HeroWeapon();
/// The rounds in one shop stack of the weapon's ammunition; none when there is no stock of it.
std::optional<int> StackSizeOf(const GameHeroWeapon& weapon);
/// Adds `rounds`, or one stack for 0 or less, for the weapon in his hand, and refreshes the HUD.
void RefillHeroWeapon(int rounds = 0);

}  // namespace Veltrane
