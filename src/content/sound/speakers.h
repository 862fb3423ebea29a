#pragma once

#include "content/content.h"
#include "engine/audio/speaker.h"

namespace Content {

/// Gives the speaker the in-game sound volume as its gain, so that it falls silent while the game is paused or its
/// sound is switched off, whatever volume the game gives it.
void FollowGameSound(Speaker& speaker);

}  // namespace Content
