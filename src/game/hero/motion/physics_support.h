#pragma once

#include "engine/physics/physics.h"
#include "engine/render/fwd.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Stops the airborne hero from passing through thin things between two steps.
class GameDontGoThroughThings : public Component {
public:
    static constexpr float minDeltaTime = 0.3f;

    LayerMask layerMask = kAllLayers;
    float skinWidth = 0.1f;

    /// Call either after a teleport, so that the jump is not taken for a flight.
    void SetPrevPostion(Vec3 newPosition) { previousPosition = newPosition + offset; }
    void SetPrevPostion() { SetPrevPostion(Object().Position()); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    /// The body's place once it is `partialExtent` clear of the surface that its probe ran through.
    Vec3 PutBack(const CastHit& hit) const;

    float minimumExtent = 0, partialExtent = 0;
    float previousTime = 0;
    Vec3 previousPosition;
    Vec3 offset{0, 1, 0};
    Ref<Body> body;
    Ref<Collider> ownCollider;
    Ref<HeroAnimController> controller;
};

/// Puts the body it is on out of a static box of the scenery that holds the body's middle, by the box's nearest side
/// and never downwards, once it has stayed there a moment. The simulation pushes a body out of a solid only as far as
/// its own moves let it, and a move that sets the body's place (a step up, a pull along a wall, a vault, a put-down)
/// can leave it in one, from which it would go on through the ground.
class KeepOutOfSolids : public Component {
public:
    LayerMask layerMask = 0;
    /// Game time inside before the body is put out: what passes through in a move's tumble is let be.
    float patienceSeconds = 0.2f;
    /// How far clear of the side the body is set.
    float clearance = 0.05f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    /// The shortest move that takes the body's bounds out of the solid that holds its middle, if one does.
    std::optional<Vec3> WayOut() const;

    Ref<Collider> ownCollider;
    Ref<Body> body;
    std::optional<float> insideSince;
};

/// Keeps a dangling part from lagging behind what it hangs from.
class RigidBodySlowDown : public Component {
public:
    float MaxSpeed = 3;  ///< Relative to the main body.
    Ref<Body> mainBody;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Body> partBody;
    Ref<SceneObject> parrantTransform;
    float StartDistanceToParant = 0;
    float distanceToParrant = 0;
};

/// On an upper arm: bends the arm after animation so that the hand reaches for a target.
class GameRealFixedJoint : public Component {
public:
    /// The arm is never straightened further than this much short of its length.
    static constexpr float kArmSlack = 0.1f;

    Ref<SceneObject> Forearm, Hand, Target;
    Ref<SceneObject> RooTransform;  ///< Takes `OfsetRotation` during the solve.
    Vec3 OfsetRotation{90, 0, 0}, ForearmOfsetRotation{90, 0, 0}, HandOfsetRotation{90, 0, 0};
    float Transition = 0.1f;  ///< From the animated pose (0) to the solved one (1).
    float elbowAngle = 0;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    /// False, with only the upper arm aimed, when the target is too close for any bend of the elbow.
    bool Solve();
    void AimAtTarget(SceneObject& bone, const SceneObject& tip);

    Ref<SceneObject> armIK, armRotation;
    float upperArmLength = 0, forearmLength = 0, armLength = 0;
};

/// Restarts a cloth each time its object is shown, so that it does not stream out from wherever it was last seen.
class CloakResetter : public Component {
public:
    bool DebugLog = false;
    Ref<ClothMotion> cloak;  ///< The cloth on its object, unless set.
    int Frames = 1;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    int framesToWait = 0;
    bool reseted = false;
};

}  // namespace Veltrane
