#pragma once

#include "content/content.h"

namespace Content {

/// Defines "GameMode", the open world.
void DefineGameScene();

}  // namespace Content
