/*
 * Maps weapon types to slot numbers and makes stripped copies of prefabs for display.
 */
#include "game/live/weapons/free_weapon_data.h"

#include "engine/render/view.h"

namespace Veltrane {

void FreeWeaponData::UpdateSlotIndex() { slotIndex = SlotOfWeaponType(weaponTypes).value_or(slotIndex); }

std::optional<int> SlotOfWeaponType(GameHeroWeaponTypes type) {
    using enum GameHeroWeaponTypes;
    switch (type) {
        case None: return 0;
        case Melee: return 1;
        case Pistol: return 2;
        case Rifle:
        case Shotgun:
        case SMG: return 3;
        case Heavy: return 4;
    }
    // Reached by a number that matches none of the cases; `UpdateSlotIndex` then keeps the slot it
    // has.
    return std::nullopt;
}

SceneObject& CloneForDisplay(const SceneObject& prefab, SceneObject& parent) {
    SceneObject& workbench = parent.AddChild("Workbench");
    workbench.SetActive(false);  // Nothing of the copy wakes here.
    SceneObject& copy = prefab.Clone(workbench);
    for (const Ref<Component>& component : copy.GetAllBelow<Component>(Search::All)) {
        if (const Ref<MeshView> view = component.As<MeshView>())
            view->drawDistance = 0;  // A showpiece's units are the screen's; a street's fading would thin it away.
        else
            component->DestroyNow();
    }
    copy.SetLayerOfTree(parent.Layer());
    // The copy moves only once it is stripped, so under an active parent it wakes with nothing but
    // its mesh views. It must leave before the workbench is destroyed, or it would go with it.
    copy.SetParent(parent, Keep::LocalPose);
    workbench.DestroyNow();
    return copy;
}

}  // namespace Veltrane
