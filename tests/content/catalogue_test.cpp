/*
 * Runs the real game scene to check that what the store sells agrees with the registry, the shop's
 * cards, the hero's weapon slots and the garage. The fixture loads the scene and keeps the store,
 * which the tests then drive in two ways: by clicking through categories and cells as a player
 * would, or by handing items over directly. Results are read from the other controllers, so an
 * item must really arrive and not merely be marked as bought.
 */
#include "content/data/catalogue.h"

#include "content/content.h"
#include "engine/ui/query.h"
#include "engine/ui/ui.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/keys.h"
#include "game/core/world/respawner.h"
#include "game/hero/player/player_manager.h"
#include "game/store/equip/garage.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/registry.h"
#include "game/store/popups/popup_shop.h"
#include "game/store/popups/popup_weapon_pack.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/player_values.h"
#include "support/engine_test.h"

namespace Content {
namespace {

using namespace Veltrane;
using Values = CharacterInfoControl;

/// The real game scene, with its preview room.
class CatalogueTest : public EngineTest {
protected:
    // Content has to be defined before the scene loads, and the store is fetched only once the
    // shop scene is there. A failed assertion here keeps the test body from running.
    void SetUp() override {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindLoaded(SceneKeys::Shop)); }));
        store = GameStoreControl::Instance();
    }

    static void Click(std::string_view button) { UiQuery::Find(button)->Get<UiButton>()->Click(); }

    Ref<GameStoreControl> store;
};

TEST_F(CatalogueTest, IdsAreUniqueAndTheShopHasACardForEveryItem) {
    const HeroItemsControl& registry = *HeroItemsControl::Instance();
    // A repeated id would leave fewer entries in the registry than there are item components below
    // it.
    EXPECT_EQ(registry.Items.size(), registry.Object().GetAllBelow<HeroGameItemCore>().size());
    for (const int id : PopupWeaponPack::kPack1) EXPECT_TRUE(registry.GetItem(id)) << id;

    const GameItemManager& lists = *GameItemManager::Instance();
    const PopupShop& shop = *Library::Template("Popups/PopupShop").Get<PopupShop>();
    // Each list is held against the full number of cards on its own, not added to the others.
    // Spare cards are fine; one item too many fails.
    for (const auto* list : {&lists.lstItemWeapon_Melees, &lists.lstItemWeapon_Pistols, &lists.lstItemWeapon_Rifles,
                             &lists.lstItemWeapon_Shotguns, &lists.lstItemWeapon_Rockets})
        EXPECT_LE(list->size(), shop.weaponShop->lstItemWeapons.size());
    for (const auto* list : {&lists.lstItemVehicle_Motors, &lists.lstItemVehicle_Cars, &lists.lstItemVehicle_Army})
        EXPECT_LE(list->size(), shop.vehicleShop->lstItemVehicles.size());
}

TEST_F(CatalogueTest, EveryCellCanBePreviewedBoughtAndUsed) {
    // Plenty of everything, so that neither price nor level should keep a cell from being bought.
    Values::SetMoney(1'000'000);
    Values::SetGems(100'000);
    Values::SetLevel(20);
    Values::SetVipLevel(5);
    Click("Emporium");
    for (const Ref<GameStoreCategory>& category : store->GetShopCategores()) {
        category->OnClick();
        for (const Ref<GameStoreItem>& cell : category->Container->GetAllBelow<GameStoreItem>()) {
            const Ref<HeroGameItemCore> item = cell->GameItem;
            SCOPED_TRACE(item->ShopVariables.Name);
            cell->OnClick();
            RunFrames(2);
            // An inactive button means there is nothing to buy, yet the item must still count as
            // owned below.
            if (store->Links.BuySelectedItemButton->Object().Active()) store->BuySelectedItem();
            EXPECT_TRUE(store->BoughtAlredy(item));
            if (store->Links.EquipButton->Active()) store->Equip();
            store->CloseDialogPanel();
            // Failures are collected after each cell, so the test stops at the first bad one while
            // the trace still names its item.
            ASSERT_EQ(TakeFailures(), 0) << Loop::LastFailure();
        }
    }
    EXPECT_FALSE(Logged("unknown item") || Logged("Unknown item") || Logged("Невозможно"));
}

TEST_F(CatalogueTest, EveryWeaponArrivesInItsSlotWithRoundsAndEveryVehicleInTheGarage) {
    const SceneObject& items = HeroItemsControl::Instance()->Object();
    GameHeroWeaponController& hero = *PlayerManager::Instance()->DefaultWeaponController();
    for (const Ref<HeroGameItemHeroWeapon>& item : items.GetAllBelow<HeroGameItemHeroWeapon>()) {
        const GameHeroWeapon& weapon = *item->Weapon;
        SCOPED_TRACE(weapon.Name);
        store->Give(item);
        hero.ChooseSlot(HeroSlot::For(weapon.Type));
        EXPECT_EQ(hero.CurrentWeapon()->WeaponNameInList, weapon.WeaponNameInList);
        // A weapon filed under the wrong slot could push out the fists, which must stay whatever
        // is given.
        EXPECT_EQ(hero.WeaponSet.WeaponInSlot(HeroSlot::kFists)->WeaponNameInList, GameWeaponNameInList::Fists);
        hero.ActivateFists();
        // Weapons without an ammo type have no rounds to count.
        if (weapon.AmmoType != GameHeroAmmoTypes::None)
            EXPECT_GT(GameAmmoController::Instance()->GetContainer(weapon.AmmoType)->AmmoCount(), 0);
    }

    const GameControlableObjRespawner& garage = *GarageManager::Instance()->MainRespawner;
    // Without this second the wait below could pass at once, on a garage not yet switched off.
    RunSeconds(1);  // The garage is switched off while the game opens.
    ASSERT_TRUE(RunUntil([&] { return garage.Object().Active(); }, 30));
    for (const Ref<HeroGameItemVehicleCore>& item : items.GetAllBelow<HeroGameItemVehicleCore>()) {
        store->Give(item);
        // The respawner may hold nothing yet, so that is checked first. The name need only begin
        // with the prefab's, which allows for a suffix on the spawned copy.
        const auto arrived = [&] {
            return garage.controlledObject && garage.controlledObject->Name().starts_with(item->VehiclePrefab->Name());
        };
        EXPECT_TRUE(RunUntil(arrived, 3)) << item->ShopVariables.Name;
        RunSeconds(0.5f);
    }
}

}  // namespace
}  // namespace Content
