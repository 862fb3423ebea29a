/*
 * Trades a watched rewarded video for in-game help. The control gathers the help components below
 * it, puts a yes/no question, plays the video and then lets the chosen component grant its effect.
 * The chosen help and its callback stay in one pair of fields between those steps, so the handlers
 * work on the latest offer. The free-money buttons poll the same readiness test and open offers by
 * the same path.
 */
#include "game/live/ads/help_offers.h"

#include "engine/ui/widgets/controls.h"
#include "game/core/timing/main_thread_executer.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/live/ads/older_ad_layer.h"
#include "game/live/rewards/reward_popup.h"
#include "game/quests/quest_timers.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/hud/panel_switcher.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GemHelperAdsControl>> instance;

Player& TheHero() { return *PlayerManager::Instance()->Player; }

}  // namespace

void GameHPAds::HelpAccepted() {
    Player& hero = TheHero();
    // A hero below zero is lifted to 1 first, so the pack is not spent on the deficit: with Max
    // 100 and Current -20, the 25 goes on top of 1.
    if (hero.Health->Current < 0) hero.Health->Current = 1;
    hero.AddHealth(HealProcent * hero.Health->Max);
    GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::HealthPack,
                                                         Format("{:g}% ", HealProcent * 100));
}

void GameTimeAd::HelpAccepted() { GameQuestTimerControl::Instance()->AddAdditionalTimeOfProcentMaxTime(ProcentTime); }

void GameSecondBreathAds::HelpAccepted() {
    GameHeroStat& stamina = TheHero().stats.stamina;
    stamina.Change(RecoveryProcent * stamina.Max);
}

void GameRepairAds::HelpAccepted() {
    const auto status = CharacterInteractionController::Instance()->LastDrivableVehicle->GetVehicleStatus();
    status->Repair(RepairProcent * status->Health->Max);
}

void GameMoneyAds::HelpAccepted() {
    PayReward({ByGems ? CurrencyType::gem : CurrencyType::coin, AddedMoney});
    if (!ByGems)
        GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::Money, std::to_string(AddedMoney));
}

void GameAmmoAds::HelpAccepted() { TheHero().AddAmmoForCurrentWeapon(); }

Ref<GemHelperAdsControl> GemHelperAdsControl::Instance() {
    if (!*instance) Log::Error("HelpfullAdsManager is not initialized");
    return *instance;
}

void GemHelperAdsControl::OnCreate() {
    *instance = this;
    helps = Object().GetAllBelow<GameHelperAds>();
    // Backdated so that the first offer need not wait: created at 10 with a length of 60, the
    // stored time is -50 and the gap test passes once the clock is past 10.
    lastHelpTime = Clock::Now() - HelpTimerLength;
}

bool GemHelperAdsControl::IsReady() const {
    return Clock::Now() > lastHelpTime + HelpTimerLength && GameModeAdControl_Old::IsRewardReady();
}

Ref<GameHelperAds> GemHelperAdsControl::GetAdsByType(GameHelperAdsType helpType) const {
    // The first match wins, so a second child of the same type is not reached.
    for (const Ref<GameHelperAds>& help : helps)
        if (help->HelpType() == helpType) return help;
    return nullptr;
}

void GemHelperAdsControl::OfferAssistance(GameHelperAdsType helpType, Callback<void(bool)> helpCallback) {
    // Answered before the type is looked up, so a missing help makes `Fail` run only when offers
    // are ready.
    if (!IsReady()) return helpCallback(false);
    lastHelpfulAds = GetAdsByType(helpType);
    if (!lastHelpfulAds) Fail("HelpfullAds for " + EnumName(helpType) + " type not found!");
    lastCallback = std::move(helpCallback);
    GameUniversalYesNoPopup::Instance()->DisplayOffer({}, lastHelpfulAds->Message,
                                                      {this, &GemHelperAdsControl::OnAccepted}, true,
                                                      {this, &GemHelperAdsControl::OnDeclined});
}

void GemHelperAdsControl::OnDeclined() {
    lastHelpTime = Clock::Now();
    lastCallback(false);
}

void GemHelperAdsControl::OnAccepted() {
    // The gap runs from the player's answer, not from the end of the video.
    lastHelpTime = Clock::Now();
    GameModeAdControl_Old::ShowRewardAd([self = Self(this)](GameModeAdResult result) {
        GameMainThreadExecuterOk::Instance()->Run([self, result] {
            // Tested after the hop to the main thread, so a control that has gone by then is left
            // alone.
            if (self) self->OnVideoEnded(result);
        });
    });
}

void GemHelperAdsControl::OnVideoEnded(GameModeAdResult result) {
    // A skipped or failed video grants nothing and reports false.
    const bool watched = result == GameModeAdResult::Finished;
    if (watched) lastHelpfulAds->HelpAccepted();
    lastCallback(watched);
}

// Reads the static directly, because `Instance()` would log an error at each poll in a scene
// without the control.
bool GameFreeMoneyControl::IsOfferReady() { return *instance && (*instance)->IsReady(); }

void GameFreeMoneyControl::SlowUpdate() {
    if (MoneyButton) MoneyButton->SetActive(IsOfferReady());
}

void GameFreeMoneyControl::ButtonClick() {
    if (const auto offers = GemHelperAdsControl::Instance())
        offers->OfferAssistance(ByGems ? GameHelperAdsType::FreeGems : GameHelperAdsType::FreeMoney);
}

void GameFreeMoneyControlImproved::OnCreate() { button = MoneyButton->GetBelow<UiButton>(); }

void GameFreeMoneyControlImproved::ButtonClick() {
    GameFreeMoneyControl::ButtonClick();
    // Does not wait for the next poll, which sets the state again from `IsOfferReady`.
    SetAvailable(false);
}

void GameFreeMoneyControlImproved::SetAvailable(bool available) {
    if (HideOnDeactivate)
        MoneyButton->SetActive(available);
    else
        button->interactable = available;
}

}  // namespace Veltrane
