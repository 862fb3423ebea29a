/*
 * Hands out the ad unit ids held in the service settings, one function for each kind of ad.
 * Nothing is cached here: each call reads the settings afresh and returns a reference into them,
 * so a caller that must keep an id should copy it.
 */
#include "game/live/ads/ad_unit_keys.h"

#include "services/settings.h"

namespace Veltrane {

using Services::Settings;

const std::string& AdUnitKeys::bannerID() { return Settings::Get().bannerUnit; }
const std::string& AdUnitKeys::interstitialID() { return Settings::Get().interstitialUnit; }
const std::string& AdUnitKeys::rewardedID() { return Settings::Get().rewardedUnit; }

const std::vector<std::string>& OpenAdsIDDefault::openAdsID() { return Settings::Get().appOpenUnits; }
const std::vector<std::string>& OpenAdsIDDefault::openAdsInterstitialID() {
    return Settings::Get().appOpenInterstitialUnits;
}

const std::vector<std::string>& AdsKeysDefault::lstBannerID() { return Settings::Get().collapsibleBannerUnits; }
const std::vector<std::string>& AdsKeysDefault::lstNativeBanner() { return Settings::Get().nativeBannerUnits; }
const std::vector<std::string>& AdsKeysDefault::lstNativeAds() { return Settings::Get().nativeUnits; }

}  // namespace Veltrane
