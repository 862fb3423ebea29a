#pragma once

#include <cstdint>

namespace Engine {

/// Processor time that the calling thread has used.
double ThreadCpuSeconds();

/// Wall time that the calling thread has spent blocked inside `Waiting` scopes, less what it computed there: with the
/// thread's processor time, what its work took as it was waited for.
double WaitedSeconds();

/// Counts the time the thread spends blocked in its scope, as when it waits for another thread's work.
class Waiting {
public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    int64_t startNanoseconds;
    double startCpuSeconds;
};

}  // namespace Engine
