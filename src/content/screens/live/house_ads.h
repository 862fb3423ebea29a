#pragma once

#include "content/content.h"

namespace Content {

/// A canvas over all others, kept for the run, that shows the local ad services' cards and banner.
void AddHouseAdScreen();

}  // namespace Content
