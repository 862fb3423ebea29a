/*
 * Moves heroes by player input in two ways. HeroAIControl turns clicks and the stick into
 * destinations for a navigation agent; each frame it reads input, then judges the enemy target,
 * then builds one set of animation input from the results, so that order matters. MinDummyCharCore
 * needs no agent: in each physics step it picks its steering by the current camera mode and shifts
 * its object directly. Both keep `targetPos` between updates, so a click goes on working after its
 * input has gone.
 */
#include "game/camerakit/characters/controllers.h"

#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "game/camerakit/modes/overhead_modes.h"
#include "game/combat/factions/actor_registry.h"
#include "game/core/keys.h"
#include "game/hero/actor/hero_human_base.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"

namespace Veltrane::inline Hero::inline HeroController {
namespace {

using Slot = GameInputTypeCore;

constexpr float kEnemyPickRadius = 2, kStickReach = 10, kEnemyLookHeight = 1.6f;
constexpr float kStepLength = 0.1f, kWalkFactor = 0.5f, kSprintFactor = 1.5f, kLeastSquaredPushToSprint = 0.5f;
constexpr Color kWaypointColor{1, 1, 1, 1}, kEnemyColor{1, 0, 0, 1};

Vec3 LevelForward(const SceneObject& eye) { return eye.Forward().Flat().Normalized(); }
// Levelling the forward vector keeps a camera that looks down from slowing the hero or pushing him
// into the ground. The right vector is used as it is, and is level while the camera doesn't roll.
Vec3 AsSeenFrom(const SceneObject& eye, Vec2 stick) { return LevelForward(eye) * stick.y + eye.Right() * stick.x; }

void Mark(Vec3 point, Color color) {
    if (const Ref<GameRTSProjectorCore> marker = GameRTSProjectorCore::Instance()) marker->Project(point, color);
}

}  // namespace

// Each call adds a sample, so call it once per update for each filter. Normalizing afterwards
// restores the length that averaging different directions takes away.
Vec3 SmoothOnGround(GameInputFilterCore& filter, Vec3 v) {
    filter.AddSampleOver(v.XZ(), Clock::Delta());
    return Vec3{filter.GetValue().x, 0, filter.GetValue().y}.Normalized();
}

void HeroAIControl::OnCreate() {
    agent = Get<NavAgent>();
    agent->SetEnabled(true);
    animController = Get<HeroAnimController>();
    human = Get<HeroHumanBase>();
    inputManager = GameInputControl::Instance();
}

void HeroAIControl::Activate(bool status) {
    SetEnabled(status);
    // Makes SetTarget() measure the next destination from where he stands, not from one left over
    // from before.
    targetPos = Object().Position();
    agent->SetEnabled(status);
}

void HeroAIControl::UpdateInput() {
    if (human->Remote() || human->Dead) return;
    const GameInputTest &waypoint = inputManager->GetInput(Slot::WaypointPos),
                        &stick = inputManager->GetInput(Slot::Move);
    // A click wins over the stick. `enemyTarget` and `stickMove` must be set before SetTarget(),
    // which reads them to decide whether to mark the ground.
    if (waypoint.Valid) {
        enemyTarget = GameEntityControl::Instance()->Find(waypoint.As<Vec3>(), kEnemyPickRadius, TagKeys::Player);
        stickMove = false;
        SetTarget(waypoint.As<Vec3>());
    } else if (inputManager->InputPreset == GameInputPreset::RPG && stick.Valid) {
        stickMove = true;
        const SceneObject& eye = CamManager::Instance()->SceneCamera->Object();
        // The point moves ahead of him as he walks, so he doesn't arrive while the stick is held.
        // Full stick aims 10 away, half stick 5.
        SetTarget(Object().Position() + AsSeenFrom(eye, stick.As<Vec2>()) * kStickReach);
    }
}

void HeroAIControl::SetTarget(Vec3 target) {
    // Compared with the last accepted target, not the last one offered, so small changes add up
    // until they count. This also spares the agent a new path in every frame of stick movement.
    if (Distance(target, targetPos) <= TargetChangeTolerance) return;
    targetPos = target;
    agent->SetDestination(target);
    if (!enemyTarget && !stickMove) Mark(target, kWaypointColor);
}

void HeroAIControl::UpdateEnemyTarget() {
    // Judged afresh in each frame, so every early return below leaves him not attacking, and
    // Victim() empty.
    attackEnemy = false;
    if (!enemyTarget) return;
    const Vec3 enemy = enemyTarget->Object().Position();
    Mark(enemy, kEnemyColor);
    if (enemyTarget->Dead) {
        enemyTarget = {};
        // Without this he would walk on to where the dead enemy stood.
        agent->ClearPath();
        return;
    }
    attackEnemy = (enemy - Object().Position()).LengthSquared() < Square(AttackDistance);
}

void HeroAIControl::OnFrame() {
    UpdateInput();
    UpdateEnemyTarget();

    const Vec3 position = Object().Position();
    HeroAnimController::Input move;
    move.lookPos = position + Object().Forward() + kUp * TargetLookOffset;
    // Attacking asks for a path, so the agent is halted by its flag below. ClearPath() would end
    // the attack on the next frame.
    const bool aim = agent->HasPath() && attackEnemy;
    agent->stopped = aim;
    if (aim) {
        human->Attack(enemyTarget);
        // Must come before `lookPos` moves to the enemy: here it still lies straight ahead, so
        // that he keeps his own heading. The filter drops its height.
        move.camMove = SmoothVelocityVector((move.lookPos - position).Normalized());
        move.lookPos = enemyTarget->Object().Position() + kUp * kEnemyLookHeight;
    } else if (agent->HasPath() && (agent->Destination() - position).LengthSquared() > 1) {
        move.camMove = SmoothVelocityVector((agent->SteeringTarget() - position).Normalized());
        move.lookPos = position + move.camMove + kUp * TargetLookOffset;
        move.inputMove = {0, 1, 0};
    }
    human->Aim(aim);

    move.reset = inputManager->GetInput(Slot::Reset, false);
    // Read outside UpdateInput(), which returns early for a dead hero, so that he can still be
    // revived. `die` is taken afterwards and so reports the state that Resurrect() leaves.
    if (move.reset) {
        CamManager::Instance()->ResetCameraMode();
        human->Resurrect(true);
    }
    move.die = human->Dead;
    move.smoothAimRotation = true;
    animController->Move(move, true);
}

void MinDummyCharCore::OnStart() {
    cam = CamManager::Instance()->SceneCamera->Object();
    inputManager = GameInputControl::Instance();
    targetPos = Object().Position();
}

void MinDummyCharCore::OnPhysicsStep() {
    const Ref<GameCamModeCore2> mode = CamManager::Instance()->currMode;
    if (!inputManager->IsValid || !mode) return;
    switch (mode->Type()) {
        case GameCamType::ThirdPerson: return UpdateThirdPersonController();
        case GameCamType::RTS: return UpdateRTS();
        case GameCamType::RPG: return UpdateRPG();
        default: return;
    }
}

void MinDummyCharCore::UpdateThirdPersonController() {
    inputManager->SetInputPreset(GameInputPreset::ThirdPerson);
    // The limit keeps a diagonal push from being faster than a straight one.
    Vec3 push = LimitLength(AsSeenFrom(*cam, inputManager->GetInput(Slot::Move, Vec2{})), 1);
    if (inputManager->GetInput(Slot::Walk, false)) push *= kWalkFactor;
    // Tested after the walk factor, so walking rules out sprinting: a full push halved has a
    // squared length of 0.25. Without walking, the push must be longer than about 0.71.
    const bool sprint = inputManager->GetInput(Slot::Sprint, false) && push.LengthSquared() > kLeastSquaredPushToSprint;
    if (sprint) push *= kSprintFactor;
    const bool aim = inputManager->GetInput(Slot::Aim, false);
    CamManager::Instance()->SetCameraConfigMode(sprint ? "Sprint" : aim ? "Aim" : "Default");

    // A distance per physics step, with no time factor, so calling this once per frame would tie
    // the speed to the frame rate. A full push covers 0.1, a sprint 0.15.
    Object().Move(push * kStepLength);
    Object().Face(push);
    // Comes last so that aiming overrides the direction of movement, and he can step sideways
    // while facing where the camera looks.
    if (aim) Object().Face(LevelForward(*cam));
}

// The body goes wherever its object is put.
void MinDummyCharCore::GoToWaypoint(GameInputPreset preset) {
    inputManager->SetInputPreset(preset);
    // Without a new click the old target stays, and he keeps walking to it.
    targetPos = inputManager->GetInput(Slot::WaypointPos, targetPos);
    const Vec3 way = targetPos - Object().Position();
    if (way.LengthSquared() <= 1) return;
    Object().Face(way);
    // Covers a share of the remaining way, so he slows as he nears: 10 away he moves at 10 per
    // second, 2 away at 2. He stops within 1.
    Object().Move(way * Clock::Delta());
}

}  // namespace Veltrane::inline Hero::inline HeroController
