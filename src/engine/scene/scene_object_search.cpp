/*
 * Answers questions about the tree by recursion: upwards for the path, root and home scene, depth
 * first downwards for names and components. Component searches take their type test as a function
 * pointer, and `Search::Active` filters the objects met on the way. The object a component search
 * starts from is not filtered, even if it is switched off.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

SceneObject& SceneObject::Root() const { return parent ? parent->Root() : const_cast<SceneObject&>(*this); }

Scene& SceneObject::HomeScene() const { return *Root().scene; }

bool SceneObject::IsTemplate() const { return &HomeScene() == &Detail::world->templates; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const { return Detail::FindByPath(children, path); }

Ref<SceneObject> Detail::FindByPath(const std::vector<SceneObject*>& among, std::string_view path) {
    // "Viewport/Content" looks for "Viewport" here and "Content" among its children. If that
    // fails, the loop goes on to the next "Viewport"; without a slash the whole path is one name.
    const size_t slash = path.find('/');
    for (SceneObject* object : among) {
        if (object->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return object;
        if (Ref<SceneObject> found = object->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

SceneObject& SceneObject::At(std::string_view path) const {
    const Ref<SceneObject> found = Find(path);
    if (!found) Fail(Format("\"{}\" has no child \"{}\"", Path(), path));
    return *found;
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view childName) const {
    for (SceneObject* child : children) {
        // A match deep under the first child wins over a second child of that name.
        if (child->name == childName) return child;
        if (Ref<SceneObject> found = child->FindBelow(childName)) return found;
    }
    return {};
}

bool SceneObject::Counts(Search search) const {
    if (search == Search::All || active) return true;
    // Reached only when inactive: a running scene gives false at the root, while in a template or
    // a scene being built the result is true if every switch up to the root is on.
    return activeSelf && (parent ? parent->Counts(search) : !scene->running);
}

Component* SceneObject::First(Detail::ComponentTest test) const {
    for (Component* component : components)
        if (test(*component)) return component;
    return nullptr;
}

Component* SceneObject::FirstBelow(Detail::ComponentTest test, Search search) const {
    if (Component* own = First(test)) return own;
    for (const SceneObject* child : children) {
        // The child's own switch is enough, since those above it were checked on the way down. A
        // search from a switched-off object thus still finds what is switched on below it.
        if (search == Search::Active && !child->activeSelf) continue;
        if (Component* found = child->FirstBelow(test, search)) return found;
    }
    return nullptr;
}

Component* SceneObject::FirstAbove(Detail::ComponentTest test, Search search) const {
    for (const SceneObject* object = this; object; object = object->parent) {
        // An object that does not count is passed over, and the climb goes on above it.
        if (object != this && !object->Counts(search)) continue;
        if (Component* found = object->First(test)) return found;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::All(Detail::ComponentTest test) const {
    std::vector<Component*> found;
    for (Component* component : components)
        if (test(*component)) found.push_back(component);
    return found;
}

std::vector<Component*> SceneObject::AllBelow(Detail::ComponentTest test, Search search) const {
    std::vector<Component*> found = All(test);
    for (const SceneObject* child : children) {
        if (search == Search::Active && !child->activeSelf) continue;
        const std::vector<Component*> below = child->AllBelow(test, search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace Engine
