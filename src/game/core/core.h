#pragma once

// The small services that most of the game uses. The larger ones have their own headers: app/manager.h,
// save/data_manager.h, save/base_profile.h, audio/point_audio.h, world/sector_grid.h and so on.

#include "game/core/keys.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/core/timing/timers.h"
#include "game/core/util/helper.h"
#include "game/core/wiring/event_hub.h"
#include "game/core/wiring/singleton.h"
