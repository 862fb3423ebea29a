#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace Engine {

/// The shortest of `rounds` runs of `work`. Compare it with another measured in the same test, so that a loaded machine
/// slows both alike.
inline std::chrono::duration<double> Fastest(const std::function<void()>& work, int rounds = 3) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return best;
}

}  // namespace Engine
