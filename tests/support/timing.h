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

}  // namespace Engine
