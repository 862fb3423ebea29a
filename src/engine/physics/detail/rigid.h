#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bounds_tree.h"
#include "engine/physics/detail/shape.h"

namespace Engine {
class Wheel;
}

namespace Engine::Dynamics {

/// Search groups: the layers of solids in the low half, those of triggers in the high half.
constexpr uint64_t SolidsOn(LayerMask layers) { return layers; }
constexpr uint64_t TriggersOn(LayerMask layers) { return uint64_t{layers} << kLayerCount; }

/// The pose of an object in the unscaled frame of one above it. It is worked out from local poses alone, so that it
/// comes out the same to the bit wherever the two are.
Pose PoseWithin(const SceneObject& inner, const SceneObject& outer);

/// A live collider as the simulation has it.
struct Fixture {
    bool IsDynamic() const;
    uint64_t Group() const { return trigger ? TriggersOn(LayerBit(layer)) : SolidsOn(LayerBit(layer)); }

    Collider* collider = nullptr;
    Rigid* rigid = nullptr;  ///< None if it is static.
    uint64_t serial = 0;     ///< In order of making: what keeps every step's order the same from run to run.
    Shape shape;
    Pose localPose;  ///< Of the shape, in its body's frame.
    Bounds bounds;
    int leaf = BoundsTree::kNone;  ///< In the moving tree, or the statics' entry in their grid.
    uint64_t leafGroup = 0;
    int layer = 0;
    int kin = 0;  ///< Its body's.
    bool trigger = false;
    bool overlooksKin = false;
    float lagAllowed = 0;
    int pairCount = 0;
    int edition = 0;         ///< Rises when remembered contact points no longer fit.
    Vec3 sweptFrom;          ///< Where a trigger was when it last looked for what is inside it.
    Pose lookedFrom;         ///< Of its shape, when it last looked for the triggers it is in or what is inside it.
    bool searchDue = false;  ///< Moved or changed since it last looked for the triggers it is in.
};

/// A live body as the simulation has it.
struct Rigid {
    explicit Rigid(Body& body);

    bool IsDynamic() const { return !body.kinematic; }
    bool IsAwake() const { return IsDynamic() && !asleep; }
    Vec3 WorldCenter() const { return pose * center; }
    Vec3 VelocityAt(Vec3 point) const;
    void Wake();
    /// Forgets its motion so far and goes on from wherever its object is.
    void Restart();

    /// Works out `center` and `inertia` again if something they depend on has changed.
    void UpdateMass();
    /// Adds gravity, drag and the queued pushes, and hands the result to `solved`.
    void BeginStep(Vec3 gravity);
    /// Takes the solver's velocities and moves by them.
    void Advance();
    bool IsStill() const;

    /// Takes over what code has done to the object since `Show`. True if it had done anything.
    bool AdoptObjectPose();
    /// Whether its object's world scale has changed since it last looked.
    bool Rescaled();
    void Show(const Pose& shownPose);

    Body& body;
    btRigidBody solved;
    std::vector<Fixture*> fixtures;
    std::vector<Wheel*> wheels;
    std::vector<Rigid*> jointedTo;

    Pose pose;              ///< Of its object, exactly.
    Pose settled, earlier;  ///< At the end of the last two steps: what frames interpolate between.
    Pose shown;             ///< What its object was last seen or made to hold.
    Vec3 scale;             ///< Its object's world scale, when last looked at.
    Vec3 center, inertia;
    Vec3 velocityBefore;  ///< Before this step's contacts.

    int depth = 0;  ///< Of its object: outer bodies are shown first, for they move the inner ones.
    bool massStale = true, objectMoved = false, wheelsStale = true;
    bool asleep = false;
    float stillSeconds = 0;
    int64_t searchedInStep = -1, visitsSoughtInStep = -1;
    Rigid* island = nullptr;
    bool islandRests = false;

private:
    Vec3 Unfrozen(Vec3 spin) const;
};

inline bool Fixture::IsDynamic() const { return rigid && rigid->IsDynamic(); }

}  // namespace Engine::Dynamics
