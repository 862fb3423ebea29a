#pragma once

#include "content/content.h"
#include "game/combat/fwd.h"

namespace Content {

/// Gives `root` a trigger and a spinning, glowing model at waist height, and points `pickup` at it.
void AddPickupBody(SceneObject& root, GamePick& pickup, std::string_view model);

/// Defines "Pickups/" plus Money, HealthSmall, HealthMedium, HealthLarge, Energy, "Ammo" + each ammunition type's name,
/// and "Weapon" + the name of a few weapons. Collectibles and quest items belong to the quests.
void DefinePickupTemplates();

/// Those that `GamePickControl` drops.
std::vector<Ref<GamePick>> DroppedPickupTemplates();

}  // namespace Content
