#pragma once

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

    Vector GetValue() const { return value; }
    /// Newest first.
    const std::vector<Vector>& GetSamples() const { return samples; }

protected:
    void Fill(Vector sample) { std::ranges::fill(samples, sample); }

private:
    Vector value;
    std::vector<Vector> samples;
    float weightCoef;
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
