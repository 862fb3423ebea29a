#pragma once

#include "content/content.h"
#include "game/combat/fwd.h"

namespace Content {

/// "Weapons/" plus the value's name, for `Fists` and each of the 25 catalogue weapons. The root carries the
/// `GameHeroWeapon`, whose `Name`, `image`, `Type` and `AmmoType` are set.
SceneObject& WeaponTemplate(GameWeaponNameInList name);

/// Its model's name, for inert previews.
std::string_view WeaponModelName(GameWeaponNameInList name);

/// Gives a hero his weapon controller: five slots on the placeholders of `model`'s skeleton, with fists in the first,
/// and a speaker. The HUD sets `AmmoText` and `WeaponImage`; the store sets each slot's `BuyToUnlock`.
GameHeroWeaponController& AddWeaponController(SceneObject& hero, SceneObject& model);

void DefineWeaponTemplates();

}  // namespace Content
