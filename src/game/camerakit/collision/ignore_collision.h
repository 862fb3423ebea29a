#pragma once

#include "game/game.h"

namespace Veltrane {

/// Marks the colliders of its object as no obstacle to the camera.
class GameIgnoreCollision : public Component {};

}  // namespace Veltrane
