/*
 * Small helpers for animated objects: they pass on clip events, set left-hand goals during the IK
 * pass, play a sound when a state is entered, and fire a gun's particles.
 */
#include "game/hero/motion/anim_companions.h"

#include "engine/anim/anim_player.h"
#include "engine/render/particles.h"
#include "game/core/audio/point_audio.h"
#include "game/hero/motion/hero_anim_controller.h"

namespace Veltrane {

void ClipEventRelay::OnMessage(const Message& message) {
    if (message.name == "OnEvent" && message.number != 0) OnEvent(message.number);
}

void IkListener::OnEnable() { Get<AnimPlayer>()->ikPass.Add(this, &IkListener::OnIkPass); }

void IkListener::OnDisable() {
    // The animator may already be gone when this is disabled.
    if (const Ref<AnimPlayer> animator = Get<AnimPlayer>()) animator->ikPass.RemoveAllOf(*this);
}

void MyAnimatorIK::OnIkPass(IkGoals& goals) { goals.leftHand.emplace().position = target->Position(); }

void ShootinIKHandler::OnStart() { controller = Get<HeroAnimController>(); }

void ShootinIKHandler::OnIkPass(IkGoals& goals) {
    // The controller is null until OnStart has run. When the hero is not aiming, the goals are
    // left untouched.
    if (!DoIKAnimation || !controller || !controller->IsAming()) return;
    goals.leftHand = {leftIKHandTarget->Position(), ikWeightHand, leftIKHandTarget->Rotation(),
                      leftIKHandHint->Position(), ikWeightElbow};
}

void PlaySoundTypeOnAnimation::OnEnter(AnimPlayer& animator, const AnimStatus&) {
    GamePointAudioControl::Instance()->PlaySoundAtPoint(animator.Object().Position(), soundType);
}

// The emitters are gathered once, so one added below this object later is not played.
void GameGunFX::OnCreate() { emmiters = Object().GetAllBelow<ParticleEmitter>(); }

void GameGunFX::Emit(Vec3 position, Vec3 direction) {
    Object().SetPosition(position);
    Object().Face(direction);
    for (const Ref<ParticleEmitter>& emitter : emmiters) emitter->Play();
}

}  // namespace Veltrane
