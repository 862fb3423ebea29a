/*
 * Takes the hero out of his vehicle, and also handles his death in it and teleports.
 * GetOutFromVehicle leaves the type's own steps to GetInOutByType, or to LeaveSunkenVehicle in
 * deep water, then resets radio, camera, controls and map before FinishExit updates the flags.
 * InstantExitVehicle does similar work without asking IsPossibleGetOut. LastDrivableVehicle stays
 * set after an exit, and DieInCar depends on that when it chooses how he falls.
 */
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/player/player_manager.h"
#include "game/quests/event_control.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/popups/tutorial.h"
#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane::inline Hero {
namespace {

using Kind = GameHeroGameHeroVehicleType;

constexpr std::string_view kDefaultCameraConfig = "Default";

void EndGetOutTutorial() {
    GameInfoPrefs& saved = DataManager::Instance()->GameInfoPrefs();
    if (!saved.isStartTutorialGetOutDrive || saved.isTutorialGetOutDriveComplete) return;
    Manager::Instance()->ChangeTimeScale(false);
    saved.SetTutorialGetOutDriveComplete();
    PopupTutorial::Dismiss();
}

}  // namespace

bool CharacterInteractionController::IsPossibleGetOut() const {
    return LastDrivableVehicle && !animationController()->tweakStart && inVehicle && !MovePlayerToVehicle;
}

void CharacterInteractionController::GetOutFromVehicle(bool isRaggdol) {
    // Runs ahead of the permission test, so an attempt that is then refused still closes the
    // tutorial.
    EndGetOutTutorial();
    if (!IsPossibleGetOut()) return;
    if (LastDrivableVehicle->DeepInWater)
        LeaveSunkenVehicle();
    else
        GetInOutByType(false, isRaggdol);
    SwitchRadio(false);
    CamManager& camera = *CamManager::Instance();
    camera.ResetCameraMode();
    camera.SetCameraConfigMode(kDefaultCameraConfig);
    if (!isRaggdol) camera.SetCameraTarget(Player()->Object());
    GameControls2::SetControlsSubPanel(GameActorControlsType::Character, GameControls2::kOnFootPanel);
    HandVehicleBack();
    if (LastDrivableVehicle->IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    FinishExit();
}

void CharacterInteractionController::LeaveSunkenVehicle() {
    Player()->Object().SetParent(nullptr);
    ResetCharacterHipsPlace();
    if (LastDrivableVehicle->GetVehicleType() == Kind::Bicycle) SwitchSkeletons(false, true);
    Player()->rootModel->SetActive(true);
    StepOut(true);
    Player()->ResetRotation();
}

bool CharacterInteractionController::ClimbOut() {
    const Kind kind = LastDrivableVehicle->GetVehicleType();
    ResetCharacterHipsPlace();
    if (kind == Kind::Bicycle) SwitchSkeletons(false, true);
    // EnterAtOnce hid the model for these two types.
    if (kind == Kind::Tank || kind == Kind::Mech) Player()->rootModel->SetActive(true);
    StepOut(false);
    return true;
}

// At DropFromSpeedCar or faster, and with an exit animation, he jumps and the car is not stopped
// here. Otherwise it is halted and he steps out, with crash set when the controller is absent or
// forbids the exit. His hips return to his own skeleton before either route.
void CharacterInteractionController::GetOutOfCar() {
    const GameHeroDrivableVehicle& car = *LastDrivableVehicle;
    const bool crash = !car.controller || !car.controller->EnabledToExit();
    ResetCharacterHipsPlace();
    if (car.MainRigidbody()->Velocity().Length() >= DropFromSpeedCar && car.HasExitAnimation())
        return Player()->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false,
                                            LastDrivableVehicle);
    if (car.controller) car.controller->StopVehicle(true);
    StepOut(crash);
    Player()->ResetRotation();
}

// The speed is read before StopVehicle can change it. He jumps at DropFromSpeedMoto or above, and
// DropFromSpeedFastMoto merely switches a further argument of that jump. A ragdoll exit doesn't
// jump however fast the bike is: the bike is stopped and he leaves it as in a crash.
void CharacterInteractionController::GetOffMoto(bool isRagdoll) {
    Body& bike = *LastDrivableVehicle->MainRigidbody();
    const float speed = bike.Velocity().Length();
    const bool jumps = speed >= DropFromSpeedMoto && !isRagdoll;
    if (jumps) Player()->Object().SetParent(nullptr);
    ResetCharacterHipsPlace();
    Player()->ResetRotation();
    if (jumps) {
        Player()->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true, false,
                                     false, LastDrivableVehicle);
        // Releases the lock set by RightMotorcycle, so the riderless bike is free to topple.
        bike.SetFrozen(Freeze::None);
    } else {
        LastDrivableVehicle->StopVehicle();
        StepOut(isRagdoll);
    }
}

void CharacterInteractionController::StepOut(bool crash) {
    Player()->GetInOutVehicle(false, false, LastDrivableVehicle, crash);
}

void CharacterInteractionController::HandVehicleBack() const {
    if (const Ref<GameCoreMiniMap> map = GameCoreMiniMap::Instance()) map->ResetTarget();
    LastDrivableVehicle->GetOut();
    Player()->ProceedDriverStatus(LastDrivableVehicle, false, 0);
}

void CharacterInteractionController::FinishExit() {
    outFromCar = true;
    inVehicle = false;
    if (const auto quests = GameEventControl::Existing()) quests->RefreshQwestArrow();
    sitInVehicle = false;
}

// The vehicle is looked up through the hero's parent, so he must have one, and the lookup has to
// precede SetParent(nullptr). The argument is ignored.
Ref<GameHeroDrivableVehicle> CharacterInteractionController::InstantExitVehicle(bool) {
    Veltrane::Player& hero = *Player();
    LastDrivableVehicle = hero.Object().Parent()->Get<GameHeroDrivableVehicle>();
    LastDrivableVehicle->controller->StopVehicle(true);
    ResetCharacterHipsPlace();
    hero.Object().SetParent(nullptr);
    SwitchSkeletons(false, true);
    StepOut(false);
    hero.ResetRotation();
    SwitchRadio(false);
    CamManager& camera = *CamManager::Instance();
    camera.SetMode(camera.ActivateModeOnStart);
    camera.SetCameraTarget(hero.Object());
    GameControls2::SetControlsByType(GameActorControlsType::Character);
    HandVehicleBack();
    FinishExit();
    return LastDrivableVehicle;
}

void CharacterInteractionController::DieInCar() {
    if (!inVehicle) return;
    PlayerDieManager::Instance()->dieInCar = true;
    PlayerDieManager::Instance()->OnPlayerDie();
    CamManager::Instance()->SetMode(GameCamType::Dead, false);
    // This flag and tweakStart both make IsPossibleGetOut refuse, so they are lowered before
    // GetOutFromVehicle; a death during the pull or the blend would otherwise leave him in the
    // seat.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    Veltrane::Player& hero = *Player();
    if (hero.IsTransformer) {
        InstantExitVehicle(false);
        return;
    }

    GetOutFromVehicle(false);
    switch (LastDrivableVehicle->GetVehicleType()) {
        case Kind::Car: {
            ResetCharacterHipsPlace();
            const float seconds = LastDrivableVehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0;
            return hero.JumpOutFromVehicle(false, seconds, true, false, false, false, LastDrivableVehicle);
        }
        case Kind::Motorbike:
        case Kind::Copter:
            hero.Object().SetParent(nullptr);
            ResetCharacterHipsPlace();
            return hero.ReplaceOnRagdoll(false, false);
        case Kind::Bicycle: SwitchSkeletons(false, true); return hero.ReplaceOnRagdoll(false, false);
        // A tank or mech ends with the plain exit above and no ragdoll.
        default: return;
    }
}

// True means that the move was scheduled, not that he has arrived; false means there is no player.
bool CharacterInteractionController::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    if (!Player()) return false;
    Restart(m_TeleportCoroutine, PlayerToPosition(position, rotation));
    return true;
}

bool CharacterInteractionController::TeleportPlayerToPosition(const SceneObject& target) {
    return TeleportPlayerToPosition(target.Position(), target.Rotation());
}

// Checks every quarter second until he is clear of vehicles and ragdolls, then moves him while his
// object is inactive. Placement repeats each frame until he is within 5 units; if the first try
// lands that close, he is active again without a frame passing. Position and rotation come by
// value because the routine outlives the call that started it.
Routine CharacterInteractionController::PlayerToPosition(Vec3 position, Quat rotation) {
    constexpr float kRetrySeconds = 0.25f, kNearEnough = 5;
    const Ref<Veltrane::Player> hero = Player();
    while (inVehicle || PlayerManager::Instance()->IsGettingInOrOut() || hero->CurrentRagdoll())
        co_await Wait(kRetrySeconds);
    hero->Object().SetActive(false);
    hero->PlaceAt(position, rotation);
    while (Distance(hero->Object().Position(), position) > kNearEnough) {
        hero->PlaceAt(position, rotation);
        co_await NextFrame();
    }
    hero->Object().SetActive(true);
}

}  // namespace Veltrane::inline Hero
