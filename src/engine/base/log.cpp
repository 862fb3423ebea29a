/*
 * Throws failures and writes log lines, one at a time under a mutex shared with `SetSink`.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

void Fail(std::string_view message) { throw Failure(std::string(message)); }

namespace Log {
namespace {

std::mutex mutex;
Sink currentSink;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(mutex);
    // The sink runs with the mutex held, so it must not log or call `SetSink` itself: one thread
    // cannot lock a `std::mutex` twice.
    if (currentSink) return currentSink(level, line);
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace Log
}  // namespace Engine
