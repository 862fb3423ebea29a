/*
 * Wraps recipes and songs as `Sound` objects that carry a function for making their samples. The
 * effect and song lists are built once, on first use, and kept in function-local statics; callers
 * get new vectors that share the same sounds.
 */
#include "content/sound/sounds.h"

#include "content/sound/recipes.h"
#include "content/sound/songs.h"

namespace Content {
namespace {

using Engine::Sound;
using Engine::SoundPtr;
using Sounds = std::vector<SoundPtr>;

std::vector<Sounds> MakeEffects() {
    std::vector<Sounds> effects(static_cast<size_t>(Sfx::Count));
    for (size_t id = 0; id < effects.size(); ++id) {
        const SoundRecipe& recipe = RecipeOf(static_cast<Sfx>(id));
        for (int variant = 0; variant < std::ssize(recipe.pitches); ++variant) {
            // The callback keeps a reference to the recipe, not a copy, so what `RecipeOf` returns
            // must outlive the sounds.
            effects[id].push_back(
                std::make_shared<Sound>(std::string(recipe.name), recipe.seconds, Synth::kSampleRate,
                                        [&recipe, variant] { return Synth::ToPcm(Render(recipe, variant)); }));
        }
    }
    return effects;
}

// Keeps the order of `AllSongs`, since `SongsOf` matches the two lists by index.
Sounds MakeSongs() {
    Sounds songs;
    for (const Song& song : AllSongs()) {
        songs.push_back(std::make_shared<Sound>(std::string(song.title), SecondsOf(song), Synth::kSampleRate,
                                                [&song] { return Synth::ToPcm(Render(song)); }));
    }
    return songs;
}

Sounds SongsOf(Playlist playlist) {
    static const Sounds all = MakeSongs();
    Sounds songs;
    for (size_t i = 0; i < all.size(); ++i) {
        if (AllSongs()[i].playlist == playlist) songs.push_back(all[i]);
    }
    return songs;
}

}  // namespace

Sounds VariantsOf(Sfx id) {
    static const std::vector<Sounds> effects = MakeEffects();
    // `at` throws for an id outside the table, `Sfx::Count` included.
    return effects.at(static_cast<size_t>(id));
}

SoundPtr SoundOf(Sfx id, int variant) {
    const Sounds variants = VariantsOf(id);
    // With 3 variants, 4 gives 1. A negative number becomes a huge unsigned one first, so the
    // result is in range but does not count back from the end. A recipe needs at least one pitch,
    // or this divides by zero.
    return variants[static_cast<size_t>(variant) % variants.size()];
}

Sounds MenuMusic() { return SongsOf(Playlist::Menu); }

// `front` needs at least one song in that playlist.
SoundPtr TimedQuestMusic() { return SongsOf(Playlist::TimedQuest).front(); }

std::vector<RadioProgramme> RadioProgrammes() {
    return {{"Lunewave FM", SongsOf(Playlist::Synthwave)},
            {"Velvet Pocket 88", SongsOf(Playlist::Funk)},
            {"Radio Rivet", SongsOf(Playlist::Rock)}};
}

}  // namespace Content
