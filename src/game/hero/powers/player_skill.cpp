/*
 * Casts the hero's two skills and flies the fireball. Both buttons go through BeginCast, which
 * locks out further casts, plays the animation and takes the aim; the effect follows after a
 * delay. The fireball is a pooled object that is held at the hand by Init, released by SetStart
 * and ended by Despawn, while lightning strikes at once along a ray. Both end in a Blow over an
 * area.
 */
#include "game/hero/powers/player_skill.h"

#include "engine/anim/anim_player.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "game/core/core.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/target_manager.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

constexpr float kLightningReach = 1000;

void UseCharge(SkillType skill, const Ref<SceneObject>& highlight) {
    if (highlight) highlight->SetActive(false);
    DataManager::Instance()->GameInfoPrefs().UpdateSkillNumber(skill, 1);
}

}  // namespace

// Pooled objects come back with their old state, so the scale, collider and body are all set again
// here. Until SetStart the fireball can touch nothing and physics does not move it.
void Skill_1::Init(Ref<PlayerSkill> caster, float durationScale) {
    playerSkill = caster;
    isStop = true;
    Object().SetLocalScale({});
    TweenScale(Object(), kOne, durationScale);
    collider->SetEnabled(false);
    rb->SetKinematic(true);
}

void Skill_1::SetStart(Vec3 newDirection) {
    direction = newDirection;
    isStop = false;
    collider->SetEnabled(true);
    rb->SetKinematic(false);
    rb->SetVelocity({});
    Object().Face(direction);
    CallAfter(kLifeSeconds, {this, &Skill_1::Despawn});
}

// Calls are cancelled first: after an early hit the ten-second call from SetStart would otherwise
// still be pending and could despawn the object during its next use.
void Skill_1::Despawn() {
    CancelCalls();
    SpawnPools::Get(PoolKeys::skill).Despawn(Object());
}

// In the hand it is pinned to its parent, the fire point. In flight the velocity is set anew on
// each step, so neither gravity nor drag builds up.
void Skill_1::OnPhysicsStep() {
    if (isStop)
        Object().SetLocalPosition({});
    else
        rb->SetVelocity(direction * force);
}

void Skill_1::OnTriggerEnter(Collider& other) {
    if (other.HasTag(TagKeys::Player)) return;
    // It covers two metres in a step, so it may already be through what it touched.
    const Vec3 position = other.NearestPoint(Object().Position());
    Despawn();
    SpawnPools::Get(PoolKeys::hit).Spawn(hitPrefab, position);
    if (!playerSkill) return;
    Blow{Blow::Kind::Skill, playerSkill->player, Object(), *this, kickDamage, position}.StrikeArea(
        radiusSkill, layerSkill1, *playerSkill->playerCollider);
}

void PlayerSkill::OnStart() { animatorUpdateMode_Default = animator->realTime; }

Ray PlayerSkill::BeginCast(const std::string& flag, float lockSeconds) {
    isScasting = true;
    animator->Set(flag, true);
    StartRoutine(LowerFlag(flag));
    CallAfter(lockSeconds, {this, &PlayerSkill::Unlock});
    const Ray aim = TargetManager::Instance()->GetCameraScreenPointToRay();
    // A climber keeps facing his wall, and the spell still flies along the aim: turned to look down the aim, his body
    // would lean through the wall and be pushed off it, or turned round by the face beyond.
    if (!player || !player->IsWallClimbing()) Object().Face(aim.direction);
    return aim;
}

// The flag stays up until the end of the frame so that the animator can see it, then drops so that
// the cast does not repeat. Only the fireball switches `realTime` off, so only it restores the
// default.
Routine PlayerSkill::LowerFlag(std::string flag) {
    co_await EndOfFrame();
    animator->Set(flag, false);
    if (flag == skill_1) animator->realTime = animatorUpdateMode_Default;
}

void PlayerSkill::ButtonSkill_1() {
    if (isScasting || !Object().Active()) return;
    animator->realTime = false;
    const Vec3 direction = BeginCast(skill_1, timeCoolDownSkill_2).direction;

    const Ref<SceneObject> object =
        SpawnPools::Get(PoolKeys::skill).Spawn(skill_1Prefab, firePoint_Skill_1->Position());
    // Remembered before the fireball is moved to the hand, so that it can be handed back at launch
    // and no longer follow the hero.
    const Ref<SceneObject> poolParent = object->Parent();
    const Ref<Skill_1> fireball = object->Get<Skill_1>();
    object->SetParent(firePoint_Skill_1);
    fireball->Init(this, timeWatingAnimation);
    fireball->CallAfter(timeWatingAnimation, [fireball, direction, poolParent] {
        fireball->Object().SetParent(poolParent);
        fireball->SetStart(direction);
    });
    UseCharge(SkillType::Skill_1_FireBall, GameMode::Instance()->objHighlightSkill_1);
}

void PlayerSkill::ButtonSkill_2() {
    if (isScasting || !Object().Active()) return;
    BeginCast(skill_2, timeCoolDownSkill_Skill_2);
    CallAfter(timeWatingAnimation_Skill_2, {this, &PlayerSkill::StrikeLightning});
    UseCharge(SkillType::Skill_2_Lightning, GameMode::Instance()->objHighlightSkill_2);
}

// The aim is taken again here, so the bolt follows the camera as it is after the delay, unlike the
// fireball, whose direction is fixed at the press. A miss shows nothing, and the charge is already
// spent.
void PlayerSkill::StrikeLightning() {
    const Ray aim = TargetManager::Instance()->GetCameraScreenPointToRay();
    const auto hit =
        Physics::CastRay(aim, kLightningReach, Physics::Filter(layerSkill2).Except(playerCollider->AttachedBody()));
    if (!hit) return;
    boltEffect->Strike(firePoint_Skill_2->Position(), hit->point);
    SpawnPools::Get(PoolKeys::skill).Spawn(hitSkill2Prefab, hit->point);
    Blow{Blow::Kind::Skill, player, Object(), *this, damage, hit->point}.StrikeArea(radiusSkill_2, layerSkill2,
                                                                                    *playerCollider);
}

}  // namespace Veltrane
