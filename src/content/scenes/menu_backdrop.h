#pragma once

#include "content/content.h"

namespace Content {

/// The hero on a rooftop before the skyline, with the main camera.
void AddMenuBackdrop();

}  // namespace Content
