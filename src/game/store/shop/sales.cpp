/*
 * Draws a random set of discounted items for a day, saves it, and turns an item's discount into
 * prices. Init reads the saved day and calls UpdateSales, which either draws a new set or loads
 * the saved one into the static currentSales. The price and percent getters read that map, so
 * before Init they find whatever it already holds.
 */
#include "game/store/shop/sales.h"

#include "game/core/save/base_profile.h"
#include "game/store/items/registry.h"
#include "game/store/property/time_manager.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {
namespace {

using Sales = OrderedMap<int, int>;

constexpr int kPercentsWithText[] = {10, 20, 30};
constexpr int kWholePrice = 100;

// Midnight drops the time of day, so every call on one local date gives the same value.
int64_t TodayAsFileTime() { return TimeManager::ToFileTime(Calendar::Local().Midnight()); }

bool MayGoOnSale(const Ref<HeroGameItemCore>& item) {
    const GameStoreVariables& shop = item->ShopVariables;
    // Leaves out items that are already bought, hidden, marked as a division or priced at 0, where
    // a discount would have no use.
    return !GameStoreControl::Instance()->BoughtAlredy(item) && !shop.isDivision && !shop.HideInShop && shop.price != 0;
}

}  // namespace

void GameSalesControl::Init() {
    if (inited) return;
    lastSalesUpdateTime = BaseProfile::ResolveValue<int64_t>(lastSalesUpdateKey, 0);
    // Only the saved value becomes today; the field stays 0, and UpdateSales compares against
    // that.
    if (lastSalesUpdateTime == 0) BaseProfile::StoreValue(TodayAsFileTime(), lastSalesUpdateKey);
    UpdateSales();
    inited = true;
}

void GameSalesControl::UpdateSales() {
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        DrawSales();
        // The set is saved with its day, so a restart on the same day loads these sales instead of
        // drawing others.
        BaseProfile::StoreValue(*currentSales, currentSalesKey);
        lastSalesUpdateTime = TodayAsFileTime();
        BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
    } else {
        *currentSales = BaseProfile::ResolveValue(currentSalesKey, Sales{});
        // What is read back may have been written by anything: a percent off stays within the price.
        for (auto& [id, percent] : *currentSales) percent = std::clamp(percent, 0, kWholePrice);
    }
    if (!DebugLog) return;
    for (const auto& [id, percent] : *currentSales) {
        // A saved id may no longer be in the registry; it is then left out of the log but stays in
        // the map.
        if (const auto item = HeroItemsControl::Find(id))
            Log::Info("{} sale for item {}", percent, item->ShopVariables.Name);
    }
}

// The registry's first item is never on sale.
void GameSalesControl::DrawSales() const {
    const HeroItemsControl::ItemMap& items = HeroItemsControl::Instance()->Items;
    std::vector<int> eligible;
    for (const auto& [id, item] : items) {
        if (id != items.begin()->first && MayGoOnSale(item)) eligible.push_back(id);
    }
    currentSales->clear();
    while (Count(*currentSales) < SalesCount && !eligible.empty()) {
        const int id = Random::Pick(eligible);
        // Taking the id out prevents a second draw of it and makes the loop end: with SalesCount 2
        // and one eligible item, there is one sale.
        RemoveFirst(eligible, id);
        (*currentSales)[id] = Random::Pick(SalesValues);
    }
}

float GameSalesControl::GetSale(int itemID) {
    return currentSales->contains(itemID) ? static_cast<float>(currentSales->at(itemID)) : 0;
}

int GameSalesControl::GetSale(int itemID, std::string& saleText) const {
    const auto percent = static_cast<int>(GetSale(itemID));
    // The position in kPercentsWithText is also the position in SalesText, so the two must keep
    // the same order: 20 gives index 1. A percent that is not listed gives a negative index, which
    // must not reach at().
    const int text = IndexOf(kPercentsWithText, percent);
    saleText = text < 0 ? "" : SalesText.at(text);
    return percent;
}

int GameSalesControl::ChargedPrice(const HeroGameItemCore& item) {
    const auto price = static_cast<float>(item.ShopVariables.price);
    // The divisor is negative, so the discount is added as a negative amount: 250 at 30 percent is
    // 250 - 75 = 175. The cast drops fractions, so 99 at 30 percent, or 69.3, is charged as 69.
    return std::max(0, static_cast<int>(price + GetSale(item.ID) / -kWholePrice * price));
}

int GameSalesControl::ShownPrice(const HeroGameItemCore& item) {
    const auto price = static_cast<float>(item.ShopVariables.price);
    return std::max(0, static_cast<int>(price - GetSale(item.ID) * price / kWholePrice));
}

}  // namespace Veltrane
