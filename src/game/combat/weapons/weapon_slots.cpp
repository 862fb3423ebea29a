/*
 * Finds slots, and moves weapons between the saved loadout, the object pool and the hero's slots.
 * Each change of a slot's content passes `OpenSlot`, which refuses it or clears the hand, and then
 * `FillSlot`, which swaps the pooled instances. The loadout holds only the player's own weapons,
 * while `isTemporary` marks a slot whose weapon is lent. That split lets `GiveBackLent` restore
 * the player's own weapon from the saved id. Listeners are told through `OnWeaponSlotChanged` once
 * the slot is filled.
 */
#include "game/combat/attach.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/core.h"
#include "game/store/equip/loadout.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {
namespace {

template <class Test>
int FirstIndexWhere(const std::vector<GameHeroWeaponSlot>& slots, Test test) {
    const auto found = std::ranges::find_if(slots, test);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

/// The id of the slot's weapon in the saved loadout.
int& LoadoutEntry(int slotIndex) {
    return GameCharrStoreProfile::CurrentLoadout->Weapons[GameLoadout::KeyFromWeaponSlot(slotIndex)];
}

}  // namespace

bool GameHeroWeaponSlot::Available() const {
    return !BuyToUnlock || GameStoreControl::Instance()->BoughtAlredy(BuyToUnlock);
}

Ref<GameHeroWeapon> GameHeroWeaponSet::WeaponInSlot(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < Count(Slots) ? Slots[slotIndex].WeaponPrefab : nullptr;
}

int GameHeroWeaponSet::FirstSlotOfType(GameHeroWeaponSlotTypes type) const {
    return FirstIndexWhere(Slots, [type](const auto& slot) { return slot.WeaponSlotType == type; });
}

// Points into `Slots`, so the result must not be kept across a change in that vector's size.
GameHeroWeaponSlot* GameHeroWeaponSet::GetFirstSlotOfType(GameHeroWeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    return index < 0 ? nullptr : &Slots[index];
}

GameHeroWeaponSlot* GameHeroWeaponSet::GetEmptySlotOfType(GameHeroWeaponSlotTypes type) {
    const int index =
        FirstIndexWhere(Slots, [type](const auto& slot) { return slot.WeaponSlotType == type && !slot.WeaponPrefab; });
    return index < 0 ? nullptr : &Slots[index];
}

int GameHeroWeaponSet::GetEmptySlotOfTypeInt(GameHeroWeaponSlotTypes type) const {
    // Slot order decides, not closeness of fit: a free `Universal` slot that stands before a free
    // slot of the exact type is taken first.
    return FirstIndexWhere(Slots, [type](const auto& slot) {
        const bool fits = slot.WeaponSlotType == type || slot.WeaponSlotType == GameHeroWeaponSlotTypes::Universal;
        return fits && slot.Available() && !slot.WeaponPrefab;
    });
}

GameHeroWeaponSlotTypes GameHeroWeaponController::GetTargetSlot(Ref<GameHeroWeapon> weapon) {
    using Slot = GameHeroWeaponSlotTypes;
    switch (weapon->Type) {
        case GameHeroWeaponTypes::None: return Slot::None;
        case GameHeroWeaponTypes::Melee: return Slot::Melee;
        case GameHeroWeaponTypes::Pistol:
        case GameHeroWeaponTypes::SMG: return Slot::Additional;
        case GameHeroWeaponTypes::Rifle:
        case GameHeroWeaponTypes::Shotgun: return Slot::Main;
        case GameHeroWeaponTypes::Heavy: return Slot::Heavy;
    }
    return Slot::Universal;
}

void GameHeroWeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked) return;
    // An index out of range throws in `at` before anything has changed. An empty slot is accepted
    // and leaves the hero with no weapon in hand.
    TakeInHand(WeaponSet.Slots.at(slotIndex).WeaponInstance);
    currentSlotIndex = slotIndex;
}

int GameHeroWeaponController::EquipWeapon(Ref<HeroGameItemHeroWeapon> weaponItem, int slotIndex, bool temporary) {
    // Comes first because it puts away the weapon in hand if it belongs to this slot. `FillSlot`
    // then returns that instance to the pool, and `currentWeapon` must not still refer to it.
    if (!OpenSlot(slotIndex)) return -1;
    // Read before it is overwritten. If the loadout names 12 and item 40 is lent, 12 is returned
    // and also stays saved.
    const int previous = LoadoutEntry(slotIndex);
    if (!temporary) LoadoutEntry(slotIndex) = weaponItem->ID;

    GameHeroWeaponSlot& slot = WeaponSet.Slots[slotIndex];
    FillSlot(slot, weaponItem->Weapon);
    slot.isTemporary = temporary;
    // Written for both cases, since an instance from the pool may still carry the setting of an
    // earlier loan.
    if (const auto firearm = slot.WeaponInstance.As<GameRangedWeapon>()) firearm->IsFiniteAmmo = !temporary;
    // A fresh melee instance has yet to receive the hero's stats.
    if (slot.WeaponInstance.As<GameMeleeWeapon>()) UpdatePlayerStats();

    if (!temporary) GameCharrStoreProfile::SaveLoadout();
    Server::Get<OnWeaponSlotChanged>().Dispatch();
    return previous;
}

void GameHeroWeaponController::UnEquipWeapon(int slotIndex) {
    if (!OpenSlot(slotIndex)) return;
    GameHeroWeaponSlot& slot = WeaponSet.Slots[slotIndex];
    int& saved = LoadoutEntry(slotIndex);
    // Clears the loan mark and tests its old value in one step. A lent weapon leaves the saved id
    // alone, while removing the player's own weapon sets it to 0.
    if (!std::exchange(slot.isTemporary, false)) saved = 0;
    FillSlot(slot, {});
    GameCharrStoreProfile::SaveLoadout();
    Server::Get<OnWeaponSlotChanged>().Dispatch();
}

bool GameHeroWeaponController::HoldsLent(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < Count(WeaponSet.Slots) && WeaponSet.Slots[slotIndex].isTemporary;
}

bool GameHeroWeaponController::GiveBackLent(int slotIndex) {
    // The lock is tested here too, because `UnEquipWeapon` refuses silently and this method would
    // then report success.
    if (!HoldsLent(slotIndex) || WeaponSet.Locked) return false;
    const int own = LoadoutEntry(slotIndex);
    UnEquipWeapon(slotIndex);
    // If the saved id is 12, item 12 comes back as the player's own, with finite ammunition. If no
    // item is found for the id, the slot stays empty and the loan still counts as returned.
    if (const auto item = HeroItemsControl::Find<HeroGameItemHeroWeapon>(own)) EquipWeapon(item, slotIndex);
    return true;
}

bool GameHeroWeaponController::OpenSlot(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= Count(WeaponSet.Slots)) return false;
    if (slotIndex == currentSlotIndex) ActivateFists();
    return true;
}

void GameHeroWeaponController::FillSlot(GameHeroWeaponSlot& slot, Ref<GameHeroWeapon> prefab) {
    GamePoolControl& pool = *GamePoolControl::Instance();
    // The old instance goes back before its reference is overwritten below, since the slot is what
    // keeps track of it.
    if (slot.WeaponInstance) pool.ReturnToPool(slot.WeaponInstance->Object());
    slot.WeaponPrefab = prefab;
    slot.WeaponInstance = prefab ? pool.GetFromPool(prefab) : nullptr;
    if (!slot.WeaponInstance) return;

    SceneObject& instance = slot.WeaponInstance->Object();
    AttachAtOrigin(instance, slot.Placeholder);
    instance.SetLocalScale(kOne);
    // Starts hidden; `InitWeapon` shows it once it is taken in hand.
    instance.SetActive(false);
}

}  // namespace Veltrane
