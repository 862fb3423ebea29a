#pragma once

#include "engine/ui/fwd.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/store/items/item.h"

// The dialogs in which the player picks the slot for a weapon or a superpower.

namespace Veltrane {

/// One slot in a dialog. Bind its button to `OnClick`.
class GameDialogSlotHelper : public Component {
public:
    Ref<ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;  ///< The slot is locked.
    int SlotIndex = 0;
    Ref<UiButton> Button;  ///< These two default to those on its own object.
    Ref<UiImage> ButtonIcon;
    Ref<UiImage> ItemIcon;
    Ref<SceneObject> bgNormal, bgSelect, bgClose;  ///< Unusable, usable and locked.
    Color AvailavleColor, NotAvailavleColor, HighlightedColor;
    Ref<SceneObject> objAdd;  ///< Optional; every update hides it.

    virtual void UpdateSlot(bool IsAvailable, SpritePtr sprite, bool highlighted);
    void OnClick();

private:
    void OnCreate() override;
};

class GameDialogWeaponSlotHelper : public GameDialogSlotHelper {
public:
    const GameHeroWeaponSlot& RelatedSlot() const;
};

class GameDialogSuperpowerSlotHelper : public GameDialogSlotHelper {
public:
    bool Active = false;
};

class GameDialogSkinSlotHelper : public GameDialogSlotHelper {
public:
    GameSkinSlotCore SlotType{};
};

/// A dialog ignores cells and items that are not of its kind.
class ShopDialogPanel : public Component {
public:
    using Cell = Ref<GameDialogSlotHelper>;
    using ItemRef = Ref<HeroGameItemCore>;

    std::vector<HeroItemsTypesCore> DialogPanelTypes;
    std::vector<Cell> DialogHelpers;

    virtual void ProceedSlot(const Cell&) {}
    virtual void BuySlot(const Cell&) {}
    virtual bool CheckAvailable(const Cell&, const ItemRef&) { return true; }
    virtual bool CheckHighlighted(const Cell&, const ItemRef&) { return false; }
    virtual SpritePtr GetImage(const Cell&) { return nullptr; }

    /// No item means the one given last.
    void UpdatePanel(const ItemRef& item = {});
    void Deinit() const;

protected:
    ItemRef currItem;
};

class WeaponDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(const Cell& cell) override;
    void BuySlot(const Cell& cell) override;
    /// Also locks or unlocks the cell.
    bool CheckAvailable(const Cell& cell, const ItemRef& item) override;
    SpritePtr GetImage(const Cell& cell) override;

    /// Asks whether to buy the item that unlocks a slot.
    static void BuyWeaponSlot(const ItemRef& weaponSlot, Action additionalAction = {});
};

class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(const Cell& cell) override;
    bool CheckAvailable(const Cell& cell, const ItemRef& item) override;
    SpritePtr GetImage(const Cell& cell) override;
};

/// Only shows what is worn.
class SkinDialogPanel : public ShopDialogPanel {
public:
    bool CheckAvailable(const Cell&, const ItemRef&) override { return false; }
    SpritePtr GetImage(const Cell& cell) override;
};

}  // namespace Veltrane
