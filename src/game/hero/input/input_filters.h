#pragma once

#include "engine/scene/frame_time.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// A weighted mean of the latest samples: the newest weighs 1, the next `coef`, and so on. The oldest weighs nothing.
template <class Vector>
class MovingAverage {
public:
    /// Needs at least two samples.
    MovingAverage(int samplesNum, float coef) : weightCoef(coef) {
        if (samplesNum < 2) Fail("A filter needs at least two samples");
        samples.resize(samplesNum);
    }

    void AddSample(Vector sample) {
        samples.pop_back();
        samples.insert(samples.begin(), sample);
        Vector sum;
        float weight = 1, total = 0;
        for (size_t k = 0; k + 1 < samples.size(); ++k, weight *= weightCoef) {
            sum += samples[k] * weight;
            total += weight;
        }
        value = sum / total;
    }

    /// Feeds `sample` for a frame of `seconds` the way the filter was tuned, one sample a frame of the tuned rate, so
    /// that it smooths over the same time at any frame rate. The part of a sample that a frame leaves over carries on.
    /// Returns how many samples it took: none in a frame shorter than the tuned one, at times.
    long AddSampleOver(Vector sample, float seconds) {
        samplesOwed += Clock::TunedFrames(seconds);
        const long due = std::lround(samplesOwed);
        samplesOwed -= static_cast<float>(due);
        // Beyond a full history, more samples of one value change nothing.
        const long taken = std::min(due, static_cast<long>(samples.size()));
        for (long k = 0; k < taken; ++k) AddSample(sample);
        return std::max(taken, 0L);
    }

    Vector GetValue() const { return value; }
    /// Newest first.
    const std::vector<Vector>& GetSamples() const { return samples; }

protected:
    void Fill(Vector sample) {
        std::ranges::fill(samples, sample);
        samplesOwed = 0;
    }

private:
    Vector value;
    std::vector<Vector> samples;
    float weightCoef;
    float samplesOwed = 0;  ///< Samples that `AddSampleOver` is behind by; within half a sample of none.
};

class GameInputFilterCore : public MovingAverage<Vec2> {
public:
    using MovingAverage::MovingAverage;

    /// The value follows at the next sample.
    void Reset(Vec2 sample) { Fill(sample); }
};

class GamePositionFilterCore : public MovingAverage<Vec3> {
public:
    using MovingAverage::MovingAverage;

    /// The value is `sample` at once.
    void Reset(Vec3 sample) {
        Fill(sample);
        AddSample(sample);
    }
};

}  // namespace Veltrane
