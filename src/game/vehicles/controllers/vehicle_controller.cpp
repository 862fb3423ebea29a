/*
 * Carries what controllers share from the start of a ride to its end. Init takes over the
 * vehicle's body, mounts its visible part from the pool and sets up controls, camera and engine
 * sound; DeInit undoes the hold and then runs the caller's callback. In between, the physics step
 * ticks the player's stats and chooses between drowning and a running engine.
 */
#include "game/vehicles/controllers/vehicle_controller.h"

#include "engine/audio/speaker.h"
#include "game/core/audio/radio.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/player/player.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameHeroVehicleManager::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    if (vehicle->VehicleSpecificPrefab) {
        ReturnAndForget(VehicleSpecific);
        VehicleSpecific = TakeMounted(vehicle->VehicleSpecificPrefab, Object());
        // The pool may take the part back by another way than DeInit, and the reference must not
        // outlive that.
        Pool().AddBeforeReturnEvent(VehicleSpecific,
                                    {this, [self = Self(this)](Ref<SceneObject>) { self->VehicleSpecific = nullptr; }});
    }
    MainRigidbody = vehicle->MainRigidbody();
    // Has to be read before ApplyCenterOfMass below, so that the body's own centre is the one
    // kept.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    DrivableVehicle = vehicle;
    GameControls2::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    player = CharacterInteractionController::Instance()->Player();
    vehicle->ApplyCenterOfMass(vehicle->VehiclePoints.CenterOfMass);

    const bool hasSounds = vehicle->SoundsPrefab && !vehicle->SoundsPrefab->EngineSounds.empty();
    if (EngineAudioSource && hasSounds && VehicleSpecific) {
        EngineAudioSource->sound = vehicle->VehicleSpecificPrefab->FirstEngineSound();
        EngineAudioSource->Play();
    }
    IsInitialized = true;
}

bool GameHeroVehicleManager::HasDriver() { return CharacterInteractionController::Instance()->IsAtTheWheel(); }

// Without a driver at the wheel the axes read as zero and the buttons as not pressed, so callers
// need no check of their own.
float GameHeroVehicleManager::Axis(const char* name) { return HasDriver() ? GameControls2::GetAxis(name) : 0; }

bool GameHeroVehicleManager::Button(const char* name) { return HasDriver() && GameControls2::GetButton(name); }

bool GameHeroVehicleManager::ButtonDown(const char* name) { return HasDriver() && GameControls2::GetButtonDown(name); }

void GameHeroVehicleManager::SetCameraFollowTarget(Ref<GameHeroDrivableVehicle> vehicle) {
    CamManager& camera = *CamManager::Instance();
    camera.SetCameraTarget(vehicle->Object());
    camera.SetMode(CameraModeType, true);
    camera.SetCameraConfigMode(ConfigName);
}

// The callback runs last, when the controller has already let go of the body, vehicle and part, so
// it must not count on them.
void GameHeroVehicleManager::DeInit(Action callbackAfterDeInit) {
    IsInitialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->sound = nullptr;
    }
    // Nobody else would end the warning about a vehicle that he has left under water.
    if (player && DrivableVehicle && DrivableVehicle->DeepInWater) DangerIndicator::Instance()->Deactivate();
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    ReturnAndForget(VehicleSpecific);
    callbackAfterDeInit();
}

// Holds a single callback: a second call before the first delay is over replaces it.
void GameHeroVehicleManager::DeInitAfter(float seconds, Action callback) {
    deInitAction = std::move(callback);
    CallAfter(seconds, {this, &GameHeroVehicleManager::FinishDeInit});
}

// The call names the base class on purpose: a virtual call would reach an override such as the
// helicopter's, which would only schedule another delay. The field is emptied before the callback
// runs, so a callback stored meanwhile is not lost.
void GameHeroVehicleManager::FinishDeInit() { GameHeroVehicleManager::DeInit(std::exchange(deInitAction, {})); }

void GameHeroVehicleManager::OnPhysicsStep() {
    if (!DrivableVehicle) return;
    TickPlayerStats();
    if (DrivableVehicle->IsSunk()) {
        Drowning();
        if (player) DangerIndicator::Instance()->Activate();
    } else {
        KeepEngineToFire();
        if (player) DangerIndicator::Instance()->Deactivate();
    }
}

// The fire put it out, and only a repair lights it again: a drive begun in a burning vehicle finds it dead too.
void GameHeroVehicleManager::KeepEngineToFire() {
    if (!DrivableVehicle->GetVehicleStatus()->IsBurning())
        EnableEngine();
    else if (engineEnabled)
        DisableEngine();
}

void GameHeroVehicleManager::TickPlayerStats() const {
    if (!player) return;
    player->stats.stamina.DoFixedUpdate();
    player->Health->DoFixedUpdate();
}

void GameHeroVehicleManager::DisableEngine() {
    // Drowning can call this in each step, so only the call that finds the engine on goes on to
    // turn off the radio.
    if (!std::exchange(engineEnabled, false)) return;
    if (const Ref<GameRadioControl> radio = GameRadioControl::Instance()) radio->DisableRadio();
}

// Needs a player, which Init sets before a derived controller can ask for the factor.
float GameHeroVehicleManager::MaxSpeedFactor() const {
    return player->stats.GetPlayerStat(GameStatsListCore::DrivingMaxSpeed);
}

float GameHeroVehicleManager::AccelerationFactor() const {
    return DrivableVehicle->Acceleration * player->stats.GetPlayerStat(GameStatsListCore::CarAcceleration);
}

}  // namespace Veltrane
