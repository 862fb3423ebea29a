/*
 * Brings up the analytics client and the remote values, gates the events, and connects buttons and
 * the social client. The client's check leads to the fetch, whose answer activates the values,
 * copies them into the preferences, resets the ads' clock and fires `OnFetchRemoteComplete`.
 * Events pass only while `isLogEvent` is set.
 */
#include "game/live/telemetry/telemetry.h"

#include "engine/ui/widgets/controls.h"
#include "game/core/save/data_manager.h"
#include "game/live/ads/mediation_ads.h"
#include "services/reporting.h"

namespace Veltrane {

using Services::Analytics;
using Services::RemoteValues;
using Services::SocialClient;

void TelemetryManager::OnStart() {
    Analytics::Get().CheckDependencies({this, [self = Self(this)](Analytics::Status status) {
                                            if (status == Analytics::Status::Available)
                                                self->FetchRemoteConfig();
                                            else
                                                Log::Error("The analytics client is {}", EnumName(status));
                                            // Set on either outcome: an unavailable client
                                            // prevents the remote fetch but does not keep the gate
                                            // closed.
                                            self->isLogEvent = true;
                                        }});
}

void TelemetryManager::FetchRemoteConfig() { RemoteValues::Get().Fetch({this, &TelemetryManager::OnFetched}); }

void TelemetryManager::OnFetched(bool succeeded) {
    Log::Info("Log::: Fetch Remote Config: {}........", succeeded ? "Completed" : "Failed");
    // This also runs after a failed fetch, so `OnFetchRemoteComplete` fires whichever way the
    // fetch ends.
    RemoteValues::Get().Activate();
    RefrectProperties();  // Without waiting: what has just been fetched is copied at the next start.
}

void TelemetryManager::RefrectProperties() {
    // The copy comes before the event, so listeners find the new preferences in place.
    DataManager::Instance()->RemotePrefs().CopyRemoteValues();
    MediationAdsManager::Instance()->ResetCurrentTime();
    OnFetchRemoteComplete();
}

void TelemetryManager::Send(const std::string& event) const {
    if (isLogEvent) Analytics::Get().Send(event);
}

void TelemetryManager::Trace(const std::string& event) const {
    Send(event);
    if (isLogEvent && isDebug) Log::Error(event);
}

void LogEventClickButton::OnStart() {
    if (const auto btn = Get<UiButton>()) btn->clicked.Add(this, &LogEventClickButton::OnClick);
}

void LogEventClickButton::OnClick() {
    if (!buttonName.empty()) TelemetryManager::Instance()->LogEvent_ClickButton(buttonName);
}

void SocialManager::OnCreate() {
    if (!Register()) return;
    SocialClient& client = SocialClient::Get();
    // A client that is already running is only told of the activation. A new one gets that report
    // from `OnInitialized`, once it is ready.
    if (client.IsInitialized()) return client.ReportActivation();
    client.Initialize({this, &SocialManager::OnInitialized}, {this, &SocialManager::OnGameShown});
}

// A game that was paused before it was covered stays paused when it is uncovered.
void SocialManager::OnGameShown(bool shown) {
    // A second hide in a row must not get through, because it would store the 0 set by the first
    // as the scale to return to. The exchange lets one show undo one hide, and a show without a
    // hide changes nothing.
    if (!shown && !covered) {
        covered = true;
        timeScaleBeforeCover = Clock::TimeScale();
        Clock::SetTimeScale(0);
    } else if (shown && std::exchange(covered, false)) {
        Clock::SetTimeScale(timeScaleBeforeCover);
    }
}

void SocialManager::OnInitialized() {
    if (!SocialClient::Get().IsInitialized()) return Log::Info("Failed to Initialize the social SDK");
    SocialClient::Get().ReportActivation();
}

}  // namespace Veltrane
