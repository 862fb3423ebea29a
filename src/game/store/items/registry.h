#pragma once

#include "game/core/wiring/singleton.h"
#include "game/store/items/items.h"

namespace Veltrane {

/// The scene's items by id: all those on active objects below it.
class HeroItemsControl : public SingletonNormal<HeroItemsControl> {
public:
    using ItemMap = OrderedMap<int, Ref<HeroGameItemCore>>;

    ItemMap Items;
    bool ShowDebug = false;
    // Carried along for whoever authors the scene; the registry does not read them.
    std::vector<SpritePtr> ssss;
    ItemList items;
    Ref<GameUpgradeListCore> playerUpgrades;

    /// Assembles the registry, once.
    void Init();
    const ItemMap& AssembleGameitems();
    /// False when the id is taken: its first holder keeps it.
    bool AddItem(const Ref<HeroGameItemCore>& item);
    /// Empty for an unknown id, and so for 0.
    Ref<HeroGameItemCore> GetItem(int id) const;
    /// Gives the item the id of its object.
    static int GenerateID(const Ref<HeroGameItemCore>& item);

    /// The item of that id in the scene's registry, if it is a T.
    template <class T = HeroGameItemCore>
    static Ref<T> Find(int id) {
        return Instance()->GetItem(id).As<T>();
    }

private:
    bool inited = false;
};

/// What the tabs of the HUD's shop list.
class GameItemManager : public SingletonNormal<GameItemManager> {
public:
    std::vector<Ref<HeroGameItemHeroWeapon>> lstItemWeapon_Melees, lstItemWeapon_Pistols, lstItemWeapon_Rifles,
        lstItemWeapon_Shotguns, lstItemWeapon_Rockets;
    std::vector<Ref<HeroGameItemVehicleCore>> lstItemVehicle_Motors, lstItemVehicle_Cars, lstItemVehicle_Army;
};

}  // namespace Veltrane
