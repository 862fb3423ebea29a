#pragma once

#include "engine/render/fwd.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// A damped spring.
class Spring_Qeth {
public:
    void Step(float deltaTime);
    void Reset() { velocity = value = 0; }

    void SetValue(float newValue) { value = newValue; }
    void SetTarget(float newTarget) { target = newTarget; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }
    float Value() const { return value; }

private:
    float strength = 0, damper = 0, target = 0, velocity = 0, value = 0;
};

/// Draws the rope as a waving line that grows toward its target, and says when it has arrived.
class GrapplingRope : public Component {
public:
    int quality = 200;  ///< Segments.
    float damper = 14, strength = 800, velocity = 15;
    float waveCount = 3, waveHeight = 1;
    float offsetYValue = 50, speedMoveDownOffsetY = 7;
    float speedMoveRope = 2;
    Curve affectCurve;              ///< The wave's envelope along the rope.
    Curve moveCurve;                ///< Segments drawn, at `quality` x the growth clock. It must reach `quality`.
    Curve offsetCurve;              ///< The sag along the rope.
    Ref<SceneObject> objRopePoint;  ///< Kept at the tip.

    void Init(Ref<SceneObject> newHook);
    void ShootRope(Vec3 newTargetPosition, Action shootRopeComplete);
    void ShootRope(Ref<SceneObject> newTarget, Vec3 newHitPointOffset, Action shootRopeComplete);
    void SetStartGrappling() { flying = true; }
    void SetEndGrappling() { flying = false; }
    /// Ends the drawing now, without a report.
    void Abandon();

    Vec3 TargetPosition() const;
    void SetTargetPosition(Vec3 position) { targetPosition = position; }
    Ref<LineView> Lr() const;

private:
    void OnDisable() override;

    void StartDrawing(Action complete);
    Routine Draw(Action complete);
    void SetPoints(float time, const Action& complete);
    void LayPoints(int count);

    float offsetYCalculate = 0;
    Spring_Qeth spring;
    Ref<SceneObject> hook, target;
    Vec3 hitPointOffset, targetPosition, currentGrapplePosition;
    bool flying = false, isEndRope = false, isGrappling = false;
    RoutineHandle drawing;
};

inline namespace RopeNamespace {

/// The visible rope: it follows the hand, and times the shot and the retraction.
class Rope : public Component {
public:
    enum class State : int { disabled, increasing, straightening, decreasing, dragDecreasing, fail };

    Ref<GrapplingRope> grapplingRope;
    Ref<SceneObject> HookPlaceholder;
    float dragDecreasingTime = 0.1f;

    /// A target within a metre is not shot at: `OnCancel` runs instead.
    void ShootTarget(Vec3 target, float incTime, float strTime, bool useDelay, Action onShootComplete, Action OnCancel);
    void ShootMovingTarget(Ref<SceneObject> target, Vec3 hitPoint, Vec3 targetOffset, float incTime, float strTime,
                           bool useDelay, Action onShootComplete);
    void Decrease();
    void Disable();

    void SetEnableLineRenderer(bool shown);
    bool RopeEnabled() const;
    State CurrentState() const { return state; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Begin(float incTime, float strTime);
    void FollowHook(Vec3 target);

    State state = State::disabled;
    float increasingTime = 0.5f, straighteningTime = 0.5f;
    float startTime = 0;
    bool failShoot = false;
    Vec3 staticTarget;
    Ref<SceneObject> movingTarget;
    Vec3 offset;
    float t = 0;
};

}  // namespace RopeNamespace
}  // namespace Veltrane
