#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/ground_grid.h"
#include "engine/physics/detail/joint_solver.h"
#include "engine/physics/detail/rigid.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace Engine::Dynamics {

/// The simulation of one run.
///
/// It finds its own pairs, collider by collider, and Bullet solves them. That is what lets the colliders of one body
/// have their own layers and surfaces, lets statics cost nothing until something comes near, and fixes the order of
/// every step. Components only report changes; `CatchUp` takes them in before each step and each query.
class World : public Entity {
public:
    static World& Current();

    World();

    void Add(Body& body);
    void Remove(Body& body);
    void Restart(Rigid& rigid);
    void NoteMoved(Rigid& rigid);
    void NoteReparented(Rigid& rigid);
    /// With `rebind` it may belong to another body now.
    void NoteChanged(Collider& collider, bool rebind);
    void Remove(Collider& collider);
    /// Its trigger visits are looked for again at the next step, though it has not moved.
    void NoteVisitsStale(const Collider& collider);
    /// Which layers meet, or who listens, has changed: every visit is looked for again.
    void NoteAllVisitsStale() { allVisitsStale = true; }
    void NoteChanged(Wheel& wheel);
    void Remove(Wheel& wheel);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void CatchUp();
    /// Catches up as far as a search through `filter` needs: a collider that has only moved, and that such a search
    /// cannot find, waits for the next whole catching up, which comes before every step.
    void CatchUp(const Physics::Filter& filter);

    // Searches. They do not catch up first.

    /// Nearest first. A `moving` shape with no extent is a ray.
    std::vector<CastHit> CastAll(const Shape& moving, Vec3 direction, float reach, const Physics::Filter& filter) const;
    std::optional<CastHit> CastFirst(const Shape& moving, Vec3 direction, float reach,
                                     const Physics::Filter& filter) const;
    /// Oldest first.
    std::vector<const Fixture*> Overlapping(const Shape& shape, const Physics::Filter& filter) const;
    /// The fixture of a live collider, or none.
    static const Fixture* FixtureOf(const Collider& collider) { return collider.link->fixture; }

    static const Rigid* RigidOf(const Collider& collider) { return collider.link->fixture->rigid; }

    Vec3 gravity{0, -9.81f, 0};
    std::array<LayerMask, kLayerCount> layersMeeting;

private:
    using PairKey = std::pair<uint64_t, uint64_t>;

    /// Two solids that touch.
    struct Pair {
        Fixture *a = nullptr, *b = nullptr;
        btPersistentManifold manifold;  ///< Its normals point at `a`.
        int edition = 0;
        int64_t foundInStep = 0;
        bool announced = false;
        Contact contactOfA;
    };

    /// A trigger and a collider inside it.
    struct Visit {
        PairKey key;
        Ref<Collider> a, b;
    };

    /// A hook to raise once the step is over, if both colliders are still what they were.
    struct Notice {
        Hook hook;
        PairKey serials;
        Ref<Collider> own, other;
        Ref<SceneObject> receiver;
        Contact contact;
    };

    // world.cpp: keeping up with the scene.
    void RebindBelow(const SceneObject& object);
    void Refresh(Collider& collider);
    Fixture& MakeFixture(Collider& collider, Rigid* rigid);
    void Place(Fixture& fixture);
    void PlaceFixtures(Rigid& rigid);
    static bool LagsBehind(const Fixture& fixture);
    void WakeAround(const Fixture& fixture);
    void ShowBeforeSteps();
    void ShowBodies(float fraction);
    void ShowExactPoses() { ShowBodies(1); }
    void ShowInterpolatedPoses() { ShowBodies(Clock::StepFraction()); }
    /// Whether a notice of a move, heard while bodies are shown, is of a collider that its body carries as a whole:
    /// its shape within the body is the same, and its fixture goes wherever the body's pose puts it.
    static bool IsCarried(const Collider& collider);
    void RefreshChanged(const Physics::Filter* seenBy);
    void RefreshQueued(std::vector<Ref<Collider>>& queue, const Physics::Filter* seenBy);
    static bool IsUnseen(const Collider& collider, const Physics::Filter& filter);
    void Wait(Collider& collider);
    void NoteWaitingChanged(const Collider& collider);
    bool MaySeeWaiting(const Physics::Filter& filter) const;
    static Rigid* RigidAbove(const SceneObject& object);

    // world_step.cpp
    void Step();
    void GatherAwake();
    void Rouse(Rigid* rigid);
    void Solve();
    void StopAtFirstHit(Rigid& rigid, const Pose& from);
    void PutIslandsToSleep();

    // world_contacts.cpp
    static bool CanMeet(const Fixture& a, const Fixture& b);
    /// Finds the contacts of each of its solids with what has not yet looked for its own in this step.
    void FindContacts(Rigid& rigid);
    void FindContacts(Fixture& fixture);
    void Touch(Fixture& fixture, Fixture& other, std::span<const Gap> touches);
    btRigidBody& SolvedBodyOf(const Fixture& fixture);
    void DropSeparatedPairs();
    void DropPairsOf(const Fixture& fixture);
    void NoteContacts();
    void NoteContact(Hook hook, const Pair& pair);

    // world_triggers.cpp
    void NoteTriggers();
    void SearchDueFixtures(std::vector<Visit>& found);
    void MarkSearchDue(Fixture& fixture);
    bool IsKept(const Visit& visit) const;
    /// A due fixture's look for the triggers it is in, or the solids and triggers in it.
    struct Seeker {
        Fixture* fixture = nullptr;
        std::optional<Shape> trail;  ///< What it passed through since the last step; it looks again once stopped.
        Bounds region;
        uint64_t groups = 0;
        bool listens = false;
    };
    static bool FoundByOther(const Seeker& seeker, const Fixture& other);
    Seeker SeekerFor(Fixture& fixture) const;
    void Seek(std::span<const Seeker> seekers, std::vector<Visit>& found) const;
    static void Meet(const Seeker& seeker, const Fixture& other, std::vector<Visit>& found);
    void NoteVisit(Hook hook, const Visit& visit);
    void SendNotices();
    static const Fixture* FixtureOf(const Ref<Collider>& collider, uint64_t serial);

    // world_joints.cpp
    struct Tie {
        Joint* joint;
        Rigid *own, *other;
    };
    void GatherTies();
    void BuildJointRows(std::vector<std::unique_ptr<btTypedConstraint>>& constraints);
    void ProjectJoints();

    template <class Each>
    void VisitAlong(const Shape& moving, Vec3 direction, float& reach, uint64_t groups, Each&& each) const;
    /// Statics first.
    template <class Each>
    void VisitIn(const Bounds& region, uint64_t groups, Each&& each) const;

    const BoundsTree& MovingTreeOf(const Fixture& fixture) const {
        return fixture.trigger ? movingTriggers : movingSolids;
    }
    BoundsTree& MovingTreeOf(const Fixture& fixture) { return fixture.trigger ? movingTriggers : movingSolids; }

    GroundGrid staticGrid;
    /// Moving solids and moving triggers are kept apart, so that a search for solids never goes down through the
    /// branches that a wide trigger (an officer's sight) has stretched.
    BoundsTree movingSolids, movingTriggers;
    std::map<uint64_t, Fixture> fixtures;
    std::vector<std::unique_ptr<Rigid>> rigids;  ///< Outer ones first.
    std::vector<Joint*> joints;
    std::unordered_map<const Joint*, CarriedImpulses> jointImpulses;
    std::map<PairKey, Pair> pairs;
    std::vector<Visit> visits;          ///< In order of their keys.
    std::vector<Fixture*> dueSearches;  ///< The fixtures whose `searchDue` is set, in the order they were marked.
    uint64_t listenersEdition = 0;
    bool allVisitsStale = false;

    std::vector<Ref<Collider>> changedColliders;
    /// Queued colliders that have only moved, which a search has left for the first search that can find them, and
    /// the layers that they lie on, as solids and as triggers.
    std::vector<Ref<Collider>> waitingColliders;
    LayerMask waitingSolids = 0, waitingTriggers = 0;
    /// Heard of while bodies were shown, which destroys nothing: they are only read again once all are shown.
    std::vector<const Collider*> carriedColliders;
    bool showing = false;
    std::vector<Ref<Wheel>> changedWheels;
    std::vector<Rigid*> movedRigids;  ///< Those whose objects code has moved since the last catching up.
    bool rigidsUnsorted = false;
    uint64_t fixturesMade = 0;
    int64_t stepNumber = 0;

    // The work of one step.
    std::vector<Rigid*> awake;
    std::vector<Tie> ties;
    std::vector<Notice> notices;
    std::vector<Fixture*> around;  ///< Near some solid of the body whose contacts are being found.
    std::vector<Fixture*> nearby;
    std::vector<Gap> nearbyTouches, keptTouches;
    std::vector<size_t> nearbyEnds;  ///< Where the touches of each of `nearby` end.

    btRigidBody immovable{0, nullptr, nullptr};  ///< Stands for every static and kinematic collider.
    JointSolver solver;
};

template <class Each>
void World::VisitAlong(const Shape& moving, Vec3 direction, float& reach, uint64_t groups, Each&& each) const {
    const Bounds bounds = moving.WorldBounds();
    const Ray ray{bounds.Center(), direction};
    staticGrid.SearchAlong(ray, bounds.HalfSize(), reach, groups, each);
    movingSolids.SearchAlong(ray, bounds.HalfSize(), reach, groups, each);
    movingTriggers.SearchAlong(ray, bounds.HalfSize(), reach, groups, each);
}

template <class Each>
void World::VisitIn(const Bounds& region, uint64_t groups, Each&& each) const {
    staticGrid.Search(region, groups, each);
    movingSolids.Search(region, groups, each);
    movingTriggers.Search(region, groups, each);
}

}  // namespace Engine::Dynamics
