#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/sound/sfx.h"
#include "content/sound/synth.h"

namespace Content {

/// How one sound effect is made.
struct SoundRecipe {
    Sfx id;
    std::string_view name;
    float seconds;
    float peak;  ///< 0..1: this is where the mix is balanced.
    bool loop = false;
    float drive = 0;
    float reverb = 0;
    std::vector<float> pitches = {1};  ///< One variant for each.
    std::vector<Synth::Layer> layers;
};

const SoundRecipe& RecipeOf(Sfx id);

Synth::Wave Render(const SoundRecipe& recipe, int variant);

}  // namespace Content
