/*
 * Runs a set of independent scene components from the engine's callbacks; each keeps its own state
 * and none calls another. Start callbacks gather what the frame callbacks then rely on, such as
 * the two ends of a colour fade, an emitter or a pool of copies. Walking has a frame path and a
 * physics path that share one step computation, and a flag picks which of them moves.
 */
#include "game/devtools/prototypes/experiments.h"

#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/ui/rect.h"
#include "game/hero/actor/game_actor.h"
#include "game/hero/player/player_manager.h"
#include "game/ui/hud/message_feed.h"

namespace Veltrane {
namespace {

constexpr float kMessagePeriodSeconds = 1;
constexpr float kObjectTurnDegrees = 15, kCanvasTurnDegrees = 10;
constexpr int kFlipsPerFrame = 100;

}  // namespace

Vec3 PlayerTesting::StepFrom(Vec3 position) const {
    return (target->Position() - position).Normalized() * speed * Clock::SmoothDelta();
}

void PlayerTesting::OnFrame() {
    if (!isRb) Object().MoveLocal(StepFrom(Object().Position()));
}

void PlayerTesting::OnPhysicsStep() {
    if (isRb) rb->Object().Move(StepFrom(rb->Object().Position()));
}

void PlayerKiller::KillPlayer() { PlayerManager::Instance()->PlayerAsTarget()->Die(); }

void PlayerKiller::OnFrame() {
    if (Input::Pressed(KillKey)) KillPlayer();
}

void GameTesting::OnStart() {
    originalColor = skinnedMeshRenderer->OwnMaterial().color;
    fadedColor = originalColor.WithAlpha(0);
    material = skinnedMeshRenderer->SharedMaterial();
}

void GameTesting::OnFrame() {
    if (!isFading) return;
    currentFadeTime += Clock::Delta();
    const float progress = Saturate(currentFadeTime / fadeDuration);
    material->color = Mix(originalColor, fadedColor, progress);
    if (progress < 1) return;
    isFading = false;
    currentFadeTime = 0;
}

void TestingDemo::OnStart() {
    if (!system) system = Get<ParticleEmitter>();
    if (!system) return SetEnabled(false);
    system->Play();
}

void TestingDemo::OnFrame() {
    // Particle positions are local to the emitter unless it simulates in world space, so the goal
    // must be in the same space before the two are mixed.
    const Vec3 goal = system->settings.worldSpace ? Target->Position() : system->Object().ToLocal(Target->Position());
    count = std::min(Count(system->particles), kMostParticles);
    const std::span read = std::span(*particles).first(count);
    std::ranges::copy(std::span(system->particles).first(count), read.begin());
    // With 1 of 4 seconds left the weight is 0.25, so this frame covers three quarters of the
    // distance that remains; at zero the particle sits on the goal.
    for (Particle& particle : read)
        particle.position = Mix(goal, particle.position, particle.remainingLifetime / particle.startLifetime);
    std::ranges::copy(read, system->particles.begin());
}

void TestUI::OnFrame() {
    // The timer also runs down while work is off, so switching it on after a long pause posts at
    // once.
    if (timer <= 0 && work) {
        GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::Gems, "geeeeems");
        timer = kMessagePeriodSeconds;
    } else {
        timer -= Clock::Delta();
    }
    if (rotate) UIObject->Object().TurnLocal(Quat::Around(kForward, kObjectTurnDegrees));
    if (rotateCanvas) UIObjectOnCanvas->Object().TurnLocal(Quat::Around(kForward, kCanvasTurnDegrees));
}

void Spawner::OnStart() {
    for (int i = 0; i < count; ++i) m_Objects.emplace_back(m_Prefab->Clone());
}

void Spawner::OnFrame() {
    for (int i = 0; i < kFlipsPerFrame; ++i) {
        // The bound is read anew in each frame, so count must not grow past the copies made at the
        // start. A copy drawn twice in one frame ends as it began.
        SceneObject& copy = *m_Objects.at(Random::Int(0, count));
        copy.SetActive(!copy.Active());
    }
}

}  // namespace Veltrane
