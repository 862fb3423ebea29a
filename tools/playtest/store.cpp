/*
 * Shows scripts the player's balances and the store, and lets them hand out money, gems,
 * experience and items. The state source reads through Existing(), which may give null, so the
 * state can be asked for before the game has made these objects; give goes through the game's own
 * controls, and its effect then shows up in the same state. Once a store exists, DescribeStore
 * takes the garage, the loadout and the player for granted and follows them unchecked.
 */
#include "driver.h"
#include "engine/ui/rect.h"
#include "game/combat/weapons/ammo.h"
#include "game/core/world/respawner.h"
#include "game/hero/actor/stat_displays.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/store/equip/garage.h"
#include "game/store/equip/loadout.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/abilities.h"
#include "game/store/items/power_ups.h"
#include "game/store/items/registry.h"
#include "game/store/items/skins.h"
#include "game/store/shop/sales.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/level_control.h"
#include "game/store/values/player_values.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_parts.h"

namespace Playtest {
namespace {

using namespace Veltrane;
using Values = CharacterInfoControl;

/// The names of the items with these ids, joined by commas.
template <class Ids>
std::string NamesOf(const Ids& ids) {
    std::vector<std::string> names;
    for (const int id : ids) {
        // Ids that the catalogue does not know are dropped without a word, so the result may hold
        // fewer names than there were ids.
        if (const auto item = HeroItemsControl::Find(id)) names.push_back(item->ShopVariables.Name);
    }
    // One string, not a list, so in a script "store.owned has Rifle" looks for a piece of text and
    // is also met by a longer name that contains it.
    return Join(names, ",");
}

Json DescribeStore(const GameStoreControl& store) {
    std::vector<int> owned, running, onSale, weapons;
    Json ammo = Json::Object{};
    for (const auto& [id, item] : HeroItemsControl::Instance()->Items) {
        // Ammo is reported by its type and rounds and stays out of owned. Several items of one
        // type write the same key with the same count.
        if (const auto rounds = item.As<HeroGameItemAmmo>())
            ammo.Set(EnumName(rounds->AmmoType),
                     GameAmmoController::Instance()->GetContainer(rounds->AmmoType)->AmmoCount());
        else if (store.BoughtAlredy(item))
            owned.push_back(id);
        // Outside the else chain on purpose of the sale list: ammo can be on sale as well.
        if (GameSalesControl::GetSale(id) > 0) onSale.push_back(id);
    }
    for (const auto& powerUp : *GameStuffControl::ActivePowerUps) running.push_back(powerUp->ID);
    const GameLoadout& loadout = *GameCharrStoreProfile::CurrentLoadout;
    for (const auto& [slot, id] : loadout.Weapons) weapons.push_back(id);
    const Ref<SceneObject> parked = GarageManager::Instance()->MainRespawner->ObjectPrefab;
    const Ref<SceneObject> standing = GarageManager::Instance()->MainRespawner->controlledObject;
    // "garage" names the prefab set for the spot, while "inGarage" needs a vehicle that stands
    // there and is active; it is empty when there is none.
    const Ref<GameHeroDrivableVehicle> waiting =
        standing && standing->Active() ? standing->Get<GameHeroDrivableVehicle>() : nullptr;
    return Json::Object{
        {"open", GameStoreControl::IsOpen()},
        {"owned", NamesOf(owned)},
        {"weapons", NamesOf(weapons)},
        {"worn", NamesOf(loadout.GetEquipedSkinIDs())},
        {"powers", NamesOf(loadout.ActiveSuperpowers) + ";" + NamesOf(loadout.PasiveSuperpowers)},
        {"running", NamesOf(running)},
        {"onSale", NamesOf(onSale)},
        {"ammo", ammo},
        {"garage", parked ? parked->Name() : ""},
        {"inGarage", waiting ? std::string(EnumName(waiting->VehicleSpecificPrefab->Name)) : ""},
        {"healthBar", ToJson(PlayerManager::Instance()->Player->Health->StatDisplay->Get<UiRect>()->Size().x)},
        {"maxHealth", ToJson(PlayerManager::Instance()->Player->Health->Max)}};
}

const StateSource kState([](Json& state) {
    using Kind = GameCharInfoType;
    const Ref<Values> values = Values::Existing();
    for (const auto& [name, kind] : {std::pair{"money", Kind::Money},
                                     {"gems", Kind::Gems},
                                     {"level", Kind::LvL},
                                     {"experience", Kind::Experience},
                                     {"vip", Kind::VipLvL},
                                     {"upgradePoints", Kind::UpgradePoints}}) {
        // Without values the key is still set, to null, so a condition on money can wait for them.
        // "store" below is left out altogether until there is a store, and a path into it then
        // fails in Lookup.
        state.Set(name, values ? Json(values->GetInfoValue(kind)) : Json());
    }
    if (const Ref<GameStoreControl> store = GameStoreControl::Existing()) state.Set("store", DescribeStore(*store));
});

const Command kGive("give", "money|gems|experience|item N", [](Driver&, const Args& args) {
    const std::string& what = args.Text(0);
    // Read before the kind is looked at, so each form needs its number.
    const int number = args.Int(1);
    // The comparison doubles as the argument that picks gems over money. The cast keeps this
    // return void like the others in the lambda.
    if (what == "money" || what == "gems") return static_cast<void>(Values::AddToBalance(what == "gems", number));
    if (what == "experience") return GameLvControl::Instance()->AddExperience(number);
    if (what != "item") Fail("There is no giving of \"" + what + "\"");
    const Ref<HeroGameItemCore> item = HeroItemsControl::Find(number);
    if (!item) Fail(Format("The catalogue has no item {}", number));
    GameStoreControl::Instance()->Give(item);
});

}  // namespace
}  // namespace Playtest
