/*
 * Finds the middle of a scene object, switches its views, colliders or whole subtree on and off,
 * and destroys it; no function here keeps state between calls.
 */
#include "game/hero/camera/game_debug.h"

#include "engine/physics/collider.h"
#include "engine/render/view.h"

namespace Veltrane::GameDebug {

void Assert(bool condition, std::string_view message) {
    if (!condition) Engine::Log::Error("Assert! {}", message);
}

// Averages the bounds centres of the unskinned views with equal weight whatever their size:
// centres at x = 0 and x = 4 give 2. A skinned view is used only if there is no unskinned one, and
// an object with no views gives its own position.
Vec3 GetCentroid(const SceneObject& object) {
    Vec3 sum;
    int count = 0;
    for (const Ref<MeshView>& view : object.GetAllBelow<MeshView>()) {
        if (view.As<SkinnedView>()) continue;
        sum += view->WorldBounds().Center();
        ++count;
    }
    if (count > 0) return sum / float(count);
    const Ref<SkinnedView> skin = object.GetBelow<SkinnedView>();
    return skin ? skin->WorldBounds().Center() : object.Position();
}

void SetVisible(const Ref<SceneObject>& object, bool status, bool includeInactive) {
    if (!object) return;
    for (const Ref<MeshView>& view : object->GetAllBelow<MeshView>(includeInactive ? Search::All : Search::Active))
        view->SetEnabled(status);
}

bool IsActive(const Ref<SceneObject>& object) { return object && object->ActiveSelf(); }

void SetActive(const Ref<SceneObject>& object, bool status) {
    if (object) object->SetActive(status);
}

void SetActiveRecursively(const Ref<SceneObject>& object, bool status) {
    if (!object) return;
    // Goes over a copy of the child list, so that the loop stays valid if a SetActive call adds or
    // removes children.
    for (SceneObject* child : std::vector(object->Children())) SetActiveRecursively(child, status);
    object->SetActive(status);
}

void EnableCollider(const Ref<SceneObject>& object, bool status) {
    if (!object) return;
    for (const Ref<Collider>& collider : object->GetAllBelow<Collider>()) collider->SetEnabled(status);
}

void Destroy(const Ref<SceneObject>& object, bool allowDestroyingAssets) {
    if (!object) return;
    if (!object->IsTemplate())
        object->Destroy();
    else if (allowDestroyingAssets)
        object->DestroyNow();
}

}  // namespace Veltrane::GameDebug
