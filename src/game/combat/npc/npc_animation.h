#pragma once

#include "engine/anim/anim_player.h"
#include "engine/physics/collider.h"
#include "game/combat/fwd.h"
#include "game/hero/motion/attack_state.h"

namespace Veltrane {

/// Turns the combat brain's wishes into the motion of the NPC's body and the parameters of its animation.
class GameSmartHumanoidAnimationManager : public Component {
public:
    struct Input {
        Vec3 CamMove;    ///< World direction times speed factor.
        Vec3 InputMove;  ///< Sideways (x) and forward (y) amounts, used while aiming.
        Vec3 LookPos;
        HeroAttackStateCore AttackState;
    };

    static constexpr float MaxCheckGroundVerticalVelocity = 5, AirSpeed = 6, AirControl = 2, AnimSpeedMultiplier = 1;

    float AutoTurnThresholdAngle = 100;
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180, MovingTurnSpeed = 360;  ///< Degrees a second for each radian still to turn.
    float MoveSpeedMultiplier = 1;
    LayerMask GroundLayerMask = 0;  ///< Also what blocks the brain's line of sight.
    float GroundStickyEffect = 1;
    Surface ZeroFrictionMaterial = kFrictionless, HighFrictionMaterial;
    float GravityMultiplier = 2;
    LookWeights LookAtWeights;
    Event<float> OnFallImpactCallback;  ///< With the vertical speed of a landing.
    Ref<SceneObject> SmashPrefab;       ///< A robot's explosion. This object must be tagged "Robot" too.

    /// When set, the head follows it instead of the input's look point.
    Ref<SceneObject> LookTarget() const { return lookTarget; }
    void SetLookTarget(Ref<SceneObject> target) { lookTarget = target; }

    void Init(Ref<GameBaseNPCCore> controlledNPC);
    void DeInit();
    void Move(const Input& newInput);
    /// While the NPC is being forced out of a vehicle.
    bool CantMove() const;
    void StartInCar(int vehicleType, bool force, bool driverDead);
    void Smash(Ref<GameActor> owner, const std::vector<Ref<SceneObject>>& ignored) const;

private:
    void ConvertMoveInput();
    void Turn();
    void GroundCheck();
    void UpdateVelocity();
    void UpdateAnimator();
    void UpdateAttackAnimation();
    bool RobotOrHeroInFront() const;
    void OnRootMotion(const RootMotion& motion);
    void OnLookAt(IkGoals& goals);

    Ref<SceneObject> lookTarget;
    Ref<AnimPlayer> controlledAnimator;
    Ref<Body> rbody;
    Ref<Collider> mainCollider;
    Ref<SceneObject> rootTransform;
    Input input;
    Vec3 velocity, lookPos;
    float turnAmount = 0, forwardAmount = 0, strafeAmount = 0;
    bool onGround = false;
};

/// For the states in which a driver leaves his vehicle: gives the NPC back to its brain near their end.
class GameForceGetOutResetCore : public AnimBehaviour {
public:
    void OnEnter(AnimPlayer&, const AnimStatus&) override { reseted = false; }
    void OnUpdate(AnimPlayer& animator, const AnimStatus& state) override;

private:
    bool reseted = false;
};

}  // namespace Veltrane
