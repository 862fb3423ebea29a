#pragma once

// The engine's model: what every component is written against.

#include "engine/base/calendar.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/base/run_static.h"
#include "engine/math/math.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/library.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/tween.h"
