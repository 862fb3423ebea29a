/*
 * Keeps the hero's ammunition stocks in step with the values saved in the store and with the
 * ammunition text on screen. The controller gathers the stocks below it on first use, finds them
 * by ammunition type or item ID, and grants rounds by changing a count and then saving it. A saved
 * value is the stock plus the rounds loaded from it, so reading it back subtracts the loaded part
 * that the last save remembered.
 */
#include "game/combat/weapons/ammo.h"

#include "game/combat/hero_lookup.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/store/items/items.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GameAmmoController>> instance;

/// Redraws the ammunition text if the hero holds a firearm that passes the test.
template <class Test>
void RefreshAmmoText(Test concerns) {
    const auto players = PlayerManager::Instance();
    if (!players || !players->WeaponController) return;
    const auto weapon = players->WeaponController->CurrentWeapon().As<GameRangedWeapon>();
    if (weapon && concerns(*weapon)) players->WeaponController->UpdateAmmoText(weapon);
}

int StackOf(const HeroGameItemAmmo& item) { return item.ShopVariables.PerStackAmount; }

}  // namespace

// A kill of the game between two saves must not lose the magazine: it is saved as part of the stock.
void GameJointAmmoContainer::SaveAmmo() {
    // With 90 in stock and 30 in the gun, this remembers 30 and saves 120.
    loadedWhenSaved = Loaded();
    GameStoreControl::Instance()->SetBIValue(GameItemAmmo->ID, GetAmmoCount() + loadedWhenSaved);
}

void GameJointAmmoContainer::UpdateAmmo() {
    // After that save, 120 reads back as 90; if the store has since risen to 150, it reads as 120.
    // In a fresh run nothing is remembered yet, so the whole 120 becomes stock. The floor of 0
    // covers a saved value that has dropped below the remembered rounds.
    ammoCount = std::max(GameStoreControl::Instance()->GetBIValue(GameItemAmmo->ID, false) - loadedWhenSaved, 0);
    RefreshAmmoText([this](const GameRangedWeapon& weapon) { return weapon.AmmoContainer == this; });
}

int GameJointAmmoContainer::Loaded() const {
    const auto players = PlayerManager::Instance();
    const auto weapons = players ? players->DefaultWeaponController() : nullptr;
    const auto gun = weapons ? weapons->CurrentWeapon().As<GameRangedWeapon>() : nullptr;
    // Rounds of a gun with unlimited ammunition, or of one that costs energy, do not come out of
    // this stock, so they must not be added to the saved value.
    const bool drawsOnThis = gun && gun->AmmoContainer == this && gun->IsFiniteAmmo && gun->EnergyCost == 0;
    return drawsOnThis ? gun->AmmoInCartridgeCount() : 0;
}

void GameEnergyAmmoContainer::OnCreate() {
    // `IsPlayer` has to be set before this runs, because `GetAmmoCount` reads through `hero`
    // whenever the flag is on.
    if (IsPlayer) hero = CurrentHero();
}

int GameEnergyAmmoContainer::GetAmmoCount() const {
    return IsPlayer ? static_cast<int>(hero->stats.stamina.Current) : GameJointAmmoContainer::GetAmmoCount();
}

Ref<GameAmmoController> GameAmmoController::Instance() {
    if (!*instance) *instance = Scenes::FindFirst<GameAmmoController>();
    return *instance;
}

void GameAmmoController::Init() {
    // Lookups call this too; the flag lets the stocks be gathered and loaded once.
    if (std::exchange(inited, true)) return;
    for (const auto& container : Object().GetAllBelow<GameJointAmmoContainer>()) {
        ammoContainers.push_back(container);
        container->UpdateAmmo();
    }
}

Ref<GameJointAmmoContainer> GameAmmoController::GetContainer(GameHeroAmmoTypes type) {
    Init();
    for (const auto& container : ammoContainers) {
        if (container->GameItemAmmo->AmmoType == type) return container;
    }
    return {};
}

void GameAmmoController::CreateContainer(Ref<HeroGameItemAmmo> item) {
    if (GetContainer(item->AmmoType)) return;
    auto& container = Object().AddChild(EnumName(item->AmmoType)).Add<GameJointAmmoContainer>();
    container.GameItemAmmo = item;
    container.SetAmmoCount(StackOf(*item));
    ammoContainers.emplace_back(container);
}

void GameAmmoController::AddContainer(Ref<HeroGameItemAmmo> item) {
    Init();
    for (const auto& container : ammoContainers) {
        if (container->GameItemAmmo->ID == item->ID)
            return container->SetAmmoCount(container->AmmoCount() + StackOf(*item));
    }
    CreateContainer(item);
}

void GameAmmoController::AddAmmo(GameHeroAmmoTypes type, int ammoBonus) { Grant(type, 1, ammoBonus); }

void GameAmmoController::AddAmmoPickup(GameHeroAmmoTypes type) { Grant(type, 2, 0); }

void GameAmmoController::Grant(GameHeroAmmoTypes type, int stackDivisor, int bonus) {
    const auto container = GetContainer(type);
    if (type == GameHeroAmmoTypes::None) return;
    if (container) {
        // Integer division rounds a pickup down: a stack of 15 gives 7.
        container->SetAmmoCount(container->AmmoCount() + StackOf(*container->GameItemAmmo) / stackDivisor + bonus);
        container->SaveAmmo();
    }
    RefreshAmmoText([type](const GameRangedWeapon& weapon) { return weapon.AmmoType == type; });
}

void GameAmmoController::UpdateAmmo(GameHeroAmmoTypes type) {
    if (const auto container = GetContainer(type)) container->UpdateAmmo();
}

}  // namespace Veltrane
