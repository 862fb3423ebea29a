#pragma once

// The retained toolkit, whole. Headers that only hold references include fwd.h instead.

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "engine/ui/terms.h"
#include "engine/ui/tweens.h"
#include "engine/ui/widgets/controls.h"
#include "engine/ui/widgets/layout.h"
#include "engine/ui/widgets/lists.h"
