/*
 * Carries out the boss's shots, each on a fresh clone that `Fire` makes and `Init` starts. A smash
 * blasts at once, a rocket flies to where the hero stood and then blasts, and a laser ring fires a
 * series of further shots from the boss's eyes.
 */
#include "game/quests/boss/shots.h"

#include "game/hero/player/player_manager.h"
#include "game/quests/boss/boss.h"
#include "game/quests/boss/boss_ai.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane::inline GameMission::inline Boss {
namespace {

Vec3 HeroPosition() { return CharacterInteractionController::Instance()->GetPlayerPosition(); }

}  // namespace

void GameShotWeapon::Fire(Vec3 position, float damageMul, const Ref<GameBossControl>& manager) const {
    // `Init` multiplies the clone's own damage, so the multipliers of successive shots do not pile
    // up on the prefab.
    Object().Clone(position, {}).Get<GameShotWeapon>()->Init(damageMul, manager);
}

void BlastShot::Blast() const {
    const Vec3 hero = HeroPosition();
    // Damage does not fall off with distance: it is full inside the radius and none at its edge or
    // beyond.
    if (Distance(hero, Object().Position()) < m_ExplosionRadius)
        PlayerManager::Instance()->PlayerAsTarget()->OnHit(dmgType, nullptr, m_Damage, hero, {}, 0);
}

GameSmashShot::GameSmashShot() {
    m_Damage = 100;
    m_MaxLifeTime = 2;
}

void GameSmashShot::Init(float damageMul, const Ref<GameBossControl>&) {
    m_Damage *= damageMul;
    Blast();
}

void GameRocketShot::Init(float damageMul, const Ref<GameBossControl>&) {
    m_Damage *= damageMul;
    currentPosition = Object().Position();
    // Taken once, so the rocket does not follow a hero who moves away.
    endPosition = HeroPosition();
    Object().FacePoint(endPosition);
    distance = Distance(endPosition, currentPosition);
    active = true;
}

void GameRocketShot::OnPhysicsStep() {
    if (!active) return;
    currentPosition = Approach(currentPosition, endPosition, m_FlySpeed * Clock::Delta());
    // `t` is the share of the path flown: with 4 of 10 units left it is 0.6. The offsets bend only
    // the visible position, while `currentPosition` keeps to the straight line.
    const float left = Distance(currentPosition, endPosition), t = 1 - Fraction(0, distance, left);
    Object().SetPosition(currentPosition + Vec3{m_Xoffset.At(t), m_Yoffset.At(t), m_Zoffset.At(t)});
    if (left >= kArrivalDistance && Distance(HeroPosition(), Object().Position()) >= m_DetectionRadius) return;
    active = false;
    m_Explotion->SetActive(true);
    m_Model->SetActive(false);
    Blast();
}

Routine GameLaserRingShotCore::Release(float damageMul, Ref<GameBossControl> manager) {
    // Asked again after each wait, so the series ends early if the boss is gone.
    while (manager && countShot > 0) {
        m_ShotPrefab->Fire(manager->m_StateController->eyes->Position(), damageMul, manager);
        --countShot;
        co_await Wait(kSecondsApart);
    }
}

}  // namespace Veltrane::inline GameMission::inline Boss
