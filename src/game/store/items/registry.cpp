/*
 * Gathers the items below its object into a map by number and looks them up there. Init does this
 * once and publishes the instance first, so that it can be reached while the items' own Init runs.
 */
#include "game/store/items/registry.h"

namespace Veltrane {

void HeroItemsControl::Init() {
    if (inited) return;
    *instance = this;
    AssembleGameitems();
    inited = true;
}

const HeroItemsControl::ItemMap& HeroItemsControl::AssembleGameitems() {
    Items.clear();
    for (const Ref<HeroGameItemCore>& item : Object().GetAllBelow<HeroGameItemCore>()) {
        AddItem(item);
        item->Init();
    }
    return Items;
}

bool HeroItemsControl::AddItem(const Ref<HeroGameItemCore>& item) {
    // The first item with a number keeps it.
    if (Items.contains(item->ID)) {
        if (ShowDebug) Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", item->ShopVariables.Name);
        return false;
    }
    Items[item->ID] = item;
    if (ShowDebug) Log::Info("{0} Added item name : {1}", item->ID, item->Object().Name());
    return true;
}

Ref<HeroGameItemCore> HeroItemsControl::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, item] : Items) Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", !item);
    }
    const auto found = Items.find(id);
    // 0 gives nothing even if an item was added under it.
    return id == 0 || found == Items.end() ? nullptr : found->second;
}

// Changes the item alone: a map entry made earlier stays under the old number.
int HeroItemsControl::GenerateID(const Ref<HeroGameItemCore>& item) {
    return item->ID = static_cast<int>(item->Object().Id().slot);
}

}  // namespace Veltrane
