// The store's index of its cells, and the builder that lays them out.

#include "engine/ui/ui.h"
#include "game/combat/weapons/weapon.h"
#include "game/live/telemetry/analytics_adapters.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {
namespace {

using Kind = HeroItemsTypesCore;

// `GenerateUI` gets here for each category it builds, so a header item of a new kind needs a case
// of its own.
EventsLabels LabelOf(Kind kind) {
    switch (kind) {
        case Kind::Weapon: return EventsLabels::Weapon;
        case Kind::PatronContainer: return EventsLabels::Patrons;
        case Kind::Clothes: return EventsLabels::Skins;
        case Kind::Ability: return EventsLabels::Superpowers;
        case Kind::Bonus: return EventsLabels::Bonuses;
        case Kind::Vehicle: return EventsLabels::Vehicles;
        case Kind::Money: return EventsLabels::Money;
        default: Fail(Format("ItemsTypes: {} cannot head a category", EnumName(kind)));
    }
}

// The copy takes the name of the item's object, so a category's button and its container are named
// alike.
SceneObject& CopyFor(const HeroGameItemCore& item, const SceneObject& blank, const Ref<SceneObject>& parent) {
    SceneObject& copy = blank.Clone(parent);
    copy.SetName(item.Object().Name());
    copy.SetLocalScale(kOne);
    return copy;
}

}  // namespace

void GameStoreControl::FillShopStuffDictionary() {
    // The store also runs without its window; the index then stays empty and look-ups find
    // nothing.
    if (!Links.Categories) return;
    for (const SceneObject* button : Links.Categories->Children()) {
        const Ref<GameStoreCategory> category = button->Get<GameStoreCategory>();
        // Files the cells under the kind of the category's header item, not under their own kinds.
        // The entry is made even for a category without cells, so `GetShopCategores` lists that
        // one too.
        Cells& cells = ShopStuff[category->GameItem->Type][category];
        // This has to be the object that `CreateShopItem` fills, which it reaches as
        // "Viewport/Content".
        for (const SceneObject* cell : category->Container->Child(0).Child(0).Children()) {
            // Cells are appended to what is there, so a second run would list each one twice.
            // `Init` runs this once, behind its `inited` flag.
            cells.push_back(cell->Get<GameStoreItem>());
        }
    }
}

// The one walk over the index, on which the item look-ups here rest. Without a kind it searches
// every category.
std::vector<GameStoreControl::Listing> GameStoreControl::Listings(std::optional<Kind> kind,
                                                                  const ItemTest& test) const {
    std::vector<Listing> found;
    for (const auto& [categoryKind, categories] : ShopStuff) {
        if (kind && kind != categoryKind) continue;
        for (const auto& [category, cells] : categories) {
            for (const Ref<GameStoreItem>& cell : cells) {
                // Each cell must have its `GameItem` by now, as it is dereferenced without a test.
                if (test(*cell->GameItem)) found.push_back({cell, category});
            }
        }
    }
    return found;
}

GameStoreControl::Listing GameStoreControl::FindListing(std::optional<Kind> kind, const ItemTest& test) const {
    // If several cells match, the first in the index's order wins. The empty listing tests as
    // false.
    const std::vector<Listing> found = Listings(kind, test);
    return found.empty() ? Listing{} : found.front();
}

void GameStoreControl::GetShopItemsByVip(Cells& items, int vipLevel) const {
    // An exact match, not a minimum: for rank 3, an item that asks for rank 2 is left out.
    const auto needsIt = [&](const HeroGameItemCore& item) { return item.ShopVariables.VipLvl == vipLevel; };
    for (const Listing& listing : Listings({}, needsIt)) items.push_back(listing.item);
}

void GameStoreControl::GetShopItemsByLevel(Cells& items, int playerLvl) const {
    // The captured `playerLvl` is the level asked about; the field of the same name is the level
    // the item requires.
    const auto needsIt = [&](const HeroGameItemCore& item) { return item.ShopVariables.playerLvl == playerLvl; };
    for (const Listing& listing : Listings({}, needsIt)) items.push_back(listing.item);
}

GameStoreControl::Listing GameStoreControl::GetShopItem(int id) const {
    return FindListing({}, [id](const HeroGameItemCore& item) { return item.ID == id; });
}

std::vector<Ref<GameStoreCategory>> GameStoreControl::GetShopCategores() const {
    std::vector<Ref<GameStoreCategory>> all;
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [category, cells] : categories) all.push_back(category);
    }
    return all;
}

Ref<GameStoreItem> GameStoreControl::AmmoCellOf(const HeroGameItemHeroWeapon& weapon) const {
    const GameHeroAmmoTypes type = weapon.Weapon->AmmoType;
    Listing where;
    // The item returned is dropped, because the caller wants the cell, which comes back through
    // `where`. A weapon that uses no ammunition skips the search and gives null, as does a type
    // that the store does not list.
    if (type != GameHeroAmmoTypes::None) GetShopItemByType<HeroGameItemAmmo>(Kind::PatronContainer, {type}, &where);
    return where.item;
}

void GameStoreControl::GenerateUI() {
    // Both are emptied first, or a second run would lay new categories beside the old ones.
    ClearCategories();
    ClearElements();
    // A header and an ordinary item differ only in `isDivision`; `HideInShop` drops either. A
    // visible header over three items, one of them hidden, becomes a category with two cells.
    const auto isListed = [](const ItemRef& item, bool asHeader) {
        return item->ShopVariables.isDivision == asHeader && !item->ShopVariables.HideInShop;
    };
    for (const auto& [id, header] : HeroItemsControl::Instance()->AssembleGameitems()) {
        // Skipping a hidden header also skips the walk over the items below it.
        if (!isListed(header, true)) continue;
        const Ref<GameStoreCategory> category = CreateShopCategory(header);
        for (const ItemRef& item : header->Object().GetAllBelow<HeroGameItemCore>()) {
            if (isListed(item, false)) CreateShopItem(item, category->Container);
        }
    }
    Log::Info("Shop UI is generated");
}

Ref<GameStoreCategory> GameStoreControl::CreateShopCategory(const ItemRef& item) const {
    const Ref<GameStoreCategory> category = CopyFor(*item, *BlankCategory, Links.Categories).Get<GameStoreCategory>();
    // The button and its cells live in separate branches of the window, and this reference is what
    // ties them together. Indexing, adding cells and finding the first cell all go through it.
    category->Container = CopyFor(*item, *BlankContainer, Links.Elements);
    category->Back->color = ShopIcons.ShopCategoryOff;
    // `FillShopStuffDictionary` later reads the category's kind from this item.
    category->GameItem = item;
    category->SetUP();
    SetUpAnalyticEventLabel(category->Container, item->Type);
    return category;
}

Ref<GameStoreItem> GameStoreControl::CreateShopItem(const ItemRef& item, const Ref<SceneObject>& container) const {
    // `BlankContainer` must have this path within it, and `BlankElement` must carry a
    // `GameStoreItem`.
    const Ref<GameStoreItem> cell =
        CopyFor(*item, *BlankElement, container->At("Viewport/Content")).Get<GameStoreItem>();
    cell->Back->color = ShopIcons.ShopItemOff;
    cell->Back->Object().SetLocalScale(ShopIcons.ShopItemBackScaleOff);
    // The cell shares the registry's item, so look-ups test the item itself and not a copy of its
    // values.
    cell->GameItem = item;
    cell->SetUP();
    return cell;
}

void GameStoreControl::SetUpAnalyticEventLabel(const Ref<SceneObject>& container, Kind type) {
    // A performer that the container already has keeps its own action type and sending rule; only
    // its label is replaced below.
    if (!container->Get<AnalyticsEventPerformer>()) {
        AnalyticsEventPerformer& added = container->Add<AnalyticsEventPerformer>();
        added.ActionType = AnalyticEventActionType::AS;
        added.SendOnEnable = true;
    }
    container->Get<AnalyticsEventPerformer>()->Label = LabelOf(type);
}

void GameStoreControl::FixPanelRect(const Ref<SceneObject>& targetTransform) {
    const Ref<UiRect> rect = targetTransform->Get<UiRect>();
    // An object without a `UiRect` is left wholly alone, its scale included.
    if (!rect) return;
    targetTransform->SetLocalScale(kOne);
    rect->SetPivot(Side::kMiddle);
    rect->Stretch();
}

void GameStoreControl::ClearPlaceholder(const Ref<SceneObject>& placeholder) {
    GameStuffControl::ClearPlaceholder(placeholder);
}

// Searches the container's own objects and not `ShopStuff`, so it does not depend on the index
// having been filled.
Ref<GameStoreItem> GameStoreControl::GetFirstItemInCategory(const Ref<GameStoreCategory>& category) {
    return category->Container->GetBelow<GameStoreItem>(Search::All);
}

}  // namespace Veltrane
