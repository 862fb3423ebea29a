#pragma once

#include "game/combat/fwd.h"
#include "game/live/fwd.h"

namespace Veltrane {

/// An offer of a weapon, a vehicle or an outfit.
struct FreeWeaponData {
    Ref<SceneObject> objPrefab;  ///< The model that the offer's popup shows.
    int id = 0;                  ///< Of the item.
    int slotIndex = 0;
    GameHeroWeaponTypes weaponTypes = GameHeroWeaponTypes::Melee;

    /// Sets `slotIndex` from `weaponTypes`.
    void UpdateSlotIndex();
};

/// The hero's slot for a type of weapon; none for a value that is no type.
std::optional<int> SlotOfWeaponType(GameHeroWeaponTypes type);

/// A copy of a template under `parent` that keeps nothing but its meshes, so that it only stands there, and shows at
/// any distance.
SceneObject& CloneForDisplay(const SceneObject& prefab, SceneObject& parent);

}  // namespace Veltrane
