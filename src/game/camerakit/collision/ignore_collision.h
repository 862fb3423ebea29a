#pragma once

#include "game/camerakit/fwd.h"
#include "game/hero/camera/cam_type.h"

namespace Veltrane::inline Hero::inline GameCollision {

/// Marks the colliders of its object as no obstacle to the camera.
class GameIgnoreCollision : public Component {
public:
    std::vector<GameCamType> NeededCameraMods;  ///< Empty means in every mode.

    bool IsWorkingForCurrentCamera() const;
};

/// Marks an object that is faded when it is in the way, and does not block the camera.
class GameTransparentCollision : public Component {};

}  // namespace Veltrane::inline Hero::inline GameCollision
