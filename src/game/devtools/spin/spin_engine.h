#pragma once

#include "game/game.h"

namespace Veltrane {

/// Turns its object, a wheel of equal slots, about z and brings it to rest where asked. It runs on real time.
class SpinEngine : public Component {
public:
    /// One stretch of a spin.
    struct Curve {
        float duration = 0;   ///< Seconds.
        float distance = 0;   ///< Degrees.
        Engine::Curve curve;  ///< The share of the distance for each share of the duration.

        float getDistance(float time) const { return distance * curve.At(time / duration); }
        Curve copy() const { return *this; }
    };

    struct SequenceCurve {
        std::vector<Curve> curves;

        float getDistance(float time) const;
        SequenceCurve copy() const { return *this; }
    };

    int divideNumber = 8;
    SequenceCurve curve;    ///< Its distances should add up to whole turns.
    Ref<SceneObject> mark;  ///< Shown on the slot once the wheel rests.
    std::vector<float> divideRatio{20, 20, 10, 10, 8, 8, 6, 4};
    Action onCompleted;

    /// These two return how many seconds the spin takes; while the wheel is busy they do nothing and return 0.
    float spinIndex(int index);
    float spinAngle(float extra);
    bool isSpinAvailable() const { return time > duration; }

    int getRandomIndex() const { return getRandomIndex(divideRatio); }
    /// -1 for no weights.
    static int getRandomIndex(const std::vector<float>& weights);
    static void Scale(SequenceCurve& sequence, float timeScale, float distanceScale);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void ShowMark();
    float WheelAngle() const { return Object().LocalAngles().z; }

    float totalDistance = 0;
    SequenceCurve backupCurve;
    float time = 1, duration = 0;
    float angleOffset = 0;
};

/// Spins the engine on its object, always to slot 1, and reports the slot when the spin's time is up.
class SpinController : public Component {
public:
    /// A spin that is refused returns 0, and leaves the running one its own action.
    float spin(Callback<void(int)> showReward) { return Spin(std::move(showReward), false); }
    float spinRealTime(Callback<void(int)> showReward) { return Spin(std::move(showReward), true); }
    void applyReward(int index) { actShowReward(index); }

private:
    void OnCreate() override { engine = Get<SpinEngine>(); }
    float Spin(Callback<void(int)> showReward, bool realTime);

    Ref<SpinEngine> engine;
    Callback<void(int)> actShowReward;
};

class SpinRewardController : public Component {};

}  // namespace Veltrane
