/*
 * Keeps a fixed pool of OpenAL sources in step with the list given each frame. `Present` pairs
 * entries with voices by id: it first frees the voices whose id has gone, then adjusts or starts
 * one for each entry. `Start` gets the clip through `BufferOf`, which uploads it once and keeps
 * the buffer until the output is destroyed. A real device plays by itself, while a loopback device
 * moves on only when `Record` renders from it.
 */
#include "engine/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

#include "engine/audio/audio.h"

namespace Engine {
namespace {

constexpr float kHeadroom = 0.7f;        ///< Leaves the limiter idle until several loud sounds meet.
constexpr float kBackgroundSeconds = 3;  ///< Longer clips would stall a frame while they are made.

void Adjust(ALuint source, ALuint filter, const AudioOutput::Wanted& wanted) {
    if (filter) {
        alFilterf(filter, AL_LOWPASS_GAINHF, Clamp(wanted.highs, AL_LOWPASS_MIN_GAINHF, AL_LOWPASS_MAX_GAINHF));
        alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));  // Takes a copy of the filter's settings.
    }
    alSourcef(source, AL_GAIN, wanted.gain);
    alSourcef(source, AL_PITCH, wanted.pitch);
    alSourcei(source, AL_LOOPING, wanted.loop);
    // The listener keeps OpenAL's default pose, facing down negative z, so a direction of (0, 0,
    // 1) becomes (0, 0, -1) and is heard straight ahead.
    alSource3f(source, AL_POSITION, wanted.direction.x, wanted.direction.y, -wanted.direction.z);  // Right-handed.
}

}  // namespace

struct AudioOutput::Device {
    Device(ALCdevice* handle, const ALCint* attributes, bool loopback)
        : handle(handle), context(handle ? alcCreateContext(handle, attributes) : nullptr), loopback(loopback) {
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    ~Device() {
        // OpenAL wants a context released before it is destroyed, and destroyed before its device
        // is closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
    bool loopback;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto device = std::make_unique<Device>(alcOpenDevice(nullptr), kAttributes, false);
    return std::unique_ptr<AudioOutput>(device->context ? new AudioOutput(std::move(device)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Audio::kRecordingRate,
                                      ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes, true);
    return std::unique_ptr<AudioOutput>(device->context ? new AudioOutput(std::move(device)) : nullptr);
}

AudioOutput::AudioOutput(std::unique_ptr<Device> opened) : device(std::move(opened)), voices(kVoices) {
    alListenerf(AL_GAIN, kHeadroom);
    alDistanceModel(AL_NONE);  // The mixer has put distance into the gain.
    const bool filters = alcIsExtensionPresent(device->handle, "ALC_EXT_EFX");
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        if (!filters) continue;
        alGenFilters(1, &voice.filter);
        alFilteri(voice.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
}

AudioOutput::~AudioOutput() {
    for (Voice& voice : voices) {
        // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to
        // one. The context is still current: `device` is destroyed only after this body.
        alDeleteSources(1, &voice.source);
        if (voice.filter) alDeleteFilters(1, &voice.filter);
    }
    for (auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer.handle);
}

void AudioOutput::Present(const std::vector<Wanted>& wanted) {
    for (Voice& voice : voices) {
        if (!voice.playing || std::ranges::count(wanted, voice.playing, &Wanted::id)) continue;
        alSourceStop(voice.source);
        voice.playing = 0;
    }
    // Each voice still playing now matches an entry, so a new entry finds an idle one: with 48
    // entries of which 47 are playing, one voice is left. Ids must not be 0, which marks an idle
    // voice.
    for (const Wanted& entry : wanted) {
        if (const auto voice = std::ranges::find(voices, entry.id, &Voice::playing); voice != voices.end())
            Adjust(voice->source, voice->filter, entry);
        else
            Start(*std::ranges::find(voices, 0u, &Voice::playing), entry);
    }
}

void AudioOutput::Start(Voice& voice, const Wanted& wanted) {
    const ALuint buffer = BufferOf(wanted.sound);
    // The voice stays idle, so `Present` tries again next frame. The clip then starts at the time
    // wanted by then: if that has moved on to 0.5, it is joined half a second in.
    if (!buffer) return;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice.source, AL_SEC_OFFSET, wanted.time);
    Adjust(voice.source, voice.filter, wanted);
    alSourcePlay(voice.source);
    voice.playing = wanted.id;
}

unsigned AudioOutput::BufferOf(const SoundPtr& sound) {
    Buffer& buffer = buffers[sound];
    if (buffer.handle) return buffer.handle;
    if (!buffer.samples.valid()) {
        // A clip of exactly 3 seconds is still made on the spot, as is every clip on a loopback
        // device, so a recording does not miss its start.
        const bool background = sound->Length() > kBackgroundSeconds && !device->loopback;
        buffer.samples =
            std::async(background ? std::launch::async : std::launch::deferred, &Sound::MakeSamples, sound);
    }
    // A deferred task reports `deferred`, not `timeout`, so it falls through and runs inside
    // `get`. Only a clip still being made on its own thread returns 0.
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;

    const std::vector<int16_t> samples = buffer.samples.get();
    alGenBuffers(1, &buffer.handle);
    alBufferData(buffer.handle, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound->SampleRate());
    return buffer.handle;
}

std::vector<float> AudioOutput::Record(float seconds) {
    if (!device->loopback) return {};
    const int frames = RoundInt(seconds * Audio::kRecordingRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

}  // namespace Engine
