#pragma once

#include "game/game.h"
#include "game/hero/input/game_input_control.h"

namespace Engine {
class NavAgent;
}

namespace Veltrane::inline Hero::inline HeroController {

/// Adds the level part of `v` to `filter` and gives the filtered direction on the ground.
Vec3 SmoothOnGround(GameInputFilterCore& filter, Vec3 v);

/// Walks a humanoid hero to clicked points and has him attack clicked enemies. It sits beside his navigation agent,
/// and his own loop must be disabled while it drives.
class HeroAIControl : public Component {
public:
    float AttackDistance = 5;
    float TargetChangeTolerance = 1;  ///< A destination nearer than this to the present one is ignored.
    float TargetLookOffset = 1.4f;

    void Activate(bool status);
    void SetTarget(Vec3 target);
    void UpdateInput();
    void UpdateEnemyTarget();
    Vec3 SmoothVelocityVector(Vec3 v) { return SmoothOnGround(velocityFilter, v); }
    /// The enemy that he is attacking, if one is in reach.
    Ref<GameActor> Victim() const { return attackEnemy ? enemyTarget : Ref<GameActor>(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<NavAgent> agent;
    Ref<HeroAnimController> animController;
    Vec3 targetPos;
    Ref<GameInputControl> inputManager;
    Ref<HeroHumanBase> human;
    GameInputFilterCore velocityFilter{10, 1};
    Ref<GameActor> enemyTarget;
    bool attackEnemy = false, stickMove = false;
};

/// A bare character that moves its own object: by the stick in third person, and to clicked points from above.
class MinDummyCharCore : public Component {
public:
    void UpdateThirdPersonController();
    void UpdateRPG() { GoToWaypoint(GameInputPreset::RPG); }
    void UpdateRTS() { GoToWaypoint(GameInputPreset::RTS); }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void GoToWaypoint(GameInputPreset preset);

    Ref<SceneObject> cam;
    Ref<GameInputControl> inputManager;
    Vec3 targetPos;
};

}  // namespace Veltrane::inline Hero::inline HeroController
