/*
 * Measures the processor time of the calling thread and adds up how long it was blocked. A
 * `Waiting` scope notes both clocks at its start and adds wall time less processor time at its
 * end: 5 ms of wall time with 2 ms of computing adds 3 ms.
 */
#include "engine/base/thread_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Engine {
namespace {

thread_local double waited = 0;

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WaitedSeconds() { return waited; }

Waiting::Waiting() : startNanoseconds(SteadyNanoseconds()), startCpuSeconds(ThreadCpuSeconds()) {}

Waiting::~Waiting() {
    const double wall = static_cast<double>(SteadyNanoseconds() - startNanoseconds) * 1e-9;
    // The two clocks are read one after the other and may disagree slightly; the total must not
    // shrink.
    waited += std::max(wall - (ThreadCpuSeconds() - startCpuSeconds), 0.0);
}

}  // namespace Engine
