/*
 * Runs full-screen ads and the banner through the mediator, and starts the mediator from the entry
 * scene. Loading, retrying and closing are driven by the mediator's notices, which reach one
 * handler and start routines for the parts that must wait. A separate clock spaces the
 * interstitials: the gap tests read and restart it, and closing a full-screen ad restarts it too.
 * The entry scene holds the next scene back until the mediator answers or a timer runs out.
 */
#include "game/live/ads/mediation_ads.h"

#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/live/telemetry/revenue.h"
#include "game/ui/popups/system_popups.h"
#include "services/reporting.h"

namespace Veltrane {

using Services::AdFormat;
using Services::AdMediator;
using Services::AdNotice;

namespace {

constexpr float kHoldOffSeconds = 10000;  ///< Keeps every gap test from passing until something sets the clock.
constexpr float kShowingLingersSeconds = 5;
constexpr int kMaxBackOffExponent = 6;

const RemotePrefs& Remote() { return DataManager::Instance()->RemotePrefs(); }

}  // namespace

void MediationAdsManager::OnStart() {
    adsIsShowing = false;
    AdMediator& mediator = AdMediator::Get();
    mediator.Notices.Add(this, &MediationAdsManager::OnNotice);
    mediator.CreateBanner(AdUnitKeys::bannerID(), {{{"adaptive_banner", "false"}}, bannerColor.Packed()});
    LoadInterstitial(AdUnitKeys::interstitialID());
    LoadRewardedAd(AdUnitKeys::rewardedID());
    currentTime = Clock::RealNow() + kHoldOffSeconds;
    Services::Attribution::Get().EnableAdRevenue();
}

void MediationAdsManager::OnDestroy() { AdMediator::Get().Notices.RemoveAllOf(*this); }

void MediationAdsManager::OnNotice(const AdNotice& notice) {
    using enum AdNotice::Kind;
    // Stands before the banner test so that banner revenue is reported too.
    if (notice.kind == RevenuePaid) TrackingRevenueConnector::ReportMediated(notice);
    if (notice.format == AdFormat::Banner) return;

    int& failures = notice.format == AdFormat::Rewarded ? retryAttemptRewarded : retryAttemptInterstitial;
    if (notice.kind == Loaded) failures = 0;
    // The count is raised before it is passed, so the first failure waits 2 seconds, the second 4,
    // and the sixth and later ones 64.
    if (notice.kind == LoadFailed) StartRoutine(LoadAgain(notice.format, notice.unit, ++failures));
    if (notice.kind == DisplayFailed) AdMediator::Get().Load(notice.format, notice.unit);
    if (notice.kind == Closed) StartRoutine(AfterClose(notice.format, notice.unit));
}

// `unit` is taken by value because the routine outlives the notice it came from.
Routine MediationAdsManager::LoadAgain(AdFormat format, std::string unit, int failures) {
    // Real time: a popup that pauses the game must not keep the next video from loading.
    co_await WaitReal(static_cast<float>(1 << std::min(kMaxBackOffExponent, failures)));
    AdMediator::Get().Load(format, unit);
}

Routine MediationAdsManager::AfterClose(AdFormat format, std::string unit) {
    co_await EndOfFrame();
    AdMediator::Get().Load(format, unit);
    // The field is emptied before the call, so the callback runs once and may ask for another ad
    // without its new callback being wiped.
    std::exchange(onComplete, {})();
    // Closing a rewarded video also pushes the next interstitial back.
    ResetTimeShowPopup();
    co_await Wait(kShowingLingersSeconds);
    adsIsShowing = false;
}

bool MediationAdsManager::InterstitialAvailable(const std::string& adUnitId) const {
    return AdMediator::Get().IsReady(AdFormat::Interstitial, adUnitId);
}

bool MediationAdsManager::RewardedAvailable(const std::string& adUnitId) const {
    return AdMediator::Get().IsReady(AdFormat::Rewarded, adUnitId);
}

void MediationAdsManager::LoadInterstitial(const std::string& adUnitId) {
    AdMediator::Get().Load(AdFormat::Interstitial, adUnitId);
}

void MediationAdsManager::LoadRewardedAd(const std::string& adUnitId) {
    AdMediator::Get().Load(AdFormat::Rewarded, adUnitId);
}

void MediationAdsManager::ShowInterstitialAd(const std::string& adUnitId, Action completed) {
    onComplete = std::move(completed);
    if (!InterstitialAvailable(adUnitId)) return;
    AdMediator::Get().Show(AdFormat::Interstitial, adUnitId);
    adsIsShowing = true;
}

void MediationAdsManager::ShowRewardedAd(const std::string& adUnitId, Action completed) {
    onComplete = std::move(completed);
    if (!RewardedAvailable(adUnitId)) return PopupNotification::Show("Video not available!");
    AdMediator::Get().Show(AdFormat::Rewarded, adUnitId);
    adsIsShowing = true;
}

void MediationAdsManager::ShowBanner(const std::string& adUnitId) { AdMediator::Get().SetBannerShown(adUnitId, true); }

void MediationAdsManager::HideBanner(const std::string& adUnitId) { AdMediator::Get().SetBannerShown(adUnitId, false); }

bool MediationAdsManager::IsShowPopupQuestStart(const std::string& adUnitId) {
    return HasGapPassed(adUnitId, Remote().time_show_inter_quest_start);
}

bool MediationAdsManager::IsShowPopupQuestPassed(const std::string& adUnitId) {
    return HasGapPassed(adUnitId, Remote().time_show_inter_quest_passed);
}

bool MediationAdsManager::IsShowPopupInterval(const std::string& adUnitId) {
    return HasGapPassed(adUnitId, Remote().time_show_inter_interval);
}

bool MediationAdsManager::IsShowPopupDefault(const std::string& adUnitId) {
    return HasGapPassed(adUnitId, Remote().time_show_inter_default);
}

// A true answer uses up the gap, so call this only when an ad is to follow. With a gap of 30 and
// the clock at 100, a test at 125 measures 25 and fails; one at 130 passes and moves the clock to
// 130. With no ad loaded the clock is left alone.
bool MediationAdsManager::HasGapPassed(const std::string& adUnitId, int gapSeconds) {
    if (!InterstitialAvailable(adUnitId)) {
        Log::Error("have not insterstitial");
        return false;
    }
    currentTimeCheck = Clock::RealNow() - currentTime;
    if (currentTimeCheck < static_cast<float>(gapSeconds)) return false;
    ResetTimeShowPopup();
    return true;
}

void MediationAdsManager::ResetCurrentTime() {
    // Delay and gap add up: a delay of 60 set at 100 puts the clock at 160, so a gap of 30 first
    // passes at 190.
    currentTime = Clock::RealNow() + static_cast<float>(Remote().time_delay_first_ads);
}

void PrivacyPolicy::OnStart() {
    Screen::Wanted().keepAwake = true;
    async = Scenes::LoadInBackground(SceneKeys::FirstLoading);
    // Held before `Initialize`, so that an answer that comes at once is not overwritten by a later
    // hold.
    async->held = true;
    AdMediator::Get().Initialize(sdkKey, {this, &PrivacyPolicy::OnMediatorReady});
    StartRoutine(HandOverAnyway());
}

void PrivacyPolicy::OnMediatorReady() {
    Log::Error("The ads service is ready");
    async->held = false;
}

Routine PrivacyPolicy::HandOverAnyway() {
    co_await WaitReal(patienceSeconds);
    // The exchange tells whether the mediator has already let the scene go, and the warning is
    // logged only if it has not.
    if (std::exchange(async->held, false)) Log::Warning("The ads service has not answered; going on without it");
}

}  // namespace Veltrane
