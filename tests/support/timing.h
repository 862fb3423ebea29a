#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

namespace Engine {

using Seconds = std::chrono::duration<double>;

/// The shortest of `rounds` runs of each of two pieces of work, run by turns, so that a machine whose load rises or
/// falls during the test slows both alike. Compare the two with each other, never with a fixed time.
inline std::pair<Seconds, Seconds> FastestByTurns(const std::function<void()>& first,
                                                  const std::function<void()>& second, int rounds = 3) {
    auto time = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return Seconds(std::chrono::steady_clock::now() - start);
    };
    Seconds bestFirst = Seconds::max(), bestSecond = Seconds::max();
    for (int round = 0; round < rounds; ++round) {
        bestFirst = std::min(bestFirst, time(first));
        bestSecond = std::min(bestSecond, time(second));
    }
    return {bestFirst, bestSecond};
}

/// How many times longer `work` takes after `prepare(large)` than after `prepare(small)`, the shortest of `rounds` runs
/// of each by turns (the preparation untimed). Work that is linear in the size grows by about `large / small`; work
/// that searches, for each element, those before it by the square of that. A ratio of sizes, unlike a ratio to some
/// other work, does not move when either gets faster.
inline double GrowthByTurns(const std::function<void(int)>& prepare, const std::function<void()>& work, int small,
                            int large, int rounds = 3) {
    Seconds bestSmall = Seconds::max(), bestLarge = Seconds::max();
    for (int round = 0; round < rounds; ++round) {
        for (auto [size, best] : {std::pair{small, &bestSmall}, std::pair{large, &bestLarge}}) {
            prepare(size);
            const auto start = std::chrono::steady_clock::now();
            work();
            *best = std::min(*best, Seconds(std::chrono::steady_clock::now() - start));
        }
    }
    return bestLarge / bestSmall;
}

}  // namespace Engine
