#pragma once

#include "game/game.h"

namespace Veltrane {

class GameCamModeCore2;

}  // namespace Veltrane
