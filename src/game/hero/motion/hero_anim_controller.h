#pragma once

#include "engine/anim/anim_key.h"
#include "engine/physics/physics.h"
#include "game/hero/motion/attack_state.h"
#include "game/hero/motion/climbing.h"
#include "game/hero/motion/flight_walls.h"
#include "game/vehicles/fwd.h"

namespace Engine {
class AnimPlayer;
struct IkGoals;
struct RootMotion;
}  // namespace Engine

namespace Veltrane {

enum class HeroAnimStateCore : int {
    Move,
    MoveAim,
    Crouch,
    Death,
    Obstacle,
    Jump,
    WallClimb,
    GetInOutVehicle,
    Fly,
    FlyAim,
};

/// Turns one input record a physics step into the hero's motion and animation: walking, jumping, vaulting, climbing,
/// the rope, gliding and flight. On the ground all speed comes from the clips' root motion.
///
/// Its bodies are split by move: hero_anim_controller.cpp, and controller_*.cpp beside it.
class HeroAnimController : public Component {
public:
    static constexpr float MaxmaxHeightObstacle = 3, ExitTimeMultipler = 0.7f, half = 0.5f;
    static constexpr int BaseLayer = 0;

    struct Input {
        Vec3 camMove;    ///< The way to go, in world space; at most 1 long.
        Vec3 inputMove;  ///< The stick: x sideways, y forward.
        Vec3 lookPos;
        bool crouch = false, jump = false, die = false, reset = false;
        bool smoothAimRotation = false, aimTurn = false, sprint = false, shootRope = false, fly = false;
        HeroAttackStateCore AttackState;
    };

    struct LookAtWeights {
        float weight = 1, bodyWeight = 0.2f, headWeight = 2.5f, eyesWeight = 0, clampWeight = 0.5f;
    };

    struct AdvancedSettings {
        float stationaryTurnSpeed = 180, movingTurnSpeed = 360;  ///< Degrees a second for each radian still to turn.
        float crouchHeightFactor = 0.6f, FlyHeightFactor = 1.2f;
        float autoTurnThresholdAngle = 100, autoTurnSpeed = 2;
        Surface zeroFrictionMaterial, highFrictionMaterial;
        float jumpRepeatDelayTime = 0.25f;
        float runCycleLegOffset = 0.2f;
        LayerMask GroundLayerMask = 0;
        float groundStickyEffect = 1;
        float climbVelocityLow = 1, climbVelocityMedium = 1, climbVelocityHigh = 1;
        LookAtWeights IdlelookAtWeights, AimlookAtWeights, FlyAimlookAtWeights;
        float DefaultSpeedMult = 1, UnderWaterSpeedMult = 0.5f;  ///< Of a robot.
    };

    enum class RopeShootState : int { FlyStarting, DragStarting, Flying, Default };

    /// What a combo scales.
    struct Speeds {
        float move = 1, animation = 1;
    };

    // Walking, jumping and falling.
    float jumpPower = 12;
    float airSpeed = 6;
    float airControl = 2;
    float gravityMultiplier = 1;
    bool useGravityMults = false;  ///< The two multipliers below take the place of steering in the air.
    float jumpGravityMultiplier = 1, fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;
    float jumpToFallSpeed = 3;
    float moveToSprintMultiplier = 0.8f;
    float moveSpeedMultiplier = 1, animSpeedMultiplier = 1;
    float timeAcceptLandingHard = 3;  ///< Seconds after a rope take-off in which no ground is accepted.
    bool useIKLook = true;
    bool DebugLog = false;
    Ref<SceneObject> SmashPrefab;  ///< With it, a blow at nobody in particular smashes the ground.
    Vec3 SmashOffset{0, 0, 1};
    Ref<SceneObject> CharacterModel;
    Ref<HeroSurfaceSensorCore> SurfaceSensor;
    Ref<ClipEventRelay> clipEventRelay;
    AdvancedSettings advancedSettings;
    Ref<SceneObject> lookTarget;
    Ref<AnimPlayer> MainAnimator;
    bool AnimOnGround = false;
    bool tweakStart = false;  ///< The blend into a seat is running.
    using Jumping = Event<>;
    Jumping JumpEvent;
    Callback<void(Vec3)> OnFallImpactCallback;  ///< At a landing, with the local velocity shortly before it.

    // Vaulting and climbing.
    bool EnableClimbOverObstacles = false;
    LayerMask ObstaclesLayerMask = 0;
    bool EnableClimbWalls = false;
    float ClimbingForwardSpeed = 3;
    float JumpOffTheWallForce = 500;
    float climbDotParameter = 0.5f;

    // The rope.
    bool useRope = false;
    bool useSuperheroLandings = false;
    Ref<Rope> rope;
    LayerMask WallsLayerMask = 0, DragLayerMask = 0, DoNotShootThroughThisLayerMask = 0;
    float maxRopeXZDistance = 100;
    float ropeStartForce = 1000, ropeForce = 800;
    float flyStartDelay = 0.4f;
    float ropeExpandTime = 0.2f, ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;
    Vec3 targetOffset{0, 1, 0};
    float cooldownTime = 1;
    float StaminaCost = 0;
    Ref<SceneObject> SprintButton, iconVideoRope;
    std::vector<Ref<SceneObject>> RopeButtons;

    // Gliding and flight.
    bool UseSuperFly = false;
    bool IsSuperFlying = false;
    float SuperFlyDefaultSpeed = 10, SuperFlyDefaultSprintSpeed = 30;
    float SuperFlySpeed = 10, SuperFlySprintSpeed = 30, SuperFlyStrafeSpeed = 5, SuperFlyBackwardsSpeed = 5;
    float FlyRotationLerpMult = 10;
    float MaxAngleNearTheGround = 5;
    bool UseRopeWhileFlying = false;
    bool RDCollInvulOnFly = false, RDExpInvulOnFly = false;
    bool KeepFlyingAfterRagdoll = true;
    float MaxHigh = 100;
    float OverHighDamagePerTic = 25;  ///< A second.
    std::vector<Ref<SceneObject>> FlyInputs;
    float FlyInputsCD = 1;
    Event<> StartSuperFlyEvent, StopSuperFlyEvent;
    float fallToGlideSpeed = 10;
    float MinHeightForGlide = 5;
    float superheroAirSpeed = 5, superheroFastAirSpeed = 10;

    // Set-up.
    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void ComponentInitialize();
    /// Lets its own animator take over the skeleton of a child model, whose animator is destroyed.
    void SetUpAnimator();
    void SetAnimator(Ref<AnimPlayer> animator);
    void UpdatePlayerStats();

    /// One physics step.
    void Move(const Input& newInput, bool isUpdateFOV = true);
    /// Back to standing: it ends flight and any rope shot, and makes one step at once.
    void Reset();

    HeroAnimStateCore CurAnimState() const { return animState; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsAming() const { return isAiming; }
    bool IsWallClimbing() const { return animState == HeroAnimStateCore::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool IsGliding() const { return _gliding; }
    void SetIsGliding(bool value) { _gliding = value; }
    bool FlyNearWalls() const { return flyNearWalls; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    Speeds SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Speeds speeds);
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float value) { airSpeed = value; }

    bool CanJump() const;
    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;

    // The clips call these four by name.
    void Smash();
    void StartTweak() { tweakStart = true; }
    /// `lateSeconds` after the clip's event: the move over the obstacle makes up that time.
    void ClimbStart(float lateSeconds = 0);
    void ClimbEnd();

    // Climbing.
    bool hasWall() const { return _hasWall; }
    void SetHasWall(bool value);
    void JumpOffTheWall();

    // The rope.
    void SetAnimationStartRope(Action action) { onStartRope = std::move(action); }
    void SetAnimationRopeDrag(Action action) { onRopeDrag = std::move(action); }
    void SetRopeStage(RopeShootState stage) { ropeState = stage; }
    void SetRopeIsActive(bool value);
    Vec3 targetDirection() const;
    float targetDistance() const;
    /// How hard a yank over that distance pulls: most at 50 m, and never less than not at all, which would throw the
    /// target away.
    static constexpr float ForceScale(float distance) {
        return std::max(0.f, -0.01f * distance * distance + distance - 1);
    }

    // Gliding and flight.
    void SetGliding(bool on);
    bool EnoughHeightForGlide() const;
    void ResetDrag();
    void ResetCollisionNormal();
    void SetCollisionInvulStatus(bool on);
    void SetExplosionInvulStatus(bool on);
    void SetCapsuleToVertical();
    /// After the cool-down, flips each button and returns the time; before it, returns `CDstartTime`.
    static float SwitchButtonsState(const std::vector<Ref<SceneObject>>& buttons, float CDstartTime, float CD);
    static void AutoResetButtonsState(const std::vector<Ref<SceneObject>>& buttons, float CDstartTime, float CD);

    // Vehicles.
    void SetGetInTrigger(const GameHeroDrivableVehicle& vehicle);
    void GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void StartInCar(int vehicleType, bool force, bool driverDead);
    void ExitAnimStart();
    void ExitAnimEnd();
    void ExitAnimEndDelay(float seconds);
    static void NotAnimatedGetInOutVehicle(bool on, SceneObject& object) { object.SetActive(!on); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMessage(const Message& message) override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    // hero_anim_controller.cpp
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardLook();
    void ScaleCapsule();
    void ApplyExtraTurn();
    void CheckGround();
    bool LandingGateOpen() const;
    void StandOnGround();
    void SnapToGround();
    /// Whether ground lies within a short reach.
    bool Probe(Vec3 origin, Vec3 direction) const;
    void StraightenModel();
    bool WantsToMove() const;
    /// The way to the look point, in the hero's own axes.
    Vec3 LocalLook() const;
    void SetFriction();
    void HandleGrounded();
    void HandleAirborne();
    bool ShouldStickToGround() const;
    bool Swimming() const;
    bool InFlyState() const;
    void KeepOnlyYaw();

    // controller_animation.cpp
    void ListenToAnimator(bool listen);
    void UpdateAnimator();
    void WriteMovement();
    void WriteMelee();
    /// An angle to turn by in this frame: all of it, unless aiming is smooth.
    float AimTurn(float degrees) const;
    bool PlayerOrRobotInFront() const;
    void OnRootMotion(const RootMotion& motion);
    void OnIkPass(IkGoals& goals);
    float ExitDelay() const;

    // controller_climbing.cpp
    void CheckObstacle();
    void CheckWallClimb();
    void CheckClimbSensors();
    void PullUp();
    /// He as a climber, where he is now.
    WallObstacleHelperGame::Climber AsClimber() const;
    /// Round an overhang that stops him climbing, as a shop's awning: true if he has set off.
    bool ClimbOverOverhang();
    /// Up onto the top of the face that he faces where he cannot cling to it, as a sign too short for his hands and
    /// feet at once, if it has a top that bears him within his reach. `onFace` is a point of the face.
    void ClimbOntoTop(Vec3 onFace);
    /// Along `way` with his body let through, then on his own again.
    void SetOffRound(const WallObstacleHelperGame::WayRound& way);
    void MoveRound(const WallObstacleHelperGame::WayRound& way, size_t leg);
    void FaceWall(const Contact& contact);
    void MoveOverObstacle();
    /// Climbing moves him as the climbing clips move, held to the wall.
    void MoveOnWall();
    bool IsClimbable(Vec3 normal) const;

    // controller_rope.cpp
    void RunRopeStage();
    void RefreshRopeButtons();
    void ShootRope();
    bool FindRopeTarget();
    void AimAtWall();
    void ThrowAtWall();
    void AimAtDraggable();
    void ThrowAtDraggable();
    void OnRopeEvent(MecEventType event);
    /// The drawn rope has reached its wall: the fly stage begins at the next step.
    void ReachWall();
    void BeginFlyStage();
    void CancelShot();
    void TakeOff();
    void FlyOnRope();
    /// Leaves him off the wall at the target point, on the ground there, or on the top of a face too short to cling to.
    void FinishRopeFlight();
    /// The ground between the hook and `arrival`, off the wall at the target point, if any: there when the point lies
    /// under it, as it does below a hook lower on the wall than `targetOffset`, or on a canopy under the hook.
    std::optional<Vec3> GroundUnderHook(Vec3 arrival) const;
    void CancelRopeFlight();
    void OnRopeContact(const Contact& contact);
    void BeginDragStage();
    void StartDrag();
    void Drag();
    void Yank(SceneObject& object);
    void YankRagdollPart(Body& part);
    void Push(Body& body, float directionMultiplier, float upMultiplier, Vec3 offset);
    void EndRope();
    void AbandonRope();
    bool RopePullsHero() const;

    // controller_flight.cpp
    void ManageSuperFly();
    void StartSuperFlying();
    void StopSuperFlying();
    void ReleaseFlightInvulnerability();
    void MoveInFlight(Vec3 look);
    float FlightYaw(Vec3 look) const;
    Vec3 FlightDirection(bool nearSurface);
    void TouchFlightWall(const Contact& contact);

    Ref<Body> rbody;
    float defaultDrag = 1;
    Ref<Collider> coll;
    Ref<CapsuleCollider> capsule;
    Ref<GameHeroWeaponController> weaponController;
    Ref<Player> player;
    bool isPlayer = false;
    Ref<SceneObject> cameraTransform;

    Input input;
    float forwardAmount = 0, turnAmount = 0, strafeAmount = 0;
    int turnAnimMult = 1;
    Vec3 lookPos;
    HeroAnimStateCore animState = HeroAnimStateCore::Move, defAnimState = HeroAnimStateCore::Move;
    Vec3 velocity;  ///< The body's, while `Move` works on it.
    float lastAirTime = 0;
    float curTimeAcceptLandingHard = -100;
    Vec3 prevFallVelocity;
    float FUCounts = 0;  ///< Steps since `prevFallVelocity` was taken.
    float originalHeight = 0;
    float timeMove = 0;
    float speedMoveToGround = 0.5f;
    bool isGetinOutState = false;
    bool isAiming = false;
    bool meleePerformed = false;
    bool smashHidLook = false;
    float meleeWeaponAttackSpeedMultipler = 1;

    WallObstacleCore obstacle;
    Vec3 obstacleVelocity;
    bool climbTrigger = false;
    AnimKey climbTriggerHash;
    float climbVelocity = 0;
    bool startClimbEvent = false;
    /// Game time of the clip's event that started the move over the obstacle, until its first step makes up the time
    /// since.
    std::optional<float> climbStartedAt;
    Ref<ClimbingSensors> climbingSensors;
    bool _hasWall = false;
    Vec3 WallNormal;
    bool tweening = false;
    bool reverseTurn = false;
    Vec3 climbClipVelocity;  ///< Of the clips' root motion in the last frame, while he climbs.

    RopeShootState ropeState = RopeShootState::Default;
    bool ropeIsActive = false;
    bool shootingRope = false;
    bool ropeAtWall = false;  ///< The drawn rope has reached its wall since the last step.
    Action onStartRope, onRopeDrag;
    CastHit target;
    Quat ropeRotationDefault;
    float startTime = 0;
    Vec3 movingTargetOffset;
    float cooldownStartTime = 0;
    bool flyCameraEnabled = false;

    float FlyInputsCDstart = 0;
    FlightWalls flightWalls;  ///< The buildings and static objects touched while flying.
    bool flyNearWalls = false;
    bool resetNearWalls = false;
    bool _gliding = false;
    bool holdsCollisionInvul = false, holdsExplosionInvul = false;  ///< What this flight has counted on the body.
};

}  // namespace Veltrane
