// HeroAnimController: gliding and super-flight.

#include "game/core/keys.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"

namespace Veltrane {
namespace {

// Runs super-flight and gliding. ManageSuperFly compares the player's wish with IsSuperFlying and
// starts or stops the flight when they differ. MoveInFlight then turns look and stick into
// rotation and `velocity`, and FlightDirection bends the course along the faces in flightWalls,
// which the contact callbacks keep up to date. Wanting super-flight ends a glide first, so the two
// do not run together.
constexpr float kFlightDrag = 1;
constexpr float kStickDeadZone = 0.1f;
constexpr float kSurfacingRate = 2;
constexpr float kGlideProbeLift = 0.1f;

bool IsWall(const Contact& contact) {
    if (!contact.other) return false;
    const int layer = contact.other->Layer();
    return layer == GameLayers::kBuilding || layer == GameLayers::kSimpleStaticObject;
}

// Each axis is tested by itself, so a stick at (0.08, 0.08) counts as idle although its length is
// about 0.11.
bool IsPushed(Vec3 stick) { return std::abs(stick.x) >= kStickDeadZone || std::abs(stick.y) >= kStickDeadZone; }

}  // namespace

void HeroAnimController::ManageSuperFly() {
    // With the feature off nothing is compared, so a running flight is not stopped from here
    // either.
    if (!UseSuperFly) return;
    const bool wanted = player->IsFlying();
    if (wanted) SetGliding(false);
    if (wanted && !IsSuperFlying) StartSuperFlying();
    if (!wanted && IsSuperFlying) StopSuperFlying();
}

void HeroAnimController::StartSuperFlying() {
    rbody->drag = kFlightDrag;
    // The assignment notes that this flight granted the protection, so that landing takes back
    // only what the flight gave, even if the setting changes in the air.
    if ((holdsCollisionInvul = RDCollInvulOnFly)) player->SetRDCollInvul(true);
    if ((holdsExplosionInvul = RDExpInvulOnFly)) player->SetRDExpInvul(true);
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    IsSuperFlying = true;
    StartSuperFlyEvent();
}

void HeroAnimController::StopSuperFlying() {
    ResetDrag();
    // The faces must go now, because contacts that end after the flight are ignored and would
    // leave them behind.
    ResetCollisionNormal();
    ReleaseFlightInvulnerability();
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    IsSuperFlying = false;
    StopSuperFlyEvent();
    KeepOnlyYaw();
    SetCapsuleToVertical();
}

void HeroAnimController::ReleaseFlightInvulnerability() {
    // The exchange clears the note as it reads it, so a second call does nothing.
    if (std::exchange(holdsCollisionInvul, false)) player->SetRDCollInvul(false);
    if (std::exchange(holdsExplosionInvul, false)) player->SetRDExpInvul(false);
}

// Switching on takes effect at the next take-off; switching off in the air withdraws the
// protection at once.
void HeroAnimController::SetCollisionInvulStatus(bool on) {
    RDCollInvulOnFly = on;
    if (!on && std::exchange(holdsCollisionInvul, false)) player->SetRDCollInvul(false);
}

void HeroAnimController::SetExplosionInvulStatus(bool on) {
    RDExpInvulOnFly = on;
    if (!on && std::exchange(holdsExplosionInvul, false)) player->SetRDExpInvul(false);
}

void HeroAnimController::ResetDrag() { rbody->drag = defaultDrag; }

void HeroAnimController::ResetCollisionNormal() {
    flightWalls.Clear();
    // Makes the next MoveInFlight count as near a wall even when no face is held.
    resetNearWalls = true;
}

void HeroAnimController::SetCapsuleToVertical() {
    // An upright capsule keeps its centre; it is rewritten only along with the axis.
    if (!capsule || capsule->Axis() == CapsuleCollider::Along::Y) return;
    capsule->SetAxis(CapsuleCollider::Along::Y);
    capsule->SetCenter(kUp);
}

float HeroAnimController::SwitchButtonsState(const std::vector<Ref<SceneObject>>& buttons, float CDstartTime,
                                             float CD) {
    // A switch within the cooldown is dropped, not delayed. With a start of 10 and a CD of 0.5, a
    // call at 10.5 returns 10 and toggles nothing; one at 10.6 toggles and returns 10.6 as the new
    // start.
    if (Clock::Now() - CDstartTime <= CD) return CDstartTime;
    for (const Ref<SceneObject>& button : buttons) button->SetActive(!button->ActiveSelf());
    return Clock::Now();
}

void HeroAnimController::AutoResetButtonsState(const std::vector<Ref<SceneObject>>& buttons, float CDstartTime,
                                               float CD) {
    // The first button stands for the whole list: if it is active, the others are not looked at.
    if (buttons.empty() || buttons.front()->ActiveSelf() || Clock::Now() - CDstartTime <= CD) return;
    for (const Ref<SceneObject>& button : buttons) button->SetActive(true);
}

void HeroAnimController::MoveInFlight(Vec3 look) {
    rbody->SetGravity(false);
    // The exchange stands first so that it runs each time. Behind the `||` it would be skipped
    // while he touches a wall, and the flag would linger. FlightDirection reads the result, so
    // this must come before it.
    flyNearWalls = std::exchange(resetNearWalls, false) || !flightWalls.Empty();
    const float yaw = FlightYaw(look);
    const bool nearSurface = AnimOnGround || SurfaceSensor->AboveWater() || SurfaceSensor->InWater();
    const Vec3 direction = FlightDirection(nearSurface);
    if (SurfaceSensor->InWater()) {
        const Vec3 position = Object().Position();
        // Closes a share of the gap on each step: at 0.02 seconds, 4 percent of the way to the
        // surface.
        const float height = Lerp(position.y, SurfaceSensor->CurrWaterSurfaceHeight(), kSurfacingRate * Clock::Delta());
        Object().SetPosition(position.WithY(height));
    }

    Object().SetRotation(Lerp(Object().Rotation(), Quat::FromYaw(yaw), Clock::Delta() * FlyRotationLerpMult));
    SetCapsuleToVertical();
    // With an idle stick he still turns and surfaces, but `velocity` is left as it was.
    if (!IsPushed(input.inputMove)) return;

    // Flying backwards wins over sprinting.
    const float speed = input.inputMove.y < 0 ? SuperFlyBackwardsSpeed
                        : input.sprint        ? SuperFlySprintSpeed
                                              : SuperFlySpeed;
    Vec3 flight = direction * speed * forwardAmount;
    // A sprint close to ground or water drops the sideways part.
    if (!(input.sprint && nearSurface)) flight += cameraTransform->Right() * SuperFlyStrafeSpeed * strafeAmount;
    velocity = flight;
}

float HeroAnimController::FlightYaw(Vec3 look) const {
    if (input.sprint) {
        // A sprint steers by the slope of `look`: (0,1,1) gives 45 degrees to AimTurn. Only the
        // yaw of the pitched rotation is returned.
        const float pitch = AimTurn(Degrees(std::atan2(look.y, look.z)));
        return (Object().Rotation() * Quat::Around(kRight, -pitch)).Angles().y;
    }
    // With neither stick nor aim he keeps his yaw, so looking around does not turn him.
    const bool turns = IsPushed(input.inputMove) || input.AttackState.Aim;
    return Object().Angles().y + (turns ? AimTurn(Heading(look)) : 0);
}

Vec3 HeroAnimController::FlightDirection(bool nearSurface) {
    Vec3 direction = cameraTransform->Forward();
    const bool ahead = input.inputMove.y > 0;
    // Levels a dive near a surface without restoring its length: (0,-0.6,0.8) becomes (0,0,0.8),
    // so he flies on at 80 percent.
    if (nearSurface && ahead && direction.y < 0) direction.y = 0;
    turnAnimMult = flyNearWalls ? -1 : 1;
    return flyNearWalls && ahead ? flightWalls.Slide(direction) : direction;
}

void HeroAnimController::OnContactBegin(const Contact& contact) {
    // Comes first, since it may end the rope flight and move him.
    if (ropeState == RopeShootState::Flying) OnRopeContact(contact);
    TouchFlightWall(contact);
}

// A wall's faces are read again each step it is touched: the hero may round a corner of the one building, or take off
// beside it.
void HeroAnimController::TouchFlightWall(const Contact& contact) {
    if (IsSuperFlying && IsWall(contact)) flightWalls.Touch(contact);
}

void HeroAnimController::OnContactEnd(const Contact& contact) {
    if (IsSuperFlying && IsWall(contact)) flightWalls.Leave(contact);
}

void HeroAnimController::SetGliding(bool on) {
    // Camera, HUD and run effect change only on a switch, while the glide speed below is set on
    // every call that is on.
    if (on != _gliding) {
        if (on)
            CamManager::Instance()->SetMode(GameCamType::Fly, false);
        else if (!player->Dead)  // The camera and the HUD of a death in the air must stay.
            CamManager::Instance()->ResetCameraMode();
        // The rope stage reads flyCameraEnabled too and resets the camera by it on landing.
        flyCameraEnabled = _gliding = on;
        Player::ShowRunEffect(player->runScreenEff, on);
    }
    if (!on) return;
    const Vec3 glide =
        Object().Forward().Flat().Normalized() * superheroAirSpeed + input.camMove * superheroFastAirSpeed;
    // The vertical speed is kept, so gravity goes on shaping the descent.
    velocity = glide.WithY(velocity.y);
}

bool HeroAnimController::EnoughHeightForGlide() const {
    // A running glide always passes, so this does not end it near the ground. The ray starts 0.1
    // above his position, so a minimum of 3 reaches 2.9 below it.
    return _gliding || !Physics::CastRay(Object().Position() + kUp * kGlideProbeLift, -kUp, MinHeightForGlide,
                                         Physics::Solids(advancedSettings.GroundLayerMask));
}

}  // namespace Veltrane
