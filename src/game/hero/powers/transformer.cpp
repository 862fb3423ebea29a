/*
 * Turns a robot into a pooled car and back, for the player and for NPCs. Transform checks the
 * cooldown and the space, then starts one of two routines, which hide the robot, play the
 * transformation model and swap forms at fixed times. `transformating` is up for the whole change
 * and keeps a second one from starting, while `currentForm` picks the direction. BecomeCar and
 * LeaveCar are a pair: one takes the car, shares health and attaches the robot, the other undoes
 * this before the car goes back to its pool. Init must have run before any of it, since it finds
 * the components used.
 */
#include "game/hero/powers/transformer.h"

#include "engine/anim/anim_player.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/core/audio/point_audio.h"
#include "game/core/core.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/camera/camera_effects.h"
#include "game/hero/input/game_input_control.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/powers/blow.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr float kHeadroomProbeLift = 0.2f, kRobotHeadroom = 4;

void Sound(Vec3 position, GameTypeOfSoundCore type) {
    GamePointAudioControl::Instance()->PlaySoundAtPoint(position, type);
}

}  // namespace

void GameTransformer::OnStart() { Init(TransformerForm::Robot); }

void GameTransformer::Init(TransformerForm form) {
    // Whoever calls first sets the form; the later call from OnStart then changes nothing. DeInit
    // lowers the flag, so that a reused robot is set up again.
    if (inited) return;
    robotModel->SetActive(true);
    currentForm = form;
    mainAnimator = Get<AnimPlayer>();
    transformAnimator = transformationModel->Get<AnimPlayer>();
    transformationModel->SetActive(false);
    mainController = Get<HeroAnimController>();
    baseNpc = Get<GameBaseNPCCore>();
    // Only the first life sees the collider at the size that it was given.
    if (!trColSize) {
        trColSize = transformationCollider->Size();
        trColCenter = transformationCollider->Center();
    }
    transformationCollider->SetSize({});
    transformationCollider->Object().SetActive(false);
    owner = Get<GameActor>();
    dontGoThroughThings = Get<GameDontGoThroughThings>();
    rb = Get<Body>();
    inited = true;
    Note("Заинициэйтился");
}

void GameTransformer::DeInit() {
    // A stopped routine never reaches the line that lowers `transformating`, so it is lowered
    // here; left up, it would block every later change.
    StopRoutines();
    transformating = inited = false;
    transformationCollider->Object().SetActive(false);
    transformationModel->SetActive(false);
}

void GameTransformer::OnFrame() {
    if (isPlayer && !transformating && GameInputControl::Instance()->GetInput(GameInputTypeCore::Action, false))
        Transform();
    // The animation must not move the robot during a change, when the routines decide where he is.
    if (mainAnimator) mainAnimator->movesObject = !transformating;
}

void GameTransformer::OnPhysicsStep() {
    if (!transformating || currentForm != TransformerForm::Robot) return;
    // Grows evenly: 1.77 s into a change of 3.54 s the box has half its size. During the T-pose
    // wait the start time is still an old one, which does no harm because the collider's object is
    // inactive until RobotToCar resets both.
    const float grown = Saturate((Clock::Now() - transformationStartTime) / timeToTransformation);
    transformationCollider->SetSize(*trColSize * grown);
    // The centre scales with the size, so the box swells out from its object's origin.
    transformationCollider->SetCenter(trColCenter * grown);
}

void GameTransformer::Transform(Ref<SceneObject> existingCar, Ref<GameActor> target) {
    if (transformating || Clock::Now() - transformationTryTime < transformationTryCD) return;
    // Set before the space is checked, so a failed attempt uses up the cooldown too.
    transformationTryTime = Clock::Now();
    if (currentForm == TransformerForm::Robot && EnoughSpaceForCar())
        StartRoutine(RobotToCar());
    else if (currentForm == TransformerForm::Car && EnoughSpaceForRobot())
        StartRoutine(CarToRobot(existingCar, target));
    // The routines raise `transformating` before their first wait, so here it tells whether a
    // change has begun. Moving that line behind a wait would play the failure sound on success.
    Sound(Object().Position(), transformating ? GameTypeOfSoundCore::TransformationMain : GameTypeOfSoundCore::Fail);
}

bool GameTransformer::EnoughSpaceForCar() const {
    if (currentForm == TransformerForm::Car) return true;
    const SceneObject& box = transformationCollider->Object();
    // Tests the full size saved by Init, as the collider itself is shrunk between changes. The box
    // query takes half extents, so a side of 4 becomes 2. Terrain is left out because the ground
    // under the robot would count as an obstacle.
    return Physics::InBox({box.Position() + trColCenter, box.Rotation()}, box.WorldScale() * trColSize.value() / 2,
                          SpaceCheckMask & ~LayerBit(GameLayers::kTerrain))
        .empty();
}

bool GameTransformer::EnoughSpaceForRobot() const {
    // Without a parent he is not riding in a car, so there is no place to work out.
    if (currentForm == TransformerForm::Robot || !Object().Parent()) return true;
    // The same spot where LeaveCar will put him. The ray starts 0.2 above it to clear the floor
    // and so checks up to 4.2 above the feet.
    const Vec3 feet = Object().Parent()->Position() - Object().DirectionToWorld(carOffset);
    return !Physics::CastRay(feet + kUp * kHeadroomProbeLift, kUp, kRobotHeadroom, SpaceCheckMask);
}

Routine GameTransformer::RobotToCar() {
    transformating = true;
    if (isPlayer) {
        mainController->useIKLook = false;
        CamManager::Instance()->SetCameraConfigMode("Default");
        CameraEffects::StopSprintShake();
    }
    co_await Wait(timeToTPose);

    mainAnimator->SetEnabled(false);
    transformationStartTime = Clock::Now();
    transformationCollider->SetSize({});
    transformationCollider->Object().SetActive(true);
    rb->SetKinematic(true);
    rb->SetVelocity({});
    // One animation serves both ways; the opposite sign plays it backwards on the way to the car.
    ShowChange(-animationDirection);
    co_await Wait(timeToTransformation);

    transformAnimator->Set("Transformating", false);
    transformationModel->SetActive(false);
    currentForm = TransformerForm::Car;
    transformationCollider->Object().SetActive(false);
    if (isPlayer) mainController->ExitAnimEnd();
    // Must come before the player enters, because it sets `car`.
    BecomeCar();

    if (isPlayer)
        CharacterInteractionController::Instance()->InstantEnterVehicle(car->Get<GameHeroDrivableVehicle>(), true);
    transformating = false;
    if (isPlayer)
        mainController->ExitAnimStart();
    else
        EnableBrain(false);
}

void GameTransformer::BecomeCar() {
    car = GamePoolControl::Instance()->GetFromPool(carPrefab, Object().WorldPose() * carOffset, Object().Rotation());
    // Shared only now that the car has woken, which fills the health that it has at that moment.
    GameHeroVehicleStatus& status = *car->GetBelow<GameHeroVehicleStatus>();
    // One health for both forms: damage taken as a car is still there when the robot returns.
    status.Health.ShareWith(owner->Health);
    status.Defence.Set(owner->Defence);
    status.Faction = owner->Faction;
    car->Get<Body>()->SetVelocity(rb->Velocity());
    Object().SetParent(car);
}

Routine GameTransformer::CarToRobot(Ref<SceneObject> existingCar, Ref<GameActor> target) {
    transformating = true;
    // This car did not come from BecomeCar, and the robot may be new, so the components are found
    // and `car` is set before the steps below use them.
    if (existingCar) {
        Init(TransformerForm::Robot);
        car = existingCar;
    }
    rb->SetKinematic(true);
    if (isPlayer)
        mainController->useIKLook = false;
    else
        EnableBrain(false);
    ShowChange(animationDirection);
    LeaveCar(true);
    Note("Начал проигрывать трансформацию");
    co_await Wait(timeToTransformation);

    Note("Закончил проигрывать трансформацию");
    transformAnimator->Set("Transformating", false);
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
    // Physics takes hold of the body again only once the robot is visible, so he is not pushed or
    // dropped during the change.
    rb->SetKinematic(false);
    if (isPlayer) mainController->useIKLook = true;
    HandBackControl();
    // Comes after HandBackControl, which switches the NPC's controller back on.
    if (!isPlayer && target) Provoke(*baseNpc, target);
    transformating = false;
}

// Skips the animation and its waits. The robot must be in a car, since LeaveCar reads `car`
// without a test.
void GameTransformer::ResetToRobotForm() {
    LeaveCar(false);
    HandBackControl();
}

void GameTransformer::LeaveCar(bool transforming) {
    if (isPlayer) {
        mainController->ExitAnimStart();
        dontGoThroughThings->SetPrevPostion();
        CharacterInteractionController::Instance()->InstantExitVehicle(transforming);
        CamManager::Instance()->ResetCameraMode();
        // The exit has handed him his legs back, but he has none to use until the change is over.
        if (transforming) mainController->ExitAnimStart();
    } else {
        // Detached before the car goes back to its pool, or the robot would go with it as its
        // child.
        Object().SetParent({});
    }
    // Takes off the offset that BecomeCar added. The heading is flattened so that a car on a slope
    // leaves the robot upright.
    Object().SetPosition(car->Position() - Object().DirectionToWorld(carOffset));
    Object().Face(car->Forward().Flat());
    // Ends the sharing before the car is pooled; otherwise its next use would still be tied to
    // this robot's health.
    car->GetBelow<GameHeroVehicleStatus>()->Health.Renew();
    GamePoolControl::Instance()->ReturnToPool(car);
}

void GameTransformer::HandBackControl() {
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    if (isPlayer)
        mainController->ExitAnimEnd();
    else
        EnableBrain(true);
}

void GameTransformer::ShowChange(float direction) {
    robotModel->SetActive(false);
    transformationModel->SetActive(true);
    transformAnimator->Set("SpeedMultipler", direction);
    transformAnimator->Set("Transformating", true);
}

void GameTransformer::EnableBrain(bool enabled) {
    if (baseNpc->CurrentController()) baseNpc->CurrentController()->SetEnabled(enabled);
}

void GameTransformer::Note(std::string_view line) const {
    if (DebugLog) Log::Info(line);
}

void GameTransformer::OnContactBegin(const Contact& contact) {
    const float speed = std::abs(contact.ClosingSpeed());
    // At 7 or less a contact makes no sound. Against small objects without a body, 12 gives the
    // ordinary hit and 30 or more the strong one.
    if (speed <= relativeSpeedForHitSmallDynamic) return;
    const int layer = contact.other->Layer();
    if (layer == GameLayers::kCharacter) Sound(contact.Point(), GameTypeOfSoundCore::CarHitHuman);
    if (layer == GameLayers::kSmallDynamic && !contact.otherBody)
        Sound(contact.Point(),
              speed >= relativeSpeedForStrongHit ? GameTypeOfSoundCore::StrongCarHit : GameTypeOfSoundCore::CarHit);
}

void GameCarTransformer::OnStart() {
    GameHeroVehicleStatus& status = *Object().GetBelow<GameHeroVehicleStatus>();
    // Replacing a shared health would cut the link that BecomeCar made, so only a car with health
    // of its own takes its values from the prefab.
    if (status.Health.IsShared() || !NPCRobotPrefab) return;  // A robot has just become this car.
    const GameActor& robot = *NPCRobotPrefab->Get<GameHeroHumanoidStatusNPC>();
    status.Health.Renew(*robot.Health);
    status.Health->Setup();
    status.Defence.Set(robot.Defence);
    status.ExperienceForAKill = robot.ExperienceForAKill;
}

}  // namespace Veltrane
