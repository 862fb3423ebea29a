#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A mono clip. Its length is known up front and its samples are made only when it is first heard, so a game without
/// a sound device never makes any. Immutable and shared.
class Sound {
public:
    /// May be called on a background thread, and more than once.
    using Generator = std::function<std::vector<int16_t>()>;

    Sound(std::string name, float seconds, int sampleRate, Generator generator)
        : name(std::move(name)), seconds(seconds), sampleRate(sampleRate), generator(std::move(generator)) {}

    const std::string& Name() const { return name; }
    float Length() const { return seconds; }
    int SampleRate() const { return sampleRate; }
    std::vector<int16_t> MakeSamples() const { return generator(); }

private:
    std::string name;
    float seconds;
    int sampleRate;
    Generator generator;
};

/// How a clip is held. An empty one is "no clip": playing it does nothing.
using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace Engine
