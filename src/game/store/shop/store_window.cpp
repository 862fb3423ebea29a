// The category store's window: categories, selection, buttons and slot dialogs.

#include "engine/ui/ui.h"
#include "game/core/core.h"
#include "game/core/save/data_manager.h"
#include "game/core/world/respawner.h"
#include "game/store/equip/garage.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/items.h"
#include "game/store/items/skins.h"
#include "game/store/shop/info_panels.h"
#include "game/store/shop/preview_room.h"
#include "game/store/shop/sales.h"
#include "game/store/shop/slot_dialogs.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {
namespace {

// Added to the resting place of the open category's icon; `ResetBackGround` takes it away again.
constexpr Vec2 kActiveCategoryShift{30, 0};

}  // namespace

bool GameStoreControl::IsOpen() {
    // The checks run from the store down to its panel, so asking before a store exists gives
    // false.
    const Ref<GameStoreControl> store = Instance();
    return store && store->Links.Categories && store->Links.Categories->Active();
}

void GameStoreControl::Enable() {
    ShopOpeningEvent();
    ChangeCategory(GetFirstCategory());
}

Routine GameStoreControl::LoadPreviewRoom() {
    const Ref<SceneLoad> load = Scenes::LoadInBackground(SceneKeys::Shop, LoadMode::Add);
    // A load that could not be started counts as finished; otherwise the wait would have no end.
    co_await Until([&] { return !load || load->IsDone(); });
}

Ref<GameStoreCategory> GameStoreControl::GetFirstCategory() const {
    return Links.Categories->GetBelow<GameStoreCategory>();
}

void GameStoreControl::ChangeCategory(const Ref<GameStoreCategory>& category) {
    // The old category is closed before the new one opens. The order matters when both are the
    // same: its cells are hidden and then shown, and it ends up open, with its icon shifted once.
    if (ActiveCategory) {
        ActiveCategory->Container->SetActive(false);
        ResetBackGround(*ActiveCategory);
    }
    category->Container->SetActive(true);
    ActiveCategory = category;
    MoveBackGround(*category);
}

void GameStoreControl::MoveBackGround(const GameStoreCategory& category) const {
    category.ShiftIcon(kActiveCategoryShift);
    category.IconHighlight->SetActive(true);
}

void GameStoreControl::ResetBackGround(const GameStoreCategory& category) const {
    // `ShiftIcon` measures from the resting place, so a zero offset undoes the earlier shift
    // whatever it was.
    category.ShiftIcon({});
    category.IconHighlight->SetActive(false);
}

void GameStoreControl::MarkCell(const Ref<GameStoreItem>& cell, bool isSelected) const {
    // Nothing is selected at first, so `SelectItem` may pass null for the cell it leaves.
    if (!cell) return;
    cell->Back->sprite = isSelected ? ShopIcons.iconShopWeaponItemOn : ShopIcons.iconShopWeaponItemOff;
    // The native size comes from the sprite, so the sprite has to be in place first. The scale
    // then goes on top of that size.
    cell->Back->UseNativeSize();
    cell->Back->Object().SetLocalScale(isSelected ? ShopIcons.ShopItemBackScaleOn : ShopIcons.ShopItemBackScaleOff);
}

// Moves the mark to the new cell, shows the item in the preview room, finds the ammo cell of a
// weapon, and then either gives the item or refreshes the buttons and panels. A null item clears
// the selection.
void GameStoreControl::SelectItem(const Ref<GameStoreItem>& item) {
    // Compared before the current cell is overwritten below; afterwards the two would be equal on
    // each call.
    const bool again = item == CurrentSelectedItem;
    MarkCell(CurrentSelectedItem, false);
    CurrentSelectedItem = item;
    CurrentSelectedAmmoItem = nullptr;
    if (!item) return UpdateInfo();
    MarkCell(item, true);
    const ItemRef gameItem = item->GameItem;
    gameItem->UpdateItem();

    // Repeated clicks on one skin switch its preview back and forth. The first click shows the
    // skin and leaves `selected` true; the second shows the origin and leaves it false; the third
    // shows the skin again. For other items `showOrigin` stays false, so each click shows the item
    // itself.
    const bool showOrigin = again && selected && gameItem.As<GameItemSkin>();
    if (const Ref<GamePreviewControl> room = GamePreviewControl::Instance()) room->ShowItem(item, showOrigin);
    selected = !showOrigin;

    if (const auto weapon = gameItem.As<HeroGameItemHeroWeapon>()) CurrentSelectedAmmoItem = AmmoCellOf(*weapon);
    if (ShowDebug) Log::Info("item selected {0}", item->Object().Name());
    // An item with price 0 that can still be bought is given by the selection itself, without a
    // press on the buy button.
    if (gameItem->ShopVariables.price == 0 && ItemAvailableForBuy(gameItem))
        Give(gameItem, false);
    else
        UpdateInfo();
}

void GameStoreControl::UpdateInfo() {
    // Hidden up front because `UpdateEquipButton` returns early for anything but a vehicle.
    // Without this, the button would stay on screen after moving from a vehicle to another item.
    if (Links.ResetVehicleButton) Links.ResetVehicleButton->SetActive(false);
    if (!CurrentSelectedItem) return;
    const ItemRef item = CurrentSelectedItem->GameItem;
    const bool owned = BoughtAlredy(item);

    ManageBuyButton(Links.BuySelectedItemButton, CurrentSelectedItem);
    // Ammo is offered for a weapon the player already owns. In other cases its button is hidden,
    // so that it does not keep the ammo of an earlier selection.
    if (CurrentSelectedAmmoItem && owned)
        ManageBuyButton(Links.BuySelectedItemAmmoButton, CurrentSelectedAmmoItem);
    else
        Links.BuySelectedItemAmmoButton->Object().SetActive(false);
    UpdateEquipButton(item);
    Links.InfoPanelManager->ShowItemInfo(item, owned);
    Links.InfoRequirementPanel->ShowItemRequirement(item, owned);
}

void GameStoreControl::UpdateEquipButton(const ItemRef& item) const {
    const bool available = ItemAvailableForBuy(item), canEquip = ItemAvailableForEquip(item);
    const bool equipped = GameStuffControl::Instance()->AlredyEquiped(item);
    // Other items keep one button whose label changes between equip and unequip. A vehicle has no
    // unequip: its equip button gives way to the equipped mark.
    if (item->Type != HeroItemsTypesCore::Vehicle) return ManageEquipButton(canEquip && !available, equipped);
    // For a vehicle that is bought, can be equipped and is equipped already, the first argument is
    // false and the last true, so the equip button hides and the equipped mark shows.
    ManageEquipButton(canEquip && !available && !equipped, false, true, canEquip);
    // An equipped vehicle can be reset while the main respawner controls no object.
    Links.ResetVehicleButton->SetActive(equipped && !GarageManager::Instance()->MainRespawner->GetControlledObject());
}

void GameStoreControl::ManageEquipButton(bool interactable, bool alreadyEquiped, bool isVehicle,
                                         bool isUnlocked) const {
    Links.EquipButtonLabel->text = alreadyEquiped ? ShopIcons.Unequip : ShopIcons.Equip;
    Links.EquipButton->SetActive(interactable);
    Links.EquipedButton->SetActive(isVehicle && isUnlocked && !interactable);
}

void GameStoreControl::ManageBuyButton(const Ref<GameBuyButtonShow>& buyButton,
                                       const Ref<GameStoreItem>& shopItem) const {
    const ItemRef item = shopItem->GameItem;
    const GameStoreVariables& shop = item->ShopVariables;
    const GameBuyButtonShow& button = *buyButton;
    const bool available = ItemAvailableForBuy(item);
    button.Object().SetActive(available);
    // A hidden button keeps its old contents; they are filled in again the next time it is shown.
    if (!available) return;

    // A stack of one shows no count; larger ones show the amount with a plus sign.
    button.SetActiveStack(shop.PerStackAmount > 1);
    if (shop.PerStackAmount > 1) button.SetStack("+" + StringsUtility::FormatNumber(shop.PerStackAmount));
    button.SetIcon(shop.ItemIcon);
    button.SetPrice(StringsUtility::FormatNumber(GameSalesControl::ShownPrice(*item)));
    button.SetPriceColor(EnoughMoneyToBuyItem(item) ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor);
    button.SetCurrencyIcon(ShopIcons.CurrencyIcon(shop.gemPrice));
    button.SetCurrencyColor(ShopIcons.CurrencyColor(shop.gemPrice));

    // Three cases come out of this. An item unlocked by video alone shows just the video button;
    // one with a `videoNumber` of 3 and no such flag shows both buttons; one with neither shows
    // just the coin button.
    const bool byVideo = shop.onlyUnlockByVideo || shop.videoNumber > 0;
    button.SetActiveButtonCoin(!shop.onlyUnlockByVideo);
    button.SetActiveButtonVideo(byVideo);
    // The video texts are left unset when their button is hidden.
    if (!byVideo) return;
    button.SetVideoNumber(DataManager::Instance()->GameInfoPrefs().GeNumberItemVideoWatched(item->ID),
                          shop.videoNumber);
    button.SetTextUnlockByVideo(shop.videoNumber);
}

void GameStoreControl::OpenDialogPanel(const ItemRef& item) {
    const auto serves = [&](const Ref<ShopDialogPanel>& dialog) { return Has(dialog->DialogPanelTypes, item->Type); };
    const auto found = std::ranges::find_if(Links.DialogPanelPrefabs, serves);
    // An item whose type no dialog serves opens nothing, and the placeholder stays as it was.
    if (found == Links.DialogPanelPrefabs.end()) return;
    Links.DialogPanelPlaceholder->SetActive(true);
    currDialogPanel = *found;
    currDialogPanel->Object().SetActive(true);
    UpdateDialogPanel(item);
}

void GameStoreControl::UpdateDialogPanel(const ItemRef& item) const {
    // Does nothing until a dialog has been opened for the first time.
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

void GameStoreControl::CloseDialogPanel() const {
    // The dialog is hidden but remembered, so a later `UpdateDialogPanel` still reaches it.
    if (currDialogPanel) currDialogPanel->Object().SetActive(false);
    Links.DialogPanelPlaceholder->SetActive(false);
}

}  // namespace Veltrane
