/*
 * Generates and processes sound as float samples. `Add` places each repeat of a layer through
 * `AddOnce`, which sends an `Oscillator` through a `FilterChain` and an envelope and sums the
 * result into the wave. The other functions work on a whole wave in place, and `ToPcm` comes last.
 * Sums may exceed 1 on the way, since nothing is clipped before that conversion. Oscillators and
 * filters live only for one call, so no state passes from one layer to the next.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Content::Synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStep = 1.0f / kSampleRate;
// At 32000 samples a second this is an update every 0.5 ms, which spares a `pow` and a `tan` on
// every sample.
constexpr int kBlock = 16;  ///< Samples between updates of glides and wobbles.

/// A state-variable filter, stable at any cut-off.
class Filter {
public:
    // Changes the coefficients but keeps the filter's state, so it may be called in the middle of
    // a note. The cap of 0.45 means 14400 Hz; at half the sample rate the tangent would run off to
    // infinity.
    void Tune(float hz, float quality) {
        const float g = std::tan(kPi * std::min(hz * kStep, 0.45f));
        damping = 1 / quality;
        a1 = 1 / (1 + g * (g + damping));
        a2 = g * a1;
        a3 = g * a2;
    }

    // `Low`, `Band` and `High` each advance the filter by one sample, so call just one of them per
    // sample.
    float Low(float in) {
        Step(in);
        return low;
    }

    float Band(float in) {
        Step(in);
        // The factor brings the gain at the centre to 1, whatever the quality.
        return band * damping;
    }

    float High(float in) {
        Step(in);
        return in - damping * band - low;
    }

private:
    void Step(float in) {
        const float v = in - lowState;
        band = a1 * bandState + a2 * v;
        low = lowState + a2 * bandState + a3 * v;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }

    float a1 = 0, a2 = 0, a3 = 0, damping = 1;
    float band = 0, low = 0, bandState = 0, lowState = 0;
};

class Oscillator {
public:
    // The multiplication spreads neighbouring seeds, such as drum steps 0, 1 and 2, far apart.
    // Unsigned overflow is well defined, so the noise is the same on every run.
    Oscillator(Shape shape, uint32_t seed) : shape(shape), noise(seed * 2654435761u + 1) {}

    float Next(float cyclesPerSample) {
        phase += cyclesPerSample;
        phase -= std::floor(phase);
        switch (shape) {
            case Shape::Sine: return std::sin(2 * kPi * phase);
            case Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Shape::Saw: return Saw(phase, cyclesPerSample);
            case Shape::Square:
                // Two saws half a cycle apart, subtracted: at phase 0.25 this is -0.5 - 0.5 = -1,
                // at 0.75 it is +1. The second phase is shifted up or down so that it stays
                // between 0 and 1.
                return Saw(phase, cyclesPerSample) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), cyclesPerSample);
            case Shape::Noise: break;
        }
        noise = noise * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(noise)) / 2147483648.0f;
    }

private:
    /// The jump is spread over two samples, which keeps high notes from aliasing.
    static float Saw(float at, float width) {
        // Within one sample of the jump a curve bends the line so that both sides meet at 0. With
        // a width of 0.1, the value at 0.05 goes from -0.9 to -0.65.
        float value = 2 * at - 1;
        if (at < width) value += (1 - at / width) * (1 - at / width);
        if (at > 1 - width) value -= (1 + (at - 1) / width) * (1 + (at - 1) / width);
        return value;
    }

    Shape shape;
    uint32_t noise;
    float phase = 0;
};

float ValueAt(Glide glide, float progress) {
    // Equal steps in progress are equal ratios: a glide from 150 to 50 is at about 87 halfway, not
    // 100. `from` must not be 0 when `to` is set.
    return glide.to > 0 ? glide.from * std::pow(glide.to / glide.from, progress) : glide.from;
}

float Swing(Wobble wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * kPi * wobble.hz * time);
}

/// The filters of one layer, in series.
class FilterChain {
public:
    // Pass filters scale with the pitch, whereas the vowel's resonances stay put, so a vowel
    // remains recognisable at any pitch. The layer is kept by reference and must outlive the
    // chain.
    FilterChain(const Layer& layer, float pitch) : layer(layer), pitch(pitch) {
        constexpr float kVowelQuality = 6;
        high.Tune(layer.highPass * pitch, kFlat);
        firstFormant.Tune(layer.vowel.first, kVowelQuality);
        secondFormant.Tune(layer.vowel.second, kVowelQuality);
    }

    // Has to run before the first `Process`: an untuned low pass has zero coefficients and lets
    // nothing through.
    void Tune(float progress) {
        constexpr float kBandQuality = 2.5f;
        if (layer.lowPass.from > 0) low.Tune(ValueAt(layer.lowPass, progress) * pitch, kFlat);
        if (layer.bandPass.from > 0) band.Tune(ValueAt(layer.bandPass, progress) * pitch, kBandQuality);
    }

    float Process(float sample) {
        // The two resonances are filtered side by side and summed; the filters below then follow
        // one after another.
        if (layer.vowel.first > 0) sample = 2 * firstFormant.Band(sample) + 1.5f * secondFormant.Band(sample);
        if (layer.lowPass.from > 0) sample = low.Low(sample);
        if (layer.bandPass.from > 0) sample = 2 * band.Band(sample);
        if (layer.highPass > 0) sample = high.High(sample);
        return sample;
    }

private:
    static constexpr float kFlat = 0.8f;
    const Layer& layer;
    float pitch;
    Filter low, band, high, firstFormant, secondFormant;
};

void AddOnce(Wave& wave, const Layer& layer, int start, float pitch, uint32_t noiseSeed) {
    constexpr float kAudibleDecays = 9;
    // Negative when the layer starts past the end; the count is then negative too, and nothing is
    // added. `start` itself must not be negative.
    const int room = static_cast<int>(wave.size()) - start;
    const int length = layer.seconds > 0 ? SampleCount(layer.seconds) : room;
    int count = std::min(length, room);
    // After 9 decays the level is e^-9, about 0.0001 of the gain, so the rest is not worth
    // computing.
    if (layer.decay > 0) count = std::min(count, SampleCount(layer.attack + layer.decay * kAudibleDecays));

    Oscillator oscillator(layer.shape, noiseSeed);
    FilterChain filters(layer, pitch);
    const float fall = layer.decay > 0 ? std::exp(-kStep / layer.decay) : 1;
    float level = layer.gain, cycles = 0, tremolo = 1;
    for (int i = 0; i < count; ++i) {
        const float time = i * kStep;
        if (i % kBlock == 0) {
            // Measured against the full length, not the clipped count, so a layer cut off by the
            // end of the wave keeps its normal glide.
            const float progress = static_cast<float>(i) / length;
            cycles = ValueAt(layer.hz, progress) * pitch * (1 + Swing(layer.vibrato, time)) * kStep;
            tremolo = 1 + Swing(layer.tremolo, time);
            filters.Tune(progress);
        }
        if (time > layer.attack) level *= fall;
        // The smallest of three wins: full level, the rise over the attack, and the fall over the
        // release. With the default release the last 320 samples fade out.
        const float edges = std::min({1.0f, time / layer.attack, (length - i) * kStep / layer.release});
        wave[start + i] += filters.Process(oscillator.Next(cycles)) * level * edges * tremolo;
    }
}

}  // namespace

int SampleCount(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

void Add(Wave& wave, const Layer& layer, float pitch, uint32_t noiseSeed) {
    for (int i = 0; i < layer.repeats; ++i) {
        // Every repeat gets a different seed, so that noise bursts do not sound like copies.
        AddOnce(wave, layer, SampleCount(layer.at + i * layer.every), pitch, noiseSeed + 97 * i);
    }
}

void Saturate(Wave& wave, float drive) {
    // Sets the peak to 1 so that `drive` alone decides the bend: the highest peak ends at
    // tanh(drive), about 0.80 for 1.1 and 0.98 for 2.2.
    Normalize(wave, 1);
    for (float& sample : wave) sample = std::tanh(sample * drive);
}

void CutLows(Wave& wave, float hz) {
    constexpr float kButterworth = 0.707f;
    Filter filter;
    filter.Tune(hz, kButterworth);
    for (float& sample : wave) sample = filter.High(sample);
}

// Four delay lines of about 37 to 64 ms run side by side, each feeding back a smoothed copy of its
// output. Feedback below 1 makes the tail die away, and the smoothing takes the treble out first.
// Each line is fed from `dry`, or it would also pick up what the earlier lines added.
void AddReverb(Wave& wave, float amount) {
    constexpr size_t kDelays[] = {1187, 1423, 1699, 2039};  // Primes, so that the repeats never line up.
    constexpr float kFeedback = 0.72f, kDamping = 0.35f, kSilence = 1e-12f;
    const Wave dry = wave;
    for (size_t delay : kDelays) {
        Wave line(delay);
        float smoothed = 0;
        for (size_t i = 0, at = 0; i < wave.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            smoothed += (line[at] - smoothed) * kDamping + kSilence;  // The offset avoids slow denormal numbers.
            line[at] = dry[i] + smoothed * kFeedback;
            wave[i] += smoothed * amount / 2;
        }
    }
}

void AddEcho(Wave& wave, float seconds, float feedback) {
    const size_t delay = SampleCount(seconds);
    // Runs forward in place, so the sample read already contains earlier echoes: a feedback of
    // 0.25 gives repeats at 0.25, 0.0625 and so on.
    for (size_t i = delay; i < wave.size(); ++i) wave[i] += wave[i - delay] * feedback;
}

void FoldIntoLoop(Wave& wave, int length) {
    const int overlap = static_cast<int>(wave.size()) - length;
    // For 1000 samples cut to 900, sample 0 becomes the old sample 900, which naturally follows
    // 899, the new last one. Over 100 samples the blend returns to the original start.
    for (int i = 0; i < overlap; ++i) wave[i] = std::lerp(wave[length + i], wave[i], static_cast<float>(i) / overlap);
    wave.resize(length);
}

void FadeOut(Wave& wave, float seconds) {
    const int count = std::min<int>(SampleCount(seconds), wave.size());
    // Counts back from the end, so the very last sample is multiplied by 0. A fade longer than the
    // wave is shortened to fit.
    for (int i = 0; i < count; ++i) wave[wave.size() - 1 - i] *= static_cast<float>(i) / count;
}

void Normalize(Wave& wave, float peak) {
    if (wave.empty()) return;
    const float offset = static_cast<float>(std::accumulate(wave.begin(), wave.end(), 0.0) / wave.size());
    float largest = 0;
    for (float sample : wave) largest = std::max(largest, std::abs(sample - offset));
    // A constant wave, silence included, is left as it is; scaling it would divide by zero.
    if (largest == 0) return;
    for (float& sample : wave) sample = (sample - offset) * peak / largest;
}

void LimitLoudness(Wave& wave, float loudness) {
    // An empty wave gives NaN here and fails the test below, but then there are no samples to
    // scale.
    const double actual = std::sqrt(std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) / wave.size());
    if (actual <= loudness) return;
    for (float& sample : wave) sample *= static_cast<float>(loudness / actual);
}

std::vector<int16_t> ToPcm(std::span<const float> wave) {
    std::vector<int16_t> pcm(wave.size());
    std::ranges::transform(wave, pcm.begin(),
                           [](float sample) { return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767); });
    return pcm;
}

}  // namespace Content::Synth
