/*
 * Puts the speaker under a new `BaseDinamicSoundController` on its own object, marked as in-game
 * sound.
 */
#include "content/sound/speakers.h"

#include "game/core/audio/sound_controllers.h"

namespace Content {

void FollowGameSound(Speaker& speaker) {
    auto& volume = speaker.Object().Add<BaseDinamicSoundController>();
    volume.IsInGameSound = true;
    volume.sources = {speaker};
}

}  // namespace Content
