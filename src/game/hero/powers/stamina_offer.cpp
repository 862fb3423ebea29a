/*
 * Fills the hero's stamina in return for a rewarded video, through a popup or directly, as a
 * remote switch decides. The reward comes in a callback after the call has returned, so both
 * routes capture the hero and test him again before the buff.
 */
#include "game/hero/powers/stamina_offer.h"

#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/telemetry/telemetry.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane::StaminaOffer {

void ShowPopup(Ref<Player> hero) {
    Manager::Instance()->ChangeTimeScale(true);
    PopupAddStamina::Show([hero](bool watched) {
        // Runs whether or not the video was watched, so a refusal also lets the game go on.
        Manager::Instance()->ChangeTimeScale(false);
        if (watched && hero) hero->BuffFullStamina();
        GameMode::Instance()->EnableHighlightMinimap(false);
    });
    GameMode::Instance()->EnableHighlightMinimap(true);
}

void Make(Ref<Player> hero, std::string placement) {
    if (DataManager::Instance()->RemotePrefs().enable_popup_add_stamina) return ShowPopup(hero);
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), [hero, placement] {
        if (hero) hero->BuffFullStamina();
        TelemetryManager::Instance()->LogEventRewarded(placement);
    });
}

}  // namespace Veltrane::StaminaOffer
