#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Archive;
}

namespace Services {

enum class ServiceName : int { Mediation, AdNetwork, Analytics, RemoteValues, Review, Social, Time };

/// How a local service has been told to misbehave.
enum class Fault : int {
    None,
    Fail,        ///< Requests are answered with a failure.
    Silent,      ///< Requests are never answered.
    FailToShow,  ///< Ads load, but cannot be displayed.
};

/// The deployment's addresses, ids and keys: `assets/settings.json`, overridden member by member by `settings.json` in
/// the data folder. None of it is ever logged.
struct Settings {
    std::string productName;

    std::string mediationKey, bannerUnit, interstitialUnit, rewardedUnit;
    /// Waterfalls of the ad network, best unit first.
    std::vector<std::string> appOpenUnits, appOpenInterstitialUnits, collapsibleBannerUnits, nativeBannerUnits,
        nativeUnits;

    /// With no address the device's clock stands in for the server's.
    std::string timeUrl, timeToken;

    std::string communityUrl, socialUrl, videoUrl, promotionUrl;
    /// The program that links are handed to, such as "xdg-open". With none they are only written to `links.log`.
    std::string browser;

    std::map<std::string, Fault> faults;  ///< By the name of a `ServiceName`.

    Fault FaultOf(ServiceName service) const;
    void SetFault(ServiceName service, Fault fault);

    void Fields(Engine::Archive& field);

    /// Read on first use. A file that cannot be used is reported and ignored.
    static Settings& Get();
};

}  // namespace Services
