#pragma once

#include "game/core/fwd.h"
#include "game/live/fwd.h"

namespace Veltrane {

enum class AnalyticEventActionType : int { UN, T, M, P, AM, AS, U };
enum class AnalyticValueName : int { Session, Label };
enum class EventsLabels : int { None, Weapon = 13, Skins, Bonuses, Money, Patrons, Superpowers, Vehicles };

/// An event with at most one named value; both are empty for a bare one.
struct AnalyticEvent {
    std::string name, valueName, value;
};

/// Passes events on to one analytics service. Adapters sit beside the `AnalyticsManager`.
class AnalyticsAdapter : public Component {
public:
    bool isWeb = false;  ///< Serves only the few players drawn for web analytics.

    virtual void Send(const AnalyticEvent& event);
};

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    virtual void SendEvent(const AnalyticEvent& event) = 0;

    /// The event is named after the action type.
    void SendEvent(AnalyticEventActionType actionType, std::string valueName, std::string value);
    void SendEvent(AnalyticEventActionType actionType, std::string valueName, int value);
};

class BaseAnalyticsManager : public Component, public IAnalyticsManager {
public:
    static constexpr int kOrder = CreationOrder::kSingletons;

    bool EnableDebug = false;

    /// Empty until a scene has held one.
    static Ref<BaseAnalyticsManager> Instance() { return *instance; }

protected:
    static inline RunStatic<Ref<BaseAnalyticsManager>> instance;
};

/// Hands each event to the adapters on its object. It lives for the whole run.
class AnalyticsManager : public BaseAnalyticsManager {
public:
    static constexpr const char* WebAnalyticStateKey = "EnableWebAnalytic";
    static constexpr float UsersPercentWithWebAnalytics = 0.5f;

    using IAnalyticsManager::SendEvent;
    void SendEvent(const AnalyticEvent& event) override;

    /// Drawn once per player and kept in the profile.
    static bool WebAnalyticIsEnable();
    static bool EnableWebAnalyticForThisUser() { return Random::Float(0, 100) <= UsersPercentWithWebAnalytics; }

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<AnalyticsAdapter>> adapters;
    bool sendEventsInWeb = false;
};

/// Reports its label, by itself whenever it is enabled or when asked to.
class AnalyticsEventPerformer : public Component {
public:
    AnalyticEventActionType ActionType = AnalyticEventActionType::UN;
    EventsLabels Label = EventsLabels::None;
    bool SendOnEnable = false;

    void Send();

private:
    void OnEnable() override;
};

}  // namespace Veltrane
