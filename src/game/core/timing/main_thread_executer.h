#pragma once

#include <mutex>

#include "game/core/wiring/singleton.h"

namespace Veltrane {

/// Runs queued work on the main thread, a few items a frame, in order of arrival. It lives for the whole run.
class GameMainThreadExecuterOk : public SingletonDontDestroy<GameMainThreadExecuterOk> {
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;

    /// Empty unless a scene has held one: it is not made on demand.
    static Ref<GameMainThreadExecuterOk> Instance() { return Existing(); }

    /// Any thread may call this, through a plain reference taken on the main thread.
    void Run(Runnable runnable);

private:
    void OnFrame() override;
    std::optional<Runnable> TakeOldest();

    NotCloned<std::mutex> lock;
    std::deque<Runnable> runnables;
};

}  // namespace Veltrane
