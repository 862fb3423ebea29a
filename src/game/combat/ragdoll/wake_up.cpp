/*
 * Turns a knocked-down ragdoll back into its character, or into a corpse. CurrentState goes from
 * Ragdolled, where physics moves the bones, through BlendToAnim, where the fallen pose is blended
 * into a get-up animation, to Animated, after which the character replaces the ragdoll.
 * GameRagdollStatus reports rest, damage, drowning and death, while OnLateFrame carries the blend.
 * Getting up and an NPC's death both end in DeInitRagdoll, which works once per Init because it
 * clears mainObject. The component's object hangs on the hips, and rootTransform is the animated
 * root above them.
 */
#include "game/combat/ragdoll/wake_up.h"

#include "engine/physics/physics.h"
#include "game/combat/npc/npc_status.h"
#include "game/core/keys.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"

namespace Veltrane {
namespace {

using State = GameHeroRagdollState;
constexpr const char *kFromBack = "GetUpFromBack", *kFromChest = "GetUpFromChest";

void GiveControlTo(Player& hero) {
    CamManager& camera = *CamManager::Instance();
    if (camera.GetCurrentCameraMode() != camera.ActivateModeOnStart) camera.ResetCameraMode();
    camera.SetCameraTarget(hero.Object());
    camera.SetCameraConfigMode("Default");
    hero.ResetRotation();
    hero.SetEnabled(true);
    hero.animController->ResetCollisionNormal();
}

}  // namespace

void GameRagdollWakeUperZorvik::Init(Ref<SceneObject> rootObject, float maxHp, float currentHp,
                                     const MinDefenceCore& newDefence, GameHeroFaction newFaction) {
    anim = Object().Parent()->GetAbove<AnimPlayer>();
    rootTransform = anim->Object();
    bodyParts.clear();
    // The list must be filled before InstallGetUpAnimations, which saves and restores the pose
    // through it.
    CollectBodyParts(*rootTransform);
    InstallGetUpAnimations();

    mainObject = rootObject;
    mainHitEntity = rootObject->Get<GameActor>();
    mainHuman = mainHitEntity.As<HeroHumanBase>();
    humanoidNPC = mainHitEntity.As<GameHeroHumanoidStatusNPC>();
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : humanoidNPC->RagdollDestroyTime;

    CurrentState = State::Ragdolled;
    rdStatus = Get<GameRagdollStatus>();
    rdStatus->Init(maxHp, currentHp, newDefence, rootTransform, newFaction);
    rdStatus->CheckWakeUpAbility();
    knockdownTime = Clock::Now();
}

void GameRagdollWakeUperZorvik::CollectBodyParts(SceneObject& part) {
    // An Untweakable part is left out, but its children are still visited. Parents come before
    // children, so restoring world poses in list order leaves each part where it was stored.
    if (!part.HasTag("Untweakable")) bodyParts.push_back({part});
    for (SceneObject* child : part.Children()) CollectBodyParts(*child);
}

void GameRagdollWakeUperZorvik::InstallGetUpAnimations() {
    StorePose();  // Rebinding puts the bones at rest.
    anim->SetGraph(WakeUpAnimController->Graph());
    anim->Rebind();
    anim->SetEnabled(false);
    for (const BodyPart& part : bodyParts) part.transform->SetPose(part.StoredPosition, part.StoredRotation);
}

void GameRagdollWakeUperZorvik::StorePose() {
    for (BodyPart& part : bodyParts) {
        if (!part.transform) continue;
        part.StoredPosition = part.transform->Position();
        part.StoredRotation = part.transform->Rotation();
    }
}

void GameRagdollWakeUperZorvik::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!mainObject) return;
    // A call during BlendToAnim matches neither branch, so a blend once begun is not turned back
    // from here.
    if (wakeUp && CurrentState == State::Ragdolled) {
        BeginGetUp();
    } else if (!wakeUp && CurrentState == State::Animated) {
        // Cancels the pending ReplaceAfterGetUp, which would otherwise put the character back
        // while the body is down again.
        StopRoutines();
        rdStatus->CheckWakeUpAbility();
        anim->SetEnabled(false);
        CurrentState = State::Ragdolled;
    }
}

void GameRagdollWakeUperZorvik::BeginGetUp() {
    rdEndTime = knockdownTime = Clock::Now();
    CurrentState = State::BlendToAnim;
    // The order matters: PutSkeletonAtRest restores the bones from the stored pose, and
    // BringRootToBody needs the hip position recorded just before it.
    StorePose();
    PutSkeletonAtRest();
    rdFeetPosition = (BonePosition(HumanBone::LeftToes) + BonePosition(HumanBone::RightToes)) / 2;
    rdHeadPosition = BonePosition(HumanBone::Head);
    rdHipPosition = BonePosition(HumanBone::Hips);
    BringRootToBody();

    const bool onBack = anim->Bone(HumanBone::Hips)->Forward().y > 0;
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    anim->SetEnabled(true);
    anim->Set(onBack ? kFromBack : kFromChest, true);
}

void GameRagdollWakeUperZorvik::OnLateFrame() {
    if (!mainObject || CurrentState == State::Ragdolled) return;
    rdStatus->StopBones();  // The animation places them, but gravity would go on adding speed.
    if (CurrentState != State::BlendToAnim) return;

    if (Clock::Now() <= rdEndTime + getUpTransTime) PlaceRootUnderBody();
    // The weight stays 1 during getUpTransTime, then falls to 0 over BlendTime: a quarter of the
    // way through the blend it is 0.75, three parts fallen pose to one part animation.
    const float weight = Saturate(1 - (Clock::Now() - rdEndTime - getUpTransTime) / BlendTime);
    const Ref<SceneObject> hips = anim->Bone(HumanBone::Hips);
    for (const auto& [part, storedPosition, storedRotation] : bodyParts) {
        if (!part || part == rootTransform || !part->IsWithin(*hips)) continue;
        // Only the hips take a position; the other bones are blended by turning alone, which keeps
        // their lengths.
        if (part == hips) part->SetPosition(Lerp(part->Position(), storedPosition, weight));
        if (IsPosed(*part)) part->SetRotation(Slerp(part->Rotation(), storedRotation, weight));
    }
    if (weight > 0) return;

    rootTransform->SetRotation(Quat::FromYaw(rootTransform->Angles().y));
    anim->Set(kFromBack, false);
    anim->Set(kFromChest, false);
    CurrentState = State::Animated;
    StartRoutine(ReplaceAfterGetUp());
}

void GameRagdollWakeUperZorvik::PutSkeletonAtRest() const {
    const Ref<SceneObject> skeleton = anim->Bone(HumanBone::Hips)->Parent();
    if (!skeleton || skeleton == rootTransform || skeleton->LocalPose() == Pose{}) return;
    // Resetting this node drags its bones along, so they are put back afterwards from the stored
    // pose.
    skeleton->SetLocalPose({});
    for (const auto& [part, storedPosition, storedRotation] : bodyParts)
        if (part && part != skeleton && part->IsWithin(*skeleton)) part->SetPose(storedPosition, storedRotation);
}

bool GameRagdollWakeUperZorvik::IsPosed(const SceneObject& part) {
    // What hangs on a bone is not reset by the animation, so a turn given to it would stay for good.
    return Has(kHumanBoneNames, part.Name());
}

void GameRagdollWakeUperZorvik::BringRootToBody() const {
    // The skeleton at rest goes with the root; the bones under it stay where they lie.
    const Ref<SceneObject> skeleton = anim->Bone(HumanBone::Hips)->Parent();
    rootTransform->SetPosition(rdHipPosition.WithY(GroundUnder(rdHipPosition)));
    for (const auto& [part, storedPosition, storedRotation] : bodyParts)
        if (part && part != skeleton && part->IsWithin(*skeleton)) part->SetPose(storedPosition, storedRotation);
}

float GameRagdollWakeUperZorvik::GroundUnder(Vec3 point) const {
    // The ray starts above the point, so hips slightly below the surface still find it. The body's
    // own colliders are passed over, and with no other hit the root keeps its height.
    for (const CastHit& hit : Physics::CastRayAll(point + kUp, -kUp, kInfinity, RayLayerMask))
        if (!hit.Object().IsWithin(*rootTransform)) return hit.point.y;  // The nearest hit is the highest.
    return rootTransform->Position().y;
}

void GameRagdollWakeUperZorvik::PlaceRootUnderBody() const {
    const Vec3 position = rootTransform->Position();
    // Shifts the root by the gap between the hips as they fell and as the animation has them:
    // recorded at x = 4 and now at 3.5, they move it by 0.5. This is repeated on each frame of the
    // transition, since the animation goes on moving the hips.
    const Vec3 under = position + rdHipPosition - BonePosition(HumanBone::Hips);
    const float height = GroundUnder(under);
    const Vec3 feet = (BonePosition(HumanBone::LeftFoot) + BonePosition(HumanBone::RightFoot)) / 2;
    // Lines up the feet-to-head direction of the animated body with that of the fallen one.
    const float turn =
        TurnBetween(Heading(BonePosition(HumanBone::Head) - feet), Heading(rdHeadPosition - rdFeetPosition));
    rootTransform->SetPose(under.WithY(height), rootTransform->Rotation() * Quat::FromYaw(turn));
}

Routine GameRagdollWakeUperZorvik::ReplaceAfterGetUp() {
    co_await Wait(currentReplaceTime);
    DeInitRagdoll(false, true, false);
}

void GameRagdollWakeUperZorvik::OnHealthChange(float amount) {
    // The amount is a loss. The hero pays it at once and goes on getting up; another character, if
    // already Animated, falls back into the ragdoll.
    if (mainHitEntity.As<Player>())
        mainHitEntity->Health->Change(-amount);
    else
        SetRagdollWakeUpStatus(false);
}

void GameRagdollWakeUperZorvik::TryWakeup() {
    // WaitForRest calls this once per period, so beyond ForceWakeupTime a hero who does not come
    // to rest pushes things away, and is hurt, each time again.
    if (!IsPlayer() || Clock::Now() - knockdownTime <= ForceWakeupTime) return;
    const Vec3 position = Object().Position();
    for (const auto& collider : Physics::InSphere(position, PushRigidbodiesRadius, LayerBit(GameLayers::kBigDynamic))) {
        const Ref<Body> body = collider->AttachedBody();
        if (body) body->AddBlast(PushForce, position, PushRigidbodiesRadius);
    }
    rdStatus->OnHit(GaDamageTypeCo::Instant, {}, PeriodicDamage, position, {}, 0);

    if (Clock::Now() - resistTime <= ResistTimeout) return;
    for (const BodyPart& part : bodyParts) {
        // Goes halfway to the unturned local rotation: a joint bent by 60 degrees is left at 30.
        if (part.transform && part.transform->Get<Body>())
            part.transform->SetLocalRotation(Slerp(part.transform->LocalRotation(), Quat{}, 0.5f));
    }
    resistTime = Clock::Now();
}

void GameRagdollWakeUperZorvik::Drowning(float waterDepth) {
    if (IsPlayer()) return;
    SetRagdollWakeUpStatus(false);
    const Ref<SceneObject> hips = anim->Bone(HumanBone::Hips);
    if (!hips) return;
    auto& floating = hips->Require<GameHeroRagdollDrowning>();
    floating.Init(hips, waterDepth);
    // Bound to the pooled root, so that the hips lose the component before the ragdoll is used
    // again.
    floating.EndWith(*rootTransform);
}

void GameRagdollWakeUperZorvik::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    const Ref<SceneObject> character = std::exchange(mainObject, nullptr);  // The death below calls back here.
    if (!character) return;
    GamePoolControl& pool = *GamePoolControl::Instance();
    const Ref<SceneObject> hips = Object().Parent();

    // A body that got up stands at its root; one that still lies is located by its hips, which may
    // be far from the root.
    const Vec3 position = mainObjectDead || instantly ? BonePosition(HumanBone::Hips) : rootTransform->Position();
    character->SetPose(position, rootTransform->Rotation());
    anim->SetEnabled(false);
    pool.AddBeforeReturnEvent(rootTransform, [animator = anim](Ref<SceneObject>) { animator->SetGraph({}); });
    rdStatus->DeInit();

    if (mainObjectDead) {
        if (callOnDieEvent) mainHitEntity->OnDieEventCaller();
        ScheduleCorpse();
    } else {
        HandBackControl();
        character->SetActive(true);
    }
    SetupRagdollMark(hips);
    pool.ReturnToPool(Object());
}

void GameRagdollWakeUperZorvik::ScheduleCorpse() const {
    // Zero or less means that no removal is scheduled here.
    if (ragDollDestroyTime <= 0) return;
    if (mainHuman)
        mainHuman->DestroyRagdollTime = Clock::Now() + ragDollDestroyTime;
    else
        GamePoolControl::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
}

void GameRagdollWakeUperZorvik::HandBackControl() const {
    // Copied before DeInitRagdoll activates the character, so that it gets up with the health it
    // had left on the ground.
    mainHitEntity->Health->Current = rdStatus->Health->Current;
    if (!mainHuman) {
        GamePoolControl::Instance()->ReturnToPool(rootTransform);
        return;
    }
    mainHuman->ClearCurrentRagdoll();
    if (const auto hero = mainHuman.As<Player>()) GiveControlTo(*hero);
    mainHuman->CheckReloadOnWakeUp();
}

void GameRagdollWakeUperZorvik::SetupRagdollMark(Ref<SceneObject> objectForAttaching) {
    objectForAttaching->Require<GameRagdollMarkCore>();
}

void GameRagdollWakeUperZorvik::PlaceEntityToRagdollPlace() const {
    // Only the position follows the body; the character's rotation stays as it was.
    mainHitEntity->Object().SetPosition(BonePosition(HumanBone::Hips));
}

}  // namespace Veltrane
