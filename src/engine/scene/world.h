#pragma once

// Private to the kernel: everything that a run owns.

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/run_static.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace Engine {

class World {
public:
    World();

    Scene templates{"Templates"}, kept{"Kept"};
    std::vector<std::unique_ptr<Scene>> scenes;  ///< The current one first.
    RoutineScheduler routines;
    DelayedCalls delayedCalls;

    struct DoomedObject {
        Ref<SceneObject> object;
        double due = 0;
    };
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    int objectCount = 0, failureCount = 0;
    std::string lastFailure;

    Scene& SceneForNewRoots() { return underConstruction ? *underConstruction : *scenes.front(); }
    std::vector<const Scene*> SearchedScenes() const;
    void BuildInto(Scene& scene, const std::function<void()>& build);
    /// The scene whose builder is running, if any.
    const Scene* SceneBeingBuilt() const;
    /// If a scene is being built, `root` goes when that scene does.
    void TieToSceneBeingBuilt(SceneObject& root);
    void Wake(Scene& scene);
    void Assemble(const std::function<void()>& build);
    void Remove(Scene& scene);
    /// Leaves one empty, dormant scene, and returns the names of those that were there.
    std::vector<std::string> ReplaceScenes(const std::string& name);
    void RemoveEverything();

    void Register(Component& component);
    std::vector<Component*> Instances(Detail::ComponentTest test, Search search) const;
    void Broadcast(const std::function<void(Component&)>& call);

    void Enlist(Component& component);
    void Delist(Component& component);
    void StartPending();
    void ForEach(Hook hook, void (*call)(Component&));
    bool AnyWith(Hook hook) const;
    /// Entries in the lists of a hook, gaps not yet closed included.
    size_t ListedCount(Hook hook) const;

    static void DestroyTrees(std::vector<SceneObject*> roots);
    void DestroyDoomed();
    void Bury(Component& component);
    /// Frees it between frames.
    void Bury(std::unique_ptr<Entity> entity) { buried.push_back(std::move(entity)); }
    void FreeBuried();

private:
    /// The live components of one order that override one hook. Leaving makes a gap, which the next walk closes, or
    /// the end of the frame for a hook that nothing walks.
    struct HookList {
        std::vector<Component*> members;
        size_t gaps = 0;
    };

    /// Never while the list is being walked.
    static void CloseGaps(HookList& list, int hook);

    void Empty(Scene& scene);

    Scene* underConstruction = nullptr;
    std::unordered_map<const Scene*, std::vector<Ref<SceneObject>>> templatesOfScene;
    std::map<int, HookList> hookLists[kListedHookCount];
    std::vector<Ref<Component>> awaitingStart;
    std::vector<ComponentClass*> classes;  ///< Those with instances.
    uint64_t componentsMade = 0;
    std::vector<std::unique_ptr<Entity>> buried;
};

namespace Detail {

struct TimeKeeper {
    static constexpr double kSlack = 1e-5;  ///< So that sixty frames of a rounded 1/60 s make a second.

    void BeginFrame(float realSeconds);
    /// Enters the next physics step if one is due.
    bool BeginStep();
    bool StepDue() const { return step + Clock::kStep <= game + kSlack && !Stopped(); }
    double Now() const { return inStep ? step : game; }
    bool Stopped() const { return scale == 0 || suspended; }

    double game = 0, step = 0, real = 0, sceneStart = 0;
    float delta = 0, realDelta = 0, smoothDelta = 0, scale = 1;
    int64_t frame = 0;
    bool inStep = false, suspended = false;
};

extern RunStatic<World> world;
extern RunStatic<TimeKeeper> timeKeeper;

Ref<SceneObject> FindByPath(const std::vector<SceneObject*>& among, std::string_view path);
void ProceedWithSceneLoads();
void UnloadAssets();
/// Those that were made while `scene` was being built.
void UnloadAssetsOf(const Scene& scene);

}  // namespace Detail
}  // namespace Engine
