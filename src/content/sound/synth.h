#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A small subtractive synthesiser. Pure and deterministic, so it may run on any thread.
namespace Content::Synth {

constexpr int kSampleRate = 32000;

using Wave = std::vector<float>;

enum class Shape { Sine, Triangle, Saw, Square, Noise };

/// A value that slides exponentially over a layer's life. With `to` left out it stays at `from`.
struct Glide {
    float from = 0;
    float to = 0;
};

/// A slow wobble; `depth` is a fraction of the value that it moves.
struct Wobble {
    float hz = 0;
    float depth = 0;
};

/// The two lowest resonances of a spoken vowel, in Hz.
struct Vowel {
    float first = 0;
    float second = 0;
};

/// One oscillator through filters and an envelope. A filter left at 0 Hz is off.
struct Layer {
    Shape shape = Shape::Noise;
    float at = 0;       ///< Seconds from the start of the sound.
    float seconds = 0;  ///< 0: to the end of the sound.
    Glide hz;
    float gain = 1;
    float attack = 0.002f;  ///< Seconds to full level.
    float decay = 0;        ///< Seconds in which the level falls to 1/e; 0 holds it.
    float release = 0.01f;  ///< Seconds of fade at the end.
    Glide lowPass;
    Glide bandPass;
    float highPass = 0;
    Vowel vowel;
    Wobble vibrato;
    Wobble tremolo;
    int repeats = 1;
    float every = 0;  ///< Seconds between repeats.
};

int SampleCount(float seconds);

/// Mixes the layer into `wave`, with every frequency multiplied by `pitch`. What runs past the end is dropped.
void Add(Wave& wave, const Layer& layer, float pitch = 1, uint32_t noiseSeed = 1);

/// Rounds off the peaks, which makes a sound denser; `drive` 1 is gentle, 5 is harsh.
void Saturate(Wave& wave, float drive);

/// Takes out what lies below `hz`, which a small speaker only turns into mud.
void CutLows(Wave& wave, float hz);

/// Adds the diffuse tail of a street or hall.
void AddReverb(Wave& wave, float amount);

/// Adds repeats of the sound, each `feedback` times as loud as the last.
void AddEcho(Wave& wave, float seconds, float feedback);

/// Shortens the wave to `length` samples, fading what is cut off into its start so that it loops without a click.
void FoldIntoLoop(Wave& wave, int length);

void FadeOut(Wave& wave, float seconds);

/// Removes any constant offset and scales the wave so that its largest sample is `peak`.
void Normalize(Wave& wave, float peak);

/// Turns the wave down, if need be, to that root mean square.
void LimitLoudness(Wave& wave, float loudness);

std::vector<int16_t> ToPcm(std::span<const float> wave);

}  // namespace Content::Synth
