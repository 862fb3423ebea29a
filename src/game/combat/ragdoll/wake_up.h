#pragma once

#include "engine/anim/anim_player.h"
#include "game/combat/ragdoll/ragdoll.h"

namespace Veltrane {

/// Gets a knocked-down character up again: it blends the ragdoll into a get-up animation and hands control back, or
/// ends the ragdoll as dead. It is pooled, and hangs below the ragdoll's hips.
class GameRagdollWakeUperZorvik : public Component {
public:
    static constexpr float getUpTransTime = 0.05f;
    // For a hero who stays pinned.
    static constexpr float ForceWakeupTime = 10, PushRigidbodiesRadius = 10, PushForce = 500, PeriodicDamage = 10,
                           ResistTimeout = 3;

    float BlendTime = 0.5f;
    LayerMask RayLayerMask = 0;
    Ref<AnimPlayer> WakeUpAnimController;  ///< Its graph answers to "GetUpFromBack" and "GetUpFromChest".
    float WakeUpFromChestAnimLength = 0, WakeUpFromBackAnimationLength = 0;
    GameHeroRagdollState CurrentState = GameHeroRagdollState::Ragdolled;

    /// `rootObject` is the character's own, hidden, object.
    void Init(Ref<SceneObject> rootObject, float maxHp, float currentHp, const MinDefenceCore& newDefence,
              GameHeroFaction newFaction);
    /// True starts the get-up of a body that lies; false knocks down one that is getting up.
    void SetRagdollWakeUpStatus(bool wakeUp);
    void OnHealthChange(float amount);
    void TryWakeup();
    void Drowning(float waterDepth);
    /// Ends the ragdoll; a second call does nothing.
    void DeInitRagdoll(bool mainObjectDead = false, bool callOnDieEvent = true, bool instantly = false);
    static void SetupRagdollMark(Ref<SceneObject> objectForAttaching);

    bool IsPlayer() const { return static_cast<bool>(mainHuman); }
    Ref<GameActor> OriginHitEntity() const { return mainHitEntity; }
    void PlaceEntityToRagdollPlace() const;

private:
    struct BodyPart {
        Ref<SceneObject> transform;
        Vec3 StoredPosition;
        Quat StoredRotation;
    };

    void OnLateFrame() override;

    Vec3 BonePosition(HumanBone bone) const { return anim->Bone(bone)->Position(); }
    void CollectBodyParts(SceneObject& part);
    void InstallGetUpAnimations();
    void StorePose();
    void BeginGetUp();
    /// The clips pose the bones under a skeleton at rest in the body. A rider's skeleton goes with his seat, and a body
    /// posed like his keeps it where the seat had it: the clip then stood the hips that far off, once under the road.
    /// This puts it back, and the body where it lies.
    void PutSkeletonAtRest() const;
    static bool IsPosed(const SceneObject& part);
    /// The root stays where the knock-down began, which a fall may leave far from the body: this puts it on the ground
    /// under the hips, with the body where it lies, before the clips first pose the bones about it. Posed about the
    /// old root, the hips would stand there, for one frame, to the late-frame hooks that run before this one's, as the
    /// camera rig that follows them.
    void BringRootToBody() const;
    void PlaceRootUnderBody() const;
    /// The height of the ground under `point`, or that of the root where there is none.
    float GroundUnder(Vec3 point) const;
    Routine ReplaceAfterGetUp();
    void ScheduleCorpse() const;
    void HandBackControl() const;

    float rdEndTime = -100;
    Vec3 rdHipPosition, rdHeadPosition, rdFeetPosition;
    std::vector<BodyPart> bodyParts;
    Ref<AnimPlayer> anim;
    Ref<SceneObject> rootTransform, mainObject;
    Ref<GameActor> mainHitEntity;
    Ref<HeroHumanBase> mainHuman;
    Ref<GameHeroHumanoidStatusNPC> humanoidNPC;
    float currentReplaceTime = 0;
    Ref<GameRagdollStatus> rdStatus;
    float ragDollDestroyTime = 0;
    float knockdownTime = 0, resistTime = 0;
};

}  // namespace Veltrane
