#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/audio/output.h"
#include "engine/audio/speaker.h"

namespace Engine {

/// Everything that is playing in this run, heard or not. It keeps the time; the output only follows.
class Mixer : public Entity {
public:
    struct Playback {
        SoundPtr sound;
        Ref<Speaker> speaker;  ///< Supplies the live settings; unset for a sound fired at `position`.
        bool isMain = false;   ///< The speaker's `sound`, as opposed to a one-shot.
        Vec3 position;
        float volume = 1;
        float pitch = 1;  ///< Times the speaker's.
        float time = 0;
        double startsAt = 0;
        uint64_t id = 0;
    };

    Mixer();
    static Mixer& Get();

    void Start(Playback playback);
    /// Null unless the speaker is still playing the clip that is now its `sound`.
    Playback* MainOf(const Speaker& speaker);
    void Stop(const Speaker& speaker, bool mainOnly);
    /// A pitch from 1 to 1 + `spread`, from dice of the mixer's own.
    float Detune(float spread);

    double now = 0;
    std::vector<Ref<AudioListener>> listeners;
    std::unique_ptr<AudioOutput> output;

private:
    void Update();
    /// False once it is over.
    bool Advance(Playback& playback, float seconds) const;
    AudioOutput::Wanted AsHeard(const Playback& playback) const;
    void Present();

    std::vector<Playback> playbacks;
    uint64_t lastId = 0;
    std::minstd_rand dice;
    Pose ears;
};

}  // namespace Engine
