/*
 * Moves the preview dummy and its surroundings: the animation type, the spin of the listed
 * objects, and the left hand's hold on a weapon. The hold spans two components. A weapon's
 * PreviewHandTarget finds the dummy's PreviewIKHandler when enabled, switches it on and keeps the
 * dummy's hand target on the weapon, while the handler turns that target into IK goals.
 */
#include "game/store/shop/preview_dummy.h"

#include "engine/anim/anim_player.h"
#include "engine/input/named_input.h"
#include "engine/scene/frame_time.h"

namespace Veltrane {

// Not only at creation: the player forgets its parameters whenever the room is hidden.
void PrevewAnimationController::OnEnable() {
    animator = Get<AnimPlayer>();
    // Reads the value back from the player, since a stale cached type would make SetAnimation see
    // no change and skip the write.
    currenAnimType = static_cast<PreviewAnimType>(RoundInt(animator->Number(kParameter)));
}

void PrevewAnimationController::SetAnimation(PreviewAnimType type) {
    if (std::exchange(currenAnimType, type) != type && animator) animator->Set(kParameter, static_cast<int>(type));
}

void PreviewRotator::OnStart() {
    for (const Ref<SceneObject>& spun : RotatableTransforms) defaultRotations.push_back(spun->LocalRotation());
}

void PreviewRotator::OnFrame() {
    constexpr float kDegreesPerAxisUnit = -300, kDecayPerFrame = 0.01f;
    const float frames = Clock::TunedFrames(Clock::RealDelta());
    if (const float drag = VirtualInput::Axis("Horizontal"); drag != 0) {
        x = 0;
        startRotationSpeed = rotationSpeed = drag * kDegreesPerAxisUnit;
    } else if (rotationSpeed != normalRotationSpeed) {
        x += kDecayPerFrame * frames;
        // Reaching x = 1 takes 100 tuned frames without drag. From -30 towards 0.1, x = 0.5 gives
        // -14.95. At the end the exact normal speed is assigned, so the inequality above turns
        // false and the decay stops.
        rotationSpeed = x >= 1 ? normalRotationSpeed : Mix(startRotationSpeed, normalRotationSpeed, x);
    }
    for (const Ref<SceneObject>& spun : RotatableTransforms) spun->TurnLocal(Quat::FromYaw(rotationSpeed * frames));
}

void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    // Goes by the recorded rotations, so before OnStart has run only the speed is reset.
    for (size_t i = 0; i < defaultRotations.size(); ++i)
        RotatableTransforms.at(i)->SetLocalRotation(defaultRotations[i]);
}

void PreviewIKHandler::OnStart() { Get<AnimPlayer>()->ikPass.Add(this, &PreviewIKHandler::OnIkPass); }

void PreviewIKHandler::OnIkPass(IkGoals& goals) const {
    if (!DoIKAnimation || !IsLive()) return;
    goals.leftHand = {.position = leftIKHandTarget->Position(),
                      .weight = ikWeightHand,
                      .rotation = leftIKHandTarget->Rotation(),
                      .elbowHint = leftIKHandHint->Position(),
                      .elbowWeight = ikWeightElbow};
}

void PreviewHandTarget::OnEnable() {
    IKHandler = Scenes::FindFirst<PreviewIKHandler>();
    if (!IKHandler) return;
    IKHandler->TurnThisShitOn();
    LeftHandTargetOnPlayer = IKHandler->leftIKHandTarget;
    LeftHandHintOnPlayer = IKHandler->leftIKHandHint;
}

void PreviewHandTarget::OnDisable() {
    // The handler holds one flag, not a count, so disabling any weapon's target releases the hand,
    // even if another target was enabled since.
    if (IKHandler) IKHandler->TurnThisShitOff();
}

void PreviewHandTarget::OnLateFrame() {
    if (LeftHandTargetOnPlayer) LeftHandTargetOnPlayer->SetPosition(Object().Position());
    if (LeftHandHintOnPlayer && LeftHandHintOnWeapon)
        LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
}

}  // namespace Veltrane
