/*
 * Draws the shop's cards and the views of what the player carries. A card gets its item and a
 * handler in Init, subscribes to its panel's change event and from then on works out its look
 * again on each event, from ownership and from the weapon slots or the main vehicle. Disabling a
 * card ends the subscription, so it needs a new Init to follow changes again. The slot views do
 * not listen to that event: the panels reach ShopSlot through callbacks set in its Init.
 */
#include "game/store/popups/shop_cards.h"

#include "engine/ui/ui.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/app/manager.h"
#include "game/core/keys.h"
#include "game/core/save/base_profile.h"
#include "game/hero/player/player_manager.h"
#include "game/store/equip/garage.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/registry.h"
#include "game/store/popups/item_stats.h"
#include "game/store/popups/popup_shop.h"

namespace Veltrane {
namespace {

using WeaponType = GameHeroWeaponTypes;

constexpr float kBarDelay = 0.15f;  ///< From one bar of the information tab to the next.
constexpr int kTopAttackSpeed = 30, kTopCapacity = 50;

bool IsOwned(const HeroGameItemCore& item) { return Manager::Instance()->CheckItemUnlocked(item.ID); }

Ref<GameHeroWeapon> HeldIn(int slot) {
    return PlayerManager::Instance()->DefaultWeaponController()->WeaponSet.WeaponInSlot(slot);
}

// 0 for a weapon that is not ranged.
int CapacityOf(const Ref<GameHeroWeapon>& weapon) {
    const Ref<GameRangedWeapon> ranged = weapon.As<GameRangedWeapon>();
    return ranged ? ranged->AmmoCartridgeCapacity : 0;
}

/// Closes an open tab or opens a closed one, and says whether it is open now.
bool Toggle(SceneObject& tab) {
    tab.SetActive(!tab.ActiveSelf());
    return tab.ActiveSelf();
}

}  // namespace

void ShopCard::ShowItem(const HeroGameItemCore& item, bool unlocked) const {
    const GameStoreVariables& shop = item.ShopVariables;
    txtName->text = shop.Name;
    imgIcon->sprite = shop.ItemIcon;
    bgUnlocked->SetActive(unlocked);
    objButtonBuy->SetActive(!unlocked);
    // An unlocked item leaves the price tags and label as they last were.
    if (unlocked) return;
    const bool byVideo = shop.videoNumber > 0;
    objPriceVideo->SetActive(byVideo);
    // One of the three tags is shown: the video comes first, then gems, then gold.
    objPriceGem->SetActive(!byVideo && shop.gemPrice);
    objPriceGold->SetActive(!byVideo && !shop.gemPrice);
    txtPrice->Object().SetActive(!byVideo);
    if (!byVideo) txtPrice->text = std::to_string(shop.price);
}

void ItemWeapon::Init(const Ref<WeaponShop>& shop, const Ref<HeroGameItemHeroWeapon>& item, OnState handler) {
    weaponShop = shop;
    gameItemWeapon = item;
    onState = std::move(handler);
    weaponShop->onItemStateChanged.Add(this, &ItemWeapon::UpdateUI);
    UpdateUI();
    CloseTabWeaponInfo();
}

void ItemWeapon::OnDisable() {
    // weaponShop is empty if the card is disabled before its first Init.
    if (weaponShop) weaponShop->onItemStateChanged.Remove(this, &ItemWeapon::UpdateUI);
}

void ItemWeapon::UpdateUI() {
    const bool owned = IsOwned(*gameItemWeapon);
    if (gameItemWeapon->ShopVariables.HideInShop && !owned) Object().SetActive(false);
    ShowItem(*gameItemWeapon, owned);
    const bool carried = owned && IsCarried();
    objButtonEquip->SetActive(owned && !carried);
    objButtonUnEquip->SetActive(carried);
    // Off until ShowAmmo finds a container to refill, so an unowned or melee weapon has no button.
    objBuyAmmo->SetActive(false);
    if (!owned) return;
    // Each owned card moves to the front, so the last one redrawn ends up first.
    Object().SetIndexInParent(0);
    ShowAmmo();
}

bool ItemWeapon::IsCarried() const {
    const GameHeroWeapon& weapon = *gameItemWeapon->Weapon;
    // A type whose slot lies below kMelee is looked for in the melee slot.
    const Ref<GameHeroWeapon> held = HeldIn(std::max(HeroSlot::For(weapon.Type), HeroSlot::kMelee));
    // Compared by name, so the held weapon need not be the same object as the one on the item.
    return held && held->WeaponNameInList == weapon.WeaponNameInList;
}

void ItemWeapon::ShowAmmo() {
    const Ref<GameHeroWeapon> weapon = gameItemWeapon->Weapon;
    if (!Has(std::array{WeaponType::Pistol, WeaponType::Rifle, WeaponType::Heavy, WeaponType::Shotgun}, weapon->Type))
        return;
    jointAmmoContainer = GameAmmoController::Instance()->GetContainer(weapon->AmmoType);
    const int held = jointAmmoContainer ? jointAmmoContainer->AmmoCount() : 0, capacity = CapacityOf(weapon);
    // Split into one cartridge and the reserve: 75 rounds with a capacity of 30 give 30 and 45,
    // and 20 rounds give 20 and 0.
    txtAmmo->text = Format(StringKeys::splash, std::min(held, capacity), std::max(held - capacity, 0));
    if (!jointAmmoContainer) return;

    const GameStoreVariables& ammo = jointAmmoContainer->GameItemAmmo->ShopVariables;
    // Kept for WeaponShop::OnBuyAmmo, so that the player pays the price shown.
    priceAmmo = ammo.price;
    txtPriceAmmo->text = std::to_string(priceAmmo);
    txtPriceAmmoPerStack->text = Format(StringKeys::plus, ammo.PerStackAmount);
    objBuyAmmo->SetActive(true);
}

void ItemWeapon::ButtonInfo() const {
    if (!Toggle(*objTabWeaponInfo)) return;
    const Ref<GameHeroWeapon> weapon = gameItemWeapon->Weapon;
    const float maxDamage = *HeroGameItemHeroWeapon::maxDamage;
    // Capped, as a value above the maximum would ask for more than a full bar.
    itemDamage->Reveal(static_cast<int>(std::min(weapon->Damage, maxDamage)), static_cast<int>(maxDamage), 0);
    // The inverse of the delay, rounded down: 0.3 gives 3. No delay counts as the top speed, which
    // also avoids dividing by zero.
    const int attackSpeed = weapon->AttackDelay > 0 ? static_cast<int>(1 / weapon->AttackDelay) : kTopAttackSpeed;
    itemAttackSpeed->Reveal(attackSpeed, kTopAttackSpeed, kBarDelay);
    itemAmmo->Reveal(std::min(CapacityOf(weapon), kTopCapacity), kTopCapacity, 2 * kBarDelay);
}

void ItemVehicle::Init(const Ref<VehicleShop>& shop, const Ref<HeroGameItemVehicleCore>& item, OnState handler) {
    vehicleShop = shop;
    gameItemVehicle = item;
    onItemState = std::move(handler);
    vehicleShop->onVehicleChanged.Add(this, &ItemVehicle::UpdateUI);
    UpdateUI();
    CloseTabWeaponInfo();
}

void ItemVehicle::OnDisable() {
    if (vehicleShop) vehicleShop->onVehicleChanged.Remove(this, &ItemVehicle::UpdateUI);
}

void ItemVehicle::UpdateUI() {
    const HeroGameItemVehicleCore& item = *gameItemVehicle;
    const GameStoreVariables& shop = item.ShopVariables;
    // A vehicle that asks for neither a video nor a price counts as unlocked without being owned.
    const bool unlocked = IsOwned(item) || (shop.videoNumber <= 0 && shop.price <= 0);
    ShowItem(item, unlocked);
    if (!unlocked && shop.videoNumber <= 0) price = shop.price;
    // While there is no main vehicle, the first unlocked card drawn takes the place; the id is
    // read again below so that this card can show as equipped at once.
    if (unlocked && GarageManager::MainVehicleId() == 0) BaseProfile::StoreValue(item.ID, StringKeys::vehicleKey);
    const bool isMain = unlocked && GarageManager::MainVehicleId() == item.ID;
    objButtonEquiped->SetActive(isMain);
    objButtonEquip->SetActive(unlocked && !isMain);
}

void ItemVehicle::ButtonInfo() const {
    using Item = HeroGameItemVehicleCore;
    if (!Toggle(*objTabVehicleInfo)) return;
    itemSpeed->Reveal(static_cast<int>(gameItemVehicle->Speed), static_cast<int>(*Item::maxSpeed), 0);
    itemAcceleration->Reveal(static_cast<int>(gameItemVehicle->Accelation), static_cast<int>(*Item::maxAcceleration),
                             kBarDelay);
}

void ShopSlotView::Init(SpritePtr sprite) {
    sprIcon = std::move(sprite);
    UpdateUI();
}

void ShopSlotView::UpdateUI() {
    // No sprite means an empty slot, which shows its placeholder instead of the icon.
    isEmpty = !sprIcon;
    objIconSlot->SetActive(isEmpty);
    imgIcon->Object().SetActive(!isEmpty);
    imgIcon->sprite = sprIcon;
}

void ShopSlot::Init(const Ref<PopupShop>& shop) {
    popupShop = shop;
    for (const WeaponType type : {WeaponType::Pistol, WeaponType::Rifle, WeaponType::Melee, WeaponType::Heavy})
        UpdateWeaponSlot(type);
    UpdateVehicleSlot();
    popupShop->weaponShop->onWeaponSlotChanged = {this, &ShopSlot::UpdateWeaponSlot};
    popupShop->vehicleShop->onVehicleSlotChanged = {this, &ShopSlot::UpdateVehicleSlot};
}

void ShopSlot::UpdateWeaponSlot(WeaponType type) const {
    const int slot = HeroSlot::For(type);
    if (slot == HeroSlot::kFists) return;
    const Ref<GameHeroWeapon> held = HeldIn(slot);
    const std::array views{slot_Melee, slot_Pistol, slot_Rifle, slot_Hevy};
    // The views are listed by slot number from kMelee, so kMelee + 2 is the rifle; fists have no
    // view and returned above. An empty slot passes no sprite.
    views.at(slot - HeroSlot::kMelee)->Init(held ? held->image : nullptr);
}

void ShopSlot::UpdateVehicleSlot() const {
    // With no main vehicle the id is 0, for which the registry gives no item, so the slot is drawn
    // empty.
    const auto vehicle = HeroItemsControl::Find<HeroGameItemVehicleCore>(GarageManager::MainVehicleId());
    slot_Vehicle->Init(vehicle ? vehicle->ShopVariables.ItemIcon : nullptr);
}

}  // namespace Veltrane
