#pragma once

#include "game/core/fwd.h"

namespace Veltrane::inline GameCEvents {

/// A channel that content wires up: a component raises it, and `GameEventListener`s anywhere respond.
class GameEvent : public Asset {
public:
    /// From the listener registered last to the first.
    void Raise();
    void RegisterListener(const Ref<GameEventListener>& listener);
    void UnregisterListener(const Ref<GameEventListener>& listener);

private:
    std::vector<Ref<GameEventListener>> eventListeners;
};

/// Runs `Response` whenever its channel is raised while it is enabled.
class GameEventListener : public Component {
public:
    Ref<GameEvent> Event;
    Engine::Event<> Response;

    void OnEventRaised() { Response(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Veltrane::inline GameCEvents
