#pragma once

#include "engine/render/fwd.h"
#include "game/combat/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

enum class WeaponSelectState : int { None, MouseDown, MouseUp };

/// One panel of the carousel.
class ItemWeaponSelect : public Component {
public:
    Ref<UiImage> imgIcon;
    int id = 0;  ///< Its index in the list.
    SpritePtr sprIcon;

    void Init(int index, SpritePtr icon);
    void UpdateUI();
    void FadeIn();
    void FadeOut();
};

/// The carousel with which the player picks the weapon in hand: one panel for each filled slot, of which the centred
/// one is taken. Beside it, one spot holds either the shop button or the buy-ammo button.
class WeaponSelect : public Component {
public:
    Ref<GameHeroWeaponController> WeaponController;
    Ref<UiSnapList> scrollSnap;
    Ref<ItemWeaponSelect> ItemWeaponSelectPrefab;
    Ref<SceneObject> objSelected, objNeedAmmo;
    Ref<UiText> txtNumber;
    Ref<UiImage> imgButtonShop, imgButtonBuyAmmo;
    Ref<UiRect> shopActivePoint, shopInActivePoint;
    Ref<SceneObject> MoneyFlyPrefab;
    Ref<UiRect> moneyFlyContent, firstPoint, nextPoint;
    /// One dot for each panel, as many as there are slots, so that the filled slots that are not centred show too: the
    /// centred one in `pipLit`, the others in `pipDim`.
    std::vector<Ref<UiImage>> pips;
    Color pipLit, pipDim;

    Callback<void(WeaponSelectState)> onWeaponSelectState;  ///< Hears of each press and each applied choice.
    Action onWeaponSelectChanged;                           ///< After each applied choice.

    std::vector<Ref<ItemWeaponSelect>> lstItemWeaponSelects;
    std::vector<int> lstWeaponID;  ///< The slot that each panel shows, in rising order.
    int curWeaponCenter = 0;       ///< A panel, not a slot.
    int oldWeaponCenter = 1;       ///< The panel last reported to analytics.

    /// Rebuilds the panels from the slots and applies the centred one.
    void UpdateUI();
    void OnWeaponSlotChanged() { UpdateUI(); }

    // The list's events.
    void OnPointerDown(Vec2 position);
    /// Applies the centred panel. `force` marks a refresh by code, which is not reported to analytics.
    void OnPointerUp(bool force);
    void Centering(int value, int) {
        curWeaponCenter = value;
        ShowPips();
    }
    void Centered(int value, int);

    // These scroll the list, if it has such a panel.
    void ActiveFirstWeapon();
    void ActiveRifleWeapon();  ///< The second panel, whatever it shows.
    void SelectWeaponByWeaponType(GameHeroWeaponTypes type);
    void SelectWeaponByWeaponSlotID(int slotID);
    void SelectWeaponTutorial();  ///< The last panel.

    /// Slides in the buy-ammo button for `value` without `forceShowShop`, and otherwise the shop button.
    void ShowButtonBuyAmmo(bool value, bool forceShowShop);

    bool IsShowHighlightNeedAmmo() const;
    bool IsEnoughMoney() const;
    bool IsGun() const;

    void ShowHighlightWeaponSelect();
    void HideHighlightSelected() { objSelected->SetActive(false); }
    void ShowHighlightNeedAmmo();
    void HideHighlightAmmo() { objNeedAmmo->SetActive(false); }

    /// Buys one pack for the centred weapon. It does not check the balance.
    void ButtonAddAmmo();
    void SpawnMoneyFly(int price);

private:
    void ShowPips();
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void GetAllWeaponID();
    void SpawnItemFromListWeaponID();
    bool OffersAmmo() const { return IsShowHighlightNeedAmmo() && IsGun() && IsEnoughMoney(); }
    void ShowAmmoState();
    /// Centres the panel of the weapon in hand while the set is locked.
    void FollowLockedHand();
    void SetButtonsCatchPointers(bool value);
    /// Empty for the slots that use no ammunition.
    Ref<GameHeroWeapon> CentredFirearm() const;

    Tween tweenChangeWeapon;
    bool shownEmpty = false, shownOffer = false;
};

/// A weapon-choice panel that pauses the level while it is open.
class ChooseWeaponPanel : public Component {
public:
    /// Not while the hero drives or lies knocked down.
    void OpenPanel();
    void ClosePanel();
};

}  // namespace Veltrane
