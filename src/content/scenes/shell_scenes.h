#pragma once

#include "content/content.h"

namespace Content {

/// The scenes around the game: the entry scene, "FirstLoading", "Menu" and "PerformanceDetecting".
void DefineShellScenes();

}  // namespace Content
