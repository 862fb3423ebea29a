#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

template <class Signature>
class Callback;

/// Something to call later: a method of an object, a function, or a lambda.
///
///     Callback<void(int)> a{this, &Hud::ShowMoney};        // Follows clones, compares, lapses with its target.
///     Callback<void()> b{this, [self = Self(this)] { self->Close(3); }};   // Lapses with its owner.
///     Callback<void()> c = [] { Log::Info("done"); };
///
/// Calling one that is empty, or whose target is gone, does nothing and returns R(). It may be cleared or replaced
/// while it runs. A lambda that can be cloned, or outlive its object, captures a `Ref` and never `this`.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A target that is no `Entity` cannot be watched: it must outlive the callback.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* target, Method method) : invoke(&CallMethod<T, Method>) {
        static_assert(sizeof method <= sizeof identity);
        std::memcpy(identity.data(), &method, sizeof method);
        if constexpr (std::is_base_of_v<Entity, T>)
            owner = static_cast<Entity*>(target);
        else
            plainTarget = target;
    }

    template <class T, class Function>
    Callback(const Ref<T>& target, Function function) : Callback(&*target, std::move(function)) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<R, Function&, Args...>)
    Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) std::memcpy(identity.data(), &function, sizeof function);
        closure = std::move(function);
        if (closure) invoke = &CallClosure;
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Entity* lapsesWith, Function function) : Callback(std::move(function)) {
        owner = lapsesWith;
    }

    explicit operator bool() const { return invoke && (owner.Id() == EntityId{} || owner); }

    R operator()(Args... args) const { return *this ? invoke(*this, std::forward<Args>(args)...) : R(); }

    /// Methods compare by target and method, functions by address. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        const bool comparable = !invoke || identity != Identity{};
        return comparable && !invoke == !other.invoke && identity == other.identity && owner == other.owner &&
               plainTarget == other.plainTarget;
    }

    bool BelongsTo(const Entity& entity) const { return owner == &entity; }

private:
    using Identity = std::array<uintptr_t, 2>;

    template <class T, class Method>
    static R CallMethod(const Callback& self, Args... args) {
        Method method;
        std::memcpy(&method, self.identity.data(), sizeof method);
        T* target;
        if constexpr (std::is_base_of_v<Entity, T>)
            target = static_cast<T*>(self.owner.Ptr());
        else
            target = static_cast<T*>(self.plainTarget);
        return static_cast<R>((target->*method)(std::forward<Args>(args)...));
    }

    static R CallClosure(const Callback& self, Args... args) {
        const auto running = self.closure;  // The call may replace the callback.
        return running(std::forward<Args>(args)...);
    }

    R (*invoke)(const Callback&, Args...) = nullptr;
    Ref<Entity> owner;
    void* plainTarget = nullptr;
    Identity identity{};
    std::function<R(Args...)> closure;
};

/// The callback with no arguments and no result.
using Action = Callback<void()>;

/// A typed reference to `self`, for a lambda to capture in place of `this`.
template <class T>
Ref<T> Self(T* self) {
    return self;
}

/// A list of callbacks, called in the order added. Duplicates are allowed. A call walks a snapshot, so listeners may
/// come and go during it, and skips those whose owner is gone. A listener that throws ends the call.
///
///     health.Changed.Add(this, &Bar::Refresh);   health.Changed(80);   health.Changed.Remove(this, &Bar::Refresh);
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& old) { return !old; });
        if (listener) listeners.push_back(std::move(listener));
    }
    template <class Target, class Function>
    void Add(const Target& target, Function function) {
        Add(Listener(target, std::move(function)));
    }

    /// Removes the last occurrence, if there is one.
    void Remove(const Listener& listener) {
        for (size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] != listener) continue;
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    template <class Target, class Method>
    void Remove(const Target& target, Method method) {
        Remove(Listener(target, method));
    }

    /// Removes every method of `owner` and every lambda added with it.
    void RemoveAllOf(const Entity& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.BelongsTo(owner); });
    }

    /// Replaces all listeners with one.
    template <class... Parts>
    void Set(Parts&&... parts) {
        Clear();
        Add(std::forward<Parts>(parts)...);
    }

    void Clear() { listeners.clear(); }

    /// Whether anybody listens.
    explicit operator bool() const {
        for (const Listener& listener : listeners)
            if (listener) return true;
        return false;
    }

    const std::vector<Listener>& Listeners() const { return listeners; }

    void operator()(Args... args) const {
        if (listeners.size() == 1) return listeners.front()(args...);
        for (const Listener& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace Engine
