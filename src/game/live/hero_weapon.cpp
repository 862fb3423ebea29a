/*
 * Finds the weapon in the hero's hand and works on its ammunition. Each call asks the singletons
 * again, so a change of weapon is noticed at once.
 */
#include "game/live/hero_weapon.h"

#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/player/player_manager.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {

Ref<GameHeroWeapon> HeroWeapon() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->WeaponController ? players->WeaponController->CurrentWeapon() : nullptr;
}

std::optional<int> StackSizeOf(const GameHeroWeapon& weapon) {
    const auto container = GameAmmoController::Instance()->GetContainer(weapon.AmmoType);
    if (!container || !container->GameItemAmmo) return std::nullopt;
    return container->GameItemAmmo->ShopVariables.PerStackAmount;
}

void RefillHeroWeapon(int rounds) {
    // Callers make sure that a weapon is in hand. A negative count is raised to 0, so -5 also asks
    // for one stack.
    GameAmmoController::Instance()->AddAmmo(HeroWeapon()->AmmoType, std::max(rounds, 0));
    GameMode::Instance()->RefreshWeaponAmmo();
}

}  // namespace Veltrane
