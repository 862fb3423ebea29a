/*
 * Shared players for blood, sparks and bullet traces, each reached through `Instance` and moved to
 * the spot of the hit before it plays. Blood can also come from pooled templates, and a trace
 * sends out a pooled trail that then moves itself frame by frame.
 */
#include "game/combat/effects/hit_effects.h"

#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/scene/frame_time.h"
#include "game/core/core.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

// One slot per service type; each `OnCreate` overwrites its own, so the instance created last is
// the one in use.
template <class Service>
RunStatic<Ref<Service>> newest;

}  // namespace

Ref<GameBloodHitEffCore> GameBloodHitEffCore::Instance() { return *newest<GameBloodHitEffCore>; }

void GameBloodHitEffCore::OnCreate() { *newest<GameBloodHitEffCore> = this; }

void GameBloodHitEffCore::Emit(Vec3 pos) {
    Object().SetPosition(pos);
    for (const auto& emitter : m_Particles) emitter->Emit(countEmit);
}

Ref<GameSparksHitEffCore> GameSparksHitEffCore::Instance() { return *newest<GameSparksHitEffCore>; }

void GameSparksHitEffCore::OnCreate() { *newest<GameSparksHitEffCore> = this; }

void GameSparksHitEffCore::Emit(Vec3 pos) {
    Object().SetPosition(pos);
    for (const auto& emitter : m_Particles) emitter->Play();
}

Ref<GameBloodFXCore> GameBloodFXCore::Instance() { return *newest<GameBloodFXCore>; }

void GameBloodFXCore::OnCreate() {
    *newest<GameBloodFXCore> = this;
    emmiters = Object().GetAllBelow<ParticleEmitter>();
}

void GameBloodFXCore::Emit(Vec3 pos) {
    Object().SetPosition(pos);
    if (BloodSFXPrefabs.empty()) {
        for (size_t i = 0; i < emmiters.size(); ++i) Log::Error("213");
        return;
    }
    GamePoolControl& pool = *GamePoolControl::Instance();
    // The pick needs a list that is not empty, which the return above ensures. The call does not
    // wait for the delay.
    pool.ReturnToPoolWithDelay(pool.GetFromPool(Random::Pick(BloodSFXPrefabs), pos), DestructPrefabTime);
}

Ref<GameTraceFX> GameTraceFX::Instance() { return *newest<GameTraceFX>; }

void GameTraceFX::OnCreate() {
    *newest<GameTraceFX> = this;
    emmiters = Object().GetAllBelow<ParticleEmitter>();
}

void GameTraceFX::Emit(Vec3 pos, Vec3 direction, float /*traceLength*/) {
    Object().SetPosition(pos);
    Object().Face(direction);
    for (const auto& emitter : emmiters) emitter->Play();

    const auto trail = SpawnPools::Get(PoolKeys::BulletTrail)
                           .Spawn(GameMode::Instance()->objBulletTrailPrefab, pos)
                           ->Get<BulletTrail>();
    // `Init` has to precede `Move`: it sets `isStop` and would halt a trail already under way.
    trail->Init(direction);
    trail->Move();
}

void BulletTrail::Init(Vec3 direction) {
    dir = direction;
    // A reused trail could otherwise still show the line of its last flight.
    trailRenderer->Clear();
    isStop = true;
}

void BulletTrail::OnFrame() {
    // `dir` is not normalised here, so a direction of length 2 flies twice as fast.
    if (!isStop) Object().Move(dir * (speed * Clock::TunedFrames(Clock::Delta())));
}

}  // namespace Veltrane
