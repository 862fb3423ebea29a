/*
 * Readies the item registry in OnCreate, so that OnStart can load the loadout and dress the menu's
 * model, and looks up clothes by number.
 */
#include "game/store/equip/menu_outfit.h"

#include "game/store/equip/loadout.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/registry.h"

namespace Veltrane {

void SceneMenu::OnCreate() { HeroItemsControl::Instance()->Init(); }

void SceneMenu::OnStart() {
    GameCharrStoreProfile::LoadLoadout();
    stuffManager->UpdateClothes(stuffHelper);
}

Ref<GameItemClothes> AssetManager::GetGameItemSkin(int skinID) const {
    if (skinID >= 0 && skinID < Count(skins)) return skins[skinID];
    Log::Error("Cant find skin ID: {}", skinID);
    // The table needs at least one entry, as at(0) throws on an empty one.
    return skins.at(0);
}

}  // namespace Veltrane
