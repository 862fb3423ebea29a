#pragma once

#include "content/content.h"

namespace Content {

/// The car radio, with its panel on the HUD.
void AddRadio();

}  // namespace Content
