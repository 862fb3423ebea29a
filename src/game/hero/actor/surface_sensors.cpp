/*
 * Works out how an actor stands to water and ground. Trigger entries and exits keep a count and a
 * surface height, and CheckSurface turns the count into InWater on each physics step. The surface
 * sensor adds a ray downward for what lies below. The hero's sensor hands the outcome to his
 * drowning check and the underwater effect, while GameHeroWaterSensor compares heights on a slower
 * timer.
 */
#include "game/hero/actor/surface_sensors.h"

#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/hero/camera/underwater_effect.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"

namespace Veltrane {
namespace {

constexpr size_t kMostSurfaceHits = 10;
/// Water this far above an actor is deep enough to splash.
constexpr float kSplashDepth = 0.2f;

}  // namespace

void HeroWaterSensorCore::OnCreate() {
    waterHeight = defaultSurfaceHeight;
    if (!sensorCollider) sensorCollider = Get<Collider>();
}

void HeroWaterSensorCore::OnEnable() {
    if (DebugLog && *GameManager::ShowDebugs) Log::Info("Сенсор воды проснулся.");
}

void HeroWaterSensorCore::OnStart() { gameIsStarted = true; }

void HeroWaterSensorCore::Init() { CheckSurface(); }

void HeroWaterSensorCore::Reset() {
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
    waterHeight = defaultSurfaceHeight;
    currSurfaceStatePack = {};
}

void HeroWaterSensorCore::OnPhysicsStep() { CheckSurface(); }

void HeroWaterSensorCore::CheckSurface() { currSurfaceStatePack.InWater = waterTriggersCount > 0; }

void HeroWaterSensorCore::OnTriggerEnter(Collider& other) {
    // A second entry in a row from the same collider is not counted, so one exit is enough to
    // bring the count back to 0.
    if (other.Layer() != Layers::kWater || lastEnteredTrigger == &other) return;
    waterHeight = other.Object().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Object().Name());
}

void HeroWaterSensorCore::OnTriggerExit(Collider& other) {
    if (other.Layer() != Layers::kWater) return;
    if (lastEnteredTrigger == &other) lastEnteredTrigger = nullptr;
    // An exit can follow a Reset that has already cleared the count. Below 0, the next entry would
    // only bring it back to 0 and InWater would stay false.
    waterTriggersCount = std::max(0, waterTriggersCount - 1);
    if (DebugLog && *GameManager::ShowDebugs) Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

void HeroWaterSensorCore::OnDisable() {
    // A collider that is switched off reports no exits, and reports its entries again when it comes back.
    if (Object().Active()) return;
    // InWater itself follows only at the next CheckSurface.
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
}

void HeroSurfaceSensorCore::OnCreate() {
    // The base goes first, as it sets the waterHeight that the ground height starts from.
    HeroWaterSensorCore::OnCreate();
    groundHeight = waterHeight;
}

void HeroSurfaceSensorCore::CheckSurface() {
    // Brings InWater up to date first, because the loop below depends on it.
    HeroWaterSensorCore::CheckSurface();
    std::vector<CastHit> hits =
        Physics::CastRayAll(Object().Position() + TransformPositionOffset, -kUp, CheckingRayLenght, SurfaceLayerMask);
    hits.resize(std::min(hits.size(), kMostSurfaceHits));

    GameSurfaceStatePackage& state = currSurfaceStatePack;
    // Only the flags are cleared. The heights keep their last values when the ray finds nothing,
    // so they mean something only together with the flags.
    state.AboveGround = state.AboveWater = false;
    // The first hit replaces the height of the step before and later ones can only raise it: after
    // an old 9, hits at 2, 5 and 3 give 2, 5 and 5.
    const auto raise = [](float& height, bool& found, float to) {
        height = std::exchange(found, true) ? std::max(height, to) : to;
    };
    for (const CastHit& hit : hits) {
        if (hit.collider->Layer() != Layers::kWater)
            raise(groundHeight, state.AboveGround, hit.point.y);
        else if (!state.InWater)
            raise(waterHeight, state.AboveWater, hit.point.y);
    }
}

void GameCharSurfaceSensor::OnCreate() {
    HeroSurfaceSensorCore::OnCreate();
    underwaterEffect = GameUnderwaterEff::Instance();
}

void GameCharSurfaceSensor::Init() {
    HeroSurfaceSensorCore::Init();
    // The hero resets this sensor as he comes back to life, so the listener has nothing left to do.
    if (const Ref<PlayerDieManager> death = PlayerDieManager::Instance())
        death->PlayerResurrectEvent.Set(this, [](float) {});
}

void GameCharSurfaceSensor::OnPhysicsStep() {
    CheckSurface();
    if (player && Player::InVehicle()) player->CheckDrowning();
    if (underwaterEffect && (AboveWater() || InWater())) underwaterEffect->SetDepth(waterHeight);
}

void GameHeroWaterSensor::OnCreate() {
    HeroWaterSensorCore::OnCreate();
    slowUpdateProc = {{this, &GameHeroWaterSensor::CheckDepth}, slowUpdateTime};
}

void GameHeroWaterSensor::Init(Ref<GameActor> actor) {
    Init();
    currentHitEntity = actor;
}

void GameHeroWaterSensor::OnPhysicsStep() {
    CheckSurface();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void GameHeroWaterSensor::CheckDepth() {
    if (!currentHitEntity) return;
    const float actorHeight = currentHitEntity->Object().Position().y;
    // With the actor at 10 and a depth of 1.6, water at 12 reaches 11.6 and drowns him with a
    // height of 10.4. Water at 11 does not, but it passes 10.2 and still moves the splash.
    if (waterHeight >= actorHeight + DepthForDrowning)
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1);
    else
        currentHitEntity->IsInWater = false;
    if (WaterEffect && waterHeight >= actorHeight + kSplashDepth)
        WaterEffect->Object().SetPosition(Object().Position().WithY(waterHeight));
}

}  // namespace Veltrane
