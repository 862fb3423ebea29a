#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace Engine {

/// What `Fail` throws. The loop catches it, logs it, counts it and goes on with the next callback.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ends the running callback with an error.
[[noreturn]] void Fail(std::string_view message);

/// Lines go to standard error. Any thread may log. A line given without arguments is written as it stands.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Hands every line to `sink` instead of printing it; an empty one restores printing.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

template <class... Args>
void Write(Level level, std::string_view pattern, const Args&... args)
    requires(sizeof...(Args) > 0)
{
    Write(level, Format(pattern, args...));
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(Level::Info, pattern, args...);
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(Level::Warning, pattern, args...);
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(Level::Error, pattern, args...);
}

}  // namespace Log
}  // namespace Engine
