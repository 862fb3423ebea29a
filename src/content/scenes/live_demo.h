#pragma once

#include "content/content.h"

namespace Content {

/// "LiveDemo": the city with the winter event running, and a panel of the offers and widgets that the game itself
/// never opens.
void DefineLiveDemo();

}  // namespace Content
