#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/camerakit/fwd.h"
#include "game/core/timing/timers.h"
#include "game/hero/actor/hero_human_base.h"
#include "game/hero/input/input_filters.h"
#include "game/live/fwd.h"
#include "game/store/stats/stats_control.h"
#include "game/ui/fwd.h"
#include "game/vehicles/fwd.h"

namespace Engine {
class NavAgent;
}

namespace Veltrane {

enum class MoveState : int { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

/// What the player asks of the hero in one step.
struct Inputs {
    bool crouch = false;
    Vec2 moveInput;
    bool sprint = false, reset = false, jump = false, shootRope = false, fly = false;
};

/// The hero. Each physics step he turns the input slots into one record for his HeroAnimController. The component is
/// disabled while he drives.
class Player : public HeroHumanBase {
public:
    static constexpr float FallVelocityTreshhold = 10;
    static constexpr float MoveToCarTimeout = 10, BlocketMoveToCarSpeed = 7, RangeToStop = 15, DistanceForDoor = 0.5f;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;

    Ref<PlayerCalimWeapon> PlayerClaimWeapon;
    Ref<HeroAnimController> AnimationController;
    Ref<ParticleEmitter> runScreenEff, runEff;
    Ref<SceneObject> objFly;    ///< Shown in flight.
    Ref<SceneObject> objArrow;  ///< Kept over the hero, at its own height.
    Ref<LineMinimap> _lineMinimap;
    Ref<UiRect> pin;
    Ref<Camera> camera2;  ///< The mini-map's.
    bool DebugLog = false;
    GameStatsControl stats;
    Ref<Speaker> StaminaAduioSource;
    bool WalkByDefault = false;

    bool MoveToCar = false;  ///< He is walking to `CarToMove` by himself.
    Ref<SceneObject> CarToMove;
    float MoveToCarTimer = 0;
    Vec2 moveHeldIntoWalk;  ///< The move input of the step before the walk to a vehicle began, while it is held.
    Ref<NavAgent> agent;
    Ref<Collider> collider;
    Ref<Body> rigidbody;
    Ref<GameHeroSensor> CharacterSensor;
    LayerMask BlockedLayerMask = 0;  ///< What blocks a vehicle's door.

    float StaminaPerSprint = 1, StaminaPerFlySprint = 1, StaminaPerSwim = 1;  ///< A second.
    float StaminaPerJump = 7;
    float StaminaRefillDelay = StaminaRefillDelayTimeout;

    bool UseSuperLandingExplosion = false;
    Ref<SceneObject> LandingExplosionPrefab;
    Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;
    Vec3 TriggerSpeedMults{0, 1, 0};

    Ref<SceneObject> DriverStatusPrefab;
    Ref<GameDriverStatusCore> InitiatedDriverStatus;
    std::vector<SoundPtr> FlySounds;
    SoundPtr DeathSound;  ///< His cry as he falls; may be empty.

    using PlayerEnableDisableDelegate = Event<>;
    using PlayerGetInOutVehicle = Event<bool>;
    PlayerEnableDisableDelegate PlayerDisableEvent, PlayerEnableEvent;
    PlayerGetInOutVehicle PlayerGetInOutVehicleEvent;  ///< True on entry.

    Ref<GameDontGoThroughThings> dontGoThroughThings;
    Ref<GameCharrStoreProfile> playerProfile;
    Ref<SilkController> silkController;

    // State.
    MoveState State() const { return state; }
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    bool IsWallClimbing() const;
    bool IsRopeActive() const;
    /// Within two seconds of a shot.
    bool IsAttacking() const;
    /// Lowers the gun at once.
    void CancelAimTimers() {
        timeUpdateAim.Cancel();
        timeUpdateAimWhenMove.Cancel();
    }
    /// The camera's forward, mirrored to the front when it points behind the hero.
    Vec3 LookVector() const;
    /// Plays or stops one of his two run effects, if he has it.
    static void ShowRunEffect(const Ref<ParticleEmitter>& effect, bool on);
    void ResetMoveState();
    /// Keeps only the yaw.
    void ResetRotation();
    void BakeRootModelOnPose(const SceneObject& pose);

    // Values.
    void Initialization(bool setUpHealth = true, bool reg = true) override;
    void UpdateStats(bool resetCurrent = false);
    /// Also heals the driver or ragdoll that stands for him.
    void AddHealth(float amount);
    void BuffFullStamina();
    void ProceedStamina();
    void ChangeStaminaForJump();

    // Weapons.
    Ref<GameHeroWeaponController> WeaponController();
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(const Ref<GameHeroWeapon>& weapon);
    void ShowWeapon();
    void LostCurrentWeapon();

    // Water, landings and impacts.
    void Footsteps() override;
    void Swim() override;
    bool CheckSwiming();
    bool CheckDrowning();
    /// Hands the controller the landing that fits its `useSuperheroLandings`.
    void UpdateOnFallImpact();
    void OnFallImpact(Vec3 velocity);
    void OnFallImpactSuperhero(Vec3 velocity);
    void LandingExplosion();
    void VelocityCheck() override;

    // Ragdoll, death and revival.
    using HeroHumanBase::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning = false) override;
    void OnRagdollChanged() override;
    /// Ends a knock-down at once.
    void ResetRagdoll();
    void OnDie() override;
    void OnDieAction(bool notDie);
    void OnDieSpecific() override;
    /// The hero drops nothing.
    void DropPickup() override {}
    /// Also puts a living hero back on his feet, whole.
    void Resurrect(bool reg = true) override;
    /// Puts him there at once, as a wake-up or a teleport does, rather than moving him there: the camera cuts to behind
    /// him.
    void PlaceAt(Vec3 position, Quat rotation);

    // Vehicles.
    /// Whether the hero of the scene sits in a vehicle.
    static bool InVehicle();
    void MoveToCarFunction(Vec2 moveInput);
    Vec3 SmoothVelocityVector(Vec3 v);
    /// `isInOut` is true to enter.
    void GetInOutVehicle(bool isInOut, bool force, Ref<GameHeroDrivableVehicle> vehicle, bool crash = false);
    void EnterToVehicleInstantly(Ref<GameHeroDrivableVehicle> vehicle);
    void ForcedOutOfTheVehicle(Vec3 offset, Ref<GameHeroDrivableVehicle> vehicle);
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, Ref<GameHeroDrivableVehicle> vehicle);
    /// Seats or removes the actor that takes the hits aimed at the driver.
    void ProceedDriverStatus(Ref<GameHeroDrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime = 0);
    void DelayedDriverStatusActivator();
    /// Moves him at the end of the frame.
    void ApplyOffset(Vec3 offset);
    /// Plays the animation of taking a car by force. A message of this name calls it too.
    void GetIn();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& collision) override;
    void OnMessage(const Message& message) override;

private:
    struct Trigger {
        bool attack = false, isShoot = false, rangedAim = false;
    };
    struct JumpOut {
        bool canWakeUp = false;
        float animationTimeLength = 0;
        bool isReplaceOnRagdoll = false, jumpInAir = false, revertYRotateOnFinish = false;
    };

    void AfterImpact(const Contact& collision) override;

    void FindParts();
    void PunishHeight();
    void ReadInputs();
    void ApplyWalkFactor();
    Trigger ReadTrigger();
    void ChooseMoveState(bool rangedAim);
    void ToggleFlight();
    void ShowMoveState(MoveState previous);
    void HandOverInput();
    void RefuseSprint(float cost);
    void WarnOfLowStamina();
    void PlayFlightSound();
    void PlaceMapPin();

    void WalkToDoor(GameHeroDrivableVehicle& vehicle);
    /// Whether the move input ends the walk to a vehicle: not the one held since before the walk began.
    bool IsFreshMove(Vec2 moveInput);
    void EndWalkToCar();
    void GetInOutAnimated(bool isInOut, bool force, GameHeroDrivableVehicle& vehicle, Vec3 offset);
    Routine JumpOutRoutine(JumpOut how);
    /// Where he is carried along as he jumps out of `vehicle`: its jump-out point by the driver's door, or, with a wall
    /// there, where a blocked door lets him out, on the other side or over the roof. He rides there with his body let
    /// through, and a van driven close along a front held him inside it for the whole jump.
    Vec3 JumpOutPlace(const GameHeroDrivableVehicle& vehicle, Vec3 jumpOutPoint) const;
    Routine MoveAtEndOfFrame(Vec3 offset);
    void RestoreBody();
    /// However he fell, on his feet or already lying, his death looks the same: the camera turns to its dead view of
    /// his body, and the game's controls go.
    void ShowDeath();

    TimeSlowUpdate timeUpdateAim{-1, 2, {}}, timeUpdateAimWhenMove{-1, 0.4f, {}};
    Quat defaultRotationRunEff;
    Ref<SceneObject> initiatedDriverStatusGO;
    Vec3 lookPos;
    Ref<SceneObject> cam;
    Vec3 camForward;
    Vec3 move;
    Ref<GameInputControl> inputManager;
    GameInputFilterCore velocityFilter{10, 1};
    MoveState state = MoveState::Default;
    Inputs inputs;
    Ref<CharacterInteractionController> playerInteractionsManager;
    float moveStateSwitchTime = 0;
    MoveState defMoveState = MoveState::Default;  ///< `Default` or `Fly`.
    bool needToSwitchDefMoveState = false;
    bool nearWalls = false;
    bool FlyingSound = false;
};

}  // namespace Veltrane
