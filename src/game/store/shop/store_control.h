#pragma once

#include "game/core/wiring/singleton.h"
#include "game/store/items/item.h"
#include "game/store/shop/ownership_record.h"
#include "game/store/shop/store_elements.h"

namespace Veltrane {

/// The store window's parts.
struct GameStoreLinks {
    Ref<SceneObject> Categories;  ///< Holds the category buttons. The store is open while it is active.
    Ref<SceneObject> Elements;    ///< Holds a container of cells for each category.
    Ref<GameStoreInfoPopupManager> InfoPanelManager;
    Ref<GameInfoRequirementPanel> InfoRequirementPanel;
    Ref<SceneObject> EquipButton, EquipedButton;
    Ref<UiText> EquipButtonLabel;
    Ref<GameBuyButtonShow> BuySelectedItemButton, BuySelectedItemAmmoButton;
    Ref<SceneObject> DialogPanelPlaceholder;
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<UiImage> Background;  ///< Faded by the preview room.
    Ref<SceneObject> ResetVehicleButton;
};

struct GameStoreIcons {
    SpritePtr Money, Gems;
    Color MoneyColor, GemColor;
    std::string Equip = "EQUIP", Unequip = "UNEQUIP";
    SpritePtr LockedSlotSprite, LockedWeaponBGSprite;
    SpritePtr iconShopWeaponCategoryOn, iconShopWeaponCategoryOff, iconShopWeaponItemOn, iconShopWeaponItemOff;
    Color ShopCategoryOn, ShopCategoryOff, ShopItemOn, ShopItemOff;
    Vec3 ShopItemBackScaleOn = kOne, ShopItemBackScaleOff = kOne;
    Color AvailablePriceColor, NotAvailablePriceColor;

    const SpritePtr& CurrencyIcon(bool inGems) const { return inGems ? Gems : Money; }
    Color CurrencyColor(bool inGems) const { return inGems ? GemColor : MoneyColor; }
};

/// The owner of what the player owns, through which every item is given or bought; and the category store's window.
/// It works without the window too, with all of `Links` left empty.
class GameStoreControl : public SingletonNormal<GameStoreControl> {
public:
    static constexpr int kOrder = StoreOrder::kStore;
    static constexpr const char *BIKeysArrayName = "BoughtItemsKeys", *BIValuesArrayName = "BoughtItemsValues",
                                *GemsPrefix = "Gems";

    using ItemRef = Ref<HeroGameItemCore>;
    using OwnershipRecord = Veltrane::OwnershipRecord;
    using Cells = std::vector<Ref<GameStoreItem>>;

    /// A cell and the category it is in; both are empty when a look-up finds nothing.
    struct Listing {
        Ref<GameStoreItem> item;
        Ref<GameStoreCategory> category;

        explicit operator bool() const { return static_cast<bool>(item); }
    };

    bool ShowDebug = false;
    GameStoreLinks Links;
    GameStoreIcons ShopIcons;
    Ref<SceneObject> BuyGemsPanel, BuyVipPanel, BuyLevelPanel;
    Ref<GameExtendedConvertManager> BuyMoneyPanel;
    Ref<SceneObject> GameItemsHierarhy;
    Ref<SceneObject> BlankElement, BlankCategory, BlankContainer;  ///< Templates for `GenerateUI`.
    using ShopOpened = Event<>;
    using ShopClosed = Event<>;
    ShopOpened ShopOpeningEvent;
    ShopClosed ShopCloseningEvent;

    OrderedMap<HeroItemsTypesCore, OrderedMap<Ref<GameStoreCategory>, Cells>> ShopStuff;
    Ref<GameStoreCategory> ActiveCategory;
    Ref<GameStoreItem> CurrentSelectedItem, CurrentSelectedAmmoItem;

    /// Runs at creation: assembles the registry, equips the loadout and draws the day's sales.
    void Init();

    // Ownership. The records last for the run and are read from the profile when first needed. Change them through
    // the functions below, which store only what they changed.

    static OwnershipRecord& BoughtItemsCoins();
    static OwnershipRecord& BoughtItemsGems();
    bool BoughtAlredy(const ItemRef& item) const;
    bool BoughtAlredy(int gameItemID) const;
    int GetBIValue(int ID, bool inGems = false) const;
    /// The units held of an item, from its own record.
    int CountOf(const HeroGameItemCore& item) const { return GetBIValue(item.ID, item.ShopVariables.gemPrice); }
    /// Always in the coin record.
    void SetBIValue(int ID, int value);
    void DeleteFromBI(int ID, bool fromGems);
    /// Reads the stored records, when they may have changed since they were last read.
    static void LoadBI();
    /// For a change to the stored records that did not go through these: the next load reads them again.
    static void StoredBIChanged();
    static void SaveBI();
    void SavePlayerInfo() const;
    /// Clears the stored records; those in memory stay until the next load.
    static void ClearBI(bool coinsOnly = false);
    /// Hands over one stack for nothing. A single item that is owned already is left alone.
    void Give(const ItemRef& item, bool onBuy = false);

    // Buying.

    bool ItemAvailableForBuy(const ItemRef& item) const;
    bool EnoughMoneyToBuyItem(const ItemRef& item) const;
    bool ItemAvailableForEquip(const ItemRef& item) const;
    /// Pays today's price and gives the item, or opens the panel that offers the missing currency.
    void Buy(const ItemRef& item);
    void BuySelectedItem();
    void BuySelectedItemByVideo();
    void BuyWeaponAmmoItem() { Buy(CurrentSelectedAmmoItem->GameItem); }
    void ActivateGemsPanel(bool value) { ActivatePanel(BuyGemsPanel, value); }
    void ActivateMoneyPanel(bool value, const ItemRef& itemToBuy);
    void ActivateVipPanel(bool value) { ActivatePanel(BuyVipPanel, value); }
    void ActivateLevelPanel(bool value) { ActivatePanel(BuyLevelPanel, value); }

    /// No item means the selected one.
    void Equip(ItemRef item, bool equipOnly);
    void Equip() { Equip(nullptr, false); }

    // The catalogue.

    void FillShopStuffDictionary();
    /// These two append the cells that ask for exactly that rank or level.
    void GetShopItemsByVip(Cells& items, int vipLevel) const;
    void GetShopItemsByLevel(Cells& items, int playerLvl) const;
    Listing GetShopItem(int id) const;
    std::vector<Ref<GameStoreCategory>> GetShopCategores() const;
    /// The first T in the categories of that kind that answers to the parameters.
    template <class T>
    Ref<T> GetShopItemByType(HeroItemsTypesCore itemType, const ItemParameters& parametrs,
                             Listing* where = nullptr) const {
        const Listing found = FindListing(itemType, [&](const HeroGameItemCore& item) {
            return dynamic_cast<const T*>(&item) && item.SameParametrWithOther(parametrs);
        });
        if (where) *where = found;
        return found ? found.item->GameItem.template As<T>() : nullptr;
    }
    /// The cell of the ammunition that a weapon uses, if it uses any.
    Ref<GameStoreItem> AmmoCellOf(const HeroGameItemHeroWeapon& weapon) const;

    // The window.

    static bool IsOpen();
    void Enable();
    void Disable() const { ShopCloseningEvent(); }
    Routine LoadPreviewRoom();
    void ChangeCategory(const Ref<GameStoreCategory>& category);
    Ref<GameStoreCategory> GetFirstCategory() const;
    /// A free item is given as it is selected.
    void SelectItem(const Ref<GameStoreItem>& item);
    void UpdateInfo();
    void ManageBuyButton(const Ref<GameBuyButtonShow>& buyButton, const Ref<GameStoreItem>& shopItem) const;
    void ManageEquipButton(bool interactable, bool alreadyEquiped, bool isVehicle = false,
                           bool isUnlocked = false) const;

    /// Does nothing for a kind of item that no dialog serves.
    void OpenDialogPanel(const ItemRef& item);
    void UpdateDialogPanel(const ItemRef& item) const;
    void CloseDialogPanel() const;

    // Laying the window out from the registry, before `Init`.

    void GenerateUI();
    void ClearCategories() const { ClearPlaceholder(Links.Categories); }
    void ClearElements() const { ClearPlaceholder(Links.Elements); }
    Ref<GameStoreCategory> CreateShopCategory(const ItemRef& item) const;
    Ref<GameStoreItem> CreateShopItem(const ItemRef& item, const Ref<SceneObject>& container) const;
    /// Fails for a kind that cannot head a category.
    static void SetUpAnalyticEventLabel(const Ref<SceneObject>& container, HeroItemsTypesCore type);
    static void FixPanelRect(const Ref<SceneObject>& targetTransform);
    static void ClearPlaceholder(const Ref<SceneObject>& placeholder);
    static Ref<GameStoreItem> GetFirstItemInCategory(const Ref<GameStoreCategory>& category);
    static Ref<SceneObject> getProtoParent(const Ref<SceneObject>& transform) { return transform->Root(); }
    /// Templates are code here, so there is nothing to write a change back to.
    static void ApplyPrefab(const Ref<SceneObject>&) {}

private:
    using ItemTest = std::function<bool(const HeroGameItemCore&)>;

    void OnCreate() override;

    static OwnershipRecord& RecordOf(bool inGems) { return inGems ? BoughtItemsGems() : BoughtItemsCoins(); }
    /// Adds units of an item to a record, owning it if it was not, and stores what that changed.
    static void AddToBI(int ID, bool inGems, int units);
    std::vector<Listing> Listings(std::optional<HeroItemsTypesCore> kind, const ItemTest& test) const;
    Listing FindListing(std::optional<HeroItemsTypesCore> kind, const ItemTest& test) const;
    void GiveAsPurchase(const ItemRef& item);
    void OnItemVideoWatched();
    void OnFreeGemAnswer(bool watched);
    void OnFreeGemsClaimed();
    void ActivatePanel(const Ref<SceneObject>& panel, bool value);
    void MoveBackGround(const GameStoreCategory& category) const;
    void ResetBackGround(const GameStoreCategory& category) const;
    void MarkCell(const Ref<GameStoreItem>& cell, bool isSelected) const;
    void UpdateEquipButton(const ItemRef& item) const;

    bool inited = false;
    bool selected = false;  ///< The preview shows the selected item, not the hero's own outfit.
    Ref<ShopDialogPanel> currDialogPanel;
};

}  // namespace Veltrane
