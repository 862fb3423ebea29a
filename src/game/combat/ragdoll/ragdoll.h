#pragma once

#include "engine/physics/body.h"
#include "game/combat/fwd.h"
#include "game/hero/actor/game_actor.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Poses `ragdoll` like `model`, part by part of the same name, puts those parts on `layer` and sets their bodies
/// moving.
void PoseRagdollLike(const SceneObject& model, SceneObject& ragdoll, int layer, Vec3 velocity);

/// Marks the hips of a ragdoll that will not get up again.
class GameRagdollMarkCore : public Component {};

/// Holds the health of a character that lies knocked down, and watches for its body to come to rest. It sits on the
/// wake-up component's object.
class GameRagdollStatus : public GameActor {
public:
    /// Metres a second: a bone that moves faster keeps the body down.
    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f, CanNotWakeUpSpeedNpc = 0.1f;
    static constexpr float BeginCheckWakeUpAbilityTime = 1, CheckWakeUpAbilityPeriod = 1;
    static constexpr float HeadDamageMultiplier = 5, DefaultDamageMultiplier = 1;
    static constexpr float ToSpecificBodyForceCounter = 1.5f;
    static constexpr std::string_view HeadName = "head", ChestName = "chest";
    static constexpr std::string_view SourcedBonesNames[] = {"hips",        "head",   "chest", "upper_arm.L",
                                                             "upper_arm.R", "shin.L", "shin.R"};

    Ref<GameRagdollWakeUperZorvik> wakeUper;
    Ref<SceneObject> BoneSource;  ///< The template of a sensor for the chest. Required.
    Ref<GameHeroWaterSensor> WaterSensor;

    void Init(float maxHp, float currentHp, const MinDefenceCore& newDefence, Ref<SceneObject> rootObject,
              GameHeroFaction newFaction);
    void DeInit();
    /// A change of velocity for every bone, and half as much again for the one that was struck.
    void ApplyForce(Ref<Body> appliedBodyPart, Vec3 force) const;
    void StopBones() const;
    void CheckWakeUpAbility();

    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override;
    void Drowning(float waterDepth, float drowningDamageCounter) override;

private:
    /// False if the chest got no sensor.
    bool AddReceiver(SceneObject& bone);
    bool IsAtRest() const;
    Routine WaitForRest();

    std::vector<Ref<GameRagdollDameReciever>> damageRecievers;
    float canNotWakeUpSpeed = 0;
    Ref<SceneObject> mainRootObject;
    std::vector<Ref<Body>> rigidbodies;
};

/// On a bone of a living ragdoll: passes hits and hard knocks on to its status.
class GameRagdollDameReciever : public GameActor {
public:
    static constexpr float MaxVelocityCounter = 15, AppliedForceReducer = 20;

    Ref<GameRagdollStatus> RdStatus;
    Ref<SceneObject> RecieverSensor;
    Ref<SceneObject> rootParent;
    float DamageMultiplier = 1;

    Ref<Body> BodyPartRigidbody() const { return Get<Body>(); }
    float Magnitude() const { return BodyPartRigidbody()->Velocity().Length(); }
    void DeInit();

    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override {}
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;
};

/// Keeps a ragdoll's hips afloat for as long as the hero can see them.
class GameHeroRagdollDrowning : public Component {
public:
    static constexpr float ClampVelocity = 0.5f;

    void Init(Ref<SceneObject> hipsBone, float height);
    /// Destroys this component just before the pooled `ragdoll` goes back.
    void EndWith(SceneObject& ragdoll);

private:
    void OnPhysicsStep() override;
    void OnDisable() override { isInit = false; }
    void OnRagdollReturned(Ref<SceneObject>) { DestroyNow(); }

    float waterHight = 0;
    Ref<Body> hips;
    bool isInit = false;
};

}  // namespace Veltrane
