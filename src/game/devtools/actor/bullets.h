/*
 * Defines projectiles as an object with a Bullet and separate components for movement, damage and
 * whatever else reacts to its life. The components implement one small interface for each moment
 * they want to hear of, and Bullet calls them from its own engine callbacks. Those built on
 * BaseBulletComponent receive the bullet while it awakes and reach everything else through
 * IBullet. The homing missile at the end stands apart and needs none of this.
 */
#pragma once

#include "game/devtools/actor/actor.h"

namespace Quenfel::Framework {

// Held by the bullet and handed out by reference, so that all its users subscribe to the same
// events.
struct BulletAction {
    Event<bool> OnSetMove;
};

struct IBulletMovementComponent : Interface {
    virtual void SetSpeed(float value) = 0;
    virtual float Speed() const = 0;
    /// A flag for its users: no move looks at it.
    virtual bool Locked() const = 0;
    // Callers that respect the lock have to ask Locked() before they start a move.
    virtual void Lock(bool isLocked) = 0;
    // Unlike MoveTweening, takes longer the farther the position is.
    virtual Tween MoveTweeningBaseSpeed(Vec3 position, Action onComplete, Ease easeType) = 0;
    /// Takes `Speed()` seconds, however far it is.
    virtual Tween MoveTweening(Vec3 position, Action onComplete, Ease easeType) = 0;
};

struct IBulletDamageComponent : Interface {
    virtual float Damage() const = 0;
    virtual void SetDamage(float value) = 0;
};

struct IBullet : Interface {
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    // Replaces the whole record, and with it the subscriptions that the former one held.
    virtual void SetBulletAction(Framework::BulletAction record) = 0;
    virtual Framework::BulletAction& BulletAction() = 0;
    virtual SceneObject& Trans() const = 0;
    virtual void SetBulletMovementComponent(Ref<IBulletMovementComponent> value) = 0;
    virtual Ref<IBulletMovementComponent> BulletMovementComponent() const = 0;
    virtual void SetBulletDamageComponent(Ref<IBulletDamageComponent> value) = 0;
    virtual Ref<IBulletDamageComponent> BulletDamageComponent() const = 0;
};

// The moments that a bullet relays to the components that were on its object when it was created.

struct IAwakeBullet : Interface {
    // Comes once the movement and damage components are known, so an implementation may already
    // ask the bullet for them.
    virtual void AwakeComponent(IBullet& bullet) = 0;
};
struct IEnableBullet : Interface {
    virtual void EnableComponent(IBullet& bullet) = 0;
};
struct IStartBullet : Interface {
    virtual void StartComponent(IBullet& bullet) = 0;
};
struct IUpdateBullet : Interface {
    // Gets the frame time and no bullet: a component that needs the bullet here has to keep it
    // from AwakeComponent.
    virtual void UpdateComponent(float deltaTime) = 0;
};
struct IDisableBullet : Interface {
    virtual void DisableComponent(IBullet& bullet) = 0;
};
struct IDestroyBullet : Interface {
    virtual void DestroyComponent(IBullet& bullet) = 0;
};

/// A projectile put together like an actor. It only keeps what `Init` gives it, for the code that fired it.
class Bullet : public Component, public IBullet {
public:
    static constexpr int kOrder = Actor::kOrder;

    // Set by the overloads of Init that take actors; those that take a point leave them as they
    // are.
    Ref<IActor> attacker, defender;
    Vec3 targetPosition, direction;
    // The bullet does not call this itself. The code that moves it has to, for instance by handing
    // it to MoveTweening.
    Action onComplete;

    // A plain flag, false at first. The relays below do not look at it, so components hear of each
    // moment either way.
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override { isActive = value; }
    void SetBulletAction(Framework::BulletAction record) override { bulletAction = std::move(record); }
    Framework::BulletAction& BulletAction() override { return bulletAction; }
    SceneObject& Trans() const override { return Object(); }
    // Changes what the bullet answers when asked, but not the lists of components that its moments
    // are relayed to.
    void SetBulletMovementComponent(Ref<IBulletMovementComponent> value) override { bulletMovementComponent = value; }
    Ref<IBulletMovementComponent> BulletMovementComponent() const override { return bulletMovementComponent; }
    void SetBulletDamageComponent(Ref<IBulletDamageComponent> value) override { bulletDamageComponent = value; }
    Ref<IBulletDamageComponent> BulletDamageComponent() const override { return bulletDamageComponent; }

    /// The damage is not kept: the damage component has its own.
    virtual void Init(Ref<IActor> from, Ref<IActor> at, float damage);
    // The heading is kept at the length given, without being normalized.
    virtual void Init(Ref<IActor> from, Ref<IActor> at, Vec3 heading);
    // Leaves onComplete alone, so an action from an earlier Init stays in place.
    virtual void Init(Vec3 point) { targetPosition = point; }
    virtual void Init(Vec3 point, Action whenComplete);

protected:
    // A subclass that overrides one of these six has to call the version here, or the components
    // miss that moment. For OnCreate it would leave the lists empty, and so silence all the
    // others.
    void OnCreate() override;
    void OnEnable() override { Relay(EnableComponents, &IEnableBullet::EnableComponent, *this); }
    void OnStart() override { Relay(StartComponents, &IStartBullet::StartComponent, *this); }
    void OnFrame() override { Relay(UpdateComponents, &IUpdateBullet::UpdateComponent, Clock::Delta()); }
    void OnDisable() override { Relay(DisableComponents, &IDisableBullet::DisableComponent, *this); }
    void OnDestroy() override { Relay(DestroyComponents, &IDestroyBullet::DestroyComponent, *this); }

private:
    // Has to run before the first relay, which would otherwise find empty lists.
    void FindAllComponent();

    bool isActive = false;
    Framework::BulletAction bulletAction;
    Ref<IBulletMovementComponent> bulletMovementComponent;
    Ref<IBulletDamageComponent> bulletDamageComponent;
    // One list for each moment, so that a component appears just in those whose interface it
    // implements.
    std::vector<Ref<IAwakeBullet>> AwakeComponents;
    std::vector<Ref<IEnableBullet>> EnableComponents;
    std::vector<Ref<IStartBullet>> StartComponents;
    std::vector<Ref<IUpdateBullet>> UpdateComponents;
    std::vector<Ref<IDisableBullet>> DisableComponents;
    std::vector<Ref<IDestroyBullet>> DestroyComponents;
};

// Remembers the bullet for its subclasses. One that overrides AwakeComponent has to call this
// version, or _bullet stays unset.
class BaseBulletComponent : public Component, public IAwakeBullet {
public:
    void AwakeComponent(IBullet& bullet) override { _bullet = bullet; }

protected:
    Ref<IBullet> _bullet;
};

class BulletDamageComponent : public BaseBulletComponent, public IBulletDamageComponent {
public:
    float damage = 0;

    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
};

// Both moves work on the bullet's object, not on this component's, and so need AwakeComponent to
// have run.
class BulletMovementComponent : public BaseBulletComponent, public IBulletMovementComponent {
public:
    // Distance per second for MoveTweeningBaseSpeed, but a number of seconds for MoveTweening. A
    // higher value makes the first faster and the second slower.
    float speed = 15;

    void SetSpeed(float value) override { speed = value; }
    float Speed() const override { return speed; }
    bool Locked() const override { return locked; }
    void Lock(bool isLocked) override { locked = isLocked; }
    Tween MoveTweeningBaseSpeed(Vec3 position, Action onComplete, Ease easeType) override;
    Tween MoveTweening(Vec3 position, Action onComplete, Ease easeType) override;

private:
    Tween Fly(Vec3 position, float seconds, Action onComplete, Ease easeType);

    bool locked = false;
    // The flight started last; a new move takes its place.
    Tween tween;
};

/// Flies forward and turns toward its target, if it has one. It is no `Bullet`.
class Bullet_HomingMissile : public Component {
public:
    float speed = 5;  ///< Also the share of the turn that it makes in a second.
    bool isMove = false;

    // Sets the target without setting off: that takes Move(). Null is allowed and means flying
    // straight.
    void Init(Ref<SceneObject> quarry) { target = quarry; }
    void Move() { isMove = true; }
    // Keeps the target and the rotation, so Move() carries on from there.
    void Stop() { isMove = false; }

private:
    void OnFrame() override;

    Ref<SceneObject> target;
    // Toward the target as of the last frame that had one.
    Vec3 direction;
};

}  // namespace Quenfel::Framework
