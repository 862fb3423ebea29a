#pragma once

#include "game/live/fwd.h"
#include "services/ads.h"

/// Reports paid impressions to analytics and attribution, whether or not the gate for events is open.
namespace Veltrane::TrackingRevenueConnector {

enum class RevenueSource : int { MobileAds, Any };

/// To dollars. An amount too large to be true is logged, and returned all the same.
double ConvertRevenue(double revenue, RevenueSource source);
void SendRevenue_ToAnalytics_MobileAds(const std::optional<Services::AdValue>& adValue);
void SendRevenue_ToAttribution_MobileAds(const std::optional<Services::AdValue>& adValue);

/// Each of these makes both reports: for the network's interstitials and native ads, its app-open ad, and the mediator.
void ReportMobileAds(Services::AdValue adValue);
void ReportAppOpen(Services::AdValue adValue);
void ReportMediated(const Services::AdNotice& impression);

}  // namespace Veltrane::TrackingRevenueConnector
