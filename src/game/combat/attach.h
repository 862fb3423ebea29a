#pragma once

#include "game/game.h"

namespace Veltrane {

/// Makes `object` a child of `parent`, at its origin and unturned.
inline void AttachAtOrigin(SceneObject& object, const Ref<SceneObject>& parent) {
    object.SetParent(parent, Keep::LocalPose);
    object.SetLocalPose({});
}

}  // namespace Veltrane
