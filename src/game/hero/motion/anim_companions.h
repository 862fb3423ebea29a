#pragma once

#include "engine/anim/anim_graph.h"
#include "engine/render/fwd.h"
#include "game/core/fwd.h"
#include "game/hero/fwd.h"

namespace Engine {
struct IkGoals;
}

namespace Veltrane {

enum class MecEventType : int { shoot_rope = 1, rope_drag, rope_disable };

/// Hands on the numbered clip events called "OnEvent". Those that carry a text or a fraction mean nothing.
class ClipEventRelay : public Component {
public:
    Event<MecEventType> OnEventInt;

    void OnEvent(int value) { OnEventInt(static_cast<MecEventType>(value)); }

private:
    void OnMessage(const Message& message) override;
};

/// Joins the IK pass of the animator on its object for as long as it is enabled.
class IkListener : public Component {
protected:
    virtual void OnIkPass(IkGoals& goals) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the left hand on a target.
class MyAnimatorIK : public IkListener {
public:
    Ref<SceneObject> target;

private:
    void OnIkPass(IkGoals& goals) override;
};

/// Keeps the hero's left hand on his gun while he aims.
class ShootinIKHandler : public IkListener {
public:
    float ikWeightHand = 1, ikWeightElbow = 1;
    bool DoIKAnimation = false;
    Ref<SceneObject> leftIKHandTarget, leftIKHandHint;

private:
    void OnStart() override;
    void OnIkPass(IkGoals& goals) override;

    Ref<HeroAnimController> controller;
};

/// Plays a sound where the animated object is, each time its state is entered.
class PlaySoundTypeOnAnimation : public AnimBehaviour {
public:
    explicit PlaySoundTypeOnAnimation(GameTypeOfSoundCore sound = {}) : soundType(sound) {}

    GameTypeOfSoundCore soundType;

    void OnEnter(AnimPlayer& animator, const AnimStatus& status) override;
};

/// A gun's muzzle effect.
class GameGunFX : public Component {
public:
    void Emit(Vec3 position, Vec3 direction);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleEmitter>> emmiters;
};

}  // namespace Veltrane
