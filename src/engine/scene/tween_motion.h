#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Whether a tween that has begun, and ends by itself, is changing `object`, something above it, or a component of
/// either: whether it is on its way to where it will rest. One that still waits out its delay, or loops forever, is
/// not.
bool TweenCarries(const SceneObject& object);

}  // namespace Engine
