/*
 * Runs enemies that chase the player and strike him at close range. OnFrame first lets
 * UpdateAnimState act on the state left by the previous frame, then chooses Strike or Chase by
 * distance, and these set the state for the next one. The subclasses turn that state into
 * animation and into agentSpeed, which Chase uses to move the object. Death takes an enemy out of
 * this cycle: OnFrame then runs only LieDead, and a counter shared by all enemies limits how many
 * corpses stay.
 */
#include "game/camerakit/demos/enemies.h"

#include "engine/anim/anim_player.h"
#include "engine/anim/clip_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/camerakit/characters/controllers.h"
#include "game/camerakit/demos/spawners.h"
#include "game/combat/factions/actor_registry.h"

namespace Veltrane::inline Hero::inline GameExtras {
namespace {

constexpr float kCorpseSeconds = 5;
constexpr int kMostCorpses = 10;
constexpr float kBlowDamage = 10, kBlowHeight = 0.5f;
constexpr float kTurnRate = 10, kSpeedEaseRate = 5;  ///< Shares of the rest, a second.
constexpr float kZombieWalk = 0.5f, kZombieRun = 1;
constexpr float kWormCrawl = 2, kWormCreep = 0.5f;

}  // namespace

void GameEnemyAICore::OnStart() {
    if (Dead) return;
    Initialization();
    agent = Get<NavAgent>();
    animState = AnimationState::Idle;
    player = GameEntityControl::Instance()->Player();
}

void GameEnemyAICore::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction) {
    GameActor::OnHit(damageType, std::move(owner), damage, hitPos, hitVector, defenceReduction);
    Aggresive = true;
}

void GameEnemyAICore::OnDie() {
    // OnStart turns back once Dead is set, so it is called before GameActor::OnDie. The call is
    // virtual and so also fetches a zombie's animator, which UpdateAnimState needs below.
    if (!agent) OnStart();  // Killed in the frame in which it was made.
    GameActor::OnDie();
    animState = AnimationState::Dead;
    UpdateAnimState();
    Get<Collider>()->SetEnabled(false);
    agent->SetEnabled(false);
    ++*corpseCounter;
    counted = true;
    deadTimeout = 0;
}

// A corpse that goes with its scene no longer counts.
void GameEnemyAICore::OnDestroy() {
    // The flag is cleared as it is read, so a corpse is taken off the counter once, and an enemy
    // that never died not at all.
    if (std::exchange(counted, false)) --*corpseCounter;
}

Vec3 GameEnemyAICore::SmoothVelocityVector(Vec3 v) { return SmoothOnGround(velocityFilter, v); }

void GameEnemyAICore::EaseSpeedTo(float goal) {
    // Covers a share of the remaining gap: at 60 frames a second the share is 5/60, so going from
    // 0 to 0.5 the first step reaches about 0.042.
    targetSpeed = Engine::Lerp(targetSpeed, goal, kSpeedEaseRate * Clock::Delta());
}

void GameEnemyAICore::OnFrame() {
    if (Dead) return LieDead();
    if (!player || player->Dead) animState = AnimationState::Idle;
    UpdateAnimState();
    if (!player) return;
    // Squares are compared, which saves a root: a reach of 2 is tested as 4, and at exactly that
    // distance the enemy still chases.
    if ((player->Object().Position() - Object().Position()).LengthSquared() < Square(AttackDistance))
        Strike();
    else
        Chase();
}

void GameEnemyAICore::LieDead() {
    deadTimeout += Clock::Delta();
    // Both limits must be passed. Of 11 corpses, one that has lain for more than 5 seconds goes;
    // that leaves 10, and the others stay however old they are.
    if (deadTimeout <= kCorpseSeconds || *corpseCounter <= kMostCorpses) return;
    Object().Destroy();
    --*corpseCounter;
    counted = false;
}

void GameEnemyAICore::Strike() {
    animState = AnimationState::Attack;
    agent->stopped = true;
    // The timer starts at 0, so the first blow falls as soon as the player is in reach. It runs
    // only in here: an enemy that loses him with 0.4 seconds left still has them to wait when he
    // is back in reach.
    attackTimer -= Clock::Delta();
    if (attackTimer >= 0) return;
    const Vec3 point = Object().Position() + Object().Forward() + kUp * kBlowHeight;
    player->OnHit(GaDamageTypeCo::Bullet, this, kBlowDamage, point, {}, 0);
    attackTimer = AttackTimeout;
}

void GameEnemyAICore::Chase() {
    if (!agent->SetDestination(player->Object().Position())) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const Vec3 way = (agent->SteeringTarget() - Object().Position()).Normalized();
    // The movement follows the smoothed direction, while the facing below takes the direct one.
    Object().Move(SmoothVelocityVector(way) * (agentSpeed * Clock::Delta()));
    Object().Face(way.Flat());
}

void GameEnemyAICore::OnPhysicsStep() {
    // Chase turns the enemy as it walks; during an attack it stands, and this step does the
    // turning.
    if (animState != AnimationState::Attack || !player) return;
    const Vec3 way = player->Object().Position() - Object().Position();
    // Two objects at the same point give no direction to face.
    if (!way.IsZero()) Object().SetRotation(Slerp(Object().Rotation(), Quat::Facing(way), kTurnRate * Clock::Delta()));
}

void GameZombieCore::OnStart() {
    GameEnemyAICore::OnStart();
    animator = Get<AnimPlayer>();
    // Chase moves the object, so the animation must not move it as well.
    animator->movesObject = false;
    injured = Random::Chance(0.5f);
}

void GameZombieCore::OnDie() {
    GameEnemyAICore::OnDie();
    // The enemy also works in a scene without this demo, where nobody counts the kills.
    if (const Ref<GameZombieTest> demo = GameZombieTest::Instance()) demo->ZombieKilled();
    animator->Set("Die", true);
}

// Attack shares the goal of Walk, so a striking zombie settles at 0.5 on the graph. Between walk
// and run the formula gives, for 0.75, 0.25 * 7 + 0.5 = 2.25 m/s.
void GameZombieCore::UpdateAnimState() {
    float goal = 0;
    switch (animState) {
        case AnimationState::Idle: agent->stopped = true; break;
        case AnimationState::Walk:
        case AnimationState::Attack: goal = kZombieWalk; break;
        case AnimationState::Run: goal = kZombieRun; break;
        case AnimationState::Dead:
            goal = std::exchange(targetSpeed, 0.f);
            agent->stopped = true;
            break;
    }
    EaseSpeedTo(goal);
    // 1 m/s at a walk and 4 at a run, with a step down just above the walk.
    agentSpeed = targetSpeed <= kZombieWalk ? 2 * targetSpeed : (targetSpeed - kZombieWalk) * 2 * 3.5f + 0.5f;
    animator->Set("Speed", targetSpeed);
    animator->Set("Injured", injured);
}

void GameCaveWormCore::OnDie() {
    GameEnemyAICore::OnDie();
    if (const Ref<GameZombieTest> demo = GameZombieTest::Instance()) demo->WormKilled();
}

void GameCaveWormCore::UpdateAnimState() {
    const Ref<ClipPlayer> clips = Get<ClipPlayer>();
    const auto show = [&](const Ref<Clip>& clip, float speed) {
        clips->Play(clip->AssetName());
        EaseSpeedTo(speed);
    };
    switch (animState) {
        case AnimationState::Idle:
            agent->stopped = true;
            show(ClipIdle, 0);
            break;
        case AnimationState::Walk: show(ClipMove, kWormCrawl); break;
        case AnimationState::Attack: show(ClipAttack, kWormCreep); break;
        case AnimationState::Run: break;  // It keeps its clip and its speed.
        case AnimationState::Dead:
            agent->stopped = true;
            // Set before the clip is played, so that the death is shown once and not in a loop.
            clips->repeat = ClipPlayer::Repeat::Once;
            show(ClipDead, kWormCreep);
            break;
    }
    // The goals of the worm are already metres a second, so they need no conversion as the
    // zombie's do.
    agentSpeed = targetSpeed;
}

}  // namespace Veltrane::inline Hero::inline GameExtras
