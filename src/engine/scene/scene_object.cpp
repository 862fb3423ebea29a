/*
 * Builds, rearranges and tears down the scene tree, and keeps each node's derived flags in step
 * with it. A node is linked to a parent or scene before RefreshActive may run hooks on it.
 * RefreshActive works in two passes: SpreadState settles `active` and `doomed` down the tree and
 * collects the affected components, then CatchUp lets them react in order. Link and Unlink raise
 * `belowEdition` up to the root, so that kept search results can be recognised as outdated.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

// How objects are made, switched, moved through the tree, cloned and destroyed.

namespace Engine {

using Detail::world;

namespace {

constexpr HookSet kTriggerHooks = HookBit(Hook::TriggerEnter) | HookBit(Hook::TriggerStay) | HookBit(Hook::TriggerExit);
RunStatic<uint64_t> triggerListenersEdition{0};

}  // namespace

uint64_t SceneObject::TriggerListenersEdition() { return *triggerListenersEdition; }

void SceneObject::SetHooks(HookSet value) {
    // The XOR leaves the bits that differ, so going from TriggerEnter alone to TriggerEnter with
    // TriggerExit counts too. An inactive object changes its hooks without raising the edition.
    if (active && ((hooks ^ value) & kTriggerHooks)) ++*triggerListenersEdition;
    hooks = value;
}

template <class Visit>
void SceneObject::ForTree(const Visit& visit) {
    visit(*this);
    // Indexed, with the size read anew each time, because a visit may run hooks that add children:
    // growth would invalidate iterators.
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForTree(visit);
}

/// Walks a snapshot and skips what has been destroyed meanwhile.
template <class Visit>
void SceneObject::ForComponents(const Visit& visit) {
    for (Component* component : std::vector(components))
        if (!component->life.dying) Guarded(component, [&] { visit(*component); });
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) { ++world->objectCount; }

// Tree links, hooks, components and the active and doomed flags keep their defaults: the copy
// starts detached, inactive and undoomed even if the original is not, and CopyNodes links it and
// adds the components.
SceneObject::SceneObject(const SceneObject& original)
    : Entity(original),
      local(original.local),
      localScale(original.localScale),
      activeSelf(original.activeSelf),
      layer(original.layer),
      name(original.name),
      tag(original.tag) {
    ++world->objectCount;
}

SceneObject::~SceneObject() { --world->objectCount; }

SceneObject& SceneObject::Create(std::string name) {
    auto* object = new SceneObject(std::move(name));
    object->Link(nullptr, &world->SceneForNewRoots());
    object->RefreshActive();
    return *object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    if (!Ref(this)) Fail("Cannot add a child to a destroyed object");
    auto* child = new SceneObject(std::move(childName));
    child->local = {localPosition, localRotation};
    child->layer = layer;
    child->Link(this, nullptr);
    child->RefreshActive();
    return *child;
}

void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    parent = newParent;
    scene = newParent ? nullptr : newScene;
    Siblings().push_back(this);
    NoteBelowChanged();
}

void SceneObject::Unlink() {
    NoteBelowChanged();
    std::vector<SceneObject*>& siblings = Siblings();
    // Searching from the back finds a recently added object quickly. base() points one past the
    // match: for the second of three it gives index 2, hence the -1. The object must be in the
    // list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void SceneObject::NoteBelowChanged() {
    for (SceneObject* object = this; object; object = object->parent) ++object->belowEdition;
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : scene->roots; }

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    SceneObject* target = newParent.Ptr();
    if (target == parent || !Ref(this)) return;
    if (target && target->IsWithin(*this)) Fail(Format("{} cannot become a child of its own tree", name));

    // Must come before the move, while the marked watchers still sit below the frame they wait on.
    if (placeWatchedBelow) TellPlaceWatchers();
    // Pose, scale and home scene are read while the old parent is still linked; afterwards they
    // would come from the new one.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    Scene& home = HomeScene();
    Unlink();
    Link(target, &home);
    MarkStale();
    if (keep == Keep::WorldPose) {
        const Vec3 outer = parent ? parent->WorldScale() : kOne;
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's
        // scale is 0 no local value could restore it, so the old one stays.
        for (int axis = 0; axis < 3; ++axis)
            if (outer[axis] != 0) localScale[axis] = scale[axis] / outer[axis];
        SetPose(pose.position, pose.rotation);
    }
    for (Component* component : components) component->OnReparented(keep == Keep::WorldPose);

    // Gathered before RefreshActive: components that the move switches off fail the second check,
    // and those it brings to life are not in the list, so neither hear OnHierarchyChanged.
    std::vector<Component*> wereLive;
    ForTree([&](SceneObject& object) {
        for (Component* component : object.components)
            if (component->life.live) wereLive.push_back(component);
    });
    if (std::ranges::any_of(wereLive,
                            [](const Component* component) { return component->Family() != ComponentFamily::None; }))
        Component::NoteFamilyChange();
    RefreshActive();
    for (Component* component : wereLive)
        if (component->life.live) Guarded(component, [&] { component->OnHierarchyChanged(); });
}

int SceneObject::IndexInParent() const { return IndexOf(Siblings(), this); }

void SceneObject::SetIndexInParent(int index) {
    if (!Ref(this)) return;
    Component::NoteFamilyChange();  // Rare, so it need not look whether anything of a family lies below.
    Unlink();
    std::vector<SceneObject*>& siblings = Siblings();
    // The count is taken after Unlink, so the index is the final place: with three siblings, index
    // 5 clamps to 2, the end. Unlink leaves `parent` and `scene` alone, which keeps Siblings()
    // valid here.
    siblings.insert(siblings.begin() + (index < 0 ? Count(siblings) : std::min(index, Count(siblings))), this);
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= kLayerCount) Fail(Format("{} is no layer", value));
    if (std::exchange(layer, value) == value || !active) return;
    ForComponents([](Component& component) {
        if (component.life.live) component.OnLayerChanged();
    });
}

void SceneObject::SetLayerOfTree(int value) {
    ForTree([value](SceneObject& object) { object.SetLayer(value); });
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    NoteBelowChanged();
    RefreshActive();
}

// The flags of the whole tree are settled first, so that the hooks see a finished state.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadState(affected);
    CatchUp(affected);
}

void SceneObject::SpreadState(std::vector<Component*>& affected) {
    const bool nowActive = activeSelf && !dying && (parent ? parent->active : scene->running);
    const bool nowDoomed = doomedSelf || (parent && parent->doomed);
    // Children depend on this node only through these two flags, so if both stay the same the
    // branch below is already right.
    if (nowActive == active && nowDoomed == doomed) return;
    active = nowActive;
    doomed = nowDoomed;
    for (Component* component : components) {
        if (!active) component->StopRoutines();
        affected.push_back(component);
    }
    for (SceneObject* child : children) child->SpreadState(affected);
}

void SceneObject::CatchUp(std::vector<Component*>& affected) {
    // The engine's components come up first and go down last.
    const auto place = [](const Component* component) {
        // With orders 5 and 20, coming up sorts by 5, 20 and going down by -20, -5, which reverses
        // them. The stable sort keeps tree order among equals.
        return component->Object().active ? component->life.type->order : -component->life.type->order;
    };
    if (!std::ranges::is_sorted(affected, {}, place)) std::ranges::stable_sort(affected, {}, place);
    for (Component* component : affected) component->CatchUp();
}

// Wires a component in without running its creation hooks; Attach lets it catch up at once, while
// cloning waits until the whole tree is in place.
void SceneObject::Adopt(Component& component, ComponentClass& type) {
    component.life.object = this;
    component.life.type = &type;
    components.push_back(&component);
    NoteBelowChanged();
    if (type.hooks & HookBit(Hook::Moved)) moveWatchers.push_back(&component);
    SetHooks(hooks | type.hooks);
    world->Register(component);
}

void SceneObject::Attach(Component* component, ComponentClass& type) {
    std::unique_ptr<Component> owned(component);
    if (dying) Fail("Cannot add a component to a destroyed object");
    Adopt(*owned.release(), type);
    component->CatchUp();
}

void SceneObject::Remove(Component& component) {
    if (!RemoveFirst(components, &component)) return;
    NoteBelowChanged();
    RemoveFirst(moveWatchers, &component);
    // Rebuilt rather than masked out, because another component may override the same hook.
    HookSet left = 0;
    for (const Component* other : components) left |= other->life.type->hooks;
    SetHooks(left);
    component.StopRoutines();
    component.Retire();
    world->Bury(component);
}

void SceneObject::Send(const Message& message) {
    ForComponents([&](Component& component) {
        if (component.life.created) component.OnMessage(message);
    });
}

void SceneObject::Dispatch(Hook hook, const std::function<void(Component&)>& call) {
    if (!HasHook(hook)) return;
    ForComponents([&](Component& component) {
        // `active` is tested again for each component, as an earlier call may have switched the
        // object off.
        if (active && component.life.created && (component.life.type->hooks & HookBit(hook))) call(component);
    });
}

SceneObject& SceneObject::Clone(const Ref<SceneObject>& newParent) const {
    SceneObject& copy = CopyTree(newParent.Ptr());
    copy.RefreshActive();
    return copy;
}

SceneObject& SceneObject::Clone(Vec3 position, Quat rotation, const Ref<SceneObject>& newParent) const {
    SceneObject& copy = CopyTree(newParent.Ptr());
    // Placed before RefreshActive, so that creation hooks already see the final pose.
    copy.SetPose(position, rotation);
    copy.RefreshActive();
    return copy;
}

SceneObject& SceneObject::CopyTree(SceneObject* newParent) const {
    Scene& home = world->SceneForNewRoots();
    CloneMap map;
    ReserveIds(map);
    SceneObject& copy = CopyNodes(nullptr, &home);  // Apart at first: the new parent may be in the tree being read.
    copy.name += "(Clone)";
    copy.Unlink();
    copy.Link(newParent, &home);
    for (Component* component : copy.components) component->OnReparented(false);
    return copy;
}

void SceneObject::ReserveIds(CloneMap& map) const {
    map.Reserve(Id());
    for (const Component* component : components) map.Reserve(component->Id());
    for (const SceneObject* child : children) child->ReserveIds(map);
}

SceneObject& SceneObject::CopyNodes(SceneObject* newParent, Scene* newScene) const {
    auto* copy = new SceneObject(*this);
    copy->Link(newParent, newScene);
    for (const Component* component : components)
        copy->Adopt(*component->life.type->copy(*component), *component->life.type);
    for (const SceneObject* child : children) child->CopyNodes(copy, nullptr);
    return *copy;
}

void SceneObject::Destroy() {
    if (std::exchange(doomedSelf, true)) return;
    // Sets the flag directly instead of through SpreadState, so no component catches up here and
    // `active` stays as it is.
    ForTree([](SceneObject& object) { object.doomed = true; });
    DestroyAfter(0);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    // With the clock at 12, a delay of 3 stores 15; zero or less stores 0. `doomed` is not touched
    // here.
    world->doomedObjects.push_back({this, gameSeconds > 0 ? Detail::timeKeeper->Now() + gameSeconds : 0});
}

void SceneObject::DestroyChildren() {
    // Walks a copy, since SetParent takes each child out of `children`. Switching off comes first,
    // so that the components have gone down before the child becomes a root.
    for (SceneObject* child : std::vector(children)) {
        child->SetActive(false);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void SceneObject::DestroyNow() {
    if (!dying) World::DestroyTrees({this});
}

}  // namespace Engine
