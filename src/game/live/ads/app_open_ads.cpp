/*
 * Loads and shows the ads for opening the app or returning to it: an app open ad, and an
 * interstitial that can take its place by a random draw. Each kind walks its own list of unit ids,
 * moving on when loading fails and stopping at the end of the list. Loaded ads are held here until
 * they are closed or replaced. Network events drive the flow, so the load, close and failure
 * handlers must leave the counters and flags ready for the next request.
 */
#include "game/live/ads/app_open_ads.h"

#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/telemetry/revenue.h"

namespace Veltrane {

using Services::AdFormat;
using Services::AdNetwork;

namespace {
constexpr Duration kShelfLife = Duration::OfHours(4);
}

void AppOpenAdsManager::OnCreate() {
    // Only the instance that registers listens, so a duplicate does not answer the same return to
    // the foreground.
    if (Register()) AdNetwork::Get().ForegroundChanged.Add(this, &AppOpenAdsManager::OnForegroundChanged);
}

void AppOpenAdsManager::OnStart() { AdNetwork::Get().Initialize({this, &AppOpenAdsManager::OnNetworkReady}); }

void AppOpenAdsManager::OnNetworkReady() {
    const std::vector<std::string>& remoteIds = DataManager::Instance()->RemotePrefs().open_ads_ids;
    // An empty remote list leaves the ids already set in place.
    if (!remoteIds.empty()) appOpenAdsIDs = remoteIds;
    OnLoadAdsDefault(false);
    OnLoadOpenAds_Interstitial();
}

void AppOpenAdsManager::OnForegroundChanged(bool foreground) {
    if (!foreground || !ActiveForeground || DataManager::Instance()->GameInfoPrefs().IsRemoveAllAds()) return;
    // Returning from another ad also brings the app to the foreground; the flag keeps a second ad
    // from following it.
    if (!MediationAdsManager::Instance()->adsIsShowing && IsAdAvailable()) ShowAdIfAvailable();
}

void AppOpenAdsManager::ShowOpenAds(Callback<void(bool)> completed) {
    OnComplete = std::move(completed);
    // A remote value of 0 rules the interstitial out, since no draw is below 0.
    const bool drawn = Random::Int(0, 100) < DataManager::Instance()->RemotePrefs().percent_show_open_ads_inter;
    if (drawn && _interstitialAd && _interstitialAd->CanShow()) return ShowInterstitialAd();
    ShowAdIfAvailable();
}

void AppOpenAdsManager::ShowAdIfAvailable() {
    if (IsAdAvailable() && appOpenAd->CanShow()) return appOpenAd->Show();
    OnComplete(false);
}

void AppOpenAdsManager::OnLoadAdsDefault(bool isResetID) {
    if (isResetID) currentTimesLoadOpenAds = currentAppOpenAdsID = 0;
    if (const auto id = GetOpenAdsID()) LoadAd(*id);
}

std::optional<std::string> AppOpenAdsManager::GetOpenAdsID() const {
    if (currentAppOpenAdsID >= Count(appOpenAdsIDs)) return std::nullopt;
    return appOpenAdsIDs[currentAppOpenAdsID];
}

void AppOpenAdsManager::LoadAd(const std::string& id) {
    appOpenAd = nullptr;
    AdNetwork::Get().Load(AdFormat::AppOpen, id, {this, &AppOpenAdsManager::OnAppOpenLoaded});
}

void AppOpenAdsManager::OnAppOpenLoaded(Ad ad) {
    if (!ad) return AppOpenAdsLoadFailed();
    // An ad loaded at 10:00 gets an expiry of 14:00, local time.
    _expireTime = Calendar::Local() + kShelfLife;
    appOpenAd = std::move(ad);
    appOpenAd->Paid.Add(&TrackingRevenueConnector::ReportAppOpen);
    appOpenAd->Closed.Add(this, &AppOpenAdsManager::OnAppOpenClosed);
    appOpenAd->ShowFailed.Add(this, &AppOpenAdsManager::OnAppOpenShowFailed);
}

void AppOpenAdsManager::AppOpenAdsLoadFailed() {
    // Each id gets `maxTimesLoadOpenAds` tries before the next has its turn. With a limit of 2 and
    // ids A and B the order is A, A, B, B; then GetOpenAdsID returns nothing and loading stops.
    if (++currentTimesLoadOpenAds >= maxTimesLoadOpenAds) {
        currentTimesLoadOpenAds = 0;
        ++currentAppOpenAdsID;
    }
    OnLoadAdsDefault(false);
}

void AppOpenAdsManager::OnAppOpenClosed() {
    appOpenAd = nullptr;
    isShowingAd = false;
    // After an ad was shown, the search starts again from the first id; after a failed show it
    // goes on from the current one.
    OnLoadAdsDefault(true);
    StartRoutine(Utilss::endFrameCoroutine({this, &AppOpenAdsManager::ReportShown}));
}

void AppOpenAdsManager::OnAppOpenShowFailed() {
    appOpenAd = nullptr;
    isShowingAd = false;
    OnLoadAdsDefault(false);
}

void AppOpenAdsManager::OnLoadOpenAds_Interstitial() {
    if (isLoading_Inter) return;
    if (const auto id = GetBannerID()) LoadInterstitialAd(*id);
}

std::optional<std::string> AppOpenAdsManager::GetBannerID() {
    const std::vector<std::string>& ids = DataManager::Instance()->RemotePrefs().open_ads_interstitial_ids;
    // The index moves on as the id is handed out, so a failed load tries the next one. With two
    // ids, the third call returns nothing, ends the round and sets the index back to the first.
    if (currentInterID < Count(ids)) return ids[currentInterID++];
    currentInterID = 0;
    return std::nullopt;
}

void AppOpenAdsManager::LoadInterstitialAd(const std::string& id) {
    _interstitialAd = nullptr;
    isLoading_Inter = true;
    AdNetwork::Get().Load(AdFormat::Interstitial, id, {this, &AppOpenAdsManager::OnInterstitialLoaded});
}

void AppOpenAdsManager::OnInterstitialLoaded(Ad ad) {
    // Lowered before the retry, which would otherwise return at once on this flag.
    isLoading_Inter = false;
    if (!ad) return OnLoadOpenAds_Interstitial();
    _interstitialAd = std::move(ad);
    _interstitialAd->Paid.Add(&TrackingRevenueConnector::ReportMobileAds);
    _interstitialAd->ShowFailed.Add(this, &AppOpenAdsManager::OnInterstitialShowFailed);
    _interstitialAd->Closed.Add(this, &AppOpenAdsManager::OnInterstitialClosed);
    currentInterID = 0;
}

void AppOpenAdsManager::ShowInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShow()) _interstitialAd->Show();
}

void AppOpenAdsManager::OnInterstitialClosed() {
    _interstitialAd = nullptr;
    ReportShown();
}

void AppOpenAdsManager::OnInterstitialShowFailed() {
    isLoading_Inter = false;
    OnLoadOpenAds_Interstitial();
}

}  // namespace Veltrane
