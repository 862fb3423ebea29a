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

/// A trigger that overlooks its kin and a collider of that kin, on another body.
bool Overlooks(const Fixture& a, const Fixture& b) {
    return (a.overlooksKin || b.overlooksKin) && a.kin != 0 && a.kin == b.kin;
}

bool IsSmall(const Bounds& region) {
    constexpr float kLongestSharedSide = 4;
    const Vec3 size = region.max - region.min;
    return std::max({size.x, size.y, size.z}) <= kLongestSharedSide;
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

// Only what has moved or changed since the last step looks again; the visits between things that have not are kept.
// Either side of a visit can find it, so a still trigger keeps its visits while a solid that moves into it finds it.
void World::NoteTriggers() {
    const uint64_t edition = SceneObject::TriggerListenersEdition();
    if (std::exchange(allVisitsStale, false) || std::exchange(listenersEdition, edition) != edition)
        for (auto& [serial, fixture] : fixtures) MarkSearchDue(fixture);

    std::vector<Visit> found;
    for (const Visit& visit : visits)
        if (IsKept(visit)) found.push_back(visit);
    const auto kept = static_cast<std::ptrdiff_t>(found.size());
    SearchDueFixtures(found);
    const auto fresh = found.begin() + kept;
    std::ranges::sort(fresh, found.end(), {}, &Visit::key);
    found.erase(std::ranges::unique(fresh, found.end(), {}, &Visit::key).begin(), found.end());
    std::ranges::inplace_merge(found, found.begin() + kept, {}, &Visit::key);

    // Both lists are in order of their keys, so one pass through each tells what is new and what has gone. The exits
    // go out first.
    auto now = found.begin();
    for (const Visit& visit : visits) {
        while (now != found.end() && now->key < visit.key) ++now;
        if (now == found.end() || now->key != visit.key) NoteVisit(Hook::TriggerExit, visit);
    }
    auto before = visits.begin();
    for (const Visit& visit : found) {
        while (before != visits.end() && before->key < visit.key) ++before;
        if (before == visits.end() || before->key != visit.key) NoteVisit(Hook::TriggerEnter, visit);
        NoteVisit(Hook::TriggerStay, visit);
    }
    visits = std::move(found);
}

/// Each due fixture stays due while all of them look, so that two of them can tell which finds their visit. The small
/// due fixtures of one body look together, through one search of the region that they cover between them; a large one
/// would have the others tested against all that it reaches, and looks alone.
void World::SearchDueFixtures(std::vector<Visit>& found) {
    const std::vector<Fixture*> searching = std::exchange(dueSearches, {});
    std::vector<Fixture*> trailing;
    std::vector<Seeker> small;
    const auto seek = [&](std::span<const Seeker> seekers) {
        if (seekers.empty()) return;
        Seek(seekers, found);
        for (const Seeker& seeker : seekers)
            if (seeker.trail) trailing.push_back(seeker.fixture);
    };
    for (Fixture* fixture : searching) {
        Rigid* rigid = fixture->rigid;
        if (!rigid) {
            seek(std::array{SeekerFor(*fixture)});
            continue;
        }
        if (std::exchange(rigid->visitsSoughtInStep, stepNumber) == stepNumber) continue;
        small.clear();
        for (Fixture* own : rigid->fixtures) {
            if (!own->searchDue) continue;
            const Seeker seeker = SeekerFor(*own);
            if (IsSmall(seeker.region))
                small.push_back(seeker);
            else
                seek(std::array{seeker});
        }
        seek(small);
    }
    for (Fixture* fixture : searching) fixture->searchDue = false;
    for (Fixture* fixture : trailing) MarkSearchDue(*fixture);
}

void World::MarkSearchDue(Fixture& fixture) {
    if (!std::exchange(fixture.searchDue, true)) dueSearches.push_back(&fixture);
}

void World::NoteVisitsStale(const Collider& collider) {
    if (Fixture* fixture = collider.link->fixture) MarkSearchDue(*fixture);
}

/// Whether `other` looks in this step and finds its visit with the seeker without help: a trigger finds its visits with
/// solids, and of two triggers the elder finds their visit, unless the younger has a trail, along which only it looks.
bool World::FoundByOther(const Seeker& seeker, const Fixture& other) {
    if (!other.searchDue || !other.trigger) return false;
    const Fixture& fixture = *seeker.fixture;
    return !fixture.trigger || (other.serial < fixture.serial && !seeker.trail);
}

bool World::IsKept(const Visit& visit) const {
    const Fixture *a = FixtureOf(visit.a, visit.key.first), *b = FixtureOf(visit.b, visit.key.second);
    return a && b && !a->searchDue && !b->searchDue;
}

World::Seeker World::SeekerFor(Fixture& fixture) const {
    Seeker seeker{.fixture = &fixture, .trail = TrailOf(fixture), .region = fixture.bounds};
    fixture.sweptFrom = fixture.shape.pose.position;
    fixture.lookedFrom = fixture.shape.pose;
    if (seeker.trail) seeker.region.Include(seeker.trail->WorldBounds());
    // A trigger looks for everything, a solid for triggers only.
    const LayerMask layers = layersMeeting[fixture.layer];
    seeker.groups = TriggersOn(layers) | (fixture.trigger ? SolidsOn(layers) : 0);
    seeker.listens = Listens(fixture);
    return seeker;
}

/// The seekers belong to one body, or are one static. Two statics never meet.
void World::Seek(std::span<const Seeker> seekers, std::vector<Visit>& found) const {
    Bounds region = seekers.front().region;
    uint64_t groups = 0;
    for (const Seeker& seeker : seekers) {
        region.Include(seeker.region);
        groups |= seeker.groups;
    }
    const auto test = [&](const Fixture& other) {
        for (const Seeker& seeker : seekers) Meet(seeker, other, found);
    };
    // Where every seeker overlooks its kin, the search itself passes over that kin's leaves.
    const int kin = seekers.front().fixture->kin;
    const bool overlooked =
        std::ranges::all_of(seekers, [](const Seeker& seeker) { return seeker.fixture->overlooksKin; });
    if (seekers.front().fixture->rigid) staticGrid.Search(region, groups, test);
    for (const BoundsTree* tree : {&movingSolids, &movingTriggers})
        tree->Search(region, groups, test, overlooked ? kin : 0);
}

void World::Meet(const Seeker& seeker, const Fixture& other, std::vector<Visit>& found) {
    const Fixture& fixture = *seeker.fixture;
    if (!(other.leafGroup & seeker.groups) || !other.bounds.Overlaps(seeker.region)) return;
    if (FoundByOther(seeker, other) || !(seeker.listens || Listens(other)) || !CanMeet(fixture, other) ||
        Overlooks(fixture, other))
        return;
    if (!Overlap(fixture.shape, other.shape) && !(seeker.trail && Overlap(*seeker.trail, other.shape))) return;
    const bool first = fixture.serial < other.serial;
    const Fixture &a = first ? fixture : other, &b = first ? other : fixture;
    found.push_back({{a.serial, b.serial}, a.collider, b.collider});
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
