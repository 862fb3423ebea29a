/*
 * Gathers the game's mixed sound in memory while a script plays and writes it out as a WAV file.
 * The listen command opens the loopback and starts a recording, and the frame watch then draws one
 * frame's worth of sound at a time. The file is written when the script says "listen off"; until
 * then everything stays in memory. The state shows the levels of the running recording, or else
 * those of the last one saved.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "driver.h"
#include "engine/audio/audio.h"

// Records what the player hears: the mix, through the same output as a sound device, frame by frame.

namespace Playtest {
namespace {

constexpr int kRate = Audio::kRecordingRate;
constexpr int kChannels = 2;

class Recording {
public:
    explicit Recording(std::string file) : file(std::move(file)) {}

    void Listen(float frameSeconds) {
        // A frame seldom lasts a whole number of samples, so the fraction is carried over. At a
        // rate of 44100 and 1000 frames a second each frame owes 44.1: 44 are taken, and about
        // every tenth frame takes 45. Without this the recording would run shorter than the play.
        owed += frameSeconds * kRate;
        const int frames = static_cast<int>(std::floor(owed));
        if (frames == 0) return;
        owed -= frames;
        const float seconds = static_cast<float>(frames) / kRate;
        std::vector<float> heard = Audio::Record(seconds);
        if (heard.empty() && Audio::OpenLoopback()) heard = Audio::Record(seconds);  // A restart made a new mixer.
        for (const float sample : heard) {
            samples.push_back(sample);
            peak = std::max(peak, std::abs(sample));
            // Summed as double, because a long recording's sum would grow too large for a float to
            // register quiet samples.
            energy += static_cast<double>(sample) * sample;
        }
    }

    Json Levels() const {
        // Peak and RMS run over both channels together: samples of 0.5 and -0.5 give 0.5 for each.
        // An empty recording reads zero rather than dividing by zero.
        const double rms = samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
        return Json::Object{{"peak", ToJson(peak)},
                            {"rms", ToJson(static_cast<float>(rms))},
                            {"seconds", ToJson(static_cast<float>(samples.size()) / (kRate * kChannels))}};
    }

    /// As 32-bit float, so that anything past full scale shows.
    void Save() const {
        std::ofstream out(file, std::ios::binary);
        // Writes a value's bytes as they lie in memory, so the width of each field is that of its
        // type, and the little-endian order that WAV needs is that of the machine.
        const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(float));
        constexpr uint16_t kFloatFormat = 3, kBytesPerFrame = kChannels * sizeof(float);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes. The 36 are 4 for "WAVE", 24 for the
        // format chunk with its header, and 8 for the data chunk's header.
        put(uint32_t{36} + dataBytes);
        out.write("WAVEfmt ", 8);
        put(uint32_t{16});
        put(kFloatFormat);
        put(uint16_t{kChannels});
        put(uint32_t{kRate});
        put(uint32_t{kRate * kBytesPerFrame});
        put(kBytesPerFrame);
        put(uint16_t{32});
        out.write("data", 4);
        put(dataBytes);
        out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
        // One check is enough, since a stream that failed to open or to write stays failed.
        if (!out) Fail("cannot write " + file);
    }

private:
    std::string file;
    std::vector<float> samples;
    double owed = 0, energy = 0;
    float peak = 0;
};

std::optional<Recording> recording;
std::optional<Json> lastLevels;

const FrameWatch record([](const Driver& driver) {
    if (recording) recording->Listen(driver.FrameSeconds());
});

const StateSource levels([](Json& state) {
    if (recording)
        state.Set("mix", recording->Levels());
    else if (lastLevels)
        state.Set("mix", *lastLevels);
});

const Command kListen("listen", "FILE.wav | off  (records the mix that the player hears; off saves it)",
                      [](Driver&, const Args& args) {
                          if (args.Text(0) == "off") {
                              if (!recording) Fail("nothing is being recorded");
                              recording->Save();
                              // Taken before the reset, which throws the samples away.
                              lastLevels = recording->Levels();
                              recording.reset();
                              return;
                          }
                          if (recording) Fail("a recording is already running");
                          if (!Audio::OpenLoopback()) Fail("the mixer cannot record");
                          recording.emplace(args.Text(0));
                      });

}  // namespace
}  // namespace Playtest
