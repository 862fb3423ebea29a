/*
 * Fills the cells of the weapon, superpower and skin dialogs and acts on the cell the player
 * picks. `UpdatePanel` remembers the item to place, then asks the panel about each cell: whether
 * it can take the item, what picture it shows and whether it stands out. The cell draws the
 * answers. A click goes from the cell back to its panel, which equips the remembered item there
 * or, for a locked weapon slot, offers the item that unlocks it. What is equipped is not kept here
 * but read afresh from the weapon set, the ability lists and the stuff control.
 */
#include "game/store/shop/slot_dialogs.h"

#include "engine/ui/ui.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/player/player_manager.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/abilities.h"
#include "game/store/items/items.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/panel_switcher.h"

namespace Veltrane {
namespace {

const GameHeroWeaponSet& HeroWeaponSet() { return PlayerManager::Instance()->DefaultWeaponController()->WeaponSet; }

// No item gives no picture, which makes `UpdateSlot` hide the cell's icon.
SpritePtr IconOf(const Ref<HeroGameItemCore>& item) { return item ? item->ShopVariables.ItemIcon : nullptr; }

}  // namespace

void GameDialogSlotHelper::OnCreate() {
    if (!Button) Button = Get<UiButton>();
    if (!ButtonIcon) ButtonIcon = Get<UiImage>();
}

void GameDialogSlotHelper::UpdateSlot(bool IsAvailable, SpritePtr sprite, bool highlighted) {
    Button->interactable = IsAvailable;
    ButtonIcon->color = highlighted ? HighlightedColor : IsAvailable ? AvailavleColor : NotAvailavleColor;
    if (objAdd) objAdd->SetActive(false);
    // Exactly one of the three backgrounds is on, and the lock outranks availability. The
    // highlight changes only the button's colour above, not these.
    bgNormal->SetActive(!BuyFirst && !IsAvailable);
    bgSelect->SetActive(!BuyFirst && IsAvailable);
    bgClose->SetActive(BuyFirst);
    // Must be tested before the move below empties `sprite`. Without a picture the image keeps its
    // last sprite and is merely hidden.
    ItemIcon->Object().SetActive(sprite != nullptr);
    if (sprite) ItemIcon->sprite = std::move(sprite);
}

void GameDialogSlotHelper::OnClick() { BuyFirst ? DialogPanel->BuySlot(this) : DialogPanel->ProceedSlot(this); }

const GameHeroWeaponSlot& GameDialogWeaponSlotHelper::RelatedSlot() const {
    return HeroWeaponSet().Slots.at(SlotIndex);
}

void ShopDialogPanel::UpdatePanel(const ItemRef& item) {
    if (item) currItem = item;
    for (const Cell& cell : DialogHelpers) {
        const bool available = CheckAvailable(cell, currItem);  // First, as the picture depends on the lock.
        cell->UpdateSlot(available, GetImage(cell), CheckHighlighted(cell, currItem));
    }
}

void ShopDialogPanel::Deinit() const { GameStoreControl::Instance()->CloseDialogPanel(); }

bool WeaponDialogPanel::CheckAvailable(const Cell& cell, const ItemRef& item) {
    const auto weaponCell = cell.As<GameDialogWeaponSlotHelper>();
    const auto weapon = item.As<HeroGameItemHeroWeapon>();
    if (!weaponCell || !weapon) return false;
    const GameHeroWeaponSlot& slot = weaponCell->RelatedSlot();
    // Set before the types are compared, so a locked slot is drawn as locked even when the weapon
    // does not fit it. A slot without `BuyToUnlock` is open from the start, and testing that first
    // keeps `BoughtAlredy` from logging an error for a null item.
    cell->BuyFirst = slot.BuyToUnlock && !GameStoreControl::Instance()->BoughtAlredy(slot.BuyToUnlock);
    // The lock does not count here: a locked slot of the right type gives true, so its button
    // works and the click can reach `BuySlot`.
    return slot.WeaponSlotType == GameHeroWeaponController::GetTargetSlot(weapon->Weapon) ||
           slot.WeaponSlotType == GameHeroWeaponSlotTypes::Universal;
}

void WeaponDialogPanel::ProceedSlot(const Cell& cell) {
    const auto weapon = currItem.As<HeroGameItemHeroWeapon>();
    if (!cell.As<GameDialogWeaponSlotHelper>() || !weapon) return;
    GameStuffControl::Instance()->EquipWeapon(weapon, cell->SlotIndex, false, false);
    Deinit();
}

void WeaponDialogPanel::BuySlot(const Cell& cell) {
    if (const auto weaponCell = cell.As<GameDialogWeaponSlotHelper>())
        BuyWeaponSlot(weaponCell->RelatedSlot().BuyToUnlock);
}

SpritePtr WeaponDialogPanel::GetImage(const Cell& cell) {
    if (!cell.As<GameDialogWeaponSlotHelper>()) return nullptr;
    // `BuyFirst` is as `CheckAvailable` last left it, so that call has to come first.
    if (cell->BuyFirst) return GameStoreControl::Instance()->ShopIcons.LockedSlotSprite;
    const Ref<GameHeroWeapon> held = HeroWeaponSet().WeaponInSlot(cell->SlotIndex);
    return held ? held->image : nullptr;
}

void WeaponDialogPanel::BuyWeaponSlot(const ItemRef& weaponSlot, Action additionalAction) {
    const Ref<GameStoreControl> store = GameStoreControl::Instance();
    // Worked out once, as the offer is made. `Buy` checks the balance again, but not the level or
    // VIP rank.
    const bool refused = !store->ItemAvailableForBuy(weaponSlot) || !store->EnoughMoneyToBuyItem(weaponSlot);
    const GameStoreVariables& shop = weaponSlot->ShopVariables;
    // The answer may come after this function has returned, so the lambda copies the item and the
    // action instead of keeping the caller's references. The dialog is refreshed after `Buy`, when
    // the cell can find its unlocking item owned.
    const Action onYes{store, [=] {
                           store->Buy(weaponSlot);
                           store->UpdateDialogPanel(nullptr);
                           additionalAction();
                       }};
    GameUniversalYesNoPopup::Instance()->DisplayOffer(
        "Buy slot?", Format("Do you realy want to buy {} for {} gems?", shop.Name, shop.price), onYes, true, {},
        refused);
}

bool SuperPowerDialogPanel::CheckAvailable(const Cell& cell, const ItemRef& item) {
    const auto powerCell = cell.As<GameDialogSuperpowerSlotHelper>();
    const auto ability = item.As<HeroGameItemAbility>();
    // Both flags must agree: a cell with `Active` set refuses a passive ability, and one without
    // it refuses an active ability.
    return powerCell && ability && powerCell->Active == ability->IsActive;
}

void SuperPowerDialogPanel::ProceedSlot(const Cell& cell) {
    const auto ability = currItem.As<HeroGameItemAbility>();
    if (!cell.As<GameDialogSuperpowerSlotHelper>() || !ability) return;
    GameStuffControl::Instance()->EquipAbility(ability, cell->SlotIndex);
    GameStoreControl::Instance()->UpdateInfo();
    Deinit();
}

SpritePtr SuperPowerDialogPanel::GetImage(const Cell& cell) {
    const auto powerCell = cell.As<GameDialogSuperpowerSlotHelper>();
    if (!powerCell) return nullptr;
    // The index counts within one list only: index 0 of an active cell and index 0 of a passive
    // cell are different slots.
    const int slot = cell->SlotIndex;
    return IconOf(powerCell->Active ? CharAbilityControl::ActiveAbilities->at(slot)
                                    : CharAbilityControl::PasiveAbilities->at(slot));
}

SpritePtr SkinDialogPanel::GetImage(const Cell& cell) {
    const auto skinCell = cell.As<GameDialogSkinSlotHelper>();
    // The slot type picks the item; `SlotIndex` plays no part.
    return skinCell ? IconOf(GameStuffControl::Instance()->ItemInSkinSlot(skinCell->SlotType)) : nullptr;
}

}  // namespace Veltrane
