// The app manager's pacing of ads, and the offers that come before an interval ad.

#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/ads/older_ad_layer.h"
#include "game/live/hero_weapon.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/rewards/reward_popup.h"
#include "game/live/telemetry/telemetry.h"
#include "game/live/weapons/weapon_popup.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

constexpr float kLowStaminaShare = 0.3f;
constexpr RewardInfo kVideoGems{CurrencyType::gem, PopupFreeGem::kGems};
/// The slots of a run after which the removal of ads is offered.
constexpr std::array kSlotsBeforeNoAdsOffer = {2, 4};

const RemotePrefs& Remote() { return DataManager::Instance()->RemotePrefs(); }
MediationAdsManager& Ads() { return *MediationAdsManager::Instance(); }
TelemetryManager& Telemetry() { return *TelemetryManager::Instance(); }
// Dereferences at once, so code that may run without a game HUD has to test `GameMode::Instance()`
// first, as `GiveThankYouWeapon` does.
GameMode& Hud() { return *GameMode::Instance(); }

bool AdsRemoved() { return DataManager::Instance()->GameInfoPrefs().IsRemoveAllAds(); }
bool CanShowInterstitial(const std::string& adUnitId) { return !AdsRemoved() && Ads().InterstitialAvailable(adUnitId); }
void CountWatchedAd() { DataManager::Instance()->GameNoelEventPrefs().SetQuest_WatchAdvertisement(); }

void Pause() { Manager::Instance()->ChangeTimeScale(true); }
void Resume() { Manager::Instance()->ChangeTimeScale(false); }

void ReportVideoRequest(const std::string& adUnitId) {
    GameAnalyticsManager::Instance()->SendEvent_ShowReward(adUnitId, Ads().RewardedAvailable(adUnitId));
}

/// The claim resumes the game.
void ShowVideoGems(Action afterClaim) {
    // Callers stop time before this. The gems are paid on the claim and not on showing the popup,
    // and `afterClaim` runs last, with time running again.
    PopupReward::Show({kVideoGems}, [afterClaim] {
        Resume();
        PayReward(kVideoGems);
        afterClaim();
    });
}

void GiveThankYouWeapon() {
    const auto offer = GameMode::Instance() ? Hud().GetFreeWeaponDataByID(false) : std::nullopt;
    // Leaves before the pause, because only the popup's callback would resume the game.
    if (!offer) return;
    Pause();
    PopupWeaponBox::Show(FreeWeaponType::Claim, *offer, [](bool) { Resume(); }, true);
}

}  // namespace

void Manager::OnFrame() {
    if (isNoAds || isTrial || AdsRemoved()) return;
    // Counting ends at the first negative value. The menu and the intro thus let an attempt fall
    // due and hold it, and it is made on the first frame after them.
    if (curTimeShowInter >= 0) curTimeShowInter -= Clock::Delta();
    if (curSceneType == SceneType::MainMenu || isIntro || curTimeShowInter > 0) return;
    // The retries keep to their period: what the last frame ran over counts towards the next one.
    const float overrun = maxTimeShowInter_2 > 0 ? std::fmod(-curTimeShowInter, maxTimeShowInter_2) : 0;
    // With a period of 5, a countdown at -0.2 restarts at 4.8. After a long frame that leaves it
    // at -12, the remainder is 2 and it restarts at 3, so the missed periods bring one attempt and
    // not three.
    curTimeShowInter = maxTimeShowInter_2 - overrun;
    outOfTimeShowInter = true;
    // The countdown is already set to the retry period, so an attempt dropped here comes again
    // after that period. Only an attempt that gets its slot goes back to the full interval.
    if (Remote().disable_inter_interval_when_interacing && IsSetInteracing()) return;
    OnShowInter();
}

void Manager::OnShowInter() { ShowInterstitialAdInterval(AdUnitKeys::interstitialID(), "interval"); }

void Manager::ResetTimeInter() {
    outOfTimeShowInter = false;
    curTimeShowInter = static_cast<float>(Remote().time_show_inter_interval);
}

void Manager::ShowInterstitialAdQuestStart(const std::string& adUnitId, std::string_view, Action onComplete) {
    if (CanShowInterstitial(adUnitId) && Ads().IsShowPopupQuestStart(adUnitId))
        ShowInterstitialAd(adUnitId, onComplete, false);
}

void Manager::ShowInterstitialAdLevelPassed(const std::string& adUnitId, std::string_view, Action onComplete) {
    if (CanShowInterstitial(adUnitId) && Ads().IsShowPopupQuestPassed(adUnitId))
        ShowInterstitialAd(adUnitId, onComplete, false);
}

void Manager::ShowInterstitialAdDefault(const std::string& adUnitId, std::string_view, Action onComplete) {
    // A sprint stands in the way only while time runs, so a press on a paused screen can still
    // bring the ad.
    if (!CanShowInterstitial(adUnitId) || !Ads().IsShowPopupDefault(adUnitId) || IsSprintingUnpaused()) return;
    ShowInterstitialAd(adUnitId, onComplete, false);
    Telemetry().LogEvent_Inter_Show_Button_Click();
}

void Manager::ShowInterstitialAdForce(const std::string& adUnitId, std::string_view, Action onComplete) {
    // Skips the check of the distance from the last ad that the other placements make.
    if (CanShowInterstitial(adUnitId)) ShowInterstitialAd(adUnitId, onComplete, false);
}

void Manager::ShowInterstitialAdInterval(const std::string& adUnitId, std::string_view, Action onComplete) {
    if (!CanShowInterstitial(adUnitId) || !Ads().IsShowPopupInterval(adUnitId)) return;
    ShowInterstitialAd(adUnitId, onComplete, true);
    Telemetry().LogEvent_Inter_Show_Interval();
}

// With `isShowFreeGem` the player first gets an offer, and the slot is used only if the offer is
// declined. Without it the slot is used at once.
void Manager::ShowInterstitialAd(const std::string& adUnitId, Action onComplete, bool isShowFreeGem) {
    if (isNoAds) return onComplete();
    if (!isShowFreeGem) return ShowSlot(adUnitId, false);
    ShowPopupDelayShowInterInInterval([self = Self(this), adUnitId] { self->ShowSlot(adUnitId, true); });
}

void Manager::ShowSlot(const std::string& adUnitId, bool afterOffer) {
    if (IsShowInter()) {
        Ads().ShowInterstitialAd(adUnitId, {this, &Manager::ShowPopupNoAds});
        GameAnalyticsManager::Instance()->SendEvent_ShowInter(adUnitId, Ads().InterstitialAvailable(adUnitId));
        // Only interstitials that follow a declined offer count as watched for the event.
        if (afterOffer) CountWatchedAd();
    } else {
        ShowRewardedAd_Fake(AdUnitKeys::rewardedID(), {this, &Manager::ShowPopupNoAds});
    }
    // Both kinds of slot re-arm the full interval and count towards the offer to remove ads.
    ResetTimeInter();
    // The count rises after the request, so a closing callback that runs later finds this slot
    // included.
    ++countShowInter;
    Telemetry().LogEvent_Inter_Show_Success();
}

// With 2 interstitials and 1 video configured, the answers run true, true, false, and then repeat.
// The kind is read before the counter can flip it, so the call that completes a series still
// returns that series' kind. With 0 videos the flip never happens from the interstitial side, and
// every answer stays true.
bool Manager::IsShowInter() {
    const int interstitials = Remote().count_times_interstitial_config, videos = Remote().count_times_rewarded_config;
    const bool interstitialNow = !isShowReward;
    int& shown = interstitialNow ? countInter : countReward;
    const int due = interstitialNow ? interstitials : videos, dueOfOtherKind = interstitialNow ? videos : interstitials;
    if (++shown >= due && dueOfOtherKind != 0) {
        shown = 0;
        isShowReward = !isShowReward;
    }
    return interstitialNow;
}

void Manager::ShowRewardedAd_Fake(const std::string& adUnitId, Action onComplete) {
    if (isNoAds) return onComplete();
    if (IsSprintingUnpaused() || AdsRemoved()) return;
    Ads().ShowRewardedAd(adUnitId, [onComplete] {
        // Time stays stopped until the player claims the gems, and that claim resumes it and then
        // runs `onComplete`.
        Pause();
        ShowVideoGems(onComplete);
        Telemetry().LogEventRewarded_FakeInterSuccess();
    });
    Telemetry().LogEventRewarded_FakeInter();
    ReportVideoRequest(adUnitId);
    ResetTimeInter();
}

void Manager::ShowRewardedAd(const std::string& adUnitId, Action onComplete) {
    if (isNoAds) return onComplete();
    if (IsSprintingUnpaused()) return;
    // It counts whether or not a video plays. Counting first lets the toast that there is none replace the event's.
    CountWatchedAd();
    Ads().ShowRewardedAd(adUnitId, std::move(onComplete));
    // A video the player asked for also pushes the next interval ad back by a full interval.
    ResetTimeInter();
    ReportVideoRequest(adUnitId);
}

// Each offer returns true once it has opened its popup and taken over `onShowInter`, so the chain
// stops there and only one popup opens. Gems come last because that offer has no condition and
// cannot fail to apply.
void Manager::ShowPopupDelayShowInterInInterval(Action onShowInter) {
    if (!OfferStamina(onShowInter) && !OfferAmmunition(onShowInter) && !OfferWeapon(onShowInter))
        OfferGems(onShowInter);
}

bool Manager::OfferStamina(Action onDeclined) {
    const GameHeroStat& stamina = Hud().player->stats.stamina;
    // At 25 of 100 the share is 0.25 and the offer is made. The negated form matters when both
    // values are 0: the division gives NaN, the comparison is false, and no offer is made.
    if (!(stamina.Current / stamina.Max <= kLowStaminaShare)) return false;
    Pause();
    PopupAddStamina::Show([onDeclined](bool taken) {
        Resume();
        taken ? Hud().player->BuffFullStamina() : onDeclined();
        Hud().EnableHighlightMinimap(false);
    });
    Hud().EnableHighlightMinimap(true);
    return true;
}

bool Manager::OfferAmmunition(Action onDeclined) {
    const Ref<GameHeroWeapon> weapon = HeroWeapon();
    if (isTrial || !weapon || weapon->Archetype == GameHeroWeaponArchetype::Melee) return false;
    const GameHeroWeaponController& controller = *Hud().player->WeaponController();
    const std::optional<int> stack = StackSizeOf(*weapon);
    // Made when the loaded and spare rounds together are at most half a stack. With a stack of 31
    // the integer half is 15, so 15 rounds bring the offer and 16 do not.
    if (!stack || *stack / 2 < controller.currentAmmo + controller.maxAmmo) return false;
    Pause();
    PopupAddBullet::Show([onDeclined](bool success, int bonus) {
        success ? RefillHeroWeapon(bonus) : onDeclined();
        Resume();
        PopupAddBullet::Dismiss();
        Hud().EnableHighlightWeapon(false);
    });
    // The highlight goes on here and is taken off by the callback, whichever way the player
    // answers.
    Hud().EnableHighlightWeapon(true);
    return true;
}

bool Manager::OfferWeapon(Action onDeclined) {
    // In a vehicle no weapon is looked up, and the chain moves on to the gems.
    const auto offer = Hud().IsInVehicle() ? std::nullopt : Hud().GetFreeWeaponDataByID(false);
    if (!offer) return false;
    PopupWeaponBox::ShowPaused(
        *offer, [self = Self(this), onDeclined](bool claimed) { claimed ? self->ResetTimeInter() : onDeclined(); });
    return true;
}

void Manager::OfferGems(Action onDeclined) {
    Pause();
    PopupFreeGem::Show([onDeclined](bool taken) {
        // The game stays paused from this offer into the reward popup. Its claim resumes time,
        // pays, and then dismisses this popup.
        if (taken) return ShowVideoGems(&PopupFreeGem::Dismiss);
        Resume();
        onDeclined();
    });
}

bool Manager::CheckShowPopupRemoveAds() {
    // Matches the count exactly: the offer can follow slots 2 and 4 but not slot 3. The count is
    // not saved, so a new run starts over.
    if (AdsRemoved() || !Has(kSlotsBeforeNoAdsOffer, countShowInter)) return false;
    curTimeShowInter = 0;
    return true;
}

void Manager::ShowPopupNoAds() {
    if (!CheckShowPopupRemoveAds()) return;
    Pause();
    const auto taken = [self = Self(this)] {
        self->RemoveAllAds();
        // Must come before the gift, which pauses again for its own popup; the other way round,
        // time would run behind that popup.
        Resume();
        GiveThankYouWeapon();
    };
    PopupNoAds::Show(taken, &Resume);
}

// The flag comes before the save so that the saved state can include it. It stops interval ads and
// the other interstitials, while videos the player asks for through `ShowRewardedAd` do not test
// it. Both ad layers may hold a banner, so each is told to drop its own.
void Manager::RemoveAllAds() {
    DataManager::Instance()->GameInfoPrefs().SetRemoveAllAds();
    DataManager::SavePaidState();
    if (const auto olderLayer = GameModeAdControl_Old::Instance()) olderLayer->RemoveBanner();
    Ads().HideBanner(AdUnitKeys::bannerID());
}

}  // namespace Veltrane
