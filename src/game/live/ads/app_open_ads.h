#pragma once

#include "game/core/wiring/singleton.h"
#include "game/live/fwd.h"
#include "services/ads.h"

namespace Veltrane {

/// The ad that ends the start-up sequence and greets a player who comes back to the game, and the interstitial that
/// may take its place at the start. Both work down their waterfalls of unit ids.
class AppOpenAdsManager : public SingletonDontDestroy<AppOpenAdsManager> {
public:
    int maxTimesLoadOpenAds = 3;  ///< Tries per app-open id.
    bool isShowOpenAdsEditor = false;
    bool isShowingAd = false;  ///< Cleared when an app-open ad closes or fails to show.

    /// Answers false at once when there is nothing to show, and true once the ad has closed. It answers again after
    /// each later ad, so give it an owner.
    void ShowOpenAds(Callback<void(bool)> completed);
    /// From now on a return to the foreground may show an ad.
    void SetActiveForeground() { ActiveForeground = true; }

    bool IsAdAvailable() const { return appOpenAd && Calendar::Local() < _expireTime; }
    void ShowAdIfAvailable();
    void ShowInterstitialAd();

private:
    using Ad = std::shared_ptr<Services::FullScreenAd>;

    void OnCreate() override;
    void OnStart() override;
    void OnNetworkReady();
    void OnForegroundChanged(bool foreground);

    void OnLoadAdsDefault(bool isResetID);
    std::optional<std::string> GetOpenAdsID() const;
    void LoadAd(const std::string& id);
    void OnAppOpenLoaded(Ad ad);
    void AppOpenAdsLoadFailed();
    void OnAppOpenClosed();
    void OnAppOpenShowFailed();
    void ReportShown() { OnComplete(true); }

    void OnLoadOpenAds_Interstitial();
    std::optional<std::string> GetBannerID();
    void LoadInterstitialAd(const std::string& id);
    void OnInterstitialLoaded(Ad ad);
    void OnInterstitialClosed();
    void OnInterstitialShowFailed();

    Callback<void(bool)> OnComplete;
    bool ActiveForeground = false;
    std::vector<std::string> appOpenAdsIDs;
    int currentTimesLoadOpenAds = 0, currentAppOpenAdsID = 0;
    Ad appOpenAd;
    Moment _expireTime;
    int currentInterID = 0;
    bool isLoading_Inter = false;
    Ad _interstitialAd;
};

}  // namespace Veltrane
