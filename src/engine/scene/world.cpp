/*
 * Keeps the scenes, objects and components of one run, and decides when hooks are called and
 * memory is freed. A component is registered under its class, enlisted once per listed hook that
 * it overrides, started by `StartPending` and from then on reached by `ForEach`. Destruction goes
 * in phases: disable, tell, unlink, bury. What is buried keeps its memory until `FreeBuried`,
 * which must not run inside a hook or a walk, because the loops here hold plain pointers across
 * calls into hooks.
 */
#include "engine/scene/world.h"

namespace Engine {

RunStatic<World> Detail::world;
RunStatic<Detail::TimeKeeper> Detail::timeKeeper;

namespace {

/// Calls a function when the scope ends, also by an exception.
template <class Function>
struct AtScopeEnd {
    Function function;
    ~AtScopeEnd() { function(); }
};

// Parents come before their children, in depth-first order.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (SceneObject* child : object.Children()) CollectTree(*child, found);
}

}  // namespace

World::World() {
    scenes.push_back(std::make_unique<Scene>(""));
    scenes.front()->running = kept.running = true;
}

// The scene under construction comes first and is not repeated, and `kept` comes last. A draft
// from `Assemble` is not in `scenes`, so it is found only through `underConstruction`. Templates
// are left out even while they are being built.
std::vector<const Scene*> World::SearchedScenes() const {
    std::vector<const Scene*> searched;
    if (underConstruction && underConstruction != &templates) searched.push_back(underConstruction);
    for (const auto& scene : scenes)
        if (scene.get() != underConstruction) searched.push_back(scene.get());
    searched.push_back(&kept);
    return searched;
}

void World::BuildInto(Scene& scene, const std::function<void()>& build) {
    // The previous value is put back rather than null, so a build started inside another returns
    // to the outer scene, also after an exception.
    const AtScopeEnd restore{[this, outer = std::exchange(underConstruction, &scene)] { underConstruction = outer; }};
    build();
}

const Scene* World::SceneBeingBuilt() const {
    // Only the last of `scenes` counts: while a draft or `templates` is being built, the answer is
    // null.
    return underConstruction == scenes.back().get() ? underConstruction : nullptr;
}

void World::TieToSceneBeingBuilt(SceneObject& root) {
    if (const Scene* scene = SceneBeingBuilt()) templatesOfScene[scene].emplace_back(root);
}

void World::Wake(Scene& scene) {
    scene.running = true;
    std::vector<Component*> affected;
    for (SceneObject* root : scene.roots) root->SpreadState(affected);
    SceneObject::CatchUp(affected);
}

void World::Assemble(const std::function<void()>& build) {
    // Chosen before `BuildInto` redirects new roots. Inside another build this is the outer scene
    // or draft, not the current scene.
    Scene& home = SceneForNewRoots();
    Scene draft(home.name);
    // Declared after `draft`, so it runs while the draft still exists. If `build` throws, the
    // roots made so far are still handed over.
    const AtScopeEnd handOver{[&] {
        std::vector<Component*> affected;
        for (SceneObject* root : std::exchange(draft.roots, {})) {
            root->Link(nullptr, &home);
            root->SpreadState(affected);
        }
        // Runs after all roots are linked and their state is spread, so a component that catches
        // up finds its neighbours in place.
        SceneObject::CatchUp(affected);
    }};
    BuildInto(draft, build);
}

void World::Empty(Scene& scene) {
    while (!scene.roots.empty()) DestroyTrees(scene.roots);  // A last hook may make new objects.
}

// The order matters: last hooks can still use the scene's templates and assets, and the scene
// stays in `scenes` until they have run.
void World::Remove(Scene& scene) {
    Empty(scene);
    for (const Ref<SceneObject>& root : templatesOfScene[&scene])
        if (root) root->DestroyNow();
    // The key is an address, which a later scene could get again once this one is freed.
    templatesOfScene.erase(&scene);
    Detail::UnloadAssetsOf(scene);
    // Looked up only now, since the hooks above may have changed `scenes`.
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    scene.Retire();
    buried.push_back(std::move(*place));
    scenes.erase(place);
}

// Removes from the back, so the names come in reverse: scenes A, B give {B, A}.
std::vector<std::string> World::ReplaceScenes(const std::string& name) {
    std::vector<std::string> oldNames;
    while (!scenes.empty()) {
        oldNames.push_back(scenes.back()->name);
        Remove(*scenes.back());
    }
    scenes.push_back(std::make_unique<Scene>(name));
    return oldNames;
}

void World::RemoveEverything() {
    for (size_t i = scenes.size(); i-- > 0;) Empty(*scenes[i]);
    // Last hooks in `kept` can make objects in the current scene and the other way round, so both
    // are emptied until neither has any left.
    while (!kept.roots.empty() || !scenes.front()->roots.empty()) {
        Empty(kept);
        Empty(*scenes.front());
    }
    Empty(templates);
    routines.ResumeDue(RoutineScheduler::Moment::Frame);  // All have ended: this frees their frames.
    FreeBuried();
}

// Links the component in as the newest of its class. Serials rise from 1 and give the order of
// creation across all classes.
void World::Register(Component& component) {
    ComponentClass& type = *component.life.type;
    component.life.serial = ++componentsMade;
    component.life.older = type.newest;
    if (type.newest)
        type.newest->life.newer = &component;
    else
        classes.push_back(&type);
    type.newest = &component;
}

// Takes the component out of its class's chain. With A, B, C made in that order, burying B joins A
// and C, and burying C makes B the newest.
void World::Bury(Component& component) {
    Component::Life& life = component.life;
    if (life.older) life.older->life.newer = life.newer;
    (life.newer ? life.newer->life.older : life.type->newest) = life.older;
    // A class stays in `classes` only while it has instances; `Instances` relies on this when it
    // dereferences `newest`.
    if (!life.type->newest) RemoveFirst(classes, life.type);
    buried.emplace_back(&component);
}

void World::FreeBuried() {
    for (auto& entity : std::exchange(buried, {})) entity.reset();  // In order: components before their objects.
    for (int hook = 0; hook < kListedHookCount; ++hook)
        for (auto& [order, list] : hookLists[hook]) CloseGaps(list, hook);
}

std::vector<Component*> World::Instances(Detail::ComponentTest test, Search search) const {
    std::vector<Component*> found;
    for (const ComponentClass* type : classes) {
        // One instance answers for its whole class, so the test must depend on the class alone.
        if (!test(*type->newest)) continue;
        for (Component* component = type->newest; component; component = component->life.older) {
            const SceneObject& object = component->Object();
            // An active object passes whatever the search; an inactive one must count for it and
            // be neither dying nor a template.
            if (object.active || (object.Counts(search) && !object.dying && !object.IsTemplate()))
                found.push_back(component);
        }
    }
    // The walk went class by class, newest first. Sorting by serial restores the order of
    // creation.
    std::ranges::sort(found, {}, [](const Component* component) { return component->life.serial; });
    return found;
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Component*> all = Instances([](const Component&) { return true; }, Search::Active);
    // Stable, so components of equal order keep their order of creation.
    std::ranges::stable_sort(all, {}, [](const Component* component) { return component->life.type->order; });
    for (Component* component : all)
        if (component->life.created && !component->IsDoomed()) Guarded(component, [&] { call(*component); });
}

void World::Enlist(Component& component) {
    Component::Life& life = component.life;
    // `started` outlives a stay outside the lists, so a component that comes back is not started
    // again.
    if (!life.started) awaitingStart.emplace_back(component);
    for (int hook = 0; hook < kListedHookCount; ++hook) {
        if (!(life.type->hooks & HookBit(static_cast<Hook>(hook)))) continue;
        std::vector<Component*>& members = hookLists[hook][life.type->order].members;
        life.listIndex[hook] = static_cast<uint32_t>(members.size());
        members.push_back(&component);
    }
}

void World::Delist(Component& component) {
    const Component::Life& life = component.life;
    for (int hook = 0; hook < kListedHookCount; ++hook) {
        if (!(life.type->hooks & HookBit(static_cast<Hook>(hook)))) continue;
        HookList& list = hookLists[hook][life.type->order];
        // A null keeps the other indices valid for a walk in progress. {A, B, C} becomes {null, B,
        // C}, and `CloseGaps` later makes it {B, C} with B at index 0.
        list.members[life.listIndex[hook]] = nullptr;
        ++list.gaps;
    }
}

void World::StartPending() {
    // Start hooks can enlist further components, which form the next batch.
    while (!awaitingStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingStart, {});
        // The sort below dereferences each entry, so empty references must go first.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {},
                                 [](const Ref<Component>& component) { return component->life.type->order; });
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Ptr();
            // An earlier start in the batch may have disabled or doomed this one. A component that
            // left and came back can be listed twice; `started` lets only the first entry through.
            if (!component || !component->life.live || component->life.started || component->IsDoomed()) continue;
            // Set before the call, so that a start hook which disables and enables its own
            // component does not queue a second start.
            component->life.started = true;
            Guarded(component, [component] { component->OnStart(); });
        }
    }
}

void World::ForEach(Hook hook, void (*call)(Component&)) {
    const int index = static_cast<int>(hook);
    for (auto& [order, list] : hookLists[index]) {
        CloseGaps(list, index);
        // The count is fixed beforehand, so members that join this list meanwhile wait for the
        // next walk. Access goes by index because joining may move the storage.
        for (size_t i = 0, count = list.members.size(); i < count; ++i) {
            Component* component = list.members[i];
            if (component && component->life.started && !component->IsDoomed())
                Guarded(component, [&] { call(*component); });
        }
    }
}

void World::CloseGaps(HookList& list, int hook) {
    if (std::exchange(list.gaps, 0) == 0) return;
    std::erase(list.members, nullptr);
    // `Delist` finds its entry through this index, so it must follow each shift.
    for (uint32_t i = 0; i < list.members.size(); ++i) list.members[i]->life.listIndex[hook] = i;
}

size_t World::ListedCount(Hook hook) const {
    size_t count = 0;
    for (const auto& [order, list] : hookLists[static_cast<int>(hook)]) count += list.members.size();
    return count;
}

// A list with three members and three gaps counts as empty.
bool World::AnyWith(Hook hook) const {
    return std::ranges::any_of(hookLists[static_cast<int>(hook)],
                               [](const auto& entry) { return entry.second.members.size() > entry.second.gaps; });
}

// Everything is disabled, then everything is told, and only then do references empty: so the last hooks of things
// that go together can still reach one another. What a disable hook moves out of the trees is spared.
void World::DestroyTrees(std::vector<SceneObject*> roots) {
    std::vector<Component*> affected;
    for (SceneObject* root : roots) {
        root->dying = root->doomedSelf = true;
        root->SpreadState(affected);
    }
    SceneObject::CatchUp(affected);

    // Gathered afresh each time, since hooks can move objects into or out of the trees. A root
    // that a hook has already destroyed is skipped.
    const auto gather = [&roots] {
        std::vector<SceneObject*> objects;
        for (SceneObject* root : roots)
            if (Ref(root)) CollectTree(*root, objects);
        for (SceneObject* object : objects) object->dying = true;
        return objects;
    };
    for (SceneObject* object : gather()) {
        // Walks a copy, as a hook may add or remove components. Exchanging `dying` keeps a nested
        // destruction from telling a component twice.
        for (Component* component : std::vector(object->components))
            if (!std::exchange(component->life.dying, true) && component->life.created)
                Guarded(component, [component] { component->OnDestroy(); });
    }

    const std::vector<SceneObject*> objects = gather();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (Ref(*root)) (*root)->Unlink();
    for (SceneObject* object : objects)
        while (!object->components.empty()) object->Remove(*object->components.back());
    for (SceneObject* object : objects) {
        // Already retired by a nested destruction; burying it again would free it twice.
        if (!Ref(object)) continue;
        object->Retire();
        Detail::world->buried.emplace_back(static_cast<Entity*>(object));
    }
}

void World::DestroyDoomed() {
    const double now = Detail::timeKeeper->game + Detail::TimeKeeper::kSlack;
    // By index, because destroying one component may doom others; those appended are handled in
    // the same pass.
    for (size_t i = 0; i < doomedComponents.size(); ++i)
        if (Component* component = doomedComponents[i].Ptr()) component->DestroyNow();
    doomedComponents.clear();
    for (size_t i = 0; i < doomedObjects.size(); ++i)
        if (doomedObjects[i].object && doomedObjects[i].due <= now) doomedObjects[i].object->DestroyNow();
    // Drops entries whose object is gone, by whatever route. Those not yet due stay.
    std::erase_if(doomedObjects, [](const DoomedObject& entry) { return !entry.object; });
}

}  // namespace Engine
