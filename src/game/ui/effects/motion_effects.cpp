/*
 * Drives small visual behaviours from engine callbacks, with each component working on its own.
 * Several add to an angle or a timer once a frame, and three of the spinning ones share a helper
 * for that. Scaling is a chain of tweens instead, and the sprite sequence is a routine. The clock
 * a component reads, game or real time, decides whether it goes on while the game is paused.
 */
#include "game/ui/effects/motion_effects.h"

#include "engine/render/environment.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Veltrane {
namespace {

struct AxisSpin {
    bool on;
    float& angle;
    float speed;
};

/// The spins are those of x, y and z.
void Spin(SceneObject& object, const std::array<AxisSpin, 3>& spins, bool realTime) {
    // The current angles are read first and only the active axes overwritten, so a switched-off
    // axis keeps whatever angle the object has.
    Vec3 angles = object.LocalAngles();
    for (int axis = 0; const AxisSpin& spin : spins) {
        if (spin.on) {
            spin.angle += (realTime ? Clock::RealDelta() : Clock::Delta()) * spin.speed;
            if (spin.angle >= 360) spin.angle = 0;
            angles[axis] = spin.angle;
        }
        ++axis;
    }
    object.SetLocalAngles(angles);
}

}  // namespace

void ScaleFx::Play() {
    // Both OnStart and OnEnable come here, so a tween may already be running; without this, two
    // would scale the object at once.
    tween.Kill();
    Object().SetLocalScale(kOne * startScaleValue);
    tween = TweenScale(Object(), kOne * endScaleValue, duration).InRealTime();
    if (loop) tween.OnDone({this, &ScaleFx::Return});
}

void ScaleFx::Return() {
    tween = TweenScale(Object(), kOne * startScaleValue, duration).InRealTime().OnDone({this, &ScaleFx::Play});
}

void RotateConfigFx::OnFrame() {
    Spin(Object(), {{{rotateX, x, speedX}, {rotateY, y, speedY}, {rotateZ, z, speedZ}}}, unTimeScale);
}

void RotateEffect::OnFrame() {
    Spin(Object(), {{{x, xValue, xSpeed}, {y, yValue, ySpeed}, {z, zValue, zSpeed}}}, UntimeScale);
}

// Passing z for x and y does no harm, because Spin leaves the angle of a switched-off axis alone.
void RotateFx::OnFrame() { Spin(Object(), {{{false, z, 0}, {false, z, 0}, {true, z, speed}}}, true); }

void Rotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100;
    angle.y += kDegreesPerSecond * Clock::Delta();
    Object().SetAngles(angle);
}

void SkyboxRotate::OnPhysicsStep() {
    constexpr float kDegreesPerSecond = 0.35f;
    // Taken from the absolute time and not summed up, so uneven steps add no drift: at 100 seconds
    // the value is 35.
    Environment::Current().sky->properties.SetFloat(kRotationProperty, Clock::Now() * kDegreesPerSecond);
}

void RunEffect::PLay() { runEff->Play(); }
void RunEffect::Stop() { runEff->Stop(); }

void UnscaledTimeParticle::OnEnable() { m_ParticleSystem = Get<ParticleEmitter>(); }

void UnscaledTimeParticle::OnFrame() {
    constexpr float kPausedBelow = 0.01f;
    if (Clock::TimeScale() < kPausedBelow) m_ParticleSystem->Simulate(Clock::RealDelta());
}

Routine GifAnimator::SwitchFrame() {
    for (;;) {
        for (size_t i = 0; i < m_Images.size(); ++i) {
            m_TargetImage->sprite = m_Images[i].Frame;
            co_await WaitReal(m_Images[i].Delay);
        }
        // With an empty list the inner loop does not wait at all, and this keeps the outer one
        // from running for ever within a single frame.
        co_await NextFrame();
    }
}

void TurnOffIn10sec::OnEnable() {
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::OnFrame() {
    if (!isTimerOn) return;
    timer -= Clock::Delta();
    if (timer > 0) return;
    isTimerOn = false;
    timer = timeDelay;
    Object().SetActive(false);
}

void ObjAwakePosition::OnCreate() {
    awakePosition = Object().Position();
    awakeLocalPosition = Object().LocalPosition();
}

void FixCanvasScaler::OnCreate() {
    canvasScaler = Get<UiScaler>();
    canvasScaler->match = Screen::Height() / Screen::Width() < 2 ? 1 : 0;
}

// A 16:9 screen has an aspect of about 1.78 and gives 1, 4:3 has 1.33 and gives 0, and 1.6 lies
// between the limits and gives 0.5.
float CanvasResolution::MatchFor(float aspect) { return aspect >= 1.7f ? 1 : aspect <= 1.55f ? 0 : 0.5f; }

void CanvasResolution::OnFrame() { _canvasScaler->match = MatchFor(Screen::Aspect()); }

}  // namespace Veltrane
