/*
 * Sets a bullet up from the components on its object and moves bullets in two ways.
 * Bullet::OnCreate collects the components and wakes them; BulletMovementComponent then flies the
 * object by tween, while Bullet_HomingMissile steers its own object frame by frame.
 */
#include "game/devtools/actor/bullets.h"

#include "game/devtools/actor/null_components.h"

namespace Quenfel::Framework {

void Bullet::Init(Ref<IActor> from, Ref<IActor> at, float /*damage*/) {
    attacker = from;
    defender = at;
}

void Bullet::Init(Ref<IActor> from, Ref<IActor> at, Vec3 heading) {
    attacker = from;
    defender = at;
    direction = heading;
}

// Touches neither the actors nor the direction, which keep what an earlier Init gave them.
void Bullet::Init(Vec3 point, Action whenComplete) {
    onComplete = std::move(whenComplete);
    targetPosition = point;
}

void Bullet::OnCreate() {
    // Cleared before the components awake, so that what they subscribe while awaking is kept.
    bulletAction = {};
    // With a null component as fallback, callers need not test whether the bullet can move or do
    // damage.
    bulletMovementComponent = FeatureOr<IBulletMovementComponent, NullBulletMovementComponent>(Object());
    bulletDamageComponent = FeatureOr<IBulletDamageComponent, NullBulletDamageComponent>(Object());
    FindAllComponent();
    Relay(AwakeComponents, &IAwakeBullet::AwakeComponent, *this);
}

void Bullet::FindAllComponent() {
    AwakeComponents = Object().GetAll<IAwakeBullet>();
    EnableComponents = Object().GetAll<IEnableBullet>();
    StartComponents = Object().GetAll<IStartBullet>();
    UpdateComponents = Object().GetAll<IUpdateBullet>();
    DisableComponents = Object().GetAll<IDisableBullet>();
    DestroyComponents = Object().GetAll<IDestroyBullet>();
}

// The distance is measured once, at the start, and fixes the duration of the flight.
Tween BulletMovementComponent::MoveTweeningBaseSpeed(Vec3 position, Action onComplete, Ease easeType) {
    return Fly(position, SecondsToCover(Distance(_bullet->Trans().Position(), position), speed), std::move(onComplete),
               easeType);
}

Tween BulletMovementComponent::MoveTweening(Vec3 position, Action onComplete, Ease easeType) {
    // Here the speed is itself the duration: at the default of 15 the flight lasts 15 seconds.
    return Fly(position, speed, std::move(onComplete), easeType);
}

Tween BulletMovementComponent::Fly(Vec3 position, float seconds, Action onComplete, Ease easeType) {
    return tween = TweenPosition(_bullet->Trans(), position, seconds).With(easeType).OnDone(std::move(onComplete));
}

void Bullet_HomingMissile::OnFrame() {
    if (!isMove) return;
    // The step follows the present heading and the turn comes after it, so a new rotation shows in
    // the next frame's step.
    Object().MoveLocal(kForward * speed * Clock::Delta());
    // Without a target it keeps flying straight on.
    if (!target) return;
    direction = (target->Position() - Object().Position()).Normalized();
    // Turns by a share of the angle that is left: at speed 5 and a frame of 0.02 seconds, by a
    // tenth.
    Object().SetRotation(Slerp(Object().Rotation(), Quat::Facing(direction), speed * Clock::Delta()));
}

}  // namespace Quenfel::Framework
