#pragma once

#include "content/content.h"

namespace Content {

/// Names the layers of `GameLayers` and says which of them touch.
void DefineLayers();

}  // namespace Content
