/*
 * Turns action types into named events and hands them to the adapters that sit beside the manager.
 * The overloads that take an action type build an `AnalyticEvent` and end in the virtual
 * `SendEvent`, which skips web adapters unless the flag read at creation is set. An adapter's base
 * `Send` then passes the event to the analytics service.
 */
#include "game/live/telemetry/analytics_adapters.h"

#include "game/core/save/base_profile.h"
#include "services/reporting.h"

namespace Veltrane {

void AnalyticsAdapter::Send(const AnalyticEvent& event) {
    std::vector<Services::EventParameter> parameters;
    // Without a value name the event goes out bare, and a value that was set is left out.
    if (!event.valueName.empty()) parameters.push_back({event.valueName, event.value});
    Services::Analytics::Get().Send(event.name, parameters);
}

void IAnalyticsManager::SendEvent(AnalyticEventActionType actionType, std::string valueName, std::string value) {
    SendEvent({EnumName(actionType), std::move(valueName), std::move(value)});
}

void IAnalyticsManager::SendEvent(AnalyticEventActionType actionType, std::string valueName, int value) {
    SendEvent(actionType, std::move(valueName), std::to_string(value));
}

void AnalyticsManager::OnCreate() {
    // A later manager destroys its own object before it registers or collects adapters, so the
    // first one stays in charge.
    if (*instance) return Object().Destroy();
    *instance = this;
    Scenes::KeepAcrossLoads(Object());
    adapters = Object().GetAll<AnalyticsAdapter>();
    sendEventsInWeb = WebAnalyticIsEnable();
}

void AnalyticsManager::OnStart() {
    for (const char* stage : {"start", "alive"})
        SendEvent(AnalyticEventActionType::T, EnumName(AnalyticValueName::Session), stage);
}

bool AnalyticsManager::WebAnalyticIsEnable() {
    // A stored answer wins, whether true or false, so a player does not move in and out of the
    // group between runs.
    if (BaseProfile::HasKey(WebAnalyticStateKey)) return BaseProfile::ResolveValue(WebAnalyticStateKey, false);
    const bool enabled = EnableWebAnalyticForThisUser();
    BaseProfile::StoreValue(enabled, WebAnalyticStateKey);
    return enabled;
}

void AnalyticsManager::SendEvent(const AnalyticEvent& event) {
    if (EnableDebug) Log::Info("Analytics: Dummy event hit. '{0}.{1} = {2}'", event.name, event.valueName, event.value);
    for (const Ref<AnalyticsAdapter>& adapter : adapters)
        if (sendEventsInWeb || !adapter->isWeb) adapter->Send(event);
}

void AnalyticsEventPerformer::OnEnable() {
    if (SendOnEnable) Send();
}

void AnalyticsEventPerformer::Send() {
    if (const auto analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(ActionType, EnumName(AnalyticValueName::Label), EnumName(Label));
}

}  // namespace Veltrane
