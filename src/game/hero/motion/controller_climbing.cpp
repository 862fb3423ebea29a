// HeroAnimController: vaulting and wall climbing.

#include "engine/scene/frame_time.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/rope.h"

namespace Veltrane {
namespace {

using State = HeroAnimStateCore;
using WallObstacleHelperGame::WayRound;

// Carries the hero over obstacles and along walls. A vault is chosen by CheckObstacle, held until
// ClimbStart, moved by MoveOverObstacle and closed by ClimbEnd. Wall climbing is decided anew on
// every CheckWallClimb from the ground state and the sensors, while contacts supply WallNormal
// through FaceWall. Pull-ups and trips round an overhang run as tweens, and `tweening` keeps
// CheckClimbSensors from starting another meanwhile. Vaults and overhang trips switch gravity and
// the collider off, so their last step must switch both on again.
constexpr float kVaultReach = 3, kVaultTurnSeconds = 0.3f, kVaultClearance = 0.1f;
constexpr float kPullUpSeconds = 0.2f, kPullUpDepth = 1 / 1.5f;
/// Contact normals that agree less than this belong to the two walls of an inner corner.
constexpr float kSameWall = 0.8f;
/// Each of the three moves round an overhang takes this long.
constexpr float kRoundOverhangSeconds = 0.2f;

}  // namespace

void HeroAnimController::CheckObstacle() {
    const bool free = animState == State::Move || animState == State::MoveAim || animState == State::GetInOutVehicle;
    if (!EnableClimbOverObstacles || !input.jump || !free || ropeIsActive || !AnimOnGround) return;
    obstacle = WallObstacleHelperGame::FindObstacle(Object().Position(), Object().Forward(), kVaultReach,
                                                    MaxmaxHeightObstacle, ObstaclesLayerMask);
    const bool low = obstacle.Type == WallObstacleTypeGame::ObstacleLow;
    // Other obstacle types leave the hero's state alone, although `obstacle` already holds the new
    // result.
    if (!low && obstacle.Type != WallObstacleTypeGame::ObstacleMedium) return;

    animState = State::Obstacle;
    climbTrigger = true;
    // MoveOverObstacle does nothing while this is false, so the hero stays in place until
    // ClimbStart is called.
    startClimbEvent = false;
    climbVelocity = low ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    climbTriggerHash = low ? HeroAnim::kClimbLow : HeroAnim::kClimbMedium;
    // The wall's normal points at the hero, so its opposite gives the heading that faces the
    // obstacle.
    GameTweenerCore::Instance()->RotateTo(Object(), Quat::FromYaw(Heading(-obstacle.WallNormal)), kVaultTurnSeconds);
}

void HeroAnimController::ClimbStart(float lateSeconds) {
    startClimbEvent = true;
    // Dates the start back to when the event was due: called at 10.00 with lateSeconds 0.01 it
    // stores 9.99, and a first move at 10.02 then covers 0.03 seconds.
    climbStartedAt = Clock::Now() - lateSeconds;
    rbody->SetGravity(false);
    // The path leads through the obstacle's edge, where an enabled collider would hold him back.
    coll->SetEnabled(false);
}

void HeroAnimController::ClimbEnd() {
    startClimbEvent = false;
    // Drops a start time that no move has used, so that it cannot stretch the first step of the
    // next vault.
    climbStartedAt.reset();
    animState = defAnimState;
    rbody->SetGravity(true);
    coll->SetEnabled(true);
}

void HeroAnimController::MoveOverObstacle() {
    if (!startClimbEvent) return;
    // The smoothing was tuned as so many frames of 60 a second.
    const float smoothSeconds = climbVelocity / Clock::kTunedFramesPerSecond;
    // Its first step goes on from the time of the clip's event, which is sent once a frame, after its steps: as if
    // the move had begun then, at any frame rate.
    const float seconds = climbStartedAt ? std::max(Clock::Now() - *climbStartedAt, 0.f) : Clock::Delta();
    // Only the first step counts from the event; later ones find no start time and use the frame's
    // delta.
    climbStartedAt.reset();
    Object().SetPosition(Damp(Object().Position(), obstacle.WallPoint + kUp * kVaultClearance, obstacleVelocity,
                              smoothSeconds, seconds));
}

void HeroAnimController::SetHasWall(bool value) {
    // The camera is told only when the value changes, so calling this every step does not restart
    // its mode.
    if (value != _hasWall) CamManager::Instance()->SetCameraConfigMode(value ? "WallClimb" : "Default");
    _hasWall = value;
}

void HeroAnimController::CheckWallClimb() {
    // On the ground the sensors are not asked at all, so a wall in front of a standing hero does
    // not start a climb.
    if (AnimOnGround)
        SetHasWall(false);
    else
        CheckClimbSensors();

    if (animState != State::WallClimb) return;
    // The push off goes along WallNormal, so a jump needs one. With a zero normal the jump falls
    // through to the test below.
    if (input.jump && !WallNormal.IsZero())
        JumpOffTheWall();
    else if (AnimOnGround || !_hasWall)
        animState = State::Move;
}

void HeroAnimController::CheckClimbSensors() {
    ClimbingSensors::Reading reading;
    if (climbingSensors) {
        // Without sensors `reading` keeps its defaults and _hasWall its last value.
        reading = climbingSensors->CheckWall();
        SetHasWall(reading.hasWall);
    }

    // A jump that is still rising beside a wall comes first and blocks the branches below, so he
    // is not caught again on his way up.
    if (input.jump && _hasWall && rbody->Velocity().y > 0) {
        weaponController->ActivateFists();
    } else if (reading.shouldClimbToTop && animState == State::WallClimb && !tweening) {
        PullUp();
    } else if (animState == State::WallClimb && !tweening && input.inputMove.y > 0 && ClimbOverOverhang()) {
        // Round an overhang, as a pull-up goes over a top edge.
    } else if (_hasWall && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        // Runs again on each call while he clings, which keeps gravity off and feeds the stick to
        // the climb. FlyStarting is kept out so that TakeOff can settle a wall met during its
        // delay.
        ropeState = RopeShootState::Default;
        animState = State::WallClimb;
        rbody->SetGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        // A rope still out would go on driving him beside the climb.
        if (rope && rope->RopeEnabled()) AbandonRope();
    }
}

void HeroAnimController::PullUp() {
    tweening = true;
    // The goal lies two thirds of a unit past the top point along its local forward axis, so he
    // ends on the ledge and not on its edge.
    const Vec3 top =
        climbingSensors->UprightPoint(climbingSensors->TopPoint->LocalPosition() + kForward * kPullUpDepth);
    GameTweenerCore::Instance()->MoveTo(Object(), top, kPullUpSeconds,
                                        {this, [self = Self(this)] { self->tweening = false; }});
}

WallObstacleHelperGame::Climber HeroAnimController::AsClimber() const {
    const float scale = Object().WorldScale().y;
    const CapsuleCollider* capsule = dynamic_cast<const CapsuleCollider*>(&*coll);
    // The capsule's radius is scaled like the height; a collider of another shape reports a radius
    // of 0.
    return {.feet = Object().Position(),
            .forward = Object().Forward(),
            .lastWallNormal = WallNormal,
            .height = WallObstacleHelperGame::HeightCharacter * scale,
            .radius = capsule ? capsule->Radius() * scale : 0,
            .climbable = climbDotParameter};
}

bool HeroAnimController::ClimbOverOverhang() {
    // His own body is left out of the search, as it would otherwise count as an obstacle in his
    // way.
    const std::optional<WayRound> way = WallObstacleHelperGame::FindWayRound(
        AsClimber(), Physics::Solids(climbingSensors->HookLayerMask).Except(rbody));
    if (!way) return false;
    SetOffRound(*way);
    return true;
}

// Meant for a hero who has just been placed at a wall: both the sensors and AsClimber read his
// present position, so it must be set beforehand.
void HeroAnimController::ClimbOntoTop(Vec3 onFace) {
    if (!climbingSensors) return;
    const ClimbingSensors::Reading reading = climbingSensors->Look();
    // Where he can cling, or his rays tell the top edge, the climb goes on from there as it does up any wall.
    if (reading.hasWall || reading.shouldClimbToTop) return;
    if (const std::optional<WayRound> way = WallObstacleHelperGame::FindWayOnTop(
            AsClimber(), onFace, Physics::Solids(ObstaclesLayerMask).Except(rbody)))
        SetOffRound(*way);
}

void HeroAnimController::SetOffRound(const WayRound& way) {
    // His body is let through on the way, as a vault lets it; the moves keep it off the edges that it goes round.
    tweening = true;
    rbody->SetGravity(false);
    // Speed left from before would pull against the tween.
    rbody->SetVelocity({});
    coll->SetEnabled(false);
    MoveRound(way, 0);
}

// Walks the path by calling itself from the end of each tween: legs 0, 1 and 2 move him, and leg 3
// equals the size and hands control back.
void HeroAnimController::MoveRound(const WayRound& way, size_t leg) {
    if (leg == way.size()) {
        tweening = false;
        rbody->SetGravity(true);
        coll->SetEnabled(true);
        return;
    }
    // The callback holds its own copy of `way`, since the caller's reference may be gone when the
    // tween ends.
    GameTweenerCore::Instance()->MoveTo(Object(), way[leg], kRoundOverhangSeconds,
                                        {this, [self = Self(this), way, leg] { self->MoveRound(way, leg + 1); }});
}

void HeroAnimController::JumpOffTheWall() {
    // Leaving WallClimb also stops FaceWall from turning him back to the wall.
    animState = defAnimState;
    if (climbingSensors) climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(WallNormal * JumpOffTheWallForce, Engine::Push::Impulse);
}

void HeroAnimController::OnContactStay(const Contact& contact) {
    TouchFlightWall(contact);
    if (animState == State::WallClimb) FaceWall(contact);
}

void HeroAnimController::FaceWall(const Contact& contact) {
    WallNormal = {};
    reverseTurn = false;
    for (const ContactPoint& point : contact.points) {
        // In a square inner corner the normals (1,0,0) and (0,0,1) have a dot product of 0, below
        // 0.8, so reverseTurn is set; their sum then faces him into the corner.
        reverseTurn = reverseTurn || (!WallNormal.IsZero() && Dot(WallNormal, point.normal) < kSameWall);
        if (IsClimbable(point.normal)) WallNormal += point.normal;
    }
    if (WallNormal.IsZero() || !_hasWall) return;
    WallNormal = WallNormal.Normalized();
    Object().Face(-WallNormal);
}

void HeroAnimController::MoveOnWall() {
    const Vec3 local = Object().DirectionToLocal(climbClipVelocity);
    // Sideways and vertical speed come from the clip, while the forward part is replaced by a
    // steady press against the wall. In an inner corner that press is 0.
    velocity = Object().DirectionToWorld(local.WithZ(reverseTurn ? 0 : ClimbingForwardSpeed));
}

// An upright wall has a normal with y of 0 and passes; a floor at 1 or a ceiling at -1 fails for
// any threshold up to 1.
bool HeroAnimController::IsClimbable(Vec3 normal) const { return std::abs(normal.y) < climbDotParameter; }

}  // namespace Veltrane
