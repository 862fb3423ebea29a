#pragma once

#include "content/content.h"
#include "game/combat/fwd.h"

namespace Content {

enum class Wielder { Hero, Npc };

/// Makes `object` that weapon, with its model. An NPC's does less harm, more slowly, and never runs out.
GameHeroWeapon& BuildWeapon(SceneObject& object, GameWeaponNameInList name, Wielder wielder);

/// Gives a special weapon the bonuses that its kill streaks earn; nothing for the others.
void AddComboRewards(GameHeroWeapon& weapon);

}  // namespace Content
