#include "engine/physics/detail/world.h"

namespace Engine::Dynamics {
namespace {

bool Listens(const SceneObject& object) {
    return object.HasHook(Hook::TriggerEnter) || object.HasHook(Hook::TriggerStay) || object.HasHook(Hook::TriggerExit);
}

/// The body's object of a solid collider that sits below it.
SceneObject* SecondReceiver(const Fixture& fixture) {
    if (fixture.trigger || !fixture.rigid) return nullptr;
    SceneObject* owner = &fixture.rigid->body.Object();
    return owner != &fixture.collider->Object() ? owner : nullptr;
}

bool Listens(const Fixture& fixture) {
    const SceneObject* second = SecondReceiver(fixture);
    return Listens(fixture.collider->Object()) || (second && Listens(*second));
}

/// What a trigger has passed through since the last step, if that is more than its own shape covers.
std::optional<Shape> TrailOf(const Fixture& fixture) {
    constexpr float kLongestTrail = 10;  // Anything longer was a jump.
    if (!fixture.trigger || !(fixture.collider->swept || fixture.IsDynamic())) return {};
    const float length = Distance(fixture.sweptFrom, fixture.shape.pose.position), radius = fixture.shape.InnerRadius();
    if (length <= radius || length > kLongestTrail) return {};
    return Shape::Capsule(fixture.sweptFrom, fixture.shape.pose.position, radius);
}

void Raise(Hook hook, Component& component, Collider& other, const Contact& contact) {
    switch (hook) {
        case Hook::ContactBegin: return component.OnContactBegin(contact);
        case Hook::ContactStay: return component.OnContactStay(contact);
        case Hook::ContactEnd: return component.OnContactEnd(contact);
        case Hook::TriggerEnter: return component.OnTriggerEnter(other);
        case Hook::TriggerStay: return component.OnTriggerStay(other);
        default: return component.OnTriggerExit(other);
    }
}

}  // namespace

void World::NoteTriggers() {
    std::vector<Visit> found;
    for (const auto& rigid : rigids)
        for (Fixture* fixture : rigid->fixtures) FindVisits(*fixture, found);
    for (Fixture* fixture : sweptStatics) FindVisits(*fixture, found);
    std::ranges::sort(found, {}, &Visit::key);
    found.erase(std::ranges::unique(found, {}, &Visit::key).begin(), found.end());

    for (const Visit& visit : visits)
        if (!std::ranges::binary_search(found, visit.key, {}, &Visit::key)) NoteVisit(Hook::TriggerExit, visit);
    for (const Visit& visit : found) {
        if (!std::ranges::binary_search(visits, visit.key, {}, &Visit::key)) NoteVisit(Hook::TriggerEnter, visit);
        NoteVisit(Hook::TriggerStay, visit);
    }
    visits = std::move(found);
}

void World::FindVisits(Fixture& fixture, std::vector<Visit>& found) const {
    const std::optional<Shape> trail = TrailOf(fixture);
    fixture.sweptFrom = fixture.shape.pose.position;
    Bounds region = fixture.bounds;
    if (trail) region.Include(trail->WorldBounds());
    const bool listens = Listens(fixture);
    const auto test = [&](const Fixture& other) {
        if (!other.bounds.Overlaps(region) || !(listens || Listens(other)) || !CanMeet(fixture, other)) return;
        if (!Overlap(fixture.shape, other.shape) && !(trail && Overlap(*trail, other.shape))) return;
        const bool first = fixture.serial < other.serial;
        const Fixture &a = first ? fixture : other, &b = first ? other : fixture;
        found.push_back({{a.serial, b.serial}, a.collider, b.collider});
    };

    // Moving triggers look for everything. Moving solids need look only for the static triggers, which never look.
    const LayerMask layers = layersMeeting[fixture.layer];
    const uint64_t groups = TriggersOn(layers) | (fixture.trigger ? SolidsOn(layers) : 0);
    if (fixture.rigid) staticGrid.Search(region, groups, test);
    if (fixture.trigger) movingTree.Search(region, groups, test);
}

const Fixture* World::FixtureOf(const Ref<Collider>& collider, uint64_t serial) {
    const Fixture* fixture = collider ? collider->link->fixture : nullptr;
    return fixture && fixture->serial == serial ? fixture : nullptr;
}

void World::NoteVisit(Hook hook, const Visit& visit) {
    const Fixture *a = FixtureOf(visit.a, visit.key.first), *b = FixtureOf(visit.b, visit.key.second);
    if (!a || !b) return;
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        for (SceneObject* receiver : {&own->collider->Object(), SecondReceiver(*own)}) {
            if (receiver && receiver->HasHook(hook))
                notices.push_back({hook, {own->serial, other->serial}, own->collider, other->collider, receiver});
        }
    }
}

void World::SendNotices() {
    for (const Notice& notice : std::exchange(notices, {})) {
        const bool holds =
            FixtureOf(notice.own, notice.serials.first) && FixtureOf(notice.other, notice.serials.second);
        if (!holds || !notice.receiver) continue;
        Collider& other = *notice.other;
        notice.receiver->Dispatch(notice.hook,
                                  [&](Component& component) { Raise(notice.hook, component, other, notice.contact); });
    }
}

}  // namespace Engine::Dynamics
