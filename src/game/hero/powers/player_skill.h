#pragma once

#include "engine/render/fwd.h"
#include "game/hero/powers/blow.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

/// The fireball: it grows in the hand, then flies straight and bursts on the first thing that it touches.
class Skill_1 : public Component, public PushSettings {
public:
    static constexpr float kLifeSeconds = 10;

    Ref<SceneObject> hitPrefab;
    Ref<Collider> collider;
    Ref<Body> rb;
    float force = 100;  ///< Its speed.
    float kickDamage = 1'000'000;
    float radiusSkill = 1.5f;
    LayerMask layerSkill1 = 0;

    Skill_1() : PushSettings{.HorizontalPushForce = 140, .VerticalPushForce = 50} {}

    void Init(Ref<PlayerSkill> caster, float durationScale);
    void SetStart(Vec3 newDirection);
    void Despawn();

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<PlayerSkill> playerSkill;
    bool isStop = true;
    Vec3 direction;
};

/// Casts the hero's fireball and lightning. The buttons, not this, see to it that a charge is left.
class PlayerSkill : public Component, public PushSettings {
public:
    Ref<Player> player;
    Ref<AnimPlayer> animator;
    Ref<Collider> playerCollider;

    Ref<SceneObject> skill_1Prefab;
    Ref<SceneObject> firePoint_Skill_1;
    float timeWatingAnimation = 1;
    float timeCoolDownSkill_2 = 2;  ///< Of the fireball.
    std::string skill_1 = "skill_1";

    Ref<BoltView> boltEffect;
    LayerMask layerSkill2 = 0;
    Ref<SceneObject> firePoint_Skill_2;
    std::string skill_2 = "skill_2";
    float timeWatingAnimation_Skill_2 = 1;
    float timeCoolDownSkill_Skill_2 = 2;
    Ref<SceneObject> hitSkill2Prefab;
    float radiusSkill_2 = 1;
    float damage = 1'000'000;

    /// Both are ignored during a cast.
    void ButtonSkill_1();
    void ButtonSkill_2();
    bool IsCasting() const { return isScasting; }

private:
    void OnStart() override;

    /// Returns the aim.
    Ray BeginCast(const std::string& flag, float lockSeconds);
    Routine LowerFlag(std::string flag);
    void Unlock() { isScasting = false; }
    void StrikeLightning();

    bool isScasting = false;
    bool animatorUpdateMode_Default = false;  ///< Whether it runs on real time.
};

}  // namespace Veltrane
