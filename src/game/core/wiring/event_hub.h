#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// Marks the event classes of the hub.
struct IBaseEvent {};

/// Handlers run at once, in the order added; one that fails ends the dispatch.
///
///     Server::Get<OnGoldChanged>().AddListener(this, &GoldValidate::Show);
template <class... Args>
class BaseEvent : public IBaseEvent {
public:
    using Handler = Callback<void(Args...)>;

    void AddListener(Handler handler) { _callback.Add(std::move(handler)); }
    template <class Target, class Method>
    void AddListener(const Target& target, Method method) {
        _callback.Add(target, method);
    }

    /// Removes the last occurrence, if any.
    void RemoveListener(const Handler& handler) { _callback.Remove(handler); }
    template <class Target, class Method>
    void RemoveListener(const Target& target, Method method) {
        _callback.Remove(target, method);
    }

    void Dispatch(Args... args) const { _callback(args...); }

private:
    Event<Args...> _callback;
};

/// The typed event hub: one event object per class, made on first request and kept for the run.
class Server {
public:
    template <std::derived_from<IBaseEvent> T>
    static T& Get() {
        return *eventHubs<T>;
    }

    /// Whether `Get<T>` has been called, whether or not anything listens.
    template <std::derived_from<IBaseEvent> T>
    static bool HadListener() {
        return eventHubs<T>.Peek() != nullptr;
    }

private:
    template <class T>
    static inline RunStatic<T> eventHubs;
};

struct OnGoldChanged : BaseEvent<int> {};
struct OnGemChanged : BaseEvent<int> {};
struct OnSkinChanged : BaseEvent<int> {};
struct OnWeaponSlotChanged : BaseEvent<> {};
struct OnBulletTankChanged : BaseEvent<int> {};
struct OnBulletHelicopterChanged : BaseEvent<int> {};
/// Carries a skill and its charges left.
struct SkillEvent : BaseEvent<SkillType, int> {};
/// Carries the key of the notification dot that should check itself.
struct OnShowDotNotifi : BaseEvent<const std::string&> {};

}  // namespace Veltrane
