#pragma once

#include "content/content.h"
#include "engine/audio/speaker.h"

namespace Content {

/// Keeps the speaker at its present volume times the in-game sound volume, so that it falls silent while the game is
/// paused or its sound is switched off.
void FollowGameSound(Speaker& speaker);

}  // namespace Content
