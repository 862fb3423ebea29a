/*
 * Runs visual and gameplay effects that end by a clock, by an event or by a countdown. For the
 * timed kinds, StartEffect stores an end time, the physics step compares it with the clock, and
 * the virtual StopEffect resets the timer and calls DeactivateFX to undo what ActivateFX showed.
 * The triggerable kind has no timer: it subscribes to events in OnStart and must unsubscribe in
 * OnDestroy.
 */
#include "game/combat/effects/timed_effects.h"

#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "game/combat/hero_lookup.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"

namespace Veltrane {

void TimedEffect::OnPhysicsStep() {
    // An end time of 0 means that none is set, which is why StopEffect resets it.
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Clock::Now() >= timeToStop) StopEffect();
}

void TimedEffect::StartEffect() {
    effectIsActive = true;
    // With a duration of 5, a start at 10 ends at 15. A restart at 12 moves the end to 20 if the
    // effect is stackable, otherwise to 17.
    timeToStop = (StackableDuration && timeToStop != 0 ? timeToStop : Clock::Now()) + EffectDuration;
}

void TimedEffect::StopEffect() {
    effectIsActive = false;
    timeToStop = 0;
}

void BaseParticlesVFX::StartEffect() {
    BaseFX::StartEffect();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    BaseFX::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const auto& emitter : ParticleEffects) emitter->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const auto& emitter : ParticleEffects) emitter->Stop();
}

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    BaseFX::StartEffect();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    BaseFX::StopEffect();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const auto& object : GameObjects) object->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const auto& object : GameObjects) object->SetActive(false);
}

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    // DeactivateFX has no counterpart for these, so a particle emitted here lives out its own
    // time.
    for (const auto& emitter : OneshotParticles) emitter->Emit(1);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const auto& trail : Trails) trail->Object().SetActive(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    for (const auto& trail : Trails) trail->Object().SetActive(false);
}

void GameDelayedDisableObject::OnFrame() {
    if (delayTimer > 0) delayTimer -= Clock::Delta();
    // A delay of 0 hides the object on its first frame; OnEnable refills the timer for the next
    // showing.
    if (delayTimer <= 0) Object().SetActive(false);
}

void GameFadeOutParticles::OnCreate() { emitter = Get<ParticleEmitter>(); }

void ShowEmitOnEnable::OnCreate() { emitter = Get<ParticleEmitter>(); }

void TriggerableVFX::OnStart() {
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug && DebugsShown()) Log::Info("{} starts its effects", Object().Name());
    for (const auto& emitter : ParticleSystems) emitter->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && DebugsShown()) Log::Info("{} stops its effects", Object().Name());
    for (const auto& emitter : ParticleSystems) {
        // The check matters for the call from OnDestroy, when an emitter may already be gone.
        if (emitter) emitter->Stop();
    }
}

void VFXTriggerableOnFly::OnStart() {
    // A hero already in flight has raised the start event before this object subscribed, so the
    // state is read once here.
    if (PlayerManager::Instance()->DefaulPlayer()->IsFlying()) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    const PlayerManager& players = *PlayerManager::Instance();
    players.DefaulAnimationController()->StartSuperFlyEvent.Add(this, &TriggerableVFX::StartVFX);
    players.DefaulAnimationController()->StopSuperFlyEvent.Add(this, &TriggerableVFX::StopVFX);
    players.DefaulPlayer()->PlayerDisableEvent.Add(this, &TriggerableVFX::StopVFX);
    // Disabling and enabling both end the particles; a later StartSuperFlyEvent brings them back.
    players.DefaulPlayer()->PlayerEnableEvent.Add(this, &TriggerableVFX::StopVFX);
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    // Existing() is asked because the manager may be gone at teardown.
    const auto players = PlayerManager::Existing();
    if (!players || !players->DefaulPlayer() || !players->DefaulAnimationController()) return;
    players->DefaulAnimationController()->StartSuperFlyEvent.RemoveAllOf(*this);
    players->DefaulAnimationController()->StopSuperFlyEvent.RemoveAllOf(*this);
    players->DefaulPlayer()->PlayerDisableEvent.RemoveAllOf(*this);
    players->DefaulPlayer()->PlayerEnableEvent.RemoveAllOf(*this);
}

}  // namespace Veltrane
