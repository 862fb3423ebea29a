#pragma once

#include <string>
#include <vector>

#include "content/sound/sfx.h"
#include "engine/audio/sound.h"

/// The game's sounds and music. Asking for one costs nothing: it is synthesised when it is first heard. Their levels
/// are balanced against each other, so play them at volume 1.
namespace Content {

/// `variant` wraps round, so any number will do.
Engine::SoundPtr SoundOf(Sfx id, int variant = 0);
std::vector<Engine::SoundPtr> VariantsOf(Sfx id);

/// A song's `Name()` is its title.
std::vector<Engine::SoundPtr> MenuMusic();
Engine::SoundPtr TimedQuestMusic();

struct RadioProgramme {
    std::string station;
    std::vector<Engine::SoundPtr> songs;
};
/// Three stations of three songs of about a minute.
std::vector<RadioProgramme> RadioProgrammes();

}  // namespace Content
