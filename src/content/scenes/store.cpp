/*
 * Puts the store into a scene, for the game and in a smaller form for the menu.
 * `DefineStoreContent` only registers stats, popups and the preview room; `AddStore` then builds
 * the catalogue, ties its items to the hero, the HUD and the garage, and adds the store's
 * components and screens. The small components at the top act later, when the engine creates or
 * starts them: they load the preview room, hand out the starting goods and set the powers and
 * saved flags to a known state. Items are shared through the catalogue, so it has to exist before
 * anything is linked to it.
 */
#include "content/scenes/store.h"

#include "content/data/catalogue.h"
#include "content/data/stats.h"
#include "content/scenes/shop_scene.h"
#include "content/screens/hud/hud.h"
#include "content/screens/store/store_screens.h"
#include "content/templates/hero/hero.h"
#include "content/templates/store/outfit.h"
#include "engine/ui/terms.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/keys.h"
#include "game/core/save/base_profile.h"
#include "game/core/save/data_manager.h"
#include "game/core/world/respawner.h"
#include "game/store/equip/garage.h"
#include "game/store/equip/loadout.h"
#include "game/store/equip/menu_outfit.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/abilities.h"
#include "game/store/items/registry.h"
#include "game/store/property/server_time.h"
#include "game/store/shop/sales.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/level_control.h"
#include "game/store/values/player_values.h"
#include "game/vehicles/interaction/parking.h"

namespace Content {
namespace {

using namespace Veltrane;

/// What the store does as a game starts: loads its preview room, and hands a new player what he starts with.
class StoreOpening final : public Component {
    // The order matters: each power takes the first free slot of its row, so earlier ones get the
    // earlier slots.
    static constexpr int kStartingPowers[] = {ItemId::kRope, ItemId::kKick, ItemId::kFlight, ItemId::kWallClimb};

    void OnStart() override {
        GameStoreControl& store = *GameStoreControl::Instance();
        store.StartRoutine(store.LoadPreviewRoom());
        store.Give(HeroItemsControl::Find(ItemId::kHatchback));
        // An id of 0 means that no main vehicle is stored yet. A vehicle that the player has
        // chosen since is left as it is.
        if (GarageManager::MainVehicleId() == 0) BaseProfile::StoreValue(ItemId::kHatchback, GarageManager::VehicleKey);
        // So that a first gun can be fired as it is bought.
        for (const Ref<HeroGameItemAmmo>& ammo : store.GameItemsHierarhy->GetAllBelow<HeroGameItemAmmo>()) {
            // The check keeps a returning player from being given the same ammunition at every
            // start.
            if (!store.BoughtAlredy(ammo)) store.Give(ammo);
        }
        for (const int id : kStartingPowers) {
            const auto power = HeroItemsControl::Find<HeroGameItemAbility>(id);
            // A power that is already owned is skipped together with its slot, so the player's own
            // arrangement survives a restart.
            if (store.BoughtAlredy(power)) continue;
            store.Give(power);
            // `IsActive` picks the row, and the search for null finds its first empty slot. In a
            // full row the index is negative: the player then owns the power without having it
            // equipped.
            const int freeSlot = IndexOf(CharAbilityControl::Row(power->IsActive), nullptr);
            if (freeSlot >= 0) GameStuffControl::Instance()->EquipAbility(power, freeSlot);
        }
    }
};

/// The hero comes with his powers on and their buttons shown. From here on only their slots decide.
class PowersOff final : public Component {
public:
    // One step before the store, so the powers are off before the store's components begin to work
    // with them.
    static constexpr int kOrder = StoreOrder::kStore - 1;

private:
    void OnCreate() override {
        for (const Ref<HeroGameItemAbility>& power : Object().GetAllBelow<HeroGameItemAbility>()) power->Disable();
    }
};

/// The save has flags for three weapon packs, and the offer returns until all are set. This game sells only the first.
class OneWeaponPack final : public Component {
    void OnCreate() override {
        auto& saved = DataManager::Instance()->GameInfoPrefs();
        saved.SetBuyPack2();
        saved.SetBuyPack3();
    }
};

// Gives the powers that have a button their button on the HUD, found by name. A button renamed
// there must be renamed here too.
void LinkPowers(HeroItemsControl& registry) {
    const SceneObject& controls = Hud::Controls();
    CatalogueItem(ItemId::kRope).As<HeroGameItemGameRope>()->ShotRopeButton = controls.FindBelow("ShootRope");
    CatalogueItem(ItemId::kKick).As<HeroGameItemHeroSuperKick>()->KickButton = controls.FindBelow("SuperKick");
    CatalogueItem(ItemId::kFlight).As<HeroGameItemGameFly>()->FlyButton = controls.FindBelow("Fly");
    // On the registry's own object, because `PowersOff` looks for the powers below the object it
    // sits on.
    registry.Object().Add<PowersOff>();
}

/// Only a stock that is there from the start gets its saved count back.
void AddAmmoStocks(const HeroItemsControl& registry) {
    SceneObject& stocks = Scenes::FindFirst<GameAmmoController>(Search::All)->Object();
    for (const Ref<HeroGameItemAmmo>& item : registry.Object().GetAllBelow<HeroGameItemAmmo>()) {
        stocks.AddChild(EnumName(item->AmmoType)).Add<GameJointAmmoContainer>().GameItemAmmo = item;
    }
}

// Adds a slot for any weapon type that stays locked until the spare holster is bought. It shares
// the placeholder of the last slot, so the hero must already have at least one.
void AddSpareWeaponSlot(GameHeroWeaponController& weapons) {
    std::vector<GameHeroWeaponSlot>& slots = weapons.WeaponSet.Slots;
    slots.push_back({.WeaponSlotType = GameHeroWeaponSlotTypes::Universal,
                     .Placeholder = slots.back().Placeholder,
                     .BuyToUnlock = CatalogueItem(ItemId::kSpareHolster)});
}

void AddGarage(SceneObject& holder) {
    auto& garage = holder.Add<GarageManager>();
    garage.GarageSensor = Scenes::FindFirst<GameHeroGarageSensor>(Search::All);
    // The respawner is taken from the sensor, so the sensor has to be found first.
    garage.MainRespawner = garage.GarageSensor->GarageRespawner;
    // The same car that `StoreOpening` gives the player and stores as his first main vehicle.
    garage.MainRespawner->ObjectPrefab = CatalogueItem(ItemId::kHatchback).As<HeroGameItemVehicleCore>()->VehiclePrefab;
}

}  // namespace

void DefineStoreContent() {
    DefineStats();
    DefineShopScene();
    StoreUi::DefineHudShop();
    StoreUi::DefineOfferPopups();
    Terms::Define("Content/watchVideoToUnlockItem", LocalizeKeys::watchVideoToUnlockItem);
}

// The catalogue is filled before the four links below, which all look up its items. The screens
// come last, since the window is given the finished store.
void AddStore() {
    SceneObject::Create("PlayerValues").Add<CharacterInfoControl>();
    HeroItemsControl& registry = AddCatalogue();
    GameHeroWeaponController& weapons = *Scenes::At(HeroPaths::kHero).GetBelow<GameHeroWeaponController>(Search::All);
    LinkPowers(registry);
    AddAmmoStocks(registry);
    AddSpareWeaponSlot(weapons);

    SceneObject& root = SceneObject::Create("Store");
    root.Add<GameLvControl>();
    root.Add<GameCharrStoreProfile>().weaponController = weapons;
    root.Add<GameStuffControl>();
    root.Add<GameSalesControl>().SalesText = {"-10%", "-20%", "-30%"};
    root.Add<DataMaster>();
    root.Add<GameDateMaster>();
    AddGarage(root);
    auto& store = root.Add<GameStoreControl>();
    // `StoreOpening` walks this hierarchy for ammunition when it starts, so it has to be set here.
    store.GameItemsHierarhy = registry.Object();
    root.Add<StoreOpening>();
    root.Add<OneWeaponPack>();

    StoreUi::AddStoreWindow(store, StoreUi::AddPropertyMap());
    StoreUi::AddUpgradeScreen();
    StoreUi::AddPowerUpStrip();
}

// The menu has no shop, only clothes: the catalogue, the outfit control and `SceneMenu` share one
// object, and the helper connects them to the given model.
void AddMenuOutfit(SceneObject& model) {
    SceneObject& root = AddClothesCatalogue().Object();
    auto& menu = root.Add<SceneMenu>();
    menu.stuffManager = root.Add<GameStuffControl>();
    menu.stuffHelper = AddStuffHelper(model);
}

}  // namespace Content
