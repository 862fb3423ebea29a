#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

namespace Engine {

using Seconds = std::chrono::duration<double>;

/// The processor time the calling thread has used. Unlike the wall clock, a loaded machine's other work, which takes
/// the processor away from the thread for a while, does not add to it.
inline Seconds ThreadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return Seconds(double(now.tv_sec) + double(now.tv_nsec) * 1e-9);
}

/// How many times longer `work` takes after `prepare(large)` than after `prepare(small)`, in the calling thread's
/// processor time, the shortest of `rounds` runs of each by turns (the preparation untimed). Work that is linear in the
/// size grows by about `large / small`; work that searches, for each element, those before it by the square of that.
/// A ratio of sizes, unlike a ratio to some other work, does not move when either gets faster.
inline double GrowthByTurns(const std::function<void(int)>& prepare, const std::function<void()>& work, int small,
                            int large, int rounds = 3) {
    Seconds bestSmall = Seconds::max(), bestLarge = Seconds::max();
    for (int round = 0; round < rounds; ++round) {
        for (auto [size, best] : {std::pair{small, &bestSmall}, std::pair{large, &bestLarge}}) {
            prepare(size);
            const Seconds start = ThreadProcessorTime();
            work();
            *best = std::min(*best, ThreadProcessorTime() - start);
        }
    }
    return bestLarge / bestSmall;
}

}  // namespace Engine
