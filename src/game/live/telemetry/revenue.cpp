/*
 * Turns paid ad impressions into dollar amounts and reports them to two services, analytics and
 * attribution. The ad network's amounts arrive in micros and are divided by a million, while the
 * mediator's revenue is passed on as it comes. The `Report` functions make both reports of one
 * impression; the two `SendRevenue` functions make one each.
 */
#include "game/live/telemetry/revenue.h"

#include "services/reporting.h"

namespace Veltrane::TrackingRevenueConnector {

using namespace Services;
using namespace Services::ParameterNames;

namespace {

// 2,500 micros, for example, are 0.0025 dollars.
constexpr double kMicrosPerDollar = 1'000'000, kImplausibleDollars = 1000;
constexpr const char *kImpressionEvent = "ad_impression", *kCurrency = "USD";

double DollarsOf(AdValue value) { return ConvertRevenue(static_cast<double>(value.micros), RevenueSource::MobileAds); }

void AttributeToMobileAds(double dollars, const char* format) {
    Attribution::Get().Report({"mobileads",
                               Attribution::Channel::MobileAds,
                               dollars,
                               kCurrency,
                               {{kAdSource, "mobileads"}, {kAdFormat, format}}});
}

}  // namespace

double ConvertRevenue(double revenue, RevenueSource source) {
    const double dollars = source == RevenueSource::MobileAds ? revenue / kMicrosPerDollar : revenue;
    // The limit applies to the converted amount: 1,000,000,000 micros make 1000 dollars and are
    // logged, 999,999,999 are not. `ReportMobileAds` converts once for each of its two reports, so
    // it logs such an amount twice.
    if (dollars >= kImplausibleDollars) Log::Error("Impression Fail: {}//------//", dollars);
    return dollars;
}

void SendRevenue_ToAnalytics_MobileAds(const std::optional<AdValue>& adValue) {
    // An empty value means no report at all, not an impression worth zero.
    if (!adValue) return;
    Analytics::Get().Send(kImpressionEvent,
                          {{"ad_platform", "Android"}, {"value", DollarsOf(*adValue)}, {"currency", kCurrency}});
}

void SendRevenue_ToAttribution_MobileAds(const std::optional<AdValue>& adValue) {
    if (adValue) AttributeToMobileAds(DollarsOf(*adValue), "unit");
}

void ReportMobileAds(AdValue adValue) {
    SendRevenue_ToAnalytics_MobileAds(adValue);
    SendRevenue_ToAttribution_MobileAds(adValue);
}

void ReportAppOpen(AdValue adValue) {
    // Divided here rather than through `ConvertRevenue`, so no amount is logged on this path.
    const double dollars = static_cast<double>(adValue.micros) / kMicrosPerDollar;
    Analytics::Get().Send(
        kImpressionEvent,
        {{"ad_platform", "MobileAds"}, {kAdSource, "MobileAds"}, {"value", dollars}, {"currency", kCurrency}});
    AttributeToMobileAds(dollars, "openads");
}

void ReportMediated(const AdNotice& impression) {
    const EventParameter source{kAdSource, impression.network}, format{kAdFormat, EnumName(impression.format)};
    // Both services get copies of the same parameter, so the confidential mark on the unit reaches
    // each of them.
    const EventParameter unit{.name = kAdUnitName, .value = impression.unit, .confidential = true};
    Analytics::Get().Send(
        kImpressionEvent,
        {{"ad_platform", "Mediation"}, source, unit, format, {"value", impression.revenue}, {"currency", kCurrency}});
    Attribution::Get().Report(
        {"mediation", Attribution::Channel::Mediation, impression.revenue, kCurrency, {source, format, unit}});
}

}  // namespace Veltrane::TrackingRevenueConnector
