#pragma once

#include "game/live/fwd.h"

// The ad unit ids, which come from the settings. Never log one.

namespace Veltrane {

namespace AdUnitKeys {
const std::string& bannerID();
const std::string& interstitialID();
const std::string& rewardedID();
}  // namespace AdUnitKeys

/// The waterfalls that stand until the remote configuration names others.
namespace OpenAdsIDDefault {
const std::vector<std::string>& openAdsID();
const std::vector<std::string>& openAdsInterstitialID();
}  // namespace OpenAdsIDDefault

namespace AdsKeysDefault {
const std::vector<std::string>& lstBannerID();
const std::vector<std::string>& lstNativeBanner();
const std::vector<std::string>& lstNativeAds();
}  // namespace AdsKeysDefault

}  // namespace Veltrane
