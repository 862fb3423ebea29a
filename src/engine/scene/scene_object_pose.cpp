/*
 * Works out world poses lazily: a change marks an object and everything below it stale, and the
 * next read computes the pose from the parent's, refreshing upwards as far as needed. If an object
 * is stale, all below it are too, which lets MarkStale stop early.
 */
#include "engine/scene/scene_object.h"

namespace Engine {

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkStale();
    if (placeWatchedBelow) TellPlaceWatchers();
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::Face(Vec3 direction, Vec3 up) {
    if (!direction.IsZero()) SetRotation(Quat::Facing(direction, up));
}

void SceneObject::TurnAbout(Vec3 pivot, Vec3 axis, float degrees) {
    const Quat turn = Quat::Around(axis, degrees);
    SetPose(pivot + turn * (Position() - pivot), turn * Rotation());
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    Vec3 point = DirectionToLocal(worldPoint - Position());
    // Position() has refreshed `worldScale` by now. At x 1 with scale 2 and no rotation, a world x
    // of 7 gives 3; an axis scaled to 0 gives 0.
    for (int axis = 0; axis < 3; ++axis) point[axis] = worldScale[axis] != 0 ? point[axis] / worldScale[axis] : 0;
    return point;
}

void SceneObject::MarkStale() {
    if (std::exchange(stale, true)) return;
    for (Component* component : moveWatchers)
        if (component->life.live) component->OnMoved();
    if (std::exchange(childMayBeFresh, false))
        for (SceneObject* child : children) child->MarkStale();
}

void SceneObject::HearPlaceWithin(const SceneObject& frame) {
    if (this == &frame) return;
    placeWatched = true;
    for (SceneObject* object = this; object && object != &frame; object = object->parent)
        object->placeWatchedBelow = true;
}

void SceneObject::TellPlaceWatchers() {
    // Cleared before the calls, so that a watcher may ask again from within OnMoved.
    placeWatchedBelow = false;
    if (std::exchange(placeWatched, false))
        for (Component* component : moveWatchers)
            if (component->life.live) component->OnMoved();
    for (SceneObject* child : children)
        if (child->placeWatchedBelow) child->TellPlaceWatchers();
}

void SceneObject::Refresh() const {
    if (parent) {
        // WorldPose() also brings the parent's `worldScale` up to date. A local x of 3 under an
        // unrotated parent at 10 with scale 2 lands at 16.
        const Pose& outer = parent->WorldPose();
        worldPose = outer * Pose{parent->worldScale * local.position, local.rotation};
        worldScale = parent->worldScale * localScale;
        // Without this the parent's next MarkStale could skip this object.
        parent->childMayBeFresh = true;
    } else {
        worldPose = local;
        worldScale = localScale;
    }
    stale = false;
}

}  // namespace Engine
