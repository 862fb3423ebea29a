#pragma once

/// The camera kit's effects that the hero sets off.
namespace Veltrane::CameraEffects {

void StartSprintShake();
void StopSprintShake();
void PlayFall(float impactSpeed);
void PlayFireKick(float kickAngle);

}  // namespace Veltrane::CameraEffects
