#pragma once

#include "engine/anim/clip.h"
#include "engine/kernel.h"

#include <string_view>

namespace Content {

using namespace Engine;

/// A new clip for the parts of a mech model: Idle, Walk, WalkBack, TurnLeft, TurnRight (loops), Left90, Right90,
/// Turn180, Up, Down (2.8 s), Parked (a loop) and Shoot. Root motion is given for a model that has been turned to face
/// the -z of the animated object. Walks and turns send "Footsteps" at each footfall.
Ref<Clip> MechClip(std::string_view model, std::string_view clip);

/// A new loop named "run" for the legs of "ReindeerCart".
Ref<Clip> CartClip();

}  // namespace Content
