/*
 * Runs the shop where weapons and vehicles are bought and equipped and ammunition is refilled. A
 * tab picks one of the item lists and deals it to a fixed pool of cards. Each card reports its
 * pressed button to its panel, which takes the price or asks for a video and then gives or equips
 * the item. OnItemChanged closes the loop: its events make the cards redraw and the slot views
 * follow. Tab enums, highlights and item lists must keep the same order, because the enum value is
 * the index into both.
 */
#include "game/store/popups/popup_shop.h"

#include "engine/ui/ui.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/store/items/registry.h"
#include "game/store/popups/coin_shop.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/player_values.h"

namespace Veltrane {
namespace {

using ItemRef = Ref<HeroGameItemCore>;

/// The highlights are in the order of the tabs' values.
template <class Tab>
void Highlight(std::initializer_list<Ref<SceneObject>> highlights, Tab chosen) {
    int tab = 0;
    for (const Ref<SceneObject>& highlight : highlights) highlight->SetActive(tab++ == static_cast<int>(chosen));
}

// With 8 cards and 5 items the last three cards go dark; with 12 items the last four are not
// shown.
template <class Card, class Item, class Shop>
void Deal(const std::vector<Ref<Card>>& cards, const std::vector<Ref<Item>>& items, Shop* shop,
          const typename Card::OnState& handler) {
    for (int i = 0; i < Count(cards); ++i) {
        // Switched on before Init, because a weapon card may switch itself off there when it is
        // hidden in the shop and not owned.
        cards[i]->Object().SetActive(i < Count(items));
        if (i < Count(items)) cards[i]->Init(shop, items[i], handler);
    }
}

}  // namespace

void ShopTabPanel::ShowFromTheStart() const {
    bg->SetActive(true);
    content->SetAnchoredPosition({});
    content_Tab->SetAnchoredPosition({});
}

bool ShopTabPanel::Pay(bool inGems, int price) {
    // A price of 500 with a balance of 380 leaves 120 missing: the prompt opens and nothing is
    // taken. At zero or below the price is covered, so an exact balance is enough.
    const int shortfall = price - CharacterInfoControl::Balance(inGems);
    const ShopCoinType currency = inGems ? ShopCoinType::Gem : ShopCoinType::Gold;
    if (shortfall > 0)
        PopupOutOfCoin::Show(currency, shortfall, [currency] { PopupShopCoin::Show(currency); });
    else
        CharacterInfoControl::AddToBalance(inGems, -price);
    // What the price buys is stored at once, ammunition included: the fall in the balance is written with it.
    if (shortfall <= 0) DataManager::SavePaidState();
    return shortfall <= 0;
}

void ShopTabPanel::OnBuyItem(const ItemRef& item) {
    const GameStoreVariables& shop = item->ShopVariables;
    // A video takes precedence: price and gemPrice are not looked at when videoNumber is above 0,
    // and how far above does not matter.
    if (shop.videoNumber > 0) {
        // The lambda holds its own ref to the item, because the parameter is a reference that may
        // be gone when the video ends.
        Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(),
                                            {this, [self = Self(this), item] { self->GiveItem(item); }});
    } else if (Pay(shop.gemPrice, shop.price)) {
        GiveItem(item);
    }
}

void ShopTabPanel::GiveItem(const ItemRef& item) {
    GameStoreControl::Instance()->Give(item, true);
    OnItemChanged(item);
}

void ShopTabPanel::OnEquipItem(const ItemRef& item) {
    GameStoreControl::Instance()->Equip(item, false);
    OnItemChanged(item);
}

void WeaponShop::Show() {
    ShowFromTheStart();
    // Calls FillTab directly: ChooseTab skips the tab already recorded, and Pistol is the default,
    // so the first opening would deal no cards.
    FillTab(WeaponShopType::Pistol);
}

void WeaponShop::ChooseTab(WeaponShopType type) {
    if (type != weaponShopType) FillTab(type);
}

void WeaponShop::FillTab(WeaponShopType type) {
    weaponShopType = type;
    content->SetAnchoredPosition({});
    Highlight({highlightBtn_Melee, highlightBtn_Pistol, highlightBtn_Rifle, highlightBtn_Shotgun, highlightBtn_Rocket},
              type);
    const GameItemManager& items = *GameItemManager::Instance();
    // In the order of WeaponShopType: Rifle is 2 and picks the third list. A value with no list
    // makes at() throw.
    const std::array lists{&items.lstItemWeapon_Melees, &items.lstItemWeapon_Pistols, &items.lstItemWeapon_Rifles,
                           &items.lstItemWeapon_Shotguns, &items.lstItemWeapon_Rockets};
    lstGameItemWeapon = *lists.at(static_cast<int>(type));
    Deal(lstItemWeapons, lstGameItemWeapon, this, {this, &WeaponShop::OnCardState});
}

void WeaponShop::OnCardState(ItemWeapon::ItemWeaponState state, ItemWeapon& card) {
    using enum ItemWeapon::ItemWeaponState;
    switch (state) {
        case Buy: return OnBuyItem(card.gameItemWeapon);
        case Equip:
        case UnEquip: return OnEquipItem(card.gameItemWeapon);
        case BuyAmmo: return OnBuyAmmo(card);
    }
}

void WeaponShop::OnBuyAmmo(const ItemWeapon& card) const {
    // Ammunition is sold for gold only, at the price the card last showed, and none is added
    // unless it was paid.
    if (!Pay(false, card.priceAmmo)) return;
    GameAmmoController::Instance()->AddAmmo(card.gameItemWeapon->Weapon->AmmoType);
    onItemStateChanged();
}

void WeaponShop::OnItemChanged(const ItemRef& item) {
    onItemStateChanged();
    onWeaponSlotChanged(item.As<HeroGameItemHeroWeapon>()->Weapon->Type);
}

void VehicleShop::Show() {
    ShowFromTheStart();
    FillTab(VehicleShopType::Car);
}

void VehicleShop::ChooseTab(VehicleShopType type) {
    if (type != vehicleShopType) FillTab(type);
}

void VehicleShop::FillTab(VehicleShopType type) {
    vehicleShopType = type;
    // Motors come first, as in VehicleShopType, although the fields are declared with Cars first.
    Highlight({highlightBtn_Motors, highlightBtn_Cars, highlightBtn_Army}, type);
    const GameItemManager& items = *GameItemManager::Instance();
    const std::array lists{&items.lstItemVehicle_Motors, &items.lstItemVehicle_Cars, &items.lstItemVehicle_Army};
    lstGameItemVehicle = *lists.at(static_cast<int>(type));
    Deal(lstItemVehicles, lstGameItemVehicle, this, {this, &VehicleShop::OnCardState});
}

void VehicleShop::OnCardState(ItemVehicle::ItemVehicleState state, ItemVehicle& card) {
    state == ItemVehicle::ItemVehicleState::Buy ? OnBuyItem(card.gameItemVehicle) : OnEquipItem(card.gameItemVehicle);
}

void VehicleShop::OnItemChanged(const ItemRef&) {
    // The cards come first: while no main vehicle is set, a card's redraw may store one, which the
    // slot then shows.
    onVehicleChanged();
    onVehicleSlotChanged();
}

void PopupShop::Show(Action onClose) {
    Fetch().onClose = std::move(onClose);
    Open();
}

void PopupShop::Init() {
    BasePopup::Init();
    shotSlot->Init(this);
    SwitchTab(ShopType::Weapons);
}

void PopupShop::SwitchTab(ShopType type) {
    shopType = type;
    Highlight({objButtonWeaponHighlight, objButtonVehicleHighlight}, type);
    type == ShopType::Weapons ? weaponShop->Show() : weaponShop->Hide();
    type == ShopType::Vehicles ? vehicleShop->Show() : vehicleShop->Hide();
}

void PopupShop::ButtonClose() {
    Dismiss();
    onClose();
}

void PopupShop::ButtonWeapon() {
    if (shopType != ShopType::Weapons) SwitchTab(ShopType::Weapons);
}

void PopupShop::ButtonVehicle() {
    if (shopType != ShopType::Vehicles) SwitchTab(ShopType::Vehicles);
}

void PopupShop::ButtonGold() const { PopupShopCoin::Show(ShopCoinType::Gold); }

void PopupShop::ButtonGem() const { PopupShopCoin::Show(ShopCoinType::Gem); }

}  // namespace Veltrane
