#pragma once

#include "engine/physics/collider.h"
#include "engine/render/fwd.h"
#include "game/hero/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

enum class SilkSkillState : int { none, silking, silkDone };
enum class MoveType : int { none, left, right, up, down };

/// The silk line: it pulls the hero straight to a wall, where he clings and crawls.
class SilkController : public Component {
public:
    static constexpr int kOrder = 10;  ///< After the hero's own step: the velocity written last counts.

    Ref<HeroAnimController> AnimationController;
    Ref<Player> player;
    Ref<AnimPlayer> animator;
    Ref<Body> rb;
    Ref<LineView> rope;
    Ref<SceneObject> viewFinder;  ///< Its position is the screen point aimed at.
    Ref<SceneObject> startPoint;
    LayerMask wallLayer = 0, groundLayer = 0;
    Ref<SceneObject> tfCheckWall, tfCheckWallForward;      ///< From and toward.
    Ref<SceneObject> tfCheckWallUp, tfCheckWallUpForward;  ///< The same for the top edge.
    Ref<SceneObject> objButtonSilk;
    float force = 20;  ///< The speed of the pull.
    float distanceJoystick = 0.4f;
    float forceMoveUp = 100000;

    void OnButtonSilk(ButtonInputType type);
    void FindWall(Vec2 screenPosition);
    void MoveCancel();
    void MoveDone();
    void MoveInWall(Vec3 dir);
    void DrawRope(Vec3 start, Vec3 end);

    void ChangeSilkSkill(SilkSkillState state) { silkSkillState = state; }
    bool IsSilkSkill(SilkSkillState state) const { return silkSkillState == state; }
    MoveType CurrentMoveType() const { return moveType; }
    bool IsOnWall() const { return isWall; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;

    void Pull();
    bool FaceWallAhead();
    void Crawl(Vec3 velocity, MoveType type, int animation);
    void LetGo();
    void SuspendLook(bool suspended);

    Vec3 direction, endPoint;
    SilkSkillState silkSkillState = SilkSkillState::none;
    Ref<GameInputControl> inputManager;
    Vec3 normalVector;  ///< Into the wall.
    MoveType moveType = MoveType::none;
    bool isWall = false;
    Vec3 directionMoveForward;
    bool lookSuspended = false;
};

}  // namespace Veltrane
