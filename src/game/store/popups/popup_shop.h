#pragma once

#include "game/store/popups/shop_cards.h"
#include "game/ui/popups/base_popup.h"

// The HUD's shop. It knows no sales and no level or VIP gates, tells no quest, and takes one video for anything.

namespace Veltrane {

/// What its two panels share. Their pools of cards do not grow.
class ShopTabPanel : public Component {
public:
    Ref<SceneObject> bg;
    Ref<UiRect> content, content_Tab;

    void Hide() const { bg->SetActive(false); }

protected:
    void ShowFromTheStart() const;
    /// Takes the price or plays a video and then gives the item, or names the shortfall.
    void OnBuyItem(const Ref<HeroGameItemCore>& item);
    void OnEquipItem(const Ref<HeroGameItemCore>& item);
    /// False, with the prompt shown and nothing taken, when the player is short.
    static bool Pay(bool inGems, int price);
    virtual void OnItemChanged(const Ref<HeroGameItemCore>& item) = 0;

private:
    void GiveItem(const Ref<HeroGameItemCore>& item);
};

class WeaponShop : public ShopTabPanel {
public:
    enum class WeaponShopType : int { Melee, Pistol, Rifle, Shotgun, Rocket };

    std::vector<Ref<ItemWeapon>> lstItemWeapons;
    Ref<SceneObject> highlightBtn_Melee, highlightBtn_Pistol, highlightBtn_Rifle, highlightBtn_Shotgun,
        highlightBtn_Rocket;
    WeaponShopType weaponShopType = WeaponShopType::Pistol;
    Event<> onItemStateChanged;
    Callback<void(GameHeroWeaponTypes)> onWeaponSlotChanged;

    void Show();
    void ButtonTab_Melees() { ChooseTab(WeaponShopType::Melee); }
    void ButtonTab_Pistols() { ChooseTab(WeaponShopType::Pistol); }
    void ButtonTab_Riffles() { ChooseTab(WeaponShopType::Rifle); }
    void ButtonTab_Shotguns() { ChooseTab(WeaponShopType::Shotgun); }
    void ButtonTab_Rockets() { ChooseTab(WeaponShopType::Rocket); }

private:
    void ChooseTab(WeaponShopType type);
    void FillTab(WeaponShopType type);
    void OnCardState(ItemWeapon::ItemWeaponState state, ItemWeapon& card);
    void OnBuyAmmo(const ItemWeapon& card) const;
    void OnItemChanged(const Ref<HeroGameItemCore>& item) override;

    std::vector<Ref<HeroGameItemHeroWeapon>> lstGameItemWeapon;
};

class VehicleShop : public ShopTabPanel {
public:
    enum class VehicleShopType : int { Motor, Car, Army };

    std::vector<Ref<ItemVehicle>> lstItemVehicles;
    Ref<SceneObject> highlightBtn_Cars, highlightBtn_Motors, highlightBtn_Army;
    VehicleShopType vehicleShopType = VehicleShopType::Car;
    Event<> onVehicleChanged;
    Action onVehicleSlotChanged;

    void Show();
    void ButtonVehicleTab_Motor() { ChooseTab(VehicleShopType::Motor); }
    void ButtonVehicleTab_Cars() { ChooseTab(VehicleShopType::Car); }
    void ButtonVehicleTab_Army() { ChooseTab(VehicleShopType::Army); }

private:
    void ChooseTab(VehicleShopType type);
    void FillTab(VehicleShopType type);
    void OnCardState(ItemVehicle::ItemVehicleState state, ItemVehicle& card);
    void OnItemChanged(const Ref<HeroGameItemCore>& item) override;

    std::vector<Ref<HeroGameItemVehicleCore>> lstGameItemVehicle;
};

class PopupShop : public SinglePopup<PopupShop> {
public:
    enum class ShopType : int { Weapons, Vehicles };

    Ref<SceneObject> objButtonWeaponHighlight, objButtonVehicleHighlight;
    Ref<WeaponShop> weaponShop;
    Ref<VehicleShop> vehicleShop;
    Ref<ShopSlot> shotSlot;
    ShopType shopType = ShopType::Weapons;

    static void Show(Action onClose = {});
    void Init() override;
    void ButtonClose();
    void ButtonWeapon();
    void ButtonVehicle();
    void ButtonGold() const;
    void ButtonGem() const;

private:
    void SwitchTab(ShopType type);

    Action onClose;
};

}  // namespace Veltrane
