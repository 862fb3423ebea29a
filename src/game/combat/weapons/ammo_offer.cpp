/*
 * Turns an empty firearm into offers of help and applies the hero's answer to the popup.
 * `OfferAmmunition` raises the popup flag, changes the time scale and highlights the weapon;
 * `OnOfferAnswered` undoes all three on either answer, so a step added to one needs its opposite
 * in the other.
 */
#include "game/combat/weapons/ammo_offer.h"

#include "game/combat/hero_lookup.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/live/ads/help_offers.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/offers/task_notices.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

void OnOfferAnswered(GameHeroAmmoTypes type, bool success, int ammoBonus) {
    if (success) {
        // A negative bonus counts as 0, so it cannot eat into the stack that a success grants.
        GameAmmoController::Instance()->AddAmmo(type, std::max(ammoBonus, 0));
        GameMode::Instance()->RefreshWeaponAmmo();
    } else {
        DataManager::Instance()->TaskNotificationPrefs().AddTask(TaskNotificationType::AddAmmo);
        Server::Get<OnTaskNotification>().Dispatch(TaskNotification::TaskType::Single);
    }
    Manager::Instance()->ChangeTimeScale(false);
    PopupAddBullet::Dismiss();
    Manager::Instance()->popupAddBulletIsShowing = false;
    CurrentHero()->CancelAimTimers();
    GameMode::Instance()->EnableHighlightWeapon(false);
}

}  // namespace

void OfferAmmunition(GameRangedWeapon& weapon, bool isShoot) {
    const Ref<Player> hero = CurrentHero();
    if (!hero || !hero->CheckIsPlayerWeapon(weapon)) return;
    const auto help = GemHelperAdsControl::Instance();
    if (!help) return;
    // A weapon that runs on energy ends here with the stamina offer and never reaches the popup.
    if (weapon.EnergyCost != 0) return help->OfferAssistance(GameHelperAdsType::Stamina, {});
    help->OfferAssistance(GameHelperAdsType::Ammo, {});

    Manager& manager = *Manager::Instance();
    if (!isShoot || manager.popupAddBulletIsShowing || DataManager::Instance()->TaskNotificationPrefs().CheckHadTask())
        return;
    manager.popupAddBulletIsShowing = true;
    manager.ChangeTimeScale(true);
    weapon.lastAttackTime = Clock::Now();
    // The callback copies the ammunition type instead of holding the weapon, so the answer applies
    // to that type even if the hero has changed weapons meanwhile.
    PopupAddBullet::Show([type = weapon.AmmoType](bool success, int bonus) { OnOfferAnswered(type, success, bonus); });
    GameMode::Instance()->RefreshWeaponAmmo();
    GameMode::Instance()->EnableHighlightWeapon(true);
}

}  // namespace Veltrane
