/*
 * Links raisers to listeners through a shared channel, which listeners join when enabled and leave
 * when disabled.
 */
#include "game/core/wiring/game_event.h"

#include <ranges>

namespace Veltrane::inline GameCEvents {

void GameEvent::Raise() {
    const std::vector snapshot = eventListeners;  // A response may switch any listener off.
    // Checking the live list skips a listener that an earlier response removed; one added
    // meanwhile waits for the next raise.
    for (const Ref<GameEventListener>& listener : snapshot | std::views::reverse)
        if (Has(eventListeners, listener)) listener->OnEventRaised();
}

void GameEvent::RegisterListener(const Ref<GameEventListener>& listener) {
    if (!Has(eventListeners, listener)) eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(const Ref<GameEventListener>& listener) { RemoveFirst(eventListeners, listener); }

void GameEventListener::OnEnable() { Event->RegisterListener(this); }

void GameEventListener::OnDisable() { Event->UnregisterListener(this); }

}  // namespace Veltrane::inline GameCEvents
