#pragma once

#include "game/core/wiring/singleton.h"
#include "game/live/ads/ad_unit_keys.h"
#include "services/ads.h"
#include "services/settings.h"

namespace Veltrane {

/// Keeps one interstitial and one rewarded video loaded, shows them and the banner, and owns the clock that keeps
/// interstitials apart. The game asks for ads through `Manager`, which adds the pacing.
class MediationAdsManager : public SingletonDontDestroy<MediationAdsManager> {
public:
    /// From the settings; the service is started with the entry scene's own copy. Never log it.
    std::string sdkKey = Services::Settings::Get().mediationKey;
    Color bannerColor = Colors::kClear;
    /// From the request for a full-screen ad until a few seconds of game time after it has closed.
    bool adsIsShowing = false;
    /// The gap clock: the real time from which the distance to the next interstitial is measured. It may lie ahead.
    float currentTime = 0;
    float currentTimeCheck = 0;  ///< The gap that the last test measured.

    bool InterstitialAvailable(const std::string& adUnitId) const;
    bool RewardedAvailable(const std::string& adUnitId) const;
    void LoadInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);

    /// `completed` replaces any earlier callback and runs at the end of the frame in which an ad closes.
    void ShowInterstitialAd(const std::string& adUnitId, Action completed);
    /// The same; with no video the player is told so.
    void ShowRewardedAd(const std::string& adUnitId, Action completed);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // The gap tests. One that passes restarts the clock for all four.
    bool IsShowPopupQuestStart(const std::string& adUnitId);
    bool IsShowPopupQuestPassed(const std::string& adUnitId);
    bool IsShowPopupInterval(const std::string& adUnitId);
    bool IsShowPopupDefault(const std::string& adUnitId);

    /// Starts the clock the remote "first ads" delay from now.
    void ResetCurrentTime();
    void ResetTimeShowPopup() { currentTime = Clock::RealNow(); }

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnNotice(const Services::AdNotice& notice);
    bool HasGapPassed(const std::string& adUnitId, int gapSeconds);
    Routine LoadAgain(Services::AdFormat format, std::string unit, int failures);
    Routine AfterClose(Services::AdFormat format, std::string unit);

    int retryAttemptInterstitial = 0, retryAttemptRewarded = 0;
    Action onComplete;
};

/// The entry scene: hands over to "FirstLoading" once the mediator is ready, or has had its chance.
class PrivacyPolicy : public Component {
public:
    std::string sdkKey = Services::Settings::Get().mediationKey;  ///< Never log it.
    float patienceSeconds = 3;

private:
    void OnStart() override;
    void OnMediatorReady();
    Routine HandOverAnyway();

    Ref<SceneLoad> async;
};

}  // namespace Veltrane
