#include "engine/physics/detail/world.h"

#include "engine/physics/wheel.h"

namespace Engine::Dynamics {
namespace {

RunStatic<World> theWorld;

bool SameForm(const Shape& a, const Shape& b) {
    return a.pose == b.pose && a.size == b.size && a.radius == b.radius && a.halfLength == b.halfLength;
}

}  // namespace

World& World::Current() { return *theWorld; }

World::World() : listenersEdition(SceneObject::TriggerListenersEdition()) {
    layersMeeting.fill(kAllLayers);
    Loop::At(Phase::BeforeSteps).Add(this, &World::ShowBeforeSteps);
    Loop::At(Phase::Simulate).Add(this, &World::Step);
    Loop::At(Phase::AfterSteps).Add(this, &World::ShowInterpolatedPoses);
}

void World::Add(Body& body) {
    *body.rigid = rigids.emplace_back(std::make_unique<Rigid>(body)).get();
    NoteReparented(**body.rigid);
    RebindBelow(body.Object());
}

void World::Remove(Body& body) {
    Rigid* rigid = std::exchange(*body.rigid, nullptr);
    while (!rigid->fixtures.empty()) {
        Collider& collider = *rigid->fixtures.back()->collider;
        Remove(collider);
        NoteChanged(collider, true);
    }
    while (!rigid->wheels.empty()) NoteChanged(*rigid->wheels.back());
    std::erase(movedRigids, rigid);
    std::erase_if(rigids, [&](const auto& candidate) { return candidate.get() == rigid; });
}

void World::RebindBelow(const SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetAllBelow<Collider>())
        if (collider->IsLive()) NoteChanged(*collider, true);
    for (const Ref<Wheel>& wheel : object.GetAllBelow<Wheel>())
        if (wheel->IsLive()) NoteChanged(*wheel);
}

void World::Restart(Rigid& rigid) {
    rigid.Restart();
    PlaceFixtures(rigid);
}

void World::NoteMoved(Rigid& rigid) {
    if (!std::exchange(rigid.objectMoved, true)) movedRigids.push_back(&rigid);
}

void World::NoteReparented(Rigid& rigid) {
    rigid.depth = 0;
    for (Ref<SceneObject> above = rigid.body.Object().Parent(); above; above = above->Parent()) ++rigid.depth;
    rigidsUnsorted = true;
}

void World::NoteChanged(Collider& collider, bool rebind) {
    collider.link->rebind |= rebind;
    if (collider.link->waiting) return NoteWaitingChanged(collider);
    if (showing && !collider.link->rebind && IsCarried(collider)) return carriedColliders.push_back(&collider);
    if (!std::exchange(collider.link->queued, true)) changedColliders.emplace_back(collider);
}

bool World::IsCarried(const Collider& collider) {
    const Fixture* fixture = collider.link->fixture;
    return fixture && fixture->rigid && !collider.link->queued;
}

void World::Remove(Collider& collider) {
    Fixture* fixture = std::exchange(collider.link->fixture, nullptr);
    if (!fixture) return;
    DropPairsOf(*fixture);
    if (fixture->rigid)
        MovingTreeOf(*fixture).Remove(fixture->leaf);
    else
        staticGrid.Remove(fixture->leaf);
    if (Rigid* rigid = fixture->rigid) {
        RemoveFirst(rigid->fixtures, fixture);
        rigid->massStale |= !fixture->trigger;
    }
    if (fixture->searchDue) RemoveFirst(dueSearches, fixture);
    fixtures.erase(uint64_t{fixture->serial});
}

void World::NoteChanged(Wheel& wheel) {
    Remove(wheel);
    changedWheels.emplace_back(wheel);
}

void World::Remove(Wheel& wheel) {
    if (Rigid* rigid = wheel.state->rigid) {
        RemoveFirst(rigid->wheels, &wheel);
        rigid->Wake();
    }
    *wheel.state = {};
}

void World::Add(Joint& joint) { joints.push_back(&joint); }

void World::Remove(Joint& joint) {
    RemoveFirst(joints, &joint);
    jointImpulses.erase(&joint);
    if (const Ref<Body> body = joint.Get<Body>()) body->Wake();
}

Rigid* World::RigidAbove(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Ptr()) {
        if (!above->HasHook(Hook::Moved)) continue;
        if (const Ref<Body> body = above->Get<Body>(); body && *body->rigid) return *body->rigid;
    }
    return nullptr;
}

void World::CatchUp() { RefreshChanged(nullptr); }

void World::CatchUp(const Physics::Filter& filter) { RefreshChanged(&filter); }

/// Everything, or what a search through `seenBy` may find. The colliders that wait come first, in their order, all of
/// them once the search may see any of the layers that they lie on.
void World::RefreshChanged(const Physics::Filter* seenBy) {
    // Each adopts its own object's pose and places its own fixtures, so the order in which they heard does not matter.
    for (Rigid* rigid : movedRigids) {
        if (!rigid->objectMoved) continue;
        if (rigid->AdoptObjectPose()) PlaceFixtures(*rigid);
        // Its carried colliders hear of their places on it, not of a scale that they take from above it.
        if (rigid->Rescaled())
            for (Fixture* fixture : rigid->fixtures) NoteChanged(*fixture->collider, false);
    }
    movedRigids.clear();
    if (!seenBy || MaySeeWaiting(*seenBy)) {
        waitingSolids = waitingTriggers = 0;
        RefreshQueued(waitingColliders, nullptr);
    }
    RefreshQueued(changedColliders, seenBy);

    for (const Ref<Wheel>& wheel : changedWheels) {
        if (!wheel || !wheel->IsLive() || wheel->state->rigid) continue;
        Rigid* rigid = wheel->state->rigid = RigidAbove(wheel->Object());
        if (!rigid) continue;
        rigid->wheels.push_back(wheel.Ptr());
        rigid->wheelsStale = true;
        rigid->Wake();
    }
    changedWheels.clear();
}

void World::RefreshQueued(std::vector<Ref<Collider>>& queue, const Physics::Filter* seenBy) {
    for (const Ref<Collider>& collider : queue) {
        if (!collider) continue;
        if (seenBy && IsUnseen(*collider, *seenBy)) {
            Wait(*collider);
            continue;
        }
        collider->link->queued = collider->link->waiting = false;
        if (collider->IsLive()) Refresh(*collider);
    }
    queue.clear();
}

void World::Wait(Collider& collider) {
    collider.link->waiting = true;
    waitingColliders.emplace_back(collider);
    (collider.trigger ? waitingTriggers : waitingSolids) |=
        LayerBit(collider.link->fixture->layer) | LayerBit(collider.Object().Layer());
}

/// A collider that waits may have changed layer, kind or body since: the layers that wait widen to take that in.
void World::NoteWaitingChanged(const Collider& collider) {
    const Fixture* fixture = collider.link->fixture;
    if (!fixture || collider.link->rebind || fixture->trigger != collider.trigger) {
        waitingSolids = waitingTriggers = kAllLayers;
        return;
    }
    (collider.trigger ? waitingTriggers : waitingSolids) |= LayerBit(collider.Object().Layer());
}

bool World::MaySeeWaiting(const Physics::Filter& filter) const {
    return (filter.layers & waitingSolids) != 0 || (filter.triggers && (filter.layers & waitingTriggers) != 0);
}

/// Whether a search through `filter` cannot find a live collider, and whether what is queued for it is no more than a
/// move: its fixture stays bound to the same body as the same kind, so refreshing it later makes nothing new, and
/// where it lies matters to nothing before then but searches, each of which catches up with what it can find.
bool World::IsUnseen(const Collider& collider, const Physics::Filter& filter) {
    const Fixture* fixture = collider.link->fixture;
    if (!fixture || collider.link->rebind || fixture->trigger != collider.trigger || !collider.IsLive()) return false;
    if (fixture->trigger && !filter.triggers) return true;
    return !InMask(filter.layers, fixture->layer) && !InMask(filter.layers, collider.Object().Layer());
}

void World::Refresh(Collider& collider) {
    const SceneObject& object = collider.Object();
    const Pose& worldPose = object.WorldPose();  // Reading it asks for the next notice of a move.
    Fixture* fixture = collider.link->fixture;
    Rigid* rigid = std::exchange(collider.link->rebind, false) || !fixture ? RigidAbove(object) : fixture->rigid;
    const Shape form =
        collider.ShapeAt(rigid ? PoseWithin(object, rigid->body.Object()) : worldPose, object.WorldScale());

    const bool isNew = !fixture || fixture->rigid != rigid || fixture->trigger != collider.trigger;
    if (isNew) {
        Remove(collider);
        fixture = &MakeFixture(collider, rigid);
    } else {
        Shape known = fixture->shape;
        known.pose = fixture->localPose;
        if (SameForm(known, form) && fixture->layer == object.Layer()) return;
    }
    fixture->shape = form;
    fixture->localPose = form.pose;
    fixture->layer = object.Layer();
    ++fixture->edition;
    MarkSearchDue(*fixture);
    if (rigid && !fixture->trigger) {
        rigid->massStale = true;
        rigid->Wake();
    }
    Place(*fixture);
    if (isNew) fixture->sweptFrom = fixture->shape.pose.position;
}

Fixture& World::MakeFixture(Collider& collider, Rigid* rigid) {
    const uint64_t serial = ++fixturesMade;
    Fixture& fixture = fixtures.emplace_hint(fixtures.end(), serial, Fixture{})->second;
    fixture.collider = &collider;
    fixture.rigid = rigid;
    fixture.serial = serial;
    fixture.trigger = collider.trigger;
    fixture.kin = rigid ? rigid->body.kin : 0;
    fixture.overlooksKin = collider.overlooksKin;
    fixture.lagAllowed = collider.lagAllowed;
    if (rigid) rigid->fixtures.push_back(&fixture);
    collider.link->fixture = &fixture;
    return fixture;
}

void World::Place(Fixture& fixture) {
    // A moving leaf is kept this much larger than its shape, so that most steps leave the tree alone.
    constexpr float kSlack = 0.4f;

    const bool disturbs = !fixture.trigger && !fixture.IsDynamic();
    const bool wasPlaced = fixture.leaf != BoundsTree::kNone;
    if (disturbs && wasPlaced) {
        WakeAround(fixture);
        ++fixture.edition;
    }
    if (fixture.rigid) fixture.shape.pose = fixture.rigid->pose * fixture.localPose;
    if (!wasPlaced || !LagsBehind(fixture)) MarkSearchDue(fixture);
    fixture.bounds = fixture.shape.WorldBounds();
    if (disturbs) WakeAround(fixture);

    if (wasPlaced) {
        const Bounds& leaf =
            fixture.rigid ? MovingTreeOf(fixture).BoundsOf(fixture.leaf) : staticGrid.BoundsOf(fixture.leaf);
        const bool fits = leaf.Contains(fixture.bounds.min) && leaf.Contains(fixture.bounds.max);
        if (fits && fixture.leafGroup == fixture.Group()) return;
        if (fixture.rigid)
            MovingTreeOf(fixture).Remove(fixture.leaf);
        else
            staticGrid.Remove(fixture.leaf);
    }
    fixture.leafGroup = fixture.Group();
    fixture.leaf = fixture.rigid ? MovingTreeOf(fixture).Insert(fixture.bounds.Grown(kSlack), fixture.leafGroup,
                                                                &fixture, fixture.kin)
                                 : staticGrid.Insert(fixture.bounds, fixture.leafGroup, &fixture);
}

/// Whether a trigger that may lag its body is still within its lag of where it last looked.
bool World::LagsBehind(const Fixture& fixture) {
    if (fixture.lagAllowed <= 0) return false;
    const Pose& now = fixture.shape.pose;
    // How far a turn about its middle can carry a point of it: a ball's none.
    const Shape& shape = fixture.shape;
    const float reach = shape.kind == Shape::Kind::Round ? shape.halfLength : shape.LocalBounds().HalfSize().Length();
    const float turned = reach > 0 ? Radians(AngleBetween(now.rotation, fixture.lookedFrom.rotation)) : 0;
    return Distance(now.position, fixture.lookedFrom.position) + turned * reach <= fixture.lagAllowed;
}

void World::PlaceFixtures(Rigid& rigid) {
    for (Fixture* fixture : rigid.fixtures) Place(*fixture);
}

void World::WakeAround(const Fixture& fixture) {
    movingSolids.Search(fixture.bounds, SolidsOn(layersMeeting[fixture.layer]), [&](const Fixture& other) {
        if (other.rigid->asleep) other.rigid->Wake();
    });
}

/// The hooks of the frame's steps read the exact poses. A frame with no step goes on to the interpolated ones, and
/// nothing runs between: showing the exact ones too would only move every awake body and its bones twice.
void World::ShowBeforeSteps() {
    if (Clock::StepDue()) ShowExactPoses();
}

void World::ShowBodies(float fraction) {
    CatchUp();
    if (std::exchange(rigidsUnsorted, false)) std::ranges::stable_sort(rigids, {}, &Rigid::depth);
    showing = true;
    for (const auto& rigid : rigids) {
        if (!rigid->IsDynamic()) continue;
        const Pose &from = rigid->earlier, &to = rigid->pose;
        if (fraction >= 1 || from == to || !rigid->body.interpolated) {
            rigid->Show(to);
        } else {
            const Quat turn = from.rotation == to.rotation ? to.rotation : Lerp(from.rotation, to.rotation, fraction);
            rigid->Show({Mix(from.position, to.position, fraction), turn});
        }
    }
    showing = false;
    // A carried collider follows its body's moves with its fixture: it asks to hear only of a move of its own, such
    // as a bone's, so that its pose need not be worked out again after every showing.
    for (const Collider* collider : carriedColliders)
        collider->Object().HearPlaceWithin(collider->link->fixture->rigid->body.Object());
    carriedColliders.clear();
}

}  // namespace Engine::Dynamics
