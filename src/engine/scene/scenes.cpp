/*
 * Keeps scene recipes by name and turns requests for them into running scenes. A request starts
 * the recipe's preparation jobs at once, but the scenes themselves change when
 * ProceedWithSceneLoads runs, which takes the queued unloads first and then the queued loads.
 * Activating a load swaps or adds a scene, builds it, wakes it and tells the listeners, in that
 * order. The free functions below pass requests to the one shared loader or search the shared
 * world.
 */
#include "engine/scene/scenes.h"

#include "engine/base/ordered_map.h"
#include "engine/scene/background.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace Engine {

using Detail::world;

class SceneLoader {
public:
    OrderedMap<std::string, SceneRecipe> recipes;
    Event<const std::string&> loaded, unloaded;
    std::vector<std::string> unloadRequests;

    SceneLoad& Request(std::string_view name, LoadMode mode, bool inBackground) {
        if (!recipes.contains(std::string(name))) Fail(Format("There is no scene named \"{}\"", name));
        const auto& jobs = recipes.at(std::string(name)).prepare;
        // Held by pointer, so the address that the job callbacks and `pending` keep stays valid
        // while `loads` grows.
        SceneLoad& load = *loads.emplace_back(std::make_unique<SceneLoad>());
        load.name = name;
        load.mode = mode;
        // Set before the first job starts, since a finished job counts it down.
        load.jobsLeft = Count(jobs);
        for (const auto& job : jobs) Background::Start(job, [&load] { --load.jobsLeft; });
        pending.push_back({&load, inBackground});
        return load;
    }

    void Proceed() {
        for (const std::string& name : std::exchange(unloadRequests, {})) UnloadAdded(name);
        // The list is taken out first: a load asked for by a build or a listener joins the new
        // list and waits for the next call.
        for (const Pending& request : std::exchange(pending, {})) {
            SceneLoad& load = *request.load;
            // A foreground load is activated in this same pass, so its open jobs have to end
            // before its build runs.
            if (!request.inBackground && load.jobsLeft > 0) Background::Finish();
            // Read before Creep, so a background load whose jobs have ended shows kReadyProgress
            // after one pass and is activated in the next at the earliest. The exact comparison
            // holds because Creep assigns that same constant.
            const bool wasReady = !request.inBackground || load.progress == SceneLoad::kReadyProgress;
            if (wasReady && !load.held) {
                Activate(load);
                Drop(load);
            } else {
                Creep(load);
                pending.push_back(request);
            }
        }
    }

private:
    struct Pending {
        SceneLoad* load;
        bool inBackground;
    };

    /// Jobs do not report how far they are, so the figure closes in on "ready" for as long as they take.
    static void Creep(SceneLoad& load) {
        // While jobs are open the figure heads for 0.88, short of kReadyProgress (0.9). With
        // frames of 0.5 s the share is 0.4, so progress goes from 0 to 0.352 and then to 0.5632.
        constexpr float kSharePerSecond = 0.8f, kAlmostReady = 0.88f;
        load.progress = load.jobsLeft == 0 ? SceneLoad::kReadyProgress
                                           : Lerp(load.progress, kAlmostReady, kSharePerSecond * Clock::RealDelta());
    }

    void Activate(SceneLoad& load) {
        if (load.mode == LoadMode::Replace) {
            // The scene that stands in before the first load has no name, and listeners are not
            // told of it.
            for (const std::string& name : world->ReplaceScenes(load.name))
                if (!name.empty()) Notify(unloaded, name);
            Detail::timeKeeper->sceneStart = Detail::timeKeeper->game;
        } else {
            world->scenes.push_back(std::make_unique<Scene>(load.name));
        }
        // Both branches must leave the new scene at the end of the list; the first relies on
        // ReplaceScenes for that.
        Scene& scene = *world->scenes.back();
        // The recipe is looked up anew: a scene redefined since the request gets its newer build,
        // though the older jobs were run.
        world->BuildInto(scene, [&] { Guarded(nullptr, recipes.at(load.name).build); });
        world->Wake(scene);
        // Set before anyone is told, so listeners and `completed` find IsDone true.
        load.progress = 1;
        Notify(loaded, load.name);
        Guarded(nullptr, load.completed);
    }

    // Leaves the current scene alone. `name` must not be the scene's own string, because it is
    // still used after the scene is removed.
    void UnloadAdded(const std::string& name) {
        const Ref<Scene> scene = Scenes::FindLoaded(name);
        if (!scene || scene == &Scenes::Current()) return;
        world->Remove(*scene);
        Notify(unloaded, name);
    }

    /// A load that is done has nothing more to tell: it goes between frames, and references to it empty.
    void Drop(const SceneLoad& load) {
        // The load is owned by this list, so the search finds it. None of its jobs may be open by
        // now, as their callbacks write to it.
        const auto done = std::ranges::find_if(loads, [&](const auto& each) { return each.get() == &load; });
        world->Bury(std::move(*done));
        loads.erase(done);
    }

    // Goes through a copy, so a listener may add or remove listeners meanwhile; that counts from
    // the next event. Guarding them one by one keeps a failure from silencing the rest.
    static void Notify(const Event<const std::string&>& event, const std::string& name) {
        for (const auto& listener : std::vector(event.Listeners())) Guarded(nullptr, [&] { listener(name); });
    }

    std::vector<std::unique_ptr<SceneLoad>> loads;
    std::vector<Pending> pending;
};

namespace {

RunStatic<SceneLoader> loader;

// Adds parents before their children. An inactive object is skipped with its whole subtree, so
// testing its own flag is enough.
void CollectTagged(const std::vector<SceneObject*>& objects, std::string_view tag,
                   std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* object : objects) {
        if (!object->ActiveSelf()) continue;
        if (object->HasTag(tag)) found.emplace_back(object);
        CollectTagged(object->Children(), tag, found);
    }
}

}  // namespace

void Detail::ProceedWithSceneLoads() { loader->Proceed(); }

void Scene::Adopt(SceneObject& object) {
    object.SetParent(nullptr);
    object.Unlink();
    object.Link(nullptr, this);
    object.RefreshActive();
}

namespace Scenes {

// A second definition under the same name replaces the first.
void Define(std::string name, SceneRecipe recipe) { loader->recipes[name] = std::move(recipe); }
void Define(std::string name, std::function<void()> build) { Define(std::move(name), SceneRecipe{std::move(build)}); }

std::vector<std::string> DefinedNames() {
    std::vector<std::string> names;
    for (const auto& entry : loader->recipes) names.push_back(entry.first);
    return names;
}

void Load(std::string_view name, LoadMode mode) { loader->Request(name, mode, false); }
SceneLoad& LoadInBackground(std::string_view name, LoadMode mode) { return loader->Request(name, mode, true); }
void Unload(std::string_view name) { loader->unloadRequests.emplace_back(name); }

Event<const std::string&>& Loaded() { return loader->loaded; }
Event<const std::string&>& Unloaded() { return loader->unloaded; }

// Added scenes go to the back, so they leave the current one in place. The list must not be empty
// here.
Scene& Current() { return *world->scenes.front(); }

Ref<Scene> FindLoaded(std::string_view name) {
    for (const auto& scene : world->scenes)
        if (scene->Name() == name) return *scene;
    return {};
}

void KeepAcrossLoads(SceneObject& object) { world->kept.Adopt(object); }

void Assemble(const std::function<void()>& build) { world->Assemble(build); }

Ref<SceneObject> Find(std::string_view path) {
    for (const Scene* scene : world->SearchedScenes())
        if (Ref<SceneObject> found = Engine::Detail::FindByPath(scene->Roots(), path)) return found;
    return {};
}

SceneObject& At(std::string_view path) {
    const Ref<SceneObject> found = Find(path);
    if (!found) Fail(Format("No scene holds \"{}\"", path));
    return *found;
}

std::vector<Ref<SceneObject>> FindTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const Scene* scene : world->SearchedScenes()) CollectTagged(scene->Roots(), tag, found);
    return found;
}

std::vector<Component*> Detail::Instances(Engine::Detail::ComponentTest test, Search search) {
    return world->Instances(test, search);
}

}  // namespace Scenes
}  // namespace Engine
