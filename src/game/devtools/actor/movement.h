#pragma once

#include "engine/physics/capsule_mover.h"
#include "game/devtools/actor/actor.h"

namespace Quenfel::Framework {

/// The lock holds only `MoveTo` and `MoveDirection`. Tweens do not stop one another, and none checks for obstacles.
class IMovementComponent : public Interface {
public:
    virtual void SetSpeed(float value) = 0;
    virtual float Speed() const = 0;
    virtual bool IsLocked() const = 0;
    /// From any move until `StopMove`.
    virtual bool IsMoving() const = 0;
    virtual Vec3 CurrentDirection() const = 0;
    /// One frame's step toward a point.
    virtual void MoveTo(Vec3 position) = 0;
    /// One frame's step along the object's own axes; the direction's length scales it.
    virtual void MoveDirection(Vec3 direction) = 0;
    virtual Tween MoveTweening(Vec3 position, float duration, Action onComplete, bool checkingObstacle,
                               Ease easeType) = 0;
    virtual Tween MoveTweeningX(float position, float duration, Action onComplete, bool checkingObstacle,
                                Ease easeType) = 0;
    virtual Tween MoveTweeningBaseSpeed(Vec3 position, float speed, Action onComplete, bool checkingObstacle,
                                        Ease easeType) = 0;
    virtual Tween MoveTweeningBaseSpeed_X(float xPosition, float speed, Action onComplete, bool checkingObstacle,
                                          Ease easeType) = 0;
    virtual void StopMove() = 0;
    virtual void Lock(bool isLocked) = 0;
    /// From a tween's start until `StopMove`, even after it has arrived.
    virtual bool Moving() const = 0;
    /// One frame's step of the capsule.
    virtual void MovePhysics(Vec3 direction) = 0;
};

class MovementComponent : public BaseComponent, public IMovementComponent {
public:
    float speed = 10;
    bool isMoving = false;
    bool isPhysic = false;
    Ref<CapsuleMover> characterController;
    bool useGravity = false;  ///< Needs `isPhysic`.
    LayerMask layerMask = 0;  ///< The ground.
    Ref<SceneObject> groundCheckPoint;
    float radius = 0.3f;  ///< Of the ground probe.
    float gravity = -30;
    Vec3 velocity;

    void SetSpeed(float value) override { speed = value; }
    float Speed() const override { return speed; }
    bool IsLocked() const override { return isLocked; }
    bool IsMoving() const override { return isMoving; }
    Vec3 CurrentDirection() const override { return currentDirection; }
    void MoveTo(Vec3 position) override;
    void MoveDirection(Vec3 direction) override;
    Tween MoveTweening(Vec3 position, float duration, Action onComplete, bool checkingObstacle, Ease easeType) override;
    Tween MoveTweeningX(float position, float duration, Action onComplete, bool checkingObstacle,
                        Ease easeType) override;
    Tween MoveTweeningBaseSpeed(Vec3 position, float tweenSpeed, Action onComplete, bool checkingObstacle,
                                Ease easeType) override;
    Tween MoveTweeningBaseSpeed_X(float xPosition, float tweenSpeed, Action onComplete, bool checkingObstacle,
                                  Ease easeType) override;
    void StopMove() override;
    void Lock(bool locked) override { isLocked = locked; }
    bool Moving() const override { return tween.has_value(); }
    void MovePhysics(Vec3 direction) override { characterController->Move(direction * speed * Clock::Delta()); }

private:
    void OnFrame() override;
    Tween Remember(Tween started, Action onComplete, Ease easeType);

    bool isLocked = false;
    Vec3 currentDirection;
    std::optional<Tween> tween;
};

/// How long a tween by speed takes. No way at all takes no time, whatever the speed.
inline float SecondsToCover(float distance, float speed) { return distance == 0 ? 0 : distance / speed; }

}  // namespace Quenfel::Framework
