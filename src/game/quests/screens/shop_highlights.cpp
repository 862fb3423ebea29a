/*
 * Guides the player through the shop to one item. `SetTargetItem` narrows the visible categories,
 * and `OnFrame` then moves one highlight from the category to the item, and gives way to the buy
 * button's highlight once the item is selected.
 */
#include "game/quests/screens/shop_highlights.h"

#include "game/store/shop/store_control.h"
#include "game/store/shop/store_elements.h"

namespace Veltrane {

void UIHighlightsManager::SetTargetItem(const Ref<HeroGameItemCore>& gameItem) {
    const Ref<GameStoreControl> store = GameStoreControl::Existing();
    // No item ends the guidance: the targets are forgotten and every category is visible again.
    if (!gameItem) {
        m_TargetShopCategory = nullptr;
        m_TargetShopItem = nullptr;
        if (!store) return;
        for (const Ref<GameStoreCategory>& category : store->GetShopCategores()) category->Object().SetActive(true);
        return;
    }
    if (!store) return;
    const GameStoreControl::Listing listing = store->GetShopItem(gameItem->ID);
    m_TargetShopItem = listing.item;
    m_TargetShopCategory = listing.category;
    for (const Ref<GameStoreCategory>& category : store->GetShopCategores()) {
        const HeroItemsTypesCore type = category->GameItem->Type;
        // Bonus and money categories stay visible beside the target's own. All containers are
        // closed, the target's included.
        category->Object().SetActive(type == HeroItemsTypesCore::Bonus || type == HeroItemsTypesCore::Money ||
                                     category == m_TargetShopCategory);
        category->Container->SetActive(false);
    }
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool shown) const {
    for (const Ref<SceneObject>& highlight : m_ShopButtons) highlight->SetActive(shown);
}

void UIHighlightsManager::OnFrame() {
    const Ref<GameStoreControl> store = GameStoreControl::Existing();
    const bool isGuiding = m_TargetShopItem && store && store->CurrentSelectedItem && store->Links.Categories->Active();
    // Tests `isGuiding` first, because only then are the target, the store and its selection known
    // to exist.
    const bool isSelected = isGuiding && store->CurrentSelectedItem->GameItem->ID == m_TargetShopItem->GameItem->ID;
    ActivateBuyShopButtonsHighlights(isSelected);
    ActivateDinamicHighLight(isGuiding && !isSelected);
    if (!isGuiding || isSelected) return;
    // Inside the right category the highlight sits on the item's first child; anywhere else it
    // sits on the category to open.
    const bool isInCategory = store->ActiveCategory == m_TargetShopCategory;
    SetPositionDinamicHighLight(
        (isInCategory ? m_TargetShopItem->Object().Child(0) : m_TargetShopCategory->Object()).Position());
}

}  // namespace Veltrane
