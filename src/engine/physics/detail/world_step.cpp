/*
 * Advances the bodies by one fixed step. `Step` lists the awake bodies in `awake`, brings in those
 * they touch or are tied to, solves contacts and joints together, moves each body and then decides
 * which groups may sleep. The phases hand results on through `awake`, `pairs`, `ties` and
 * `stepNumber`, so their order matters. Trigger visits and notices come last.
 */
#include "engine/physics/detail/wheel_solver.h"
#include "engine/physics/detail/world.h"

namespace Engine::Dynamics {
namespace {

// A body must be still for this long without a break; one step of motion sets its count back to 0.
constexpr float kSecondsToSleep = 0.6f;

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Clock::kStep;
    settings.m_numIterations = 8;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_erp2 = 0.4f;
    settings.m_splitImpulsePenetrationThreshold = 0;  // Overlaps are undone by moving, and never add speed.
    settings.m_linearSlop = 0.002f;
    settings.m_restitutionVelocityThreshold = 2;
    return settings;
}

// Finds the head of a body's island, the one that points to itself, and shortens the path on the
// way: with A to B to C, a search from A leaves A pointing straight at C.
Rigid& IslandOf(Rigid& rigid) {
    Rigid* head = &rigid;
    while (head->island != head) head = head->island = head->island->island;
    return *head;
}

// A side without a body, such as the floor, joins nothing, so two crates on one floor can sleep
// separately. Sleeping bodies are left out because their `island` was not reset in this step.
void JoinIslands(Rigid* a, Rigid* b) {
    if (a && b && a->IsAwake() && b->IsAwake()) IslandOf(*a).island = &IslandOf(*b);
}

}  // namespace

void World::Step() {
    CatchUp();
    // Must rise before the contacts are gathered, since `Solve` takes only pairs that carry the
    // current number.
    ++stepNumber;
    GatherAwake();
    DropSeparatedPairs();

    for (Rigid* rigid : awake) {
        rigid->BeginStep(gravity);
        if (rigid->wheels.empty()) continue;
        // The search at the end of the previous step still serves here, unless something has made
        // it stale.
        if (rigid->wheelsStale) WheelSolver::FindGround(*this, *rigid);
        WheelSolver::Push(*rigid, gravity);
    }
    Solve();
    for (Rigid* rigid : awake) {
        const Pose from = rigid->pose;
        rigid->Advance();
        StopAtFirstHit(*rigid, from);
    }
    ProjectJoints();
    // Fixtures follow only now, when the sweep and the joints are done with the pose. The wheels
    // then look for ground from where the body really ends up.
    for (Rigid* rigid : awake) PlaceFixtures(*rigid);
    for (Rigid* rigid : awake) WheelSolver::FindGround(*this, *rigid);
    NoteContacts();
    PutIslandsToSleep();

    // Sleeping bodies are included, so that two steps after a body stops both poses are the same.
    for (const auto& rigid : rigids) rigid->earlier = std::exchange(rigid->settled, rigid->pose);
    ShowExactPoses();
    CatchUp();
    NoteTriggers();
    SendNotices();
}

/// Lists the bodies that move in this step and finds their contacts. Whatever they touch or are tied to joins in.
void World::GatherAwake() {
    awake.clear();
    for (const auto& rigid : rigids) {
        if (!rigid->IsDynamic()) continue;
        if (WheelSolver::IsDriven(*rigid)) rigid->Wake();
        if (rigid->IsAwake()) awake.push_back(rigid.get());
    }
    GatherTies();
    // Goes by index because `Rouse` appends to `awake` meanwhile, which may move its storage.
    // Bodies added here get their turn in the same loop, so a chain of ties is followed to its
    // end.
    for (size_t i = 0; i < awake.size(); ++i) {
        Rigid& rigid = *awake[i];
        rigid.UpdateMass();
        for (Rigid* tied : rigid.jointedTo) Rouse(tied);
        FindContacts(rigid);
        rigid.searchedInStep = stepNumber;
    }
}

/// Unlike a waking, this leaves the body free to fall asleep again together with its island.
void World::Rouse(Rigid* rigid) {
    if (!rigid || !rigid->IsDynamic() || !rigid->asleep) return;
    rigid->asleep = false;
    awake.push_back(rigid);
}

void World::Solve() {
    std::vector<btPersistentManifold*> manifolds;
    for (auto& [key, pair] : pairs)
        if (pair.foundInStep == stepNumber) manifolds.push_back(&pair.manifold);
    // Owns the constraints, while `constraints` below only borrows them, so it has to outlive the
    // call to the solver.
    std::vector<std::unique_ptr<btTypedConstraint>> jointRows;
    BuildJointRows(jointRows);
    if (manifolds.empty() && jointRows.empty()) return;

    std::vector<btCollisionObject*> bodies;
    bodies.reserve(awake.size());
    for (Rigid* rigid : awake) bodies.push_back(&rigid->solved);
    std::vector<btTypedConstraint*> constraints;
    constraints.reserve(jointRows.size());
    for (const auto& rows : jointRows) constraints.push_back(rows.get());
    solver.solveGroup(bodies.data(), Count(bodies), manifolds.data(), Count(manifolds), constraints.data(),
                      Count(constraints), SolverSettings(), nullptr, nullptr);
}

/// Keeps a fast body from passing through things. It sweeps a core somewhat smaller than the body's thickest collider,
/// and leaves the body there, just inside the obstacle and with its speed, for the next step to find the contact.
void World::StopAtFirstHit(Rigid& rigid, const Pose& from) {
    constexpr float kCoreShare = 0.7f;

    const Fixture* thickest = nullptr;
    for (const Fixture* fixture : rigid.fixtures)
        if (!fixture->trigger && (!thickest || fixture->shape.InnerRadius() > thickest->shape.InnerRadius()))
            thickest = fixture;
    if (!thickest) return;
    const Vec3 middle = thickest->localPose * thickest->shape.LocalBounds().Center();
    const Vec3 travel = rigid.pose * middle - from * middle;
    const float radius = thickest->shape.InnerRadius() * kCoreShare, length = travel.Length();
    // A short move needs no sweep: an inner radius of 0.5 gives a core of 0.35, so a travel of 0.3
    // is left alone and one of 0.4 is swept.
    if (length <= radius) return;

    const Shape core = Shape::Round({from * middle, thickest->shape.pose.rotation}, radius, thickest->shape.halfLength);
    const Vec3 direction = travel / length;
    float reach = length;
    VisitAlong(core, direction, reach, SolidsOn(layersMeeting[thickest->layer]), [&](const Fixture& other) {
        if (!CanMeet(*thickest, other)) return;
        const auto impact = CastShape(core, direction, length, other.shape);
        if (!impact) return;
        const Vec3 otherVelocity = other.rigid ? other.rigid->VelocityAt(impact->point) : Vec3{};
        // How far the two close in on each other in this step. A travel of 0.4 straight at a body
        // that retreats by 0.3 closes by 0.1, less than a core of 0.35, so it does not stop the
        // sweep.
        const float closing = Dot(otherVelocity * Clock::kStep - travel, impact->normal);
        if (closing > (other.IsDynamic() ? radius : 0)) reach = std::min(reach, impact->distance);
    });
    // Without a hit `reach` is still `length` and nothing changes. The turn made in this step is
    // kept either way.
    rigid.pose.position -= direction * (length - reach);
}

void World::PutIslandsToSleep() {
    for (Rigid* rigid : awake) {
        rigid->island = rigid;
        rigid->islandRests = true;
        rigid->stillSeconds = rigid->IsStill() ? rigid->stillSeconds + Clock::kStep : 0;
    }
    for (const auto& [key, pair] : pairs) JoinIslands(pair.a->rigid, pair.b->rigid);
    for (const Tie& tie : ties) JoinIslands(tie.own, tie.other);
    // Each member has a say in its head's flag, so one restless body keeps the whole island awake.
    // Sleep is given in a separate loop, after the last member has been counted.
    for (Rigid* rigid : awake) IslandOf(*rigid).islandRests &= rigid->stillSeconds >= kSecondsToSleep;
    for (Rigid* rigid : awake) {
        if (!IslandOf(*rigid).islandRests) continue;
        rigid->asleep = true;
        rigid->body.velocity = rigid->body.spin = rigid->velocityBefore = {};
        WheelSolver::Stop(*rigid);
    }
}

}  // namespace Engine::Dynamics
