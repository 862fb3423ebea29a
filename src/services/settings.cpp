/*
 * Builds the settings in layers on first use: the defaults, then the asset file, then the file in
 * the data folder. Callers of Get share one object, so a fault set through it is seen by later
 * lookups.
 */
#include "services/settings.h"

#include "engine/base/run_static.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"

namespace Services {

using namespace Engine;

namespace {

constexpr const char* kFileName = "settings.json";

RunStatic<Settings> current;

void Overlay(Settings& settings, const std::optional<std::string>& text, std::string_view origin) {
    if (!text) return;
    try {
        // Reads into a copy, so a file that fails halfway leaves the settings as the previous
        // layer made them.
        Settings changed = settings;
        const Json json = Json::Parse(*text);
        if (const auto name = json.RepeatedName())
            Log::Warning("{} in {} names \"{}\" more than once", kFileName, origin, *name);
        Archive::ReadRoot(json, changed);
        settings = std::move(changed);
    } catch (const Failure& failure) {
        Log::Warning("Ignoring {} in {}. {}", kFileName, origin, failure.what());
    }
}

}  // namespace

Fault Settings::FaultOf(ServiceName service) const {
    // A service that neither a file nor SetFault has named is missing from the map and counts as
    // having no fault.
    const auto fault = faults.find(EnumName(service));
    return fault == faults.end() ? Fault::None : fault->second;
}

void Settings::SetFault(ServiceName service, Fault fault) { faults[EnumName(service)] = fault; }

void Settings::Fields(Archive& field) {
    field("productName", productName);
    field("mediationKey", mediationKey);
    field("bannerUnit", bannerUnit);
    field("interstitialUnit", interstitialUnit);
    field("rewardedUnit", rewardedUnit);
    field("appOpenUnits", appOpenUnits);
    field("appOpenInterstitialUnits", appOpenInterstitialUnits);
    field("collapsibleBannerUnits", collapsibleBannerUnits);
    field("nativeBannerUnits", nativeBannerUnits);
    field("nativeUnits", nativeUnits);
    field("timeUrl", timeUrl);
    field("timeToken", timeToken);
    field("communityUrl", communityUrl);
    field("socialUrl", socialUrl);
    field("videoUrl", videoUrl);
    field("promotionUrl", promotionUrl);
    field("browser", browser);
    field("faults", faults);
}

Settings& Settings::Get() {
    if (!current.Peek()) {
        // The order decides which file wins: a bannerUnit in both ends up as the data folder's,
        // and one found only in the assets stays.
        Overlay(*current, Files::ReadAsset(kFileName), "the assets");
        Overlay(*current, Files::Read(Files::DataPath(kFileName)), "the data folder");
    }
    return *current;
}

}  // namespace Services
