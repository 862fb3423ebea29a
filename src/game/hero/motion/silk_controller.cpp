/*
 * Pulls the hero along a silk line to the spot he aimed at, then lets him cling to the wall there
 * and crawl over it. The state goes from none through silking to silkDone: a button press casts
 * the line, and each physics step pulls or crawls by writing the body's velocity. A released
 * button or spent stamina breaks off the pull; a jump, the ground or the end of the wall ends the
 * cling. Crawling takes its axes from `normalVector`, which FaceWallAhead refreshes.
 */
#include "game/hero/motion/silk_controller.h"

#include "engine/anim/anim_player.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "game/core/keys.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/input/game_input_control.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/ui/hud/hud_widgets.h"

namespace Veltrane {
namespace {

constexpr float kReach = 2000;
/// The pull keeps its direction over the last stretch, and ends when the hand is this close.
constexpr float kLastStretch = 2, kArrived = 0.5f;
constexpr float kWallRay = 1.2f, kEdgeRay = 1.5f, kGroundRay = 2.5f;
constexpr float kUpwardSpeed = 1.7f;
/// Said beside the silk button when nothing under the view-finder takes the line.
constexpr const char* kNothingToHold = "Nothing to hold: aim the silk line at a wall, the ground or a tree";

bool HoldsSilk(const SceneObject& object) {
    return object.HasTag(TagKeys::Building) || object.HasTag(TagKeys::Terrain) || object.HasTag(TagKeys::Tree);
}

std::optional<CastHit> CastToward(const SceneObject& from, const SceneObject& toward, float reach, LayerMask layers) {
    return Physics::CastRay(from.Position(), toward.Position() - from.Position(), reach, layers);
}

}  // namespace

void SilkController::OnCreate() { inputManager = GameInputControl::Instance(); }

void SilkController::OnStart() { GameInputManager::onButtonSilk->Add(this, &SilkController::OnButtonSilk); }

void SilkController::OnDisable() {
    // A knock-down or a death must not leave him to be pulled on when he is back.
    MoveCancel();
    SuspendLook(false);
    if (objButtonSilk) objButtonSilk->SetActive(false);
}

void SilkController::OnDestroy() { GameInputManager::onButtonSilk->Remove(this, &SilkController::OnButtonSilk); }

void SilkController::OnButtonSilk(ButtonInputType type) {
    // The subscription lasts from OnStart to OnDestroy, through any time spent disabled, hence the
    // check. A release matters only during the pull: once he clings, the button may be let go.
    if (!IsLive()) return;
    if (type == ButtonInputType::OnButtonDown && player->stats.stamina.Current > 0)
        FindWall(viewFinder->Position().XY());
    if (type == ButtonInputType::OnButtonUp && IsSilkSkill(SilkSkillState::silking)) MoveCancel();
}

void SilkController::FindWall(Vec2 screenPosition) {
    const Vec3 aim = Camera::Main()->ScreenRay(screenPosition).direction;
    const auto hit = Physics::CastRay(startPoint->Position(), aim, kReach, wallLayer);
    if (!hit || !HoldsSilk(hit->Object())) return HintBesideControl(objButtonSilk, kNothingToHold);
    endPoint = hit->point;
    // Pull keeps this direction when the shot starts within kLastStretch of its end, where it
    // computes none of its own.
    direction = aim;
    ChangeSilkSkill(SilkSkillState::silking);
    DrawRope(startPoint->Position(), endPoint);
    animator->Set(AnimationParameterKeys::isSilking, true);
}

void SilkController::DrawRope(Vec3 start, Vec3 end) {
    rope->SetEnabled(true);
    rope->points = {start, end};
}

void SilkController::OnFrame() {
    if (IsSilkSkill(SilkSkillState::silking) && player->stats.stamina.Current <= 0) MoveCancel();
    if (IsSilkSkill(SilkSkillState::silkDone) && inputManager->GetInput(GameInputTypeCore::Jump, false)) LetGo();
    if (objButtonSilk) objButtonSilk->SetActive(!IsSilkSkill(SilkSkillState::silkDone));
    SuspendLook(!IsSilkSkill(SilkSkillState::none));
}

void SilkController::SuspendLook(bool suspended) {
    // Writes during a suspension and once when it ends. With no suspension before or now,
    // useIKLook is left alone, so that a value set elsewhere survives.
    if (std::exchange(lookSuspended, suspended) || suspended) AnimationController->useIKLook = !suspended;
}

void SilkController::OnPhysicsStep() {
    const Vec2 stick = inputManager->GetInput(GameInputTypeCore::Move, Vec2{});
    animator->Set(HeroAnim::kIsSilkMove, stick.Length() > distanceJoystick);
    if (IsSilkSkill(SilkSkillState::silkDone))
        MoveInWall({stick.x, stick.y, 0});
    else if (IsSilkSkill(SilkSkillState::silking))
        Pull();
}

void SilkController::Pull() {
    DrawRope(startPoint->Position(), endPoint);
    // Near the end the line from hand to point is so short that its direction could flip from one
    // step to the next, so the last one is kept.
    if (Distance(Object().Position(), endPoint) > kLastStretch)
        direction = (endPoint - startPoint->Position()).Normalized();
    rb->SetVelocity(direction * force);
    // Otherwise the snap to the ground would undo each step of an upward pull.
    if (direction.y > 0) AnimationController->AnimOnGround = false;
    Object().Face(direction.Flat());
    if (Distance(startPoint->Position(), endPoint) <= kArrived) MoveDone();
}

void SilkController::MoveDone() {
    ChangeSilkSkill(SilkSkillState::silkDone);
    rope->SetEnabled(false);
    animator->Set(AnimationParameterKeys::isSilkDone, true);
    isWall = true;
    // Runs before the velocity is set, because it refreshes directionMoveForward; if its ray
    // misses, the earlier value is used.
    FaceWallAhead();
    // He has arrived: one more step at the speed of the pull would be an impact that knocks him down.
    rb->SetVelocity(directionMoveForward);
}

bool SilkController::FaceWallAhead() {
    const auto wall = CastToward(*tfCheckWall, *tfCheckWallForward, kWallRay, wallLayer);
    if (!wall) return false;
    // Negated so that both point into the wall: a surface normal of (0, 0, -1) gives (0, 0, 1).
    // Used as a velocity, it presses him to the wall at speed 1.
    directionMoveForward = normalVector = -wall->normal.Normalized();
    Object().Face(normalVector);
    return true;
}

void SilkController::MoveInWall(Vec3 dir) {
    // With normalVector (0, 0, 1) and up (0, 1, 0), left is (-1, 0, 0), right (1, 0, 0) and wallUp
    // (0, 1, 0).
    const Vec3 left = Cross(normalVector, kUp), right = -left, wallUp = Cross(normalVector, right);
    // Checked before the stick, so ground within kGroundRay ends the cling even when he is at
    // rest.
    if (Physics::CastRay(tfCheckWall->Position(), -wallUp, kGroundRay, groundLayer)) return MoveCancel();
    if (dir.Length() <= distanceJoystick) {
        moveType = MoveType::none;
        return rb->SetVelocity(directionMoveForward);
    }
    // No wall at the upper probe is taken for the top edge. The crawl's velocity is cleared first,
    // so that the push up starts from rest.
    if (!CastToward(*tfCheckWallUp, *tfCheckWallUpForward, kEdgeRay, wallLayer)) {
        MoveCancel();
        rb->SetVelocity({});
        return rb->AddForce(kUp * forceMoveUp);
    }
    if (!FaceWallAhead()) return MoveCancel();

    // The larger axis wins and a tie goes to the vertical: (0.7, 0.5) crawls right, (0.5, 0.5)
    // crawls up.
    if (std::abs(dir.x) > std::abs(dir.y)) {
        if (dir.x > 0) Crawl(right, MoveType::right, HeroAnim::kSilkRight);
        if (dir.x < 0) Crawl(left, MoveType::left, HeroAnim::kSilkLeft);
    } else {
        if (dir.y > 0) Crawl(wallUp * kUpwardSpeed, MoveType::up, HeroAnim::kSilkUp);
        if (dir.y < 0) Crawl(-wallUp, MoveType::down, HeroAnim::kSilkDown);
    }
}

void SilkController::Crawl(Vec3 velocity, MoveType type, int animation) {
    rb->SetVelocity(velocity);
    moveType = type;
    animator->Set(HeroAnim::kSilkMoveType, animation);
}

void SilkController::LetGo() {
    rope->SetEnabled(false);
    ChangeSilkSkill(SilkSkillState::none);
    animator->Set(AnimationParameterKeys::isSilking, false);
    animator->Set(AnimationParameterKeys::isSilkDone, false);
}

void SilkController::MoveCancel() {
    LetGo();
    isWall = false;
}

void SilkController::OnContactBegin(const Contact& contact) {
    // If the body touches such a surface before the hand arrives, the pull ends; once he clings,
    // touching the wall is normal and is ignored.
    if (IsSilkSkill(SilkSkillState::silking) && HoldsSilk(*contact.otherObject)) MoveCancel();
}

}  // namespace Veltrane
