/*
 * Moves an actor by steps, by tweens or by gravity. MoveTo and MoveDirection cover one frame's
 * distance and are meant to be called again in each frame, while the MoveTweening family starts a
 * movement that runs by itself until it is done or StopMove kills it. The lock is checked by the
 * step methods alone. OnFrame adds the fall of a physical actor on top.
 */
#include "game/devtools/actor/movement.h"

#include "engine/physics/physics.h"
#include "game/core/util/fast_math.h"

namespace Quenfel::Framework {
namespace {

constexpr int kAxisX = 0;

// The tolerance spares MoveTo the normalizing of a step that is almost zero.
bool AreSame(Vec3 a, Vec3 b) { return Veltrane::Vector3Extension::Compare(a, b, 1e-4); }

}  // namespace

void MovementComponent::MoveTo(Vec3 position) {
    const Vec3 from = Object().Position();
    // On arrival this returns without touching isMoving, which stays true until StopMove.
    if (isLocked || AreSame(from, position)) return;
    isMoving = true;
    const Vec3 next = Approach(from, position, speed * Clock::Delta());
    currentDirection = (next - from).Normalized();
    Object().SetPosition(next);
}

void MovementComponent::MoveDirection(Vec3 direction) {
    if (isLocked || AreSame(direction, {})) return;
    isMoving = true;
    currentDirection = direction.Normalized();
    // The length of the direction counts: (0, 0, 2) moves twice as far as (0, 0, 1), though
    // currentDirection is the same for both.
    Object().MoveLocal(direction * speed * Clock::Delta());
}

Tween MovementComponent::MoveTweening(Vec3 position, float duration, Action onComplete, bool, Ease easeType) {
    return Remember(TweenPosition(actor->Trans(), position, duration), std::move(onComplete), easeType);
}

Tween MovementComponent::MoveTweeningX(float position, float duration, Action onComplete, bool, Ease easeType) {
    return Remember(TweenPositionAxis(actor->Trans(), kAxisX, position, duration), std::move(onComplete), easeType);
}

Tween MovementComponent::MoveTweeningBaseSpeed(Vec3 position, float tweenSpeed, Action onComplete,
                                               bool checkingObstacle, Ease easeType) {
    const float seconds = SecondsToCover(Distance(actor->Trans().Position(), position), tweenSpeed);
    return MoveTweening(position, seconds, std::move(onComplete), checkingObstacle, easeType);
}

Tween MovementComponent::MoveTweeningBaseSpeed_X(float xPosition, float tweenSpeed, Action onComplete,
                                                 bool checkingObstacle, Ease easeType) {
    // Just the distance along x sets the duration, as the other axes are not moved.
    const float seconds = SecondsToCover(std::abs(xPosition - actor->Trans().Position().x), tweenSpeed);
    return MoveTweeningX(xPosition, seconds, std::move(onComplete), checkingObstacle, easeType);
}

Tween MovementComponent::Remember(Tween started, Action onComplete, Ease easeType) {
    isMoving = true;
    // Keeps the handle for StopMove and gives the caller a copy. The caller's action is all that
    // runs at the end, so isMoving stays true.
    return *(tween = started.With(easeType).OnDone(std::move(onComplete)));
}

void MovementComponent::StopMove() {
    isMoving = false;
    if (tween) tween->Kill();
    // Forgetting the tween makes a second StopMove harmless.
    tween.reset();
}

void MovementComponent::OnFrame() {
    if (!isPhysic || !useGravity) return;
    // Speed grows first and then moves the body: with gravity at -10 and a frame of 0.02 seconds,
    // a body at rest reaches -0.2 and drops by 0.004.
    velocity.y += gravity * Clock::Delta();
    characterController->Move(velocity * Clock::Delta());
    // Only a fall is stopped by the ground. Without the sign test, an upward speed would be lost
    // while the sphere still touches the floor.
    if (Physics::AnyInSphere(groundCheckPoint->Position(), radius, Physics::Solids(layerMask)) && velocity.y < 0)
        velocity.y = 0;
}

}  // namespace Quenfel::Framework
