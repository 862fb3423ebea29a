#pragma once

#include "engine/audio/sound.h"
#include "game/hero/actor/game_actor.h"
#include "game/quests/fwd.h"

namespace Engine {
class AnimPlayer;
class Clip;
class NavAgent;
class Speaker;
}  // namespace Engine

namespace Veltrane::inline GameMission::inline Boss {

class GameShotWeapon;

class GameHitEntitySetup : public Asset {
public:
    float m_BaseHp = 0;
    float m_BaseHpRegen = 0;  ///< Stored, but nothing advances a boss's health.
    MinDefenceCore m_BaseDefence;
};

/// Takes the boss's damage, and remembers who dealt it last.
class GameBossHitActor : public GameActor {
public:
    Event<> m_DieEvent;
    Vec3 m_ChaserPosition;
    float m_LastHitTime = 0;

    /// Drops the listeners of `DiedEvent`.
    void Setup(const GameHitEntitySetup& config);
    float GetHpStatus() const { return Health->Current / Health->Max; }
    void CaseDieEvent() { m_DieEvent(); }
    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;

private:
    void OnDisable() override { DiedEvent.Remove(this, &GameBossHitActor::CaseDieEvent); }
};

/// Feeds the boss's animator, and plays attacks through its one action state. It lies on the animator's object, and an
/// attack clip must send it "Action" at the blow and "EndAction" after that.
class GameBossAnimManager : public Component {
public:
    static constexpr const char *ActionAnimationClipName = "DummyAction", *ActionStateName = "Action",
                                *LocomotionStateName = "Locomotion";

    Ref<AnimPlayer> m_MainAnimator;
    float m_Speed = 0;

    bool AnimatorIsPlaying() const;
    bool AnimatorIsPlaying(const char* stateName) const;
    bool ActionIsPlaying() const { return AnimatorIsPlaying(ActionStateName); }
    bool CanPlayAction() const { return !ActionIsPlaying() && !m_Action && !ActionDelegate; }
    void PlayAction(const Ref<Clip>& clip, Engine::Action callback);
    void SetDie(bool dead) { m_Die = dead; }
    bool IsDead() const { return m_Die; }

    // The events of an attack clip. `PlayAction` has already done all that its start needs.
    void StartAction() {}
    void Action() { std::exchange(ActionDelegate, {})(); }
    void EndAction() { m_Action = false; }

private:
    /// The clips that this one boss plays in place of its graph's.
    struct OverrideSet {
        std::string name;
        Ref<AnimPlayer> animator;

        void Put(const char* slot, const Ref<Clip>& clip) const;
    };

    void OnCreate() override { animatorOverrides = {"OverridedAnimator", m_MainAnimator}; }
    void OnFrame() override;
    void OnMessage(const Message& message) override;

    OverrideSet animatorOverrides;
    bool m_Action = false, m_Die = false;
    Engine::Action ActionDelegate;
};

/// A boss that is dead or in the middle of an attack does not walk. With `actionControl` it does not turn then either.
class GameBossMove : public Component {
public:
    Ref<GameBossAnimManager> m_BossAnimationController;
    Ref<NavAgent> m_NavAgent;
    float m_SpeedModifier = 1;

    float remainingDistance() const;
    float stoppingDistance() const;
    bool pathPending() const;
    void SetDestination(Vec3 position);
    void Stoping(bool stopMove);
    void Rotate(Vec3 eulerDegrees, bool actionControl);
    /// By at most `speed` radians.
    void RotateToTarget(Vec3 target, float speed, bool actionControl);
    void SetActiveAgent(bool active);

private:
    void OnFrame() override;
    bool MayTurn(bool actionControl) const;
};

class GameBossWeaponCore : public Component {
public:
    /// A weapon that lacks either never fires.
    Ref<Clip> weaponAnimationClip;
    SoundPtr weaponShotClip;

    virtual void Shot(float damageMul, const Ref<GameBossControl>& bossManager) = 0;
    virtual bool IsReady() const = 0;
};

/// Makes a shot, and then reloads.
class GameSmash : public GameBossWeaponCore {
public:
    float reloadTime = 1;
    Ref<SceneObject> m_ShotPosition;
    Ref<GameShotWeapon> m_ShotPrefab;

    void Shot(float damageMul, const Ref<GameBossControl>& bossManager) override;
    bool IsReady() const override { return Clock::Now() > lastShotTime; }

private:
    float lastShotTime = 0;
};

class GameBossShooting : public Component {
public:
    Ref<GameBossAnimManager> m_AnimationController;
    Ref<GameBossControl> manager;
    std::vector<Ref<GameBossWeaponCore>> weapons;
    Ref<Speaker> m_ShootingAudio;

    /// May be called every frame: it does nothing while the boss is busy or the weapon reloads.
    void Atack(int weaponIndex);
    void ActionHandler();

private:
    int m_WeaponIndex = 0;
};

/// The root of a boss.
class GameBossControl : public Component {
public:
    Ref<GameBossShooting> m_Shooting;
    Ref<GameBossHitActor> m_HitEntity;
    Ref<GameStateManager> m_StateController;
    Ref<GameHitEntitySetup> m_HitEntityConfig;
    std::vector<Pose> m_WayPoints;

    void Setup(const std::vector<Pose>& wayPoints);
    float GetHpStatus() const { return m_HitEntity->GetHpStatus(); }
};

}  // namespace Veltrane::inline GameMission::inline Boss
