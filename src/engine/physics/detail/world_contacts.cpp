/*
 * Finds where a body's solid fixtures come near others, keeps one Bullet manifold for each such
 * pair from step to step, and turns the pairs into contact notices. `FindContacts` gathers
 * candidates and their touches, and `Touch` files these under the pair with friction, bounce and
 * earlier impulse. `foundInStep` links the two halves: `DropSeparatedPairs` ends pairs that the
 * step's searches did not renew, so it has to follow them. `NoteContacts` reads distances and
 * impulses off the manifolds, and `announced` tells it whether a pair begins or goes on.
 */
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"

namespace Engine::Dynamics {
namespace {

/// Shapes nearer than this are watched by the solver, and count as touching once they have met.
constexpr float kContactMargin = 0.02f;
constexpr float kMeetingDistance = 0.002f;

// For 0.4 and 0.8, Least gives 0.4, Product 0.32, Most 0.8 and Mean 0.6. Mean leaves the switch,
// so the function returns a value on every path.
float Blended(Surface::Blend rule, float a, float b) {
    switch (rule) {
        case Surface::Blend::Least: return std::min(a, b);
        case Surface::Blend::Product: return a * b;
        case Surface::Blend::Most: return std::max(a, b);
        case Surface::Blend::Mean: break;
    }
    return (a + b) / 2;
}

/// Where two slabs or triangles lie flush, a round shape also touches the edge between them, and would trip over it.
/// Such a touch lies in the plane of a deeper one, but leans another way.
bool IsSeam(const Gap& touch, std::span<const Gap> all) {
    // Say a ball of radius 0.5 rests on one slab, and the next slab's edge is 0.1 to the side. The
    // edge is 0.01 away with its normal leaning to 0.98 of the face's, and lies in the face's
    // plane, so it is a seam. The distance test is strict, so a touch cannot rule out itself or an
    // equally deep one.
    constexpr float kFlush = 0.005f, kSameNormal = 0.99999f;
    return std::ranges::any_of(all, [&](const Gap& face) {
        return face.distance < touch.distance && Dot(face.normal, touch.normal) < kSameNormal &&
               Dot(face.normal, touch.normal) > 0 && std::abs(Dot(touch.point - face.point, face.normal)) < kFlush;
    });
}

// The touch holds a point on B and a normal from B towards A, so A's point lies `distance` along
// it. The manifold must already have its bodies, since their transforms make the local points.
btManifoldPoint PointOf(const Gap& touch, const btPersistentManifold& manifold) {
    const btVector3 onA = ToBullet(touch.point + touch.normal * touch.distance), onB = ToBullet(touch.point);
    btManifoldPoint point(manifold.getBody0()->getWorldTransform().invXform(onA),
                          manifold.getBody1()->getWorldTransform().invXform(onB), ToBullet(touch.normal),
                          touch.distance);
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = onB;
    return point;
}

/// Starts a point from the impulse that its forerunner ended with, which is what keeps stacks firm.
void Inherit(btManifoldPoint& point, std::span<const btManifoldPoint> earlier) {
    constexpr float kSamePoint = 0.05f;
    // The smaller of the two local distances decides, so a box sliding over a floor still matches:
    // its corner stays put on the box while it moves on the floor. Where several old points are
    // near enough, the last one wins.
    for (const btManifoldPoint& old : earlier) {
        if (std::min(old.m_localPointA.distance2(point.m_localPointA),
                     old.m_localPointB.distance2(point.m_localPointB)) < Square(kSamePoint))
            point.m_appliedImpulse = old.m_appliedImpulse;
    }
}

/// Boxes and round shapes give all their points each time; the others give one, and gather the rest over some steps.
bool GivesAllPoints(const Shape& a, const Shape& b) {
    return a.kind == Shape::Kind::Round || b.kind == Shape::Kind::Round ||
           (a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box);
}

SceneObject& OwnerOf(const Fixture& fixture) {
    return fixture.rigid ? fixture.rigid->body.Object() : fixture.collider->Object();
}

void NameSides(Contact& contact, const Fixture& own, const Fixture& other) {
    contact.own = own.collider;
    contact.other = other.collider;
    contact.otherBody = other.rigid ? &other.rigid->body : nullptr;
    contact.otherObject = OwnerOf(other);
}

bool IsListened(const Fixture& fixture) {
    const SceneObject& owner = OwnerOf(fixture);
    return owner.HasHook(Hook::ContactBegin) || owner.HasHook(Hook::ContactStay) || owner.HasHook(Hook::ContactEnd);
}

// An impulse counts as well as nearness, since the solver may have stopped two shapes that are
// still a little apart.
bool HasMet(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= kMeetingDistance || point.m_appliedImpulse > 0) return true;
    }
    return false;
}

// Told from A's side: the velocity is B's less A's, and the impulse is the one that A receives. A
// side that is not dynamic counts as still.
void Describe(Contact& contact, const btPersistentManifold& manifold, const Fixture& a, const Fixture& b) {
    const auto velocityOf = [](const Fixture& side) { return side.IsDynamic() ? side.rigid->velocityBefore : Vec3{}; };
    contact.relativeVelocity = velocityOf(b) - velocityOf(a);
    contact.impulse = {};
    contact.points.clear();
    float deepest = kInfinity;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        contact.points.push_back({FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
        contact.impulse += FromBullet(point.m_normalWorldOnB) * point.m_appliedImpulse;
        if (point.getDistance() >= deepest) continue;
        deepest = point.getDistance();
        // Keeps the deepest point in front. Distances 0.001, -0.003 and 0 end with the second
        // point first; equal depths leave the earlier one there.
        std::swap(contact.points.front(), contact.points.back());
    }
}

}  // namespace

// Two colliders without a body share a null `rigid`, so the first test also keeps them apart.
// Triggers are exempt from the rule about jointed bodies, which relies on the lists that
// `GatherTies` fills.
bool World::CanMeet(const Fixture& a, const Fixture& b) {
    if (a.rigid == b.rigid || a.collider->Ignores(*b.collider)) return false;
    return a.trigger || b.trigger || !a.rigid || !Has(a.rigid->jointedTo, b.rigid);
}

void World::FindContacts(Rigid& rigid) {
    Bounds reach = Bounds::Empty();
    uint64_t groups = 0;
    for (const Fixture* fixture : rigid.fixtures) {
        if (fixture->trigger) continue;
        reach.Include(fixture->bounds.Grown(kContactMargin));
        groups |= SolidsOn(layersMeeting[fixture->layer]);
    }
    if (groups == 0) return;
    // One search about all of the body's solids serves each of them: the trees are walked once, and each solid takes
    // from what was found the same fixtures that a search of its own would have found.
    around.clear();
    VisitIn(reach, groups, [&](Fixture& other) {
        // A body that was searched earlier in the step has already looked at this one, so looking
        // back would file the pair twice.
        const bool done = other.rigid && other.rigid->searchedInStep == stepNumber;
        if (!done && other.rigid != &rigid && other.bounds.Overlaps(reach)) around.push_back(&other);
    });
    for (Fixture* fixture : rigid.fixtures)
        if (!fixture->trigger) FindContacts(*fixture);
}

void World::FindContacts(Fixture& fixture) {
    const Bounds reach = fixture.bounds.Grown(kContactMargin);
    const uint64_t groups = SolidsOn(layersMeeting[fixture.layer]);
    nearby.clear();
    for (Fixture* other : around)
        if ((other->leafGroup & groups) && other->bounds.Overlaps(reach) && CanMeet(fixture, *other))
            nearby.push_back(other);
    // Serial order makes the result independent of how the trees happen to be laid out.
    std::ranges::sort(nearby, {}, &Fixture::serial);

    nearbyTouches.clear();
    nearbyEnds.clear();
    for (const Fixture* other : nearby) {
        CollectTouches(fixture.shape, other->shape, kContactMargin, nearbyTouches);
        nearbyEnds.push_back(nearbyTouches.size());
    }
    // The touches of all neighbours lie in one list, cut up by `nearbyEnds`. They are collected
    // before any is filtered, because a seam on one slab shows only against the deeper touch on
    // another.
    size_t next = 0;
    for (size_t i = 0; i < nearby.size(); ++i) {
        const bool mindsSeams = fixture.shape.kind == Shape::Kind::Round && !nearby[i]->IsDynamic();
        keptTouches.clear();
        for (; next < nearbyEnds[i]; ++next)
            if (!mindsSeams || !IsSeam(nearbyTouches[next], nearbyTouches)) keptTouches.push_back(nearbyTouches[next]);
        if (!keptTouches.empty()) Touch(fixture, *nearby[i], keptTouches);
    }
}

btRigidBody& World::SolvedBodyOf(const Fixture& fixture) {
    if (!fixture.IsDynamic()) return immovable;
    Rigid& rigid = *fixture.rigid;
    rigid.UpdateMass();
    rigid.solved.setWorldTransform(ToBullet(Pose{rigid.WorldCenter(), rigid.pose.rotation}));
    return rigid.solved;
}

void World::Touch(Fixture& fixture, Fixture& other, std::span<const Gap> touches) {
    Rouse(other.rigid);
    // The smaller serial goes first in the key, so a pair is one entry whichever side finds it.
    // `pair.a` stays the side that found it first.
    const auto [entry, isNew] = pairs.try_emplace(std::minmax(fixture.serial, other.serial));
    Pair& pair = entry->second;
    btPersistentManifold& manifold = pair.manifold;
    if (isNew) {
        pair.a = &fixture;
        pair.b = &other;
        ++fixture.pairCount;
        ++other.pairCount;
        manifold.setContactBreakingThreshold(kContactMargin);
        manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
    }
    pair.foundInStep = stepNumber;
    const btRigidBody &bodyA = SolvedBodyOf(*pair.a), &bodyB = SolvedBodyOf(*pair.b);
    const int edition = fixture.edition + other.edition;
    // A change in either fixture's edition empties the manifold before `earlier` is copied, so no
    // impulse carries over from the former shape.
    if (std::exchange(pair.edition, edition) != edition) manifold.clearManifold();
    manifold.setBodies(&bodyA, &bodyB);

    // Copied before the manifold is emptied or refreshed, as both can discard points whose
    // impulses `Inherit` still needs.
    btManifoldPoint earlier[MANIFOLD_CACHE_SIZE];
    const int earlierCount = manifold.getNumContacts();
    for (int i = 0; i < earlierCount; ++i) earlier[i] = manifold.getContactPoint(i);
    if (GivesAllPoints(fixture.shape, other.shape))
        manifold.setNumContacts(0);
    else
        manifold.refreshContactPoints(bodyA.getWorldTransform(), bodyB.getWorldTransform());

    const Surface &first = fixture.collider->surface, &second = other.collider->surface;
    for (const Gap& touch : touches) {
        btManifoldPoint point = PointOf(pair.a == &fixture ? touch : touch.Reversed(), manifold);
        // When the two surfaces ask for different blends, the one with the greater enum value
        // wins, so the enumerators' order is a ranking.
        point.m_combinedFriction =
            Blended(std::max(first.frictionBlend, second.frictionBlend), first.friction, second.friction);
        point.m_combinedRestitution =
            Blended(std::max(first.bounceBlend, second.bounceBlend), first.bounce, second.bounce);
        Inherit(point, {earlier, static_cast<size_t>(earlierCount)});
        if (const int known = manifold.getCacheEntry(point); known >= 0)
            manifold.replaceContactPoint(point, known);
        else
            manifold.addManifoldPoint(point);
    }
}

void World::DropSeparatedPairs() {
    std::erase_if(pairs, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (pair.foundInStep == stepNumber) return false;
        const auto isAwake = [](const Fixture* side) { return side->rigid && side->rigid->IsAwake(); };
        // A pair at rest is not renewed, yet it has not parted. A crate asleep on a floor keeps
        // its entry, and with it the impulses that hold it when it wakes.
        const bool sleeps = !isAwake(pair.a) && !isAwake(pair.b) && (pair.a->IsDynamic() || pair.b->IsDynamic());
        if (sleeps) return false;
        if (pair.announced) NoteContact(Hook::ContactEnd, pair);
        --pair.a->pairCount;
        --pair.b->pairCount;
        return true;
    });
}

// Pairs hold plain pointers to their fixtures, so a fixture has to come through here before it is
// destroyed. Bodies on both sides wake, since what they rested on may be gone.
void World::DropPairsOf(const Fixture& fixture) {
    if (fixture.pairCount == 0) return;
    std::erase_if(pairs, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (pair.a != &fixture && pair.b != &fixture) return false;
        for (Fixture* side : {pair.a, pair.b}) {
            --side->pairCount;
            if (side->rigid) side->rigid->Wake();
        }
        return true;
    });
}

void World::NoteContacts() {
    for (auto& [key, pair] : pairs) {
        if (!IsListened(*pair.a) && !IsListened(*pair.b)) continue;
        // Once announced, a pair need not meet the test again, so a shape hovering within the
        // margin does not flicker between begin and end.
        if (!pair.announced && !HasMet(pair.manifold)) continue;
        Describe(pair.contactOfA, pair.manifold, *pair.a, *pair.b);
        NoteContact(std::exchange(pair.announced, true) ? Hook::ContactStay : Hook::ContactBegin, pair);
    }
}

// Each listening side gets its own copy, turned round for B. If A falls at 5 onto a still B, A is
// told of a relative velocity of 5 upwards and B of 5 downwards.
void World::NoteContact(Hook hook, const Pair& pair) {
    for (const auto& [own, other] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
        if (!OwnerOf(*own).HasHook(hook)) continue;
        Contact contact = pair.contactOfA;
        NameSides(contact, *own, *other);
        if (own == pair.b) {
            contact.relativeVelocity = -contact.relativeVelocity;
            contact.impulse = -contact.impulse;
            for (ContactPoint& point : contact.points) point.normal = -point.normal;
        }
        notices.push_back(
            {hook, {own->serial, other->serial}, own->collider, other->collider, OwnerOf(*own), std::move(contact)});
    }
}

}  // namespace Engine::Dynamics
