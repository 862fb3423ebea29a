/*
 * Keeps a stack of reset callbacks and runs them newest first.
 */
#include "engine/base/run_static.h"

#include <vector>

namespace Engine::Detail {
namespace {
std::vector<std::pair<void (*)(void*), void*>> resets;
}

void AtRunEnd(void (*reset)(void*), void* owner) { resets.emplace_back(reset, owner); }

void ResetRunStatics() {
    while (!resets.empty()) {
        const auto [reset, owner] = resets.back();
        // Removed before the call, so that a reset may register another, which this loop then runs
        // too.
        resets.pop_back();
        reset(owner);
    }
}

}  // namespace Engine::Detail
