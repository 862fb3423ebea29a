/*
 * Plays short camera movements on top of the pose that is already there. An effect gets its camera
 * in Init, is started by Play, and is then stepped by EffController, whose PostUpdate calls that
 * of each playing effect. The base class advances the time and the fade, then OnUpdate of the
 * concrete effect moves or turns the camera. Tilts and swings remember what they added in `diff`,
 * so that the next frame can take it off again.
 */
#include "game/camerakit/effects/effects.h"

#include "engine/render/camera.h"
#include "game/camerakit/math/camera_math.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::EffectOfCam {

using GameInterpolation::LerpS, GameInterpolation::LerpS2, GameInterpolation::LerpS3;

namespace {
RunStatic<Ref<EffController>> instance;
}

void GameCameraEff::OnStart() {
    // A camera is already set when Init has run through EffController::Create, which also
    // registers the effect; going on would list it twice.
    if (viewCamera) return;
    EffController::Instance()->Register(this);
    Init();
}

void GameCameraEff::Init() {
    playing = false;
    viewCamera = CamManager::Instance()->SceneCamera;
}

void GameCameraEff::Play() {
    playing = true;
    timeout = 0;
    // Keeps a fade from being longer than the effect itself, so Length - FadeOut below cannot fall
    // under zero.
    FadeIn = Clamp(FadeIn, 0.f, Length);
    FadeOut = Clamp(FadeOut, 0.f, Length);
    OnPlay();
}

void GameCameraEff::Stop() {
    playing = false;
    OnStop();
}

void GameCameraEff::Delete() { EffController::Instance()->Delete(this); }

void GameCameraEff::PostUpdate() {
    timeout += Clock::Delta();
    timeoutNormalized = Saturate(timeout / Length);
    fadeState = FadeState::Full;
    if (FadeIn > 0) {
        fadeInNormalized = std::min(timeout / FadeIn, 1.f);
        if (timeout < FadeIn) fadeState = FadeState::FadeIn;
    }
    if (FadeOut > 0) {
        // With Length 1 and FadeOut 0.5, a time of 0.75 gives (0.75 - 0.5) / 0.5 = 0.5. Tested
        // after the fade-in, so the fade-out wins where the two overlap.
        fadeOutNormalized = std::max((timeout - (Length - FadeOut)) / FadeOut, 0.f);
        if (timeout > Length - FadeOut) fadeState = FadeState::FadeOut;
    }
    // OnUpdate still runs in the frame that ends the effect: with a time past Length after Stop,
    // or with 0 after a looping Play.
    if (timeout > Length) Loop ? Play() : Stop();
    OnUpdate();
}

SceneObject& GameCameraEff::Eye() const { return viewCamera->Object(); }

float GameCameraEff::Faded(float value) const {
    if (fadeState == FadeState::FadeIn) return LerpS3(0.f, value, 1 - fadeInNormalized);
    return fadeState == FadeState::FadeOut ? LerpS2(value, 0.f, fadeOutNormalized) : value;
}

void GameCameraEff::ReplaceTilt(Vec3& diff, Vec3 offset) const {
    // With an old tilt of 2 and a new one of 3, an angle of 12 becomes 13, so tilts do not pile up
    // from frame to frame.
    Eye().SetAngles(Eye().Angles() - std::exchange(diff, offset) + offset);
}

Ref<EffController> EffController::Instance() { return *instance; }

void EffController::OnCreate() { *instance = this; }

Ref<GameCameraEff> EffController::Create(GameCamType effectType) {
    switch (effectType) {
        case GameCamType::Explosion: return Create<GameExplosionGameFXCore>();
        case GameCamType::Stomp: return Create<GameStompCore>();
        case GameCamType::Earthquake: return Create<GameEarthQuakeCore>();
        case GameCamType::Yes: return Create<GameCamYes>();
        case GameCamType::No: return Create<GameNoCore>();
        case GameCamType::FireKick: return Create<GameFireKickCore>();
        case GameCamType::SprintShake: return Create<GameSprintShakeCore>();
    }
    return {};
}

void EffController::Register(const Ref<GameCameraEff>& cameraEffect) {
    if (cameraEffect) effects.push_back(cameraEffect);
}

void EffController::StopAll() {
    for (const Ref<GameCameraEff>& effect : effects) effect->Stop();
}

void EffController::PostUpdate() {
    // An index, with the size read anew each time, stays valid if an update makes the list grow.
    for (size_t i = 0; i < effects.size(); ++i)
        if (effects[i]->Playing()) effects[i]->PostUpdate();
}

void GameExplosionGameFXCore::OnPlay() {
    SpringEffect::OnPlay();
    // The direction is fixed here, so `position` has to be set before Play; moving the blast later
    // has no effect on the push.
    v0 = (position - CamManager::Instance()->SceneCamera->Object().Position()).Normalized();
    diff = {};
}

void GameExplosionGameFXCore::OnUpdate() {
    const float push = spring.Calculate(Clock::Delta());
    size = Faded(Size);
    ReplaceTilt(diff, GameSmoothRandomCore::GetVector3(Speed) * size);
    Eye().Move(v0 * (PushWeight(push) * push));
}

void GameStompCore::OnUpdate() {
    const float bounce = spring.Calculate(Clock::Delta());
    Eye().Move(kUp * (PushWeight(bounce) * bounce));
}

void HeroFallCore::Init() {
    GameCameraEff::Init();
    SpringEffect::OnPlay();
}

void HeroFallCore::OnPlay() {
    frameCounter = ForceFrames;
    SpringEffect::OnPlay();
}

void HeroFallCore::OnUpdate() {
    constexpr float kDeepestDip = 2, kHardestImpact = 10;
    if (frameCounter > 0) {
        // Added to the velocity once per frame, so a Force of 2 over 3 frames adds 6 in total,
        // whatever the frame time.
        spring.AddForce(Force);
        --frameCounter;
    }
    const float dip = spring.Calculate(Clock::Delta());
    // An impact of 5 allows a dip of 1, and one of 10 or more a dip of 2. The cap works downwards
    // only; a rebound above the rest position is not limited.
    DistanceMax = kDeepestDip * Saturate(ImpactVelocity / kHardestImpact);
    Eye().Move(-kUp * (PushWeight(dip) * std::min(dip, DistanceMax)));
}

void ShakeEffect::OnUpdate() {
    size = Faded(Size);
    ReplaceTilt(diff, GameSmoothRandomCore::GetVector3(Speed) * size);
}

void SwingEffect::OnPlay() {
    diff = 0;
    origPos = CamManager::Instance()->SceneCamera->Object().Position();
}

void SwingEffect::OnUpdate() {
    size = Faded(Angle);
    // Position() is where the camera was put before this effect, so the fade-out glides from the
    // held place back to it.
    currPos = fadeState == FadeState::FadeOut ? LerpS2(origPos, Eye().Position(), fadeOutNormalized) : origPos;
    Eye().SetPosition(currPos);
    const float swing = std::sin(timeout * Speed) * size;
    // Passes on just the change: a swing of 3 followed by one of 5 turns the camera by 2.
    TurnBy(swing - std::exchange(diff, swing));
}

void GameCamYes::TurnBy(float degrees) { Eye().SetAngles(Eye().Angles() + kRight * degrees); }
void GameNoCore::TurnBy(float degrees) { Eye().SetLocalAngles(Eye().LocalAngles() + kUp * degrees); }

void GameFireKickCore::OnPlay() {
    diff = {};
    KickTime = Clamp(KickTime, 0.f, Length);
}

void GameFireKickCore::OnUpdate() {
    // The test avoids a division by zero when the kick fills the whole length. With Length 1 and
    // KickTime 0.2, a time of 0.6 is half settled.
    const float settled = KickTime < Length ? (timeout - KickTime) / (Length - KickTime) : 1;
    const float kick = timeout < KickTime ? LerpS2(0.f, KickAngle, timeout / KickTime) : LerpS(KickAngle, 0.f, settled);
    ReplaceTilt(diff, kRight * -kick);
}

}  // namespace Veltrane::inline Hero::EffectOfCam
