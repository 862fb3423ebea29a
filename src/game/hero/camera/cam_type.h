/*
 * Numbers the camera views from 0 in order; CamManager::SetMode maps some to rigs and ignores the
 * rest.
 */
#pragma once

#include "game/hero/fwd.h"

namespace Veltrane {

enum class GameCamType : int {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig,
    ThirdPersonVehicle_Helicopter,
    ThirdPersonVehicle_Tank,
};

}  // namespace Veltrane
