#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A set of root objects that is loaded and unloaded as one.
class Scene final : public Entity {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots; }
    /// False while it is being built.
    bool IsRunning() const { return running; }

    /// Makes `object` a root of this scene, keeping its world pose.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    std::vector<SceneObject*> roots;
    bool running = false;
};

/// How to make a scene.
struct SceneRecipe {
    /// Creates the objects. They stay dormant until it returns; then all wake, by `kOrder` and then in tree order.
    std::function<void()> build;
    /// Slow work to be done first, each job on a thread of its own: it may fill caches of plain data, but must not
    /// touch entities or run statics.
    std::vector<std::function<void()>> prepare;
};

enum class LoadMode { Replace, Add };

/// A scene on its way. Once it is done it goes, between frames: a reference to it that has emptied means done.
class SceneLoad final : public Entity {
public:
    static constexpr float kReadyProgress = 0.9f;

    /// While this is set, a load that is ready waits at `kReadyProgress`.
    bool held = false;
    Event<> completed;

    float Progress() const { return progress; }
    bool IsDone() const { return progress == 1; }
    const std::string& SceneName() const { return name; }

private:
    friend class SceneLoader;

    std::string name;
    LoadMode mode = LoadMode::Replace;
    float progress = 0;
    int jobsLeft = 0;
};

/// Scenes by name. Loads and unloads take effect between frames, in the order asked for.
namespace Scenes {

void Define(std::string name, SceneRecipe recipe);
void Define(std::string name, std::function<void()> build);
std::vector<std::string> DefinedNames();

/// At the end of this frame, however long that takes. An unknown name fails.
void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
/// Prepares while frames go on.
SceneLoad& LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Replace);
/// For an added scene; does nothing if it is not loaded.
void Unload(std::string_view name);

/// Raised with the scene's name. An old scene is reported unloaded before anything of the new one is created; a new one
/// is reported loaded after its creation hooks and before its start hooks.
Event<const std::string&>& Loaded();
Event<const std::string&>& Unloaded();

/// The scene that new objects go to. Before the first load it is an empty one with no name.
Scene& Current();
Ref<Scene> FindLoaded(std::string_view name);
/// Makes `object` a root that no load removes.
void KeepAcrossLoads(SceneObject& object);

/// Builds objects while the game runs, as a scene is built: dormant until `build` returns, then woken together in the
/// current scene. `build` makes roots and what is below them.
void Assemble(const std::function<void()>& build);

/// The object at a path from a root, such as "UI/Canvas/Game", active or not. `At` fails where `Find` gives nothing.
Ref<SceneObject> Find(std::string_view path);
SceneObject& At(std::string_view path);
/// The active objects with a tag. It walks every scene: not for each frame.
std::vector<Ref<SceneObject>> FindTagged(std::string_view tag);

namespace Detail {
std::vector<Component*> Instances(Engine::Detail::ComponentTest test, Search search);
}

/// The components of class or interface T in all scenes, also one being built, oldest first.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    return Engine::Detail::RefsTo<T>(Detail::Instances(&Engine::Detail::IsA<T>, search));
}

template <class T>
Ref<T> FindFirst(Search search = Search::Active) {
    const std::vector<Component*> all = Detail::Instances(&Engine::Detail::IsA<T>, search);
    return all.empty() ? nullptr : dynamic_cast<T*>(all.front());
}

}  // namespace Scenes
}  // namespace Engine
