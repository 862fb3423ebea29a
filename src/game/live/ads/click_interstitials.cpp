/*
 * Forwards each click to the shared manager as a request for the default interstitial; the button
 * version subscribes itself at start.
 */
#include "game/live/ads/click_interstitials.h"

#include "engine/ui/widgets/controls.h"
#include "game/core/app/manager.h"
#include "game/live/ads/ad_unit_keys.h"

namespace Veltrane {

void CheckClickEventTrigger::OnClick() {
    Manager::Instance()->ShowInterstitialAdDefault(AdUnitKeys::interstitialID(), "button");
}

void CheckClickButton::OnStart() { Get<UiButton>()->clicked.Add(this, &CheckClickButton::OnClick); }

}  // namespace Veltrane
