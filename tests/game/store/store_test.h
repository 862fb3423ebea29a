#pragma once

#include "game/store/equip/loadout.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/registry.h"
#include "game/store/shop/sales.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/level_control.h"
#include "game/store/values/player_values.h"
#include "support/engine_test.h"

namespace Veltrane {

using Values = CharacterInfoControl;
using Kind = HeroItemsTypesCore;

/// A store with no window and no hero. What needs those is played in the journeys.
class StoreTest : public EngineTest {
protected:
    /// Builds the store anew, as a scene load does, with the items that `stock` adds.
    void OpenStore(const std::function<void()>& stock = {}, int salesCount = 0) {
        if (store) store->Object().DestroyNow();
        Scenes::Assemble([&] {
            SceneObject& root = SceneObject::Create("Store");
            store = root.Add<GameStoreControl>();
            stuff = root.Add<GameStuffControl>();
            root.Add<HeroItemsControl>();
            root.Add<GameLvControl>();
            root.Add<GameSalesControl>().SalesCount = salesCount;
            if (stock) stock();
        });
    }

    template <class T = HeroGameItemCore>
    T& Stock(int id, GameStoreVariables shop = {}, Kind kind = Kind::Property) {
        T& item = store->Object().AddChild("Item").Add<T>();
        item.ID = id;
        item.Type = kind;
        item.ShopVariables = std::move(shop);
        return item;
    }

    template <class T = HeroGameItemCore>
    static Ref<T> Item(int id) {
        return HeroItemsControl::Find<T>(id);
    }

    static GameLoadout& Loadout() { return *GameCharrStoreProfile::CurrentLoadout; }

    Ref<GameStoreControl> store;
    Ref<GameStuffControl> stuff;
};

}  // namespace Veltrane
