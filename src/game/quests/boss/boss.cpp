/*
 * Turns the AI's orders into a boss's walking, turning, animation and shots, and takes in its
 * damage. An attack spans several frames: `Atack` picks the weapon and starts its clip, the clip's
 * "Action" message runs `ActionHandler`, which fires, and "EndAction" lowers the flag that holds
 * back the next attack. Movement asks the animation manager whether the boss is dead or attacking
 * before it walks or turns.
 */
#include "game/quests/boss/boss.h"

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/nav/nav_agent.h"
#include "game/quests/boss/boss_ai.h"
#include "game/quests/boss/shots.h"

namespace Veltrane::inline GameMission::inline Boss {

void GameBossControl::Setup(const std::vector<Pose>& wayPoints) {
    m_WayPoints = wayPoints;
    m_HitEntity->Setup(*m_HitEntityConfig);
    m_StateController->SetupAI(true, wayPoints);
}

void GameBossHitActor::Setup(const GameHitEntitySetup& config) {
    Health->Max = config.m_BaseHp;
    Health->RegenPerSecond = config.m_BaseHpRegen;
    Defence = config.m_BaseDefence;
    Initialization(true, false);
    // Added after `Initialization`, since setting up drops the listeners of `DiedEvent`.
    DiedEvent.Add(this, &GameBossHitActor::CaseDieEvent);
}

void GameBossHitActor::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                             float defenceReduction) {
    GameActor::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // A hit without an owner still reaches the base class, but leaves the last attacker's position
    // and the hit time alone, so `GameOnHitDecision` does not react to it.
    if (!owner) return;
    m_ChaserPosition = owner->Object().Position();
    m_LastHitTime = Clock::Now();
}

void GameBossAnimManager::OverrideSet::Put(const char* slot, const Ref<Clip>& clip) const {
    animator->OverrideClip(slot, clip);
}

void GameBossAnimManager::OnFrame() {
    static const AnimKey moveSpeedHash("Velocity"), actionHash("DoAction"), dieHash("Die");
    m_MainAnimator->Set(moveSpeedHash, m_Speed);
    m_MainAnimator->Set(actionHash, m_Action);
    m_MainAnimator->Set(dieHash, m_Die);
}

void GameBossAnimManager::OnMessage(const Message& message) {
    if (message.name == "StartAction") StartAction();
    if (message.name == "Action") Action();
    if (message.name == "EndAction") EndAction();
}

bool GameBossAnimManager::AnimatorIsPlaying() const { return m_MainAnimator->State().progress < 1; }

bool GameBossAnimManager::AnimatorIsPlaying(const char* stateName) const {
    return AnimatorIsPlaying() && m_MainAnimator->State().Is(stateName);
}

void GameBossAnimManager::PlayAction(const Ref<Clip>& clip, Engine::Action callback) {
    // Raised at once, because the animator has yet to enter the action state; until it does, this
    // flag and the stored callback keep `CanPlayAction` false.
    m_Action = true;
    animatorOverrides.Put(ActionAnimationClipName, clip);
    ActionDelegate = std::move(callback);
}

float GameBossMove::remainingDistance() const { return m_NavAgent->RemainingDistance(); }
float GameBossMove::stoppingDistance() const { return m_NavAgent->stoppingDistance; }
bool GameBossMove::pathPending() const { return m_NavAgent->PathPending(); }
void GameBossMove::SetDestination(Vec3 position) { m_NavAgent->SetDestination(position); }
void GameBossMove::SetActiveAgent(bool active) { m_NavAgent->SetEnabled(active); }
// A request to walk is refused during an attack and is not remembered, so callers must repeat it
// for the boss to set off again afterwards.
void GameBossMove::Stoping(bool stopMove) { m_NavAgent->stopped = stopMove || !MayTurn(true); }

bool GameBossMove::MayTurn(bool actionControl) const {
    return !m_BossAnimationController->IsDead() && (!actionControl || m_BossAnimationController->CanPlayAction());
}

void GameBossMove::Rotate(Vec3 eulerDegrees, bool actionControl) {
    if (MayTurn(actionControl)) Object().TurnLocal(Quat::FromAngles(eulerDegrees));
}

void GameBossMove::RotateToTarget(Vec3 target, float speed, bool actionControl) {
    if (MayTurn(actionControl))
        Object().Face(TurnToward(Object().Forward(), target - Object().Position(), Degrees(speed)));
}

void GameBossMove::OnFrame() {
    // The modifier scales only the speed shown to the animator, not the agent's own.
    m_BossAnimationController->m_Speed = m_NavAgent->DesiredVelocity().Length() * m_SpeedModifier;
}

void GameBossShooting::Atack(int weaponIndex) {
    const GameBossWeaponCore& weapon = *weapons.at(weaponIndex);
    if (!m_AnimationController->CanPlayAction()) return;  // The attack under way keeps its own weapon.
    m_WeaponIndex = weaponIndex;
    if (weapon.IsReady() && weapon.weaponAnimationClip)
        m_AnimationController->PlayAction(weapon.weaponAnimationClip, {this, &GameBossShooting::ActionHandler});
}

void GameBossShooting::ActionHandler() {
    GameBossWeaponCore& weapon = *weapons.at(m_WeaponIndex);
    // Readiness is asked again at the blow, ahead of the sound, so that a weapon still reloading
    // makes no noise either.
    if (!weapon.weaponShotClip || !weapon.IsReady()) return;
    m_ShootingAudio->PlayOnce(weapon.weaponShotClip);
    weapon.Shot(1, manager);
}

void GameSmash::Shot(float damageMul, const Ref<GameBossControl>& bossManager) {
    if (!IsReady()) return;
    // Holds the end of the reload, not the moment of the shot: fired at 12 s with a `reloadTime`
    // of 1, the weapon is ready again just after 13 s.
    lastShotTime = Clock::Now() + reloadTime;
    if (bossManager) m_ShotPrefab->Fire(m_ShotPosition->Position(), damageMul, bossManager);
}

}  // namespace Veltrane::inline GameMission::inline Boss
