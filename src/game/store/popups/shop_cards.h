#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/combat/fwd.h"
#include "game/store/fwd.h"

// The cards of the HUD's shop.

namespace Veltrane {

/// What the two kinds of card share.
class ShopCard : public Component {
public:
    Ref<UiImage> imgIcon;
    Ref<UiText> txtName, txtPrice;
    Ref<SceneObject> bgUnlocked, objButtonBuy, objButtonEquip;
    Ref<SceneObject> objPriceVideo, objPriceGold, objPriceGem;

protected:
    /// Name, icon and frame; and for what is not `unlocked`, the buy button and the price.
    void ShowItem(const HeroGameItemCore& item, bool unlocked) const;
};

class ItemWeapon : public ShopCard {
public:
    enum class ItemWeaponState : int { Buy, Equip, UnEquip, BuyAmmo };
    using OnState = Callback<void(ItemWeaponState, ItemWeapon&)>;

    Ref<SceneObject> objTabWeaponInfo, objButtonUnEquip, objBuyAmmo;
    Ref<UiText> txtAmmo, txtPriceAmmo, txtPriceAmmoPerStack;
    Ref<ItemStats> itemDamage, itemAttackSpeed, itemAmmo;

    Ref<HeroGameItemHeroWeapon> gameItemWeapon;
    int priceAmmo = 0;

    void Init(const Ref<WeaponShop>& shop, const Ref<HeroGameItemHeroWeapon>& item, OnState handler);
    void UpdateUI();
    void ButtonBuy() { onState(ItemWeaponState::Buy, *this); }
    void ButtonEquip() { onState(ItemWeaponState::Equip, *this); }
    void ButtonUnEquip() { onState(ItemWeaponState::UnEquip, *this); }
    void ButtonBuyAmmo() { onState(ItemWeaponState::BuyAmmo, *this); }
    void ButtonInfo() const;
    void CloseTabWeaponInfo() const { objTabWeaponInfo->SetActive(false); }

private:
    void OnDisable() override;
    bool IsCarried() const;
    void ShowAmmo();

    Ref<WeaponShop> weaponShop;
    OnState onState;
    Ref<GameJointAmmoContainer> jointAmmoContainer;
};

class ItemVehicle : public ShopCard {
public:
    enum class ItemVehicleState : int { Buy, Equip };
    using OnState = Callback<void(ItemVehicleState, ItemVehicle&)>;

    Ref<SceneObject> objTabVehicleInfo, objButtonEquiped;
    Ref<ItemStats> itemSpeed, itemAcceleration;

    Ref<HeroGameItemVehicleCore> gameItemVehicle;
    int price = 0;

    void Init(const Ref<VehicleShop>& shop, const Ref<HeroGameItemVehicleCore>& item, OnState handler);
    /// A free vehicle counts as owned, and the first owned one shown becomes the main vehicle if there is none.
    void UpdateUI();
    void ButtonBuy() { onItemState(ItemVehicleState::Buy, *this); }
    void ButtonEquip() { onItemState(ItemVehicleState::Equip, *this); }
    void ButtonInfo() const;
    void CloseTabWeaponInfo() const { objTabVehicleInfo->SetActive(false); }

private:
    void OnDisable() override;

    Ref<VehicleShop> vehicleShop;
    OnState onItemState;
};

/// One place in the bar of what is equipped.
class ShopSlotView : public Component {
public:
    Ref<UiImage> imgIcon;
    Ref<SceneObject> objIconSlot;  ///< Shown while it is empty.
    bool isEmpty = true;

    void Init(SpritePtr sprite);
    void UpdateUI();

private:
    SpritePtr sprIcon;
};

class ItemWeaponSlot : public ShopSlotView {};
class ItemVehicleSlot : public ShopSlotView {};

/// The bar of what is equipped.
class ShopSlot : public Component {
public:
    Ref<ItemWeaponSlot> slot_Pistol, slot_Rifle, slot_Melee, slot_Hevy;
    Ref<ItemVehicleSlot> slot_Vehicle;

    void Init(const Ref<PopupShop>& shop);

private:
    void UpdateWeaponSlot(GameHeroWeaponTypes type) const;
    void UpdateVehicleSlot() const;

    Ref<PopupShop> popupShop;
};

}  // namespace Veltrane
