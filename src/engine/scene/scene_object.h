#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class Scene;

/// Which objects a search looks at. In templates and in a scene being built nothing is active: there, `Active` means
/// those that will be.
enum class Search { Active, All };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

namespace Detail {
using ComponentTest = bool (*)(const Component&);
template <class T>
bool IsA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}
template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<Component*>& components) {
    std::vector<Ref<T>> refs;
    refs.reserve(components.size());
    for (Component* component : components) refs.emplace_back(dynamic_cast<T*>(component));
    return refs;
}
}  // namespace Detail

/// A named node of a scene, with a pose, children and components. Its parent or scene owns it.
class SceneObject final : public Entity {
public:
    /// Makes a root of the scene or template being built, or else of the current scene.
    static SceneObject& Create(std::string name);
    /// Makes a last child, on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    /// Copies the tree and appends "(Clone)" to the copy's name. If that comes out active, its creation and enable
    /// hooks have run on return. The first form keeps the local pose; with no parent the copy is a new root.
    SceneObject& Clone(const Ref<SceneObject>& parent = {}) const;
    SceneObject& Clone(Vec3 position, Quat rotation, const Ref<SceneObject>& parent = {}) const;

    /// Removes the tree at the end of the frame; until then it answers but gets no ticks.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    /// Runs the last hooks and empties references now. The memory stays valid until the frame ends.
    void DestroyNow();
    /// Detaches and deactivates the children at once, and destroys them at the end of the frame.
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    bool HasTag(std::string_view value) const { return tag == value; }

    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerOfTree(int value);

    /// Its own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// Switched on, like everything above it, in a running scene.
    bool Active() const { return active; }
    void SetActive(bool value);

    // The tree.

    Ref<SceneObject> Parent() const { return parent; }
    /// An empty parent makes it a root of the scene it is in.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::WorldPose);
    SceneObject& Root() const;
    Scene& HomeScene() const;
    bool IsTemplate() const;
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The live list: walk a copy if the walk may add, move or destroy children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return Count(children); }
    SceneObject& Child(int index) const { return *children.at(index); }
    int IndexInParent() const;
    /// Clamps; -1 is the last place.
    void SetIndexInParent(int index);

    /// The child at a path such as "Viewport/Content", active or not; the first of a name wins.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The same, but a missing one fails, naming the path.
    SceneObject& At(std::string_view path) const;
    /// The first object of that name anywhere below, depth first.
    Ref<SceneObject> FindBelow(std::string_view childName) const;

    // The pose. Scale is inherited axis by axis, without shear.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalAngles() const { return local.rotation.Angles(); }
    Vec3 LocalScale() const { return localScale; }
    const Pose& LocalPose() const { return local; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation.Normalized()}); }
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Quat::FromAngles(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// Takes the rotation as it comes: it must be normalised.
    void SetLocalPose(const Pose& pose) {
        local = pose;
        if (!stale) MarkStale();
        if (placeWatchedBelow) TellPlaceWatchers();
    }
    /// For watchers that follow the moves of `frame`, this object or one above it, in some other way, and so need to
    /// hear only of changes to this object's place within it: this object's move watchers hear once more, at the
    /// latest at the next change of the local pose or scale of this object or of one between it and `frame`, though
    /// nobody reads its pose meanwhile. Nothing lies between an object and itself.
    void HearPlaceWithin(const SceneObject& frame);

    const Pose& WorldPose() const {
        if (stale) Refresh();
        return worldPose;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Angles() const { return Rotation().Angles(); }
    Vec3 WorldScale() const {
        if (stale) Refresh();
        return worldScale;
    }
    Mat4 WorldMatrix() const { return Mat4::Compose(Position(), Rotation(), WorldScale()); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }
    void SetRotation(Quat rotation) { SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation); }
    void SetAngles(Vec3 degrees) { SetRotation(Quat::FromAngles(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// These two ignore a direction of no length.
    void Face(Vec3 direction, Vec3 up = kUp);
    void FacePoint(Vec3 point, Vec3 up = kUp) { Face(point - Position(), up); }

    /// `Move` and `Turn` go along the world's axes, the `Local` forms along the object's own.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    void MoveLocal(Vec3 offset) { Move(Rotation() * offset); }
    void Turn(Quat turn) { SetRotation(turn * Rotation()); }
    void TurnLocal(Quat turn) { SetLocalRotation(local.rotation * turn); }
    void TurnAbout(Vec3 pivot, Vec3 axis, float degrees);

    /// Points take position, rotation and scale into account; directions only rotation.
    Vec3 ToWorld(Vec3 localPoint) const { return WorldPose() * (WorldScale() * localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Rotation().Inverse() * direction; }

    // Components. T may be a base class or an interface; results are in the order added, and depth first.

    /// On an active object the creation and enable hooks have run on return; pass what they need as arguments, or
    /// build the object switched off.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, Component::ClassOf<T>());
        return *component;
    }
    /// The first T, added if there is none.
    template <class T>
    T& Require() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(First(&Detail::IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Detail::RefsTo<T>(All(&Detail::IsA<T>));
    }
    /// On this object, active or not, or on those below.
    template <class T>
    Ref<T> GetBelow(Search search = Search::Active) const {
        return dynamic_cast<T*>(FirstBelow(&Detail::IsA<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Search search = Search::Active) const {
        return Detail::RefsTo<T>(AllBelow(&Detail::IsA<T>, search));
    }
    /// On this object or the nearest above that has one.
    template <class T>
    Ref<T> GetAbove(Search search = Search::Active) const {
        return dynamic_cast<T*>(FirstAbove(&Detail::IsA<T>, search));
    }
    const std::vector<Component*>& Components() const { return components; }
    /// Rises whenever the tree from this object down gains or loses an object or a component, or one in it is switched
    /// on or off by its own switch: what a search below it finds may have changed.
    uint64_t BelowEdition() const { return belowEdition; }

    /// Calls `OnMessage` on every component.
    void Send(const Message& message);

    bool HasHook(Hook hook) const { return (hooks & HookBit(hook)) != 0; }
    /// Rises whenever an active object gains its first trigger hook or loses its last one: who listens at a trigger has
    /// changed, though nothing moved.
    static uint64_t TriggerListenersEdition();
    /// Makes `call`, guarded, for each created component that overrides `hook`, for as long as the object is active.
    void Dispatch(Hook hook, const std::function<void(Component&)>& call);

private:
    friend class Component;
    friend class Scene;
    friend class World;
    friend struct std::default_delete<SceneObject>;

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject& original);
    ~SceneObject() override;

    void Attach(Component* component, ComponentClass& type);
    void Adopt(Component& component, ComponentClass& type);
    void Remove(Component& component);
    void SetHooks(HookSet value);
    void Link(SceneObject* newParent, Scene* newScene);
    void Unlink();
    std::vector<SceneObject*>& Siblings() const;
    template <class Visit>
    void ForTree(const Visit& visit);
    template <class Visit>
    void ForComponents(const Visit& visit);

    SceneObject& CopyTree(SceneObject* newParent) const;
    SceneObject& CopyNodes(SceneObject* newParent, Scene* newScene) const;
    void ReserveIds(CloneMap& map) const;
    void RefreshActive();
    void SpreadState(std::vector<Component*>& affected);
    static void CatchUp(std::vector<Component*>& affected);
    bool Counts(Search search) const;

    Component* First(Detail::ComponentTest test) const;
    Component* FirstBelow(Detail::ComponentTest test, Search search) const;
    Component* FirstAbove(Detail::ComponentTest test, Search search) const;
    std::vector<Component*> All(Detail::ComponentTest test) const;
    std::vector<Component*> AllBelow(Detail::ComponentTest test, Search search) const;

    /// Raises `BelowEdition` here and above.
    void NoteBelowChanged();
    void MarkStale();
    void Refresh() const;
    void TellPlaceWatchers();

    Pose local;
    Vec3 localScale = kOne;
    mutable Pose worldPose;
    mutable Vec3 worldScale = kOne;
    mutable bool stale = true;  ///< If set, then also on everything below.
    /// Clear while every child is known to be stale, so that marking this object stale need not visit them.
    mutable bool childMayBeFresh = false;
    /// Set from an object whose watchers wait to hear of its place within a frame (`HearPlaceWithin`) up to the frame,
    /// which is left out: a local change here tells those at or below it that wait.
    bool placeWatchedBelow = false;
    bool placeWatched = false;  ///< This object's own watchers wait so.
    bool activeSelf = true, active = false;
    bool doomedSelf = false, doomed = false, dying = false;
    HookSet hooks = 0;
    uint64_t belowEdition = 0;
    int layer = Layers::kDefault;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  ///< Set on roots only.
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    std::vector<Component*> moveWatchers;  ///< Those of `components` that override `OnMoved`, in the same order.
    std::string name, tag;
};

template <class T>
Ref<T> Component::Get() const {
    return Object().Get<T>();
}

}  // namespace Engine
