/*
 * Places figures at fixed points when the hero comes near, and lets him collect each point once.
 * Every frame the manager has the figures turn to him; on a slower timer the points update their
 * figures, which dance while he is close. A touch starts a laugh, and `OnCollect` follows after a
 * delay: it closes the point, counts the quest and sends the figure back to the pool.
 */
#include "game/live/noel/santa_claus.h"

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/core/core.h"
#include "game/core/save/data_manager.h"

namespace Veltrane {
namespace {

constexpr float kLaughSeconds = 2, kLingerSeconds = 2;
constexpr float kIconPulseScale = 0.66f, kIconScale = 0.6f, kPulseUpSeconds = 0.1f, kPulseDownSeconds = 0.15f;

SpawnPool& Figures() { return SpawnPools::Get(PoolKeys::santaClaus); }

}  // namespace

void SantaClaus::Init(const Ref<SantaClausManager>& manager, const Ref<SceneObject>& hero, const Ref<SceneObject>& icon,
                      const Ref<SantaClausPoint>& point) {
    santaClausManager = manager;
    player = hero;
    iconNoel = icon;
    santaClausPoint = point;
    // From here on, what an earlier collection left on a pooled figure is undone: the mark, the
    // collider, the hidden model and the laugh.
    isCollect = false;
    collider->SetEnabled(true);
    animator->Object().SetActive(true);
    animator->Set(laughing, false);
    ChangeState(StantaState::Idle);
}

void SantaClaus::UpdateState() {
    const bool near = Distance(Object().Position(), player->Position()) <= minDistanceDancing;
    ChangeState(near ? StantaState::Dancing : StantaState::Idle);
}

// The hero's position is taken at the figure's own height, so it turns without tilting up or down.
void SantaClaus::UpdateAll() { Object().FacePoint(player->Position().WithY(Object().Position().y)); }

void SantaClaus::ChangeState(StantaState state) {
    stantaState = state;
    animator->Set(dancing, stantaState == StantaState::Dancing);
}

void SantaClaus::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so another collider does not set the mark. After the hero's first
    // touch the mark turns away further ones during the laugh.
    if (!other.HasTag(TagKeys::Player) || std::exchange(isCollect, true)) return;
    animator->Set(laughing, true);
    audioSource->PlayOnce(audioClip);
    StartRoutine(Utilss::delayCoroutine({this, &SantaClaus::OnCollect}, kLaughSeconds));
}

void SantaClaus::OnCollect() {
    isCollect = true;
    bangEffect->Play();
    animator->Object().SetActive(false);
    // The icon swells to 0.66 in 0.1 s and settles at 0.6 in 0.15 s. The callback holds its own
    // reference to the icon and does not need the figure.
    TweenScale(iconNoel, kOne * kIconPulseScale, kPulseUpSeconds).OnDone([icon = iconNoel] {
        TweenScale(icon, kOne * kIconScale, kPulseDownSeconds);
    });
    // The point lets go of the figure before the delayed return, so it neither updates nor
    // despawns it meanwhile. From touch to pool it takes 2 + 2 seconds.
    santaClausPoint->SetCollect();
    StartRoutine(Utilss::delayCoroutine([figure = Ref(Object())] { Figures().Despawn(figure); }, kLingerSeconds));
    collider->SetEnabled(false);
    DataManager::Instance()->GameNoelEventPrefs().SetQuest_SantaClauses();
}

void SantaClausPoint::Init(const Ref<SantaClausManager>& manager, const Ref<SceneObject>& hero,
                           const Ref<SceneObject>& icon) {
    santaClausManager = manager;
    player = hero;
    iconNoel = icon;
}

void SantaClausPoint::UpdateState() {
    // A collected point stays empty; nothing in these methods opens it again.
    if (collected) return;
    SpawnAndDespawn();
    if (santaClaus) santaClaus->UpdateState();
}

void SantaClausPoint::UpdateAll() {
    if (santaClaus) santaClaus->UpdateAll();
}

void SantaClausPoint::CheckSpawn() {
    if (!IsHeroNear()) return;
    santaClaus =
        Figures().Spawn(santaClausPrefab, Object().Position(), Object().Rotation(), Object())->Get<SantaClaus>();
    santaClaus->Init(santaClausManager, player, iconNoel, this);
}

void SantaClausPoint::CheckDeSpawn() {
    // Needs a standing figure. The member is emptied as the figure is handed back, so `UpdateAll`
    // finds null and skips it.
    if (!IsHeroNear()) Figures().Despawn(std::exchange(santaClaus, {})->Object());
}

void SantaClausPoint::SetCollect() {
    collected = true;
    santaClaus = nullptr;
}

void SantaClausManager::Init(const Ref<SceneObject>& player, const Ref<SceneObject>& iconNoel) {
    timeSlowUpdate = {maxTimeUpdate, maxTimeUpdate, {this, &SantaClausManager::UpdateState}};
    for (const Ref<SantaClausPoint>& point : lstSantaClausPoints) point->Init(this, player, iconNoel);
}

void SantaClausManager::OnFrame() {
    timeSlowUpdate.Update();
    // Turning runs every frame to look smooth; spawning and dancing wait for the timer.
    for (const Ref<SantaClausPoint>& point : lstSantaClausPoints) point->UpdateAll();
}

void SantaClausManager::UpdateState() {
    for (const Ref<SantaClausPoint>& point : lstSantaClausPoints) point->UpdateState();
    // Starts the next wait once all points have been updated.
    timeSlowUpdate.ResetTime();
}

}  // namespace Veltrane
