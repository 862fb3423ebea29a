/*
 * Queues callables under a lock and runs them oldest first, at most RunsPerFrame in a frame,
 * leaving the rest for later frames.
 */
#include "game/core/timing/main_thread_executer.h"

namespace Veltrane {

void GameMainThreadExecuterOk::Run(Runnable runnable) {
    const std::scoped_lock guard(*lock);
    runnables.push_back(std::move(runnable));
}

void GameMainThreadExecuterOk::OnFrame() {
    for (int i = 0; i < RunsPerFrame; ++i) {
        // The lock is released again before the call, so a runnable can itself queue more.
        const std::optional<Runnable> runnable = TakeOldest();
        if (!runnable) return;
        (*runnable)();
    }
}

std::optional<GameMainThreadExecuterOk::Runnable> GameMainThreadExecuterOk::TakeOldest() {
    const std::scoped_lock guard(*lock);
    if (runnables.empty()) return std::nullopt;
    Runnable oldest = std::move(runnables.front());
    runnables.pop_front();
    return oldest;
}

}  // namespace Veltrane
