#pragma once

#include "content/content.h"
#include "game/hero/fwd.h"

namespace Content {

/// Gives a camera manager its kit: every mode, beside the manager's object, with third person as the first; and the
/// collision and the effects on its `SceneCamera`, which must be set.
void AddCameraKit(CamManager& manager);

}  // namespace Content
