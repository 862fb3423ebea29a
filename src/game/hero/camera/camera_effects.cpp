/*
 * Fetches camera effects from EffController, sets their strength or looping, and only then plays
 * them.
 */
#include "game/hero/camera/camera_effects.h"

#include "game/camerakit/effects/effects.h"

namespace Veltrane::CameraEffects {
namespace {

Ref<GameCameraEff> SprintShake() { return EffController::Instance()->Create(EffectOfCam::GameCamType::SprintShake); }

}  // namespace

void StartSprintShake() {
    const Ref<GameCameraEff> shake = SprintShake();
    shake->Loop = true;
    shake->Play();
}

// Asks Create again instead of keeping a reference, so it reaches the running shake only if Create
// hands back the same effect for the same type.
void StopSprintShake() { SprintShake()->Stop(); }

void PlayFireKick(float kickAngle) {
    const Ref<GameFireKickCore> kick = EffController::Instance()->Create<GameFireKickCore>();
    kick->KickAngle = kickAngle;
    kick->Play();
}

void PlayFall(float impactSpeed) {
    const Ref<HeroFallCore> fall = EffController::Instance()->Create<HeroFallCore>();
    fall->ImpactVelocity = impactSpeed;
    fall->Play();
}

}  // namespace Veltrane::CameraEffects
