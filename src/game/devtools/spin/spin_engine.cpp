/*
 * Turns the wheel by replaying a sequence of curves, stretched so that it ends at the wanted
 * angle. A spin rescales a fresh copy of the sequence and restarts `time`; each frame then sets
 * the angle from the time gone by. `OnCreate` has to come first, as it measures the total distance
 * that the scaling divides by. The controller starts a spin and reports after the seconds it
 * returned.
 */
#include "game/devtools/spin/spin_engine.h"

#include "game/core/util/helper.h"

namespace Veltrane {
namespace {

constexpr float kNearestInSlot = 0.3f, kFurthestInSlot = 0.7f;
constexpr float kMarkStepDegrees = 45;  ///< Whatever the number of slots.
constexpr int kWinningSlot = 1;

float Total(const SpinEngine::SequenceCurve& sequence, float SpinEngine::Curve::* measure) {
    float total = 0;
    for (const SpinEngine::Curve& segment : sequence.curves) total += segment.*measure;
    return total;
}

}  // namespace

float SpinEngine::SequenceCurve::getDistance(float time) const {
    float start = 0, covered = 0;
    for (const Curve& segment : curves) {
        // `time - start` is the time within this segment. With segments of 1 s over 90 degrees and
        // 2 s over 270, time 2 gives 90 plus the second one at half its duration. The strict
        // comparison also passes over a segment of no duration, which would divide by zero.
        if (start + segment.duration > time) return covered + segment.getDistance(time - start);
        start += segment.duration;
        covered += segment.distance;
    }
    return covered;
}

void SpinEngine::OnCreate() {
    totalDistance = Total(curve, &Curve::distance);
    backupCurve = curve.copy();
    angleOffset = WheelAngle();
}

float SpinEngine::spinIndex(int index) {
    if (!isSpinAvailable()) return 0;
    mark->SetActive(false);
    const float inSlot = Random::Float(kNearestInSlot, kFurthestInSlot),
                slotWidth = 360.f / static_cast<float>(divideNumber);
    // Slot centres lie at multiples of the slot width, and the random part stays within a fifth of
    // a slot of them. For slot 1 of 8, dead centre, with the wheel at 300: 45 - 300 = -255, which
    // becomes 105.
    float extra = (static_cast<float>(index) + inSlot - 0.5f) * slotWidth - WheelAngle();
    if (extra > 180) {
        extra -= 360;
    } else if (extra < -180) {
        extra += 360;
    }
    const float seconds = spinAngle(extra);
    onCompleted = {this, &SpinEngine::ShowMark};
    return seconds;
}

float SpinEngine::spinAngle(float extra) {
    if (!isSpinAvailable()) return 0;
    const float scale = (totalDistance + extra) / totalDistance;
    // Starts from the unscaled backup, or the scales of successive spins would multiply.
    curve = backupCurve.copy();
    // One scale for both keeps the speed the same: 1440 degrees with 90 extra gives 1.0625, so the
    // spin is longer, not faster.
    Scale(curve, scale, scale);
    time = 0;
    angleOffset = WheelAngle();
    return duration = Total(curve, &Curve::duration);
}

void SpinEngine::Scale(SequenceCurve& sequence, float timeScale, float distanceScale) {
    for (Curve& segment : sequence.curves) {
        segment.duration *= timeScale;
        segment.distance *= distanceScale;
    }
}

int SpinEngine::getRandomIndex(const std::vector<float>& weights) {
    float total = 0, passed = 0;
    for (float weight : weights) total += weight;
    const float draw = Random::Float(0, total);
    for (int i = 0; i < Count(weights); passed += weights[i++]) {
        // The default weights add up to 86; a draw of 45 passes 20 and 40 and lands in the third
        // stretch, index 2. A draw right on a border goes to the lower index.
        if (passed <= draw && draw <= passed + weights[i]) return i;
    }
    return Count(weights) - 1;
}

void SpinEngine::OnFrame() {
    // The action is taken out before it runs, so it runs once per spin, and one that it sets
    // itself is kept.
    if (isSpinAvailable()) return std::exchange(onCompleted, {})();
    time += Clock::RealDelta();
    Object().SetLocalAngles({0, 0, angleOffset + curve.getDistance(time)});
}

void SpinEngine::OnDisable() {
    if (mark) mark->SetActive(false);
}

void SpinEngine::ShowMark() {
    // Takes the nearer multiple of 45 as the centre: 100 gives 10, while 130 gives 40 and then -5.
    float offCentre = std::fmod(WheelAngle(), kMarkStepDegrees);
    if (offCentre > kMarkStepDegrees / 2) offCentre -= kMarkStepDegrees;
    mark->SetLocalAngles(mark->LocalAngles().WithZ(offCentre));
    mark->SetActive(true);
}

float SpinController::Spin(Callback<void(int)> showReward, bool realTime) {
    if (!engine->isSpinAvailable()) return 0;
    actShowReward = std::move(showReward);
    const float seconds = engine->spinIndex(kWinningSlot);
    const Action report = [self = Self(this)] { self->applyReward(kWinningSlot); };
    StartRoutine(realTime ? Utilss::delayCoroutineRealtime(report, seconds) : Utilss::delayCoroutine(report, seconds));
    return seconds;
}

}  // namespace Veltrane
