#pragma once

#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/math/vector.h"

namespace Engine {

/// A sound device with a fixed number of voices. It keeps no time of its own: each frame it is told what should be
/// heard, and starts, adjusts and stops voices to match.
class AudioOutput {
public:
    static constexpr size_t kVoices = 48;

    struct Wanted {
        uint64_t id;  ///< The same from frame to frame; a new one restarts the voice.
        SoundPtr sound;
        float time, gain, pitch;
        bool loop;
        Vec3 direction;   ///< In the listener's axes; zero for the centre.
        float highs = 1;  ///< The share of its high frequencies that is heard: air and walls take them from far sounds.
    };

    /// Both return null on failure.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// At most `kVoices` entries.
    void Present(const std::vector<Wanted>& wanted);
    std::vector<float> Record(float seconds);

private:
    struct Device;
    struct Buffer {
        unsigned handle = 0;
        std::future<std::vector<int16_t>> samples;
    };
    struct Voice {
        unsigned source = 0;
        unsigned filter = 0;  ///< 0 where the device cannot filter.
        uint64_t playing = 0;
    };

    explicit AudioOutput(std::unique_ptr<Device> device);

    /// 0 while a long clip is still being made in the background.
    unsigned BufferOf(const SoundPtr& sound);
    void Start(Voice& voice, const Wanted& wanted);

    std::unique_ptr<Device> device;
    std::vector<Voice> voices;
    std::unordered_map<SoundPtr, Buffer> buffers;
};

}  // namespace Engine
