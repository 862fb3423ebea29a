/*
 * Shows a rope that shoots from a hook to a fixed point or a moving object. Rope is what callers
 * use: it keeps the shot's clock and states, and turns its object toward the target. The drawing
 * is left to GrapplingRope, whose routine lays the line's points frame by frame while Spring_Qeth
 * fades the wave. The two keep separate clocks and meet in the `flying` flag: a shot sets it, and
 * Disable clears it so that the routine ends.
 */
#include "game/hero/motion/rope.h"

#include "engine/render/lines.h"

namespace Veltrane {
namespace {

constexpr float kTipRate = 8;
constexpr float kShortestShot = 1;

}  // namespace

void Spring_Qeth::Step(float deltaTime) {
    // Velocity goes first, because the value moves by the new velocity. From value 0 with a kick
    // of 15, damper 14 and a step of 0.02 s, velocity becomes 15 - 14 * 15 * 0.02 = 10.8 and the
    // value 0.216.
    velocity += (strength * (target - value) - damper * velocity) * deltaTime;
    value += velocity * deltaTime;
}

void GrapplingRope::Init(Ref<SceneObject> newHook) {
    hook = newHook;
    flying = false;
}

Ref<LineView> GrapplingRope::Lr() const { return Get<LineView>(); }

Vec3 GrapplingRope::TargetPosition() const { return target ? target->Position() + hitPointOffset : targetPosition; }

void GrapplingRope::ShootRope(Vec3 newTargetPosition, Action shootRopeComplete) {
    target = nullptr;
    targetPosition = newTargetPosition;
    StartDrawing(std::move(shootRopeComplete));
}

void GrapplingRope::ShootRope(Ref<SceneObject> newTarget, Vec3 newHitPointOffset, Action shootRopeComplete) {
    target = newTarget;
    hitPointOffset = newHitPointOffset;
    targetPosition = TargetPosition();
    StartDrawing(std::move(shootRopeComplete));
}

void GrapplingRope::StartDrawing(Action complete) {
    // While a rope is being drawn, a new shot only moves the target: the running routine goes on
    // and the new `complete` is dropped.
    if (!isGrappling) Restart(drawing, Draw(std::move(complete)));
}

void GrapplingRope::Abandon() {
    drawing.Stop();
    // The stopped routine never reaches its own last line, so isGrappling is cleared here; left
    // set, it would make StartDrawing ignore the next shot.
    flying = isGrappling = false;
}

void GrapplingRope::OnDisable() {
    if (!Object().Active()) Abandon();
}

Routine GrapplingRope::Draw(Action complete) {
    isEndRope = false;
    offsetYCalculate = offsetYValue;
    // The wait lets the caller reach SetStartGrappling after ShootRope; otherwise the loop below
    // could find `flying` false and end at once.
    co_await EndOfFrame();
    float elapsed = 0;
    Lr()->SetEnabled(true);
    while (flying) {
        elapsed += speedMoveRope * Clock::Delta();
        SetPoints(elapsed, complete);
        co_await NextFrame();
    }
    SetPoints(elapsed, complete);
    isGrappling = false;
}

void GrapplingRope::SetPoints(float time, const Action& complete) {
    std::vector<Vec3>& points = Lr()->points;
    // The first call only puts the tip at the hook and empties the line. The empty line tells the
    // second call to kick the spring, which happens once, as LayPoints leaves at least one point.
    if (!std::exchange(isGrappling, true)) {
        currentGrapplePosition = hook->Position();
        spring.Reset();
        points.clear();
        return;
    }
    if (points.empty()) spring.SetVelocity(velocity);
    spring.SetDamper(damper);
    spring.SetStrength(strength);
    // A spring this stiff blows up over a long frame.
    spring.Step(std::min(Clock::Delta(), 2 * Clock::kStep));
    currentGrapplePosition = Lerp(currentGrapplePosition, TargetPosition(), Clock::Delta() * kTipRate);

    // With quality 200 and speedMoveRope 2, half a second of growth makes `time` 1 and reads the
    // curve at 200. isEndRope lets `complete` run once per drawing.
    const int count = static_cast<int>(moveCurve.At(float(quality) * time));
    if (count >= quality && !std::exchange(isEndRope, true)) complete();
    if (isEndRope && offsetYCalculate > 0) offsetYCalculate -= speedMoveDownOffsetY * Clock::Delta();
    LayPoints(Clamp(count, 0, quality));
}

void GrapplingRope::LayPoints(int count) {
    const Vec3 start = hook->Position();
    const Quat along = Quat::Facing(TargetPosition() - start);
    std::vector<Vec3>& points = Lr()->points;
    points.resize(count + 1);
    for (int i = 0; i <= count; ++i) {
        // A share of the whole rope, not of the part drawn: with count 50 and quality 200 the last
        // point lies a quarter of the way along.
        const float share = float(i) / float(quality), phase = share * waveCount * kPi;
        const float amplitude = affectCurve.At(share) * spring.Value() * waveHeight;
        const Vec3 wave = along * Vec3{std::cos(phase), std::sin(phase), 0} * amplitude;
        points[i] = Mix(start, currentGrapplePosition, share) + wave + kUp * offsetCurve.At(share) * offsetYCalculate;
    }
    if (objRopePoint) objRopePoint->SetPosition(points.back());
}

void Rope::OnCreate() {
    grapplingRope->Init(HookPlaceholder);
    state = State::disabled;
    SetEnableLineRenderer(false);
}

void Rope::ShootTarget(Vec3 target, float incTime, float strTime, bool, Action onShootComplete, Action OnCancel) {
    FollowHook(target);
    movingTarget = nullptr;
    if (Distance(Object().Position(), target) <= kShortestShot) return OnCancel();
    staticTarget = target;
    Begin(incTime, strTime);
    grapplingRope->ShootRope(target, std::move(onShootComplete));
    grapplingRope->SetStartGrappling();
}

void Rope::ShootMovingTarget(Ref<SceneObject> target, Vec3 hitPoint, Vec3 targetOffset, float incTime, float strTime,
                             bool, Action onShootComplete) {
    FollowHook(target->Position());
    movingTarget = target;
    offset = targetOffset;
    Begin(incTime, strTime);
    // The hit is kept as a world offset: a target at (10, 0, 0) hit at (10, 2, 0) gives (0, 2, 0),
    // which does not turn with the target.
    grapplingRope->ShootRope(target, hitPoint - target->Position(), std::move(onShootComplete));
    grapplingRope->SetStartGrappling();
}

void Rope::Begin(float incTime, float strTime) {
    failShoot = false;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = Clock::Now();
    state = State::increasing;
}

void Rope::FollowHook(Vec3 target) {
    Object().SetPosition(HookPlaceholder->Position());
    Object().FacePoint(target);
}

void Rope::OnFrame() {
    if (state == State::disabled || state == State::fail) return;
    FollowHook(movingTarget ? movingTarget->Position() + offset : staticTarget);
    const float elapsed = Clock::Now() - startTime;
    if (state == State::increasing) {
        t = Saturate(elapsed / increasingTime);
        if (t >= 1) state = State::straightening;
    } else if (state == State::straightening) {
        // The clock still runs from the shot, so the growth is taken off: with 0.5 s for each,
        // elapsed 0.75 gives 0.5. After `decreasing` is reached, the rope waits for Decrease or
        // Disable.
        t = Saturate((elapsed - increasingTime) / straighteningTime);
        if (t >= 1) state = failShoot ? State::dragDecreasing : State::decreasing;
    } else if (state == State::dragDecreasing) {
        t = Saturate(elapsed / dragDecreasingTime);
        if (t >= 1) Disable();
    }
}

void Rope::Decrease() {
    startTime = Clock::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    SetEnableLineRenderer(false);
    grapplingRope->SetEndGrappling();
}

void Rope::SetEnableLineRenderer(bool shown) { grapplingRope->Lr()->SetEnabled(shown); }

bool Rope::RopeEnabled() const { return grapplingRope->Lr()->Enabled(); }

}  // namespace Veltrane
