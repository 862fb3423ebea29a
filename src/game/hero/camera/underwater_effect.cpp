/*
 * Compares the last reported water height with the camera's height in each frame, and swaps the
 * scene's haze and the camera's background when the camera crosses it. The normal haze colour is
 * saved at creation, the normal end distance at each entry.
 */
#include "game/hero/camera/underwater_effect.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/core/quality/quality_control.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane {
namespace {

constexpr float kSubmergedBy = 0.1f;
constexpr float kUnderwaterStartShare = 0.25f;

}  // namespace

void GameUnderwaterEff::OnCreate() {
    if (!Register()) return;
    noramalColor = Environment::Current().hazeColor;
    gameCamera = CamManager::Instance()->SceneCamera;
}

void GameUnderwaterEff::OnFrame() {
    // With the surface at 10, the effect is on while the camera's y is 9.9 or less.
    if (depth >= gameCamera->Object().Position().y + kSubmergedBy) return EnableEffect();
    DisableEffect();
    depth = HeroWaterSensorCore::defaultSurfaceHeight;
}

void GameUnderwaterEff::OnDisable() { DisableEffect(); }

void GameUnderwaterEff::EnableEffect() {
    // Lets only the first submerged frame through. A second pass would save sightDistance as the
    // normal end distance, and the old one would be lost.
    if (std::exchange(effectEnabled, true)) return;
    Environment& environment = Environment::Current();
    normalEndDistance = std::exchange(environment.hazeEnd, sightDistance);
    // By default 0.25 * 100 = 25, so haze thickens from 25 to 45.
    environment.hazeStart = kUnderwaterStartShare * startDistance;
    environment.hazeColor = gameCamera->background = FogColor;
    gameCamera->backdrop = Backdrop::Color;
}

void GameUnderwaterEff::DisableEffect() {
    if (!std::exchange(effectEnabled, false)) return;
    Environment& environment = Environment::Current();
    environment.hazeColor = noramalColor;
    GameQualityControl::ChangeFog(false);
    // Both distances are written after ChangeFog, so they hold whatever that call does.
    environment.hazeStart = startDistance;
    environment.hazeEnd = normalEndDistance;
    if (gameCamera) gameCamera->backdrop = Backdrop::Sky;
}

}  // namespace Veltrane
