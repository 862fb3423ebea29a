#pragma once

#include "content/content.h"

namespace Content {

/// The popups, templates, data and demo scene of the rewards and offers.
void DefineLiveContent();
/// The game scene's offers: those on the HUD, the weapon crates and the help offers.
void AddOffers();

}  // namespace Content
