// Player: set-up and the loop of each physics step.

#include "game/hero/player/player.h"

#include "engine/audio/speaker.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/rect.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/camera/camera_effects.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/input/game_input_control.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/motion/silk_controller.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/powers/target_manager.h"
#include "game/store/equip/loadout.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/map/map_popup.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr float kWalkFactor = 0.5f;
constexpr float kLookDistance = 100;
constexpr float kFlightToggleSeconds = 0.3f;

/// The camera's sub-mode for a move state; aiming has none.
std::string_view CameraConfigOf(MoveState state) {
    // Aim and FlyAim get the empty name, on which ShowMoveState leaves the camera in the config it
    // had.
    switch (state) {
        case MoveState::Default: return "Default";
        case MoveState::Crouch: return "Crouch";
        case MoveState::Sprint: return "Sprint";
        case MoveState::Fly: return "SuperFly";
        case MoveState::FlySprint: return "SuperFlySprint";
        default: return {};
    }
}

}  // namespace

void Player::OnCreate() {
    HeroHumanBase::OnCreate();
    ShowRunEffect(runScreenEff, false);
    ShowRunEffect(runEff, false);
    silkController = Get<SilkController>();
}

void Player::OnEnable() {
    HeroHumanBase::OnEnable();
    PlayerEnableEvent();
    animController->SetCapsuleToVertical();
}

void Player::OnDisable() { PlayerDisableEvent(); }

void Player::OnStart() {
    PlaceMapPin();
    if (runEff) defaultRotationRunEff = runEff->Object().LocalRotation();
    playerInteractionsManager = CharacterInteractionController::Instance();
}

void Player::OnFrame() {
    if (objArrow) objArrow->SetPosition(Object().Position().WithY(objArrow->Position().y));
    if (_lineMinimap && _lineMinimap->active) PlaceMapPin();
}

void Player::PlaceMapPin() {
    if (pin && camera2)
        pin->SetAnchoredPosition(
            MiniMapHelper::ConvertWorldPointPosToUIPos(Object().Position(), camera2, MiniMapHelper::kPopupMapScale));
}

void Player::OnMessage(const Message& message) {
    if (message.name == "GetIn") GetIn();
}

void Player::Initialization(bool setUpHealth, bool reg) {
    HeroHumanBase::Initialization(setUpHealth, reg);
    stats.Init();
    // Needs stats.Init() first, as the maximum health is read from the stats; `true` starts him at
    // full health.
    UpdateStats(true);
    GameEntityControl::Instance()->RegisterPlayer(this);
    velocityFilter.Reset({});
    FindParts();
    cam = CamManager::Instance()->SceneCamera->Object();
    weaponController->Hold();
    UpdateOnFallImpact();
    state = MoveState::Default;
    // Taken off before it is put on, so that a repeated Initialization does not add a second
    // handler and charge a jump twice.
    animController->JumpEvent.Remove(this, &Player::ChangeStaminaForJump);
    animController->JumpEvent.Add(this, &Player::ChangeStaminaForJump);
}

void Player::FindParts() {
    playerProfile = Get<GameCharrStoreProfile>();
    dontGoThroughThings = Get<GameDontGoThroughThings>();
    // From here on, a reference that is already set is kept, and only a null one is looked up.
    if (!AnimationController) AnimationController = animController;
    if (!collider) collider = Get<Collider>();
    if (!rigidbody) rigidbody = Get<Body>();
    if (!CharacterSensor) CharacterSensor = Object().GetBelow<GameHeroSensor>();
    if (!agent) agent = Object().GetBelow<NavAgent>();
    if (agent)
        agent->SetEnabled(false);
    else
        Log::Error("Can't find agent");
}

void Player::UpdateStats(bool resetCurrent) {
    const auto stat = [this](GameStatsListCore which) { return stats.GetPlayerStat(which); };
    const float maxHealth = stat(GameStatsListCore::Health);
    // At 60 of 100 health with a new maximum of 150, a plain update gives 60 of 150 and a reset
    // gives 150 of 150.
    Health->Setup(resetCurrent ? maxHealth : Health->Current, maxHealth);
    Health->RegenPerSecond = stat(GameStatsListCore::HealthRegeneration);
    Defence.SetValue(GaDamageTypeCo::Bullet, stat(GameStatsListCore::BulletsDefence));
    Defence.SetValue(GaDamageTypeCo::Energy, stat(GameStatsListCore::EnergyDefence));
    Defence.SetValue(GaDamageTypeCo::Explosion, stat(GameStatsListCore::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    animController->UpdatePlayerStats();
    weaponController->UpdatePlayerStats();
}

// The loop.

void Player::OnPhysicsStep() {
    HeroHumanBase::OnPhysicsStep();
    timeUpdateAim.Update();
    timeUpdateAimWhenMove.Update();
    PunishHeight();
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    // For a remote hero the step ends here: the timers, the height damage and the swimming flags
    // above are still updated, while input, stamina, regeneration, camera and the hand-over below
    // are left out.
    if (Remote()) return;

    ReadInputs();
    ProceedStamina();
    Health->DoFixedUpdate();
    MoveToCarFunction(inputs.moveInput);
    Footsteps();
    ApplyWalkFactor();
    if (Dead) CamManager::Instance()->SetMode(GameCamType::Dead);
    // Comes after the Dead mode is set, so that in a step with both the camera ends up reset.
    if (inputs.reset) {
        CamManager::Instance()->ResetCameraMode();
        Resurrect(true);
    }

    // The order from here matters. The attack is settled first, because ChooseMoveState reads
    // attackState.Aim; HandOverInput comes last, because it passes on the state that was chosen.
    const Trigger trigger = ReadTrigger();
    if (UpdateAttackState(trigger.attack, trigger.isShoot).CanAttack) Attack();
    const MoveState previous = state;
    ChooseMoveState(trigger.rangedAim);
    ShowMoveState(previous);
    HandOverInput();
}

void Player::PunishHeight() {
    const bool tooHigh = ToHighToFly();
    // Scaled by the step's length, so the damage is a rate per second: 10 with a delta of 0.02
    // takes 0.2 a step.
    if (tooHigh) OnHit(GaDamageTypeCo::Instant, nullptr, animController->OverHighDamagePerTic * Clock::Delta(), {}, {});
    const Ref<DangerIndicator> danger = DangerIndicator::Instance();
    if (!danger) return;
    if (tooHigh)
        danger->Activate();
    else
        danger->Deactivate();
}

void Player::ReadInputs() {
    inputManager = GameInputControl::Instance();
    const auto held = [this](GameInputTypeCore type) { return inputManager->GetInput(type, false); };
    inputs = {.crouch = held(GameInputTypeCore::Crouch),
              .moveInput = inputManager->GetInput(GameInputTypeCore::Move, Vec2{}),
              .sprint = held(GameInputTypeCore::Sprint),
              .reset = held(GameInputTypeCore::Reset),
              .jump = held(GameInputTypeCore::Jump),
              .shootRope = held(GameInputTypeCore::ShootRope),
              .fly = held(GameInputTypeCore::Fly)};
}

void Player::ApplyWalkFactor() {
    // Limited before it is slowed: a length of 1.4 becomes 1, then 0.5 at a walk.
    move = LimitLength(move, 1);
    // The Walk key swaps the default: with WalkByDefault set, holding it gives full speed and
    // leaving it gives half.
    if (inputManager->GetInput(GameInputTypeCore::Walk, false) != WalkByDefault) move *= kWalkFactor;
}

// Firing restarts two timers that keep him ready after the button is released. Standing still, he
// stays so until timeUpdateAim runs out; on the move, until timeUpdateAimWhenMove does, if that is
// sooner. `isShoot` comes from the button alone, `attack` from the running timer too.
Player::Trigger Player::ReadTrigger() {
    const bool fire = inputManager->GetInput(GameInputTypeCore::Fire, false);
    bool aimWanted = inputManager->GetInput(GameInputTypeCore::Aim, false);
    const bool mayAttack = !Dead && animController->CanShootInCurrentState();

    Trigger trigger;
    if (fire) {
        timeUpdateAim.ResetTime();
        timeUpdateAimWhenMove.ResetTime();
        trigger.isShoot = true;
        trigger.attack = mayAttack;
    } else if (!timeUpdateAimWhenMove.isBusy && !move.IsZero()) {
        // Both are cancelled, so that stopping again does not bring the aim back.
        timeUpdateAim.Cancel();
        timeUpdateAimWhenMove.Cancel();
    } else if (timeUpdateAim.isBusy) {
        aimWanted = true;
        trigger.attack = mayAttack;
    }
    // In a plain jump or fall he is neither on the ground nor flying, so even a held aim button
    // gives no ranged aim.
    trigger.rangedAim = aimWanted && !Dead && !inputs.shootRope && (animController->AnimOnGround || IsFlying()) &&
                        CurrentWeapon().As<GameRangedWeapon>();

    // With auto-aim on, the crosshair is coloured and moved only while there is a target and no
    // attack; with it off, both flags stay as they are.
    if (const Ref<TargetManager> aiming = TargetManager::Instance(); aiming->UseAutoAim)
        aiming->ColorCrosshair = aiming->MoveCrosshair = !trigger.attack && aiming->AutoAimTarget;
    return trigger;
}

// The first branch that fits wins: sprint, aim, crouch, flight toggle, then the default state.
// After a toggle `settled` is false, which shuts the first three until the last branch has taken
// up the new defMoveState; otherwise a held crouch or aim could keep him from taking off.
void Player::ChooseMoveState(bool rangedAim) {
    const bool settled = !needToSwitchDefMoveState;
    if (inputs.sprint && !inputs.fly && settled) {
        const MoveState previous = state;
        // A jump during a sprint gives Default while he is in the air, so landing with the key
        // still held counts as a new start and plays the run effects again.
        state = IsFlying()                     ? MoveState::FlySprint
                : animController->AnimOnGround ? MoveState::Sprint
                                               : MoveState::Default;
        const bool startsRunning = state == MoveState::Sprint && previous != MoveState::Sprint;
        if (startsRunning || state == MoveState::FlySprint) ShowRunEffect(runScreenEff, true);
        if (startsRunning) ShowRunEffect(runEff, true);
    } else if ((attackState.Aim || rangedAim) && settled) {
        state = IsFlying() ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputs.crouch && settled) {
        state = MoveState::Crouch;
    } else if (animController->UseSuperFly && inputs.fly && animController->CanStartSuperFly()) {
        ToggleFlight();
    } else {
        needToSwitchDefMoveState = false;
        state = defMoveState;
    }
}

void Player::ToggleFlight() {
    // The key is read as held, so one press arrives on many steps: 0.2 s at 0.02 s a step would be
    // ten calls, of which the first may switch.
    if (Clock::Now() - moveStateSwitchTime <= kFlightToggleSeconds) return;
    if (IsFlying())
        ResetMoveState();
    else
        defMoveState = MoveState::Fly;
    // `state` is not touched here; it follows when ChooseMoveState reaches its last branch.
    needToSwitchDefMoveState = true;
    moveStateSwitchTime = Clock::Now();
}

void Player::ShowMoveState(MoveState previous) {
    const bool changed = state != previous;
    if (changed && state == MoveState::Fly)
        GameControls2::SetControlsSubPanel(GameActorControlsType::Character, GameControls2::kFlightPanel);
    // The step that ends with him entering a vehicle must not take the vehicle's panel away again.
    if (changed && state == MoveState::Default && !InVehicle())
        GameControls2::SetControlsSubPanel(GameActorControlsType::Character, GameControls2::kOnFootPanel);

    const Ref<CamManager> camera = CamManager::Instance();
    // nearWalls holds the last answer, so the camera is set only when the answer flips. Coming
    // away from the walls, FlySprint gets its own config back, and any other state, FlyAim
    // included, gets that of Fly.
    if (animController->FlyNearWalls() != nearWalls) {
        nearWalls = !nearWalls;
        const MoveState flight = state == MoveState::FlySprint ? state : MoveState::Fly;
        camera->SetCameraConfigMode(nearWalls ? "SuperFlyNearWalls" : CameraConfigOf(flight));
    }
    if (!changed) return;

    // Comes after the near-wall switch, so that when both happen in one step the new state's
    // config is the last one set.
    if (const std::string_view config = CameraConfigOf(state); !config.empty()) camera->SetCameraConfigMode(config);
    if (state == MoveState::Sprint) CameraEffects::StartSprintShake();
    if (previous == MoveState::FlySprint || previous == MoveState::Sprint) ShowRunEffect(runScreenEff, false);
    if (previous == MoveState::Sprint) {
        CameraEffects::StopSprintShake();
        ShowRunEffect(runEff, false);
    }
}

void Player::HandOverInput() {
    // Follows the chosen state, not the button: a sprint wins over a held aim button and leaves
    // this false.
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Aim(attackState.Aim);
    lookPos = Object().Position() + LookVector() * kLookDistance;
    // Must come before Move, which is handed attackState: on the way to a car, in a vehicle or
    // while swimming, it carries no attack.
    if (MoveToCar || InVehicle() || IsSwiming) {
        attackState.Aim = attackState.CanAttack = false;
        attackState.MeleeAttackState = HeroMeleeAttackStateCore::None;
        attackState.RangedAttackState = HeroRangedAttackStateCore::None;
    }
    if (objFly) objFly->SetActive(IsFlying());

    animController->Move({.camMove = move,
                          .inputMove = {inputs.moveInput.x, inputs.moveInput.y, 0},
                          .lookPos = lookPos,
                          .crouch = state == MoveState::Crouch,
                          .jump = inputs.jump && !MoveToCar,
                          .die = Dead,
                          .reset = inputs.reset,
                          .sprint = inputs.sprint && !MoveToCar,
                          .shootRope = inputs.shootRope,
                          .fly = IsFlying(),
                          .AttackState = attackState},
                         true);
}

void Player::ShowRunEffect(const Ref<ParticleEmitter>& effect, bool on) {
    if (!effect) return;
    if (on)
        effect->Play();
    else
        effect->Stop();
}

// Questions and small orders.

bool Player::ToHighToFly() const { return IsFlying() && Object().Position().y > animController->MaxHigh; }

bool Player::IsWallClimbing() const { return animController->IsWallClimbing(); }

bool Player::IsRopeActive() const { return animController->IsRopeFlying(); }

// Stays true for a while after the fire button is released, as long as the timer that ReadTrigger
// restarts is running.
bool Player::IsAttacking() const { return timeUpdateAim.isBusy; }

Vec3 Player::LookVector() const {
    const Vec3 forward = Object().Forward();
    if (!cam) return forward;
    // A camera that looks back at him is mirrored, so that he never has to look behind himself:
    // with forward (0, 0, 1), a camera direction of (0.6, 0, -0.8) becomes (0.6, 0, 0.8).
    return Dot(cam->Forward(), forward) < 0 ? Reflect(cam->Forward(), forward) : cam->Forward();
}

void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

// Keeps the heading and drops the tilt: angles of (20, 90, 5) become (0, 90, 0).
void Player::ResetRotation() { Object().SetRotation(Quat::FromYaw(Object().Angles().y)); }

void Player::BakeRootModelOnPose(const SceneObject& pose) { CopyTransformRecurse(pose, *rootModel); }

Ref<GameHeroWeaponController> Player::WeaponController() {
    // Looked up on first use and then kept, so that the methods below do not depend on an earlier
    // set-up.
    if (!weaponController) weaponController = Get<GameHeroWeaponController>();
    return weaponController;
}

void Player::AddAmmoForCurrentWeapon() {
    GameAmmoController::Instance()->AddAmmo(WeaponController()->CurrentWeapon()->AmmoType);
}

bool Player::CheckIsPlayerWeapon(const Ref<GameHeroWeapon>& weapon) {
    return WeaponController()->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon() { WeaponController()->ShowWeapon(); }

void Player::LostCurrentWeapon() {
    if (*GameManager::ShowDebugs) Log::Info("Need implement this function in weapon controlle");
}

}  // namespace Veltrane
