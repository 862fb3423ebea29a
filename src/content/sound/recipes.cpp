/*
 * Builds the game's sound effects from short tables of synthesis layers. Small builders such as
 * Thump, Tick and Ring fill in one layer, and Gun and Motor fill in a whole recipe. Six group
 * functions list the recipes, and AllRecipes joins them into one table, which RecipeOf builds on
 * its first call and then searches by id. Render takes a recipe and a variant number, mixes the
 * layers into a wave, and applies drive, reverb, loop folding, level and fade in an order that
 * matters.
 */
#include "content/sound/recipes.h"

#include <algorithm>
#include <stdexcept>

namespace Content {
namespace {

using namespace Synth;
using enum Shape;
using Recipes = std::vector<SoundRecipe>;

// Note pitches in hertz, rounded to a tenth. An octave doubles the number, so kG5 at 784 and kG6
// at 1568 are the same note an octave apart.
constexpr float kC4 = 261.6f, kEb4 = 311.1f, kF4 = 349.2f, kG4 = 392.0f, kC5 = 523.3f, kE5 = 659.3f, kG5 = 784.0f,
                kA5 = 880.0f, kC6 = 1046.5f, kE6 = 1318.5f, kG6 = 1568.0f, kC7 = 2093.0f;
// A syllable holds one of these for its whole length while only its pitch glides. A change of
// vowel therefore takes two syllables laid end to end or overlapping: VoiceGreeting has kEh from
// 0.04 to 0.2 s, and kOh starts at 0.2 s.
constexpr Vowel kAh{760, 1220}, kEh{560, 1800}, kEe{320, 2300}, kOh{480, 860};

// clang-format off

/// A falling tone: the weight of an impact.
Layer Thump(float hz, float decay, float gain = 1, float at = 0) {
    // The length follows from the decay, so callers tune one number. Thump(85, 0.25f) lasts 1.5 s
    // and sinks from 85 to 25.5 Hz. The start time comes last here and in Burst and Whoosh, but
    // first in the other builders that take one; both orders compile, since the arguments are
    // plain numbers.
    return {.shape = Sine, .at = at, .seconds = decay * 6, .hz = {hz, hz * 0.3f}, .gain = gain, .decay = decay};
}

/// Noise that darkens as it dies: the body of a shot or crash.
Layer Burst(float brightness, float decay, float gain = 1, float at = 0) {
    // The filter closes to 8% of its starting value over the layer. Burst(5000, 0.08f) lasts 0.56
    // s and darkens from 5000 to 400 Hz.
    return {.at = at, .seconds = decay * 7, .gain = gain, .decay = decay, .lowPass = {brightness, brightness * 0.08f}};
}

/// A dry mechanical click.
Layer Tick(float at, float hz, float gain = 1) {
    // Only the attack and decay are set, at half a millisecond and 12 ms, so a tick differs from
    // another just in time, pitch band and gain. No length is given, and the layer's default
    // applies.
    return {.at = at, .gain = gain, .attack = 0.0005f, .decay = 0.012f, .bandPass = {hz}};
}

/// A struck bell or plate.
Layer Ring(float at, float hz, float decay, float gain = 1) {
    // The pitch stays fixed, unlike a thump's. Several rings at related or clashing pitches make a
    // chord or a clang: KickCar strikes 233 and 587 Hz together.
    return {.shape = Triangle, .at = at, .hz = {hz}, .gain = gain, .decay = decay};
}

// A sawtooth note whose filter is tied to its pitch, so high and low notes keep the same colour.
// For kG5 the filter closes from 4704 to 1960 Hz. There is no gain argument: the notes of a chord
// enter equally loud, and the recipe's peak sets the final level.
Layer Brass(float at, float seconds, float hz) {
    return {.shape = Saw, .at = at, .seconds = seconds, .hz = {hz}, .attack = 0.02f, .release = seconds * 0.4f,
            .lowPass = {hz * 6, hz * 2.5f}, .vibrato = {5.5f, 0.004f}};
}

/// Air rushing past.
Layer Whoosh(float seconds, Glide hz, float gain = 1, float at = 0) {
    // Attack and release scale with the length and together take 95% of it, so the sound is nearly
    // all swell and fade. At 0.2 s that is 0.07 s in, 0.12 s out and 0.01 s between.
    return {.at = at, .seconds = seconds, .gain = gain, .attack = seconds * 0.35f, .release = seconds * 0.6f, .bandPass = hz};
}

// A motor whine: a muffled sawtooth with a fast flutter in its loudness. Attack and release are
// fixed and add up to 0.14 s, so the length must stay above that for the tone to reach a steady
// level; the shortest in use is 0.28 s.
Layer Servo(float at, float seconds, Glide hz, float gain = 1) {
    return {.shape = Saw, .at = at, .seconds = seconds, .hz = hz, .gain = gain, .attack = 0.04f, .release = 0.1f,
            .lowPass = {1800}, .tremolo = {38, 0.3f}};
}

// One voiced vowel: a sawtooth shaped by the vowel while its pitch glides. Roughness is the depth
// of a fast pitch wobble, so 0.15 in BossRoar growls, while VoiceRobot passes 0 and a single pitch
// to get a flat, mechanical tone.
Layer Syllable(float at, float seconds, Vowel vowel, Glide hz, float roughness = 0.015f) {
    return {.shape = Saw, .at = at, .seconds = seconds, .hz = hz, .attack = 0.03f, .release = seconds * 0.4f,
            .vowel = vowel, .vibrato = {23, roughness}};
}

Layer Chirps(float at, Glide hz, int count) {
    return {.shape = Sine, .at = at, .seconds = 0.08f, .hz = hz, .gain = 0.25f, .attack = 0.015f, .release = 0.04f,
            .repeats = count, .every = 0.13f};
}

// Works on its own copy of the layer and replaces any repeat already set, so nesting it, or
// wrapping Chirps in it, does not multiply the counts. The count includes the first sounding: in
// Win, three notes 0.14 s apart start at 0, 0.14 and 0.28 s, and the next note follows on the beat
// at 0.42 s.
Layer Repeated(Layer layer, int repeats, float every) {
    layer.repeats = repeats;
    layer.every = every;
    return layer;
}

// A click, a burst of noise and a low thump, all starting together. The decay drives every length:
// at 0.04 the burst lasts 0.28 s, the thump 0.192 s and the whole sound 0.49 s. The burst fits
// inside the wave as long as the decay is at most 0.25; Cannon, the longest at 0.22, needs 1.54 s
// of its 1.57.
SoundRecipe Gun(Sfx id, std::string_view name, float peak, float bodyHz, float brightness, float decay) {
    return {id, name, decay * 6 + 0.25f, peak, false, 3, 0.3f, {1},
            {Tick(0, 3500, 1.2f), Burst(brightness, decay), Thump(bodyHz, decay * 0.8f)}};
}

/// Whole-number firing rates keep every variant of the one-second loop in phase at its seam.
SoundRecipe Motor(Sfx id, std::string_view name, float firingHz, float brightness, float rasp) {
    // The second layer runs at half the firing rate, and the 1.5 pitch brings that to three
    // quarters of it, so a rate divisible by four keeps the tones whole in all variants. For 44
    // they are 44, 22 and 88 Hz at pitch 1, and 66, 33 and 132 Hz at pitch 1.5.
    return {id, name, 1, 0.4f, true, 1.8f, 0, {1, 1.5f, 2},
            {{.shape = Saw, .hz = {firingHz}, .lowPass = {brightness}},
             {.shape = Square, .hz = {firingHz / 2}, .gain = 0.45f, .lowPass = {brightness / 2}},
             {.shape = Sine, .hz = {firingHz * 2}, .gain = 0.3f},
             {.gain = rasp, .bandPass = {brightness}, .tremolo = {firingHz, 0.9f}}}};
}

// Columns: id, name, seconds, peak, loop, drive, reverb, pitches, layers.

Recipes ScreenSounds() {
    // The columns are positional, so a value left out shifts the rest. The seconds column fixes
    // the length of the wave whatever the layers ask for, so a later or longer note may need it
    // raised: the last chord of Win ends at 0.86 + 0.9 = 1.76 s of 2. A single pitch other than 1
    // transposes the whole tune, as in Lose, where 0.5 plays it an octave down.
    return {
        {Sfx::Click, "Click", 0.09f, 0.35f, false, 0, 0, {1}, {Tick(0, 2400, 0.5f), Ring(0, 880, 0.015f)}},
        {Sfx::PanelSwitch, "PanelSwitch", 0.22f, 0.25f, false, 0, 0, {1}, {Whoosh(0.2f, {700, 2800})}},
        {Sfx::Snap, "Snap", 0.07f, 0.3f, false, 0, 0, {1}, {Tick(0, 1700), Ring(0, 520, 0.01f, 0.6f)}},
        {Sfx::TypeLetter, "TypeLetter", 0.05f, 0.12f, false, 0, 0, {1}, {Ring(0, 1250, 0.008f)}},
        {Sfx::Purchase, "Purchase", 0.8f, 0.45f, false, 0, 0.2f, {1},
         {Tick(0, 1500), Tick(0.06f, 2600), Ring(0.12f, kG6, 0.15f), Ring(0.12f, kC7, 0.18f)}},
        {Sfx::Reward, "Reward", 1.1f, 0.45f, false, 0, 0.4f, {1},
         {Ring(0, kG5, 0.12f), Ring(0.08f, kC6, 0.12f), Ring(0.16f, kE6, 0.12f), Ring(0.24f, kG6, 0.22f)}},
        {Sfx::LevelUp, "LevelUp", 1.4f, 0.5f, false, 0, 0.4f, {1},
         {Brass(0, 0.13f, kG4), Brass(0.12f, 0.13f, kC5), Brass(0.24f, 0.13f, kE5), Brass(0.36f, 0.7f, kG5), Ring(0.36f, kG6, 0.3f)}},
        {Sfx::Win, "Win", 2.0f, 0.55f, false, 0, 0.4f, {1},
         {Repeated(Brass(0, 0.12f, kG4), 3, 0.14f), Brass(0.42f, 0.3f, kC5), Brass(0.72f, 0.14f, kG4),
          Brass(0.86f, 0.9f, kC5), Brass(0.86f, 0.9f, kE5), Brass(0.86f, 0.9f, kG5), Thump(130, 0.15f, 1.5f, 0.86f)}},
        {Sfx::Lose, "Lose", 2.0f, 0.45f, false, 0, 0.4f, {0.5f},
         {Brass(0, 0.32f, kG4), Brass(0.32f, 0.32f, kF4), Brass(0.64f, 0.32f, kEb4), Brass(0.96f, 0.9f, kC4)}},
        // Two sagging notes, the second lower and longer.
        {Sfx::Fail, "Fail", 0.5f, 0.3f, false, 1.2f, 0.15f, {1},
         {{.shape = Square, .seconds = 0.14f, .hz = {392, 370}, .lowPass = {2400, 1200}},
          {.shape = Square, .at = 0.17f, .seconds = 0.26f, .hz = {330, 277}, .lowPass = {2000, 800}, .vibrato = {7, 0.02f}}}},
        {Sfx::QuestStart, "QuestStart", 1.1f, 0.45f, false, 0, 0.4f, {1},
         {Brass(0, 0.16f, kC4), Brass(0.16f, 0.6f, kG4), Brass(0.16f, 0.6f, kC5), Thump(120, 0.12f, 1.5f, 0.16f)}},
        {Sfx::QuestFailed, "QuestFailed", 1.4f, 0.45f, false, 0, 0.4f, {0.75f},
         {Brass(0, 0.25f, kG4), Brass(0.25f, 0.9f, kEb4), Brass(0.25f, 0.9f, kC4), Thump(110, 0.2f, 1.5f, 0.25f)}},
        {Sfx::Achievement, "Achievement", 1.6f, 0.5f, false, 0, 0.5f, {1},
         {Ring(0, kC5, 0.2f), Ring(0.1f, kG5, 0.2f), Ring(0.2f, kA5, 0.2f), Ring(0.3f, kE6, 0.35f), Brass(0.3f, 0.8f, kC5)}},
        {Sfx::PickMoney, "PickMoney", 0.55f, 0.4f, false, 0, 0.15f, {1}, {Ring(0, kG6, 0.04f), Ring(0.07f, kC7, 0.11f)}},
        {Sfx::PickAmmo, "PickAmmo", 0.3f, 0.45f, false, 0, 0, {1},
         {Tick(0, 1900), Tick(0.05f, 3100), Tick(0.13f, 1400), Ring(0.13f, 2650, 0.03f, 0.2f)}},
        {Sfx::PickHealth, "PickHealth", 0.7f, 0.4f, false, 0, 0.3f, {1},
         {Ring(0, kC5, 0.1f), Ring(0.07f, kE5, 0.1f), Ring(0.14f, kA5, 0.14f)}},
        {Sfx::PickQuestItem, "PickQuestItem", 0.8f, 0.45f, false, 0, 0.3f, {1}, {Ring(0, kG5, 0.1f), Ring(0.1f, kE6, 0.17f)}},
        {Sfx::PickWeapon, "PickWeapon", 0.6f, 0.5f, false, 0, 0.2f, {1},
         {Tick(0, 900), Thump(180, 0.03f), Tick(0.16f, 2200), Ring(0.16f, kG4, 0.1f, 0.4f)}},
        {Sfx::PickCollectible, "PickCollectible", 1.2f, 0.45f, false, 0, 0.6f, {1},
         {Repeated(Ring(0, kE6, 0.06f), 3, 0.12f), Repeated(Ring(0.06f, kG6, 0.06f), 3, 0.12f), Ring(0.36f, kC7, 0.2f)}},
        {Sfx::CrateDrop, "CrateDrop", 0.7f, 0.6f, false, 2, 0.2f, {1}, {Thump(130, 0.09f), Burst(1500, 0.06f), Tick(0.14f, 700)}},
    };
}

// The number of pitches is the number of variants, and it has to agree with the "xN" notes in
// sfx.h. In the loops, slow wobbles complete whole cycles: Wind lasts 4 s, so 0.5 and 0.75 Hz make
// two and three. Breathing instead has its breaths at 0.1 to 0.55 s and 0.62 to 1.17 s of 1.3,
// which leaves the seam silent.
Recipes HeroSounds() {
    return {
        {Sfx::Footstep, "Footstep", 0.16f, 0.22f, false, 0, 0, {1, 0.88f, 1.1f, 0.95f},
         {Thump(140, 0.018f), Burst(2200, 0.014f, 0.7f), Tick(0.04f, 1300, 0.2f)}},
        {Sfx::Splash, "Splash", 0.8f, 0.4f, false, 0, 0.1f, {1, 0.8f},
         {{.attack = 0.03f, .decay = 0.16f, .bandPass = {2600, 700}, .tremolo = {19, 0.4f}}, Thump(220, 0.04f, 0.3f)}},
        {Sfx::Wind, "Wind", 4, 0.35f, true, 0, 0, {1, 1.6f},
         {{.lowPass = {420}, .tremolo = {0.5f, 0.25f}}, {.gain = 0.3f, .bandPass = {850}, .tremolo = {0.75f, 0.6f}}}},
        {Sfx::Breathing, "Breathing", 1.3f, 0.2f, true, 0, 0, {1}, {Whoosh(0.45f, {1200, 1700}, 0.6f, 0.1f), Whoosh(0.55f, {1000, 650}, 1, 0.62f)}},
        {Sfx::Jump, "Jump", 0.3f, 0.25f, false, 0, 0, {1}, {Thump(150, 0.02f, 0.5f), Whoosh(0.26f, {400, 1300})}},
        {Sfx::NormalLanding, "NormalLanding", 0.3f, 0.4f, false, 0, 0, {1}, {Thump(120, 0.04f), Burst(1600, 0.03f, 0.8f)}},
        {Sfx::HardLanding, "HardLanding", 1.1f, 0.75f, false, 2.5f, 0.3f, {1},
         {Thump(90, 0.16f), Burst(2400, 0.12f), Repeated(Tick(0.15f, 1100, 0.1f), 5, 0.07f)}},
        {Sfx::RopeShoot, "RopeShoot", 0.4f, 0.45f, false, 0, 0.1f, {1},
         {Tick(0, 2000), {.seconds = 0.3f, .attack = 0.01f, .decay = 0.1f, .bandPass = {1200, 6000}, .tremolo = {70, 0.7f}}}},
        {Sfx::Transformation, "Transformation", 1.5f, 0.55f, false, 1.5f, 0.25f, {1},
         {Servo(0, 0.5f, {110, 330}, 0.4f), Servo(0.5f, 0.5f, {380, 140}, 0.4f), Repeated(Tick(0.05f, 1400), 8, 0.12f),
          Thump(120, 0.08f, 1, 1.02f), Ring(1.02f, 410, 0.08f, 0.4f)}},
        {Sfx::Fireball, "Fireball", 0.9f, 0.6f, false, 2, 0.2f, {1}, {Whoosh(0.8f, {250, 1100}), Thump(110, 0.12f, 0.4f)}},
        {Sfx::Lightning, "Lightning", 1.6f, 0.8f, false, 3, 0.5f, {1},
         {{.decay = 0.09f, .highPass = 1500, .tremolo = {55, 1}}, Burst(1400, 0.25f, 1.2f, 0.04f), Thump(80, 0.2f)}},
        {Sfx::KickHuman, "KickHuman", 0.35f, 0.65f, false, 2.5f, 0.1f, {1, 0.85f, 1.15f}, {Thump(140, 0.05f), Burst(2600, 0.03f)}},
        {Sfx::KickCar, "KickCar", 0.6f, 0.65f, false, 2, 0.15f, {1, 0.85f},
         {Thump(120, 0.06f), Burst(3000, 0.03f), Ring(0, 233, 0.08f, 0.4f), Ring(0, 587, 0.06f, 0.3f)}},
        {Sfx::KickObject, "KickObject", 0.35f, 0.55f, false, 1.5f, 0.1f, {1, 1.25f}, {Thump(190, 0.03f), Tick(0, 900), Ring(0, 340, 0.04f, 0.5f)}},
        // A caught breath, a cry that sinks as it gives out, and the body meeting the ground.
        {Sfx::HeroDeath, "HeroDeath", 1.7f, 0.6f, false, 2, 0.3f, {1},
         {Syllable(0, 0.12f, kEh, {150, 185}, 0.03f), Syllable(0.09f, 0.8f, kAh, {190, 92}, 0.05f),
          Whoosh(0.5f, {900, 450}, 0.3f, 0.6f), Thump(85, 0.09f, 1.3f, 0.95f), Burst(1100, 0.05f, 0.6f, 0.95f)}},
    };
}

// The peaks set how loud the weapons are against each other, from 0.24 for Swing to 0.92 for
// Explosion. In Burning, the two sets of crackles repeat every 0.217 and 0.331 s, so they drift
// against each other and sound irregular, and both end before the 2 s loop does.
Recipes WeaponSounds() {
    return {
        {Sfx::Swing, "Swing", 0.3f, 0.24f, false, 0, 0, {1, 0.75f}, {Whoosh(0.26f, {500, 1900})}},
        {Sfx::Punch, "Punch", 0.28f, 0.65f, false, 3, 0.1f, {1, 0.87f, 1.13f}, {Thump(180, 0.035f), Burst(3600, 0.02f)}},
        {Sfx::BladeHit, "BladeHit", 0.4f, 0.55f, false, 1.5f, 0.1f, {1},
         {{.decay = 0.05f, .bandPass = {5200, 1500}}, Ring(0, 3150, 0.07f, 0.2f), Thump(170, 0.03f, 0.7f)}},
        {Sfx::BluntHit, "BluntHit", 0.4f, 0.7f, false, 3, 0.15f, {1}, {Thump(150, 0.05f), Tick(0, 1100, 1.5f), Ring(0, 420, 0.025f, 0.6f)}},
        {Sfx::BulletHit, "BulletHit", 0.18f, 0.35f, false, 1.5f, 0, {1, 0.8f, 1.25f}, {Tick(0, 1900), Thump(240, 0.015f, 0.6f)}},
        Gun(Sfx::Pistol, "Pistol", 0.6f, 230, 7000, 0.04f),
        Gun(Sfx::Revolver, "Revolver", 0.72f, 170, 6000, 0.075f),
        Gun(Sfx::Smg, "Smg", 0.45f, 270, 8000, 0.025f),
        Gun(Sfx::Shotgun, "Shotgun", 0.8f, 120, 5000, 0.11f),
        Gun(Sfx::Rifle, "Rifle", 0.55f, 180, 7500, 0.045f),
        Gun(Sfx::SniperRifle, "SniperRifle", 0.8f, 150, 11000, 0.12f),
        Gun(Sfx::Minigun, "Minigun", 0.42f, 150, 5500, 0.025f),
        Gun(Sfx::Cannon, "Cannon", 0.9f, 80, 3000, 0.22f),
        {Sfx::Laser, "Laser", 0.4f, 0.4f, false, 0, 0.3f, {1},
         {{.shape = Saw, .seconds = 0.22f, .hz = {2300, 260}, .decay = 0.08f, .lowPass = {5000}},
          {.shape = Sine, .seconds = 0.22f, .hz = {1100, 140}, .decay = 0.08f}}},
        {Sfx::EyeBeam, "EyeBeam", 0.4f, 0.4f, false, 2, 0.2f, {1},
         {{.shape = Saw, .seconds = 0.3f, .hz = {190, 150}, .release = 0.15f, .lowPass = {3200, 900}, .vibrato = {45, 0.15f}},
          Whoosh(0.3f, {3500, 1500}, 0.5f)}},
        {Sfx::RocketLaunch, "RocketLaunch", 1.2f, 0.7f, false, 2.5f, 0.3f, {1},
         {Thump(120, 0.07f), Burst(4000, 0.05f), {.attack = 0.06f, .decay = 0.28f, .bandPass = {1700, 450}}}},
        {Sfx::GrenadeLaunch, "GrenadeLaunch", 0.5f, 0.65f, false, 2, 0.2f, {1}, {Thump(260, 0.05f), Burst(1400, 0.035f), Tick(0, 800)}},
        {Sfx::Reload, "Reload", 0.9f, 0.35f, false, 0, 0.1f, {1},
         {Tick(0, 2300), Whoosh(0.12f, {1500, 2500}, 0.15f, 0.08f), Tick(0.42f, 1300, 1.4f), Tick(0.66f, 2800), Tick(0.75f, 1800, 1.3f)}},
        {Sfx::ReloadHeavy, "ReloadHeavy", 1.2f, 0.42f, false, 0, 0.15f, {1},
         {Tick(0, 900), Servo(0.1f, 0.5f, {90, 150}, 0.15f), Tick(0.75f, 700, 1.5f), Thump(160, 0.03f, 0.6f, 0.75f), Tick(0.95f, 1700)}},
        {Sfx::Explosion, "Explosion", 2.4f, 0.92f, false, 4, 0.5f, {1, 0.8f, 1.2f},
         {Thump(85, 0.25f), Burst(5000, 0.08f), Burst(1300, 0.36f, 1.6f), Repeated(Tick(0.35f, 900, 0.04f), 7, 0.11f)}},
        {Sfx::Smash, "Smash", 1.4f, 0.85f, false, 3.5f, 0.4f, {1}, {Thump(70, 0.2f), Burst(1800, 0.16f), Ring(0, 147, 0.12f, 0.4f)}},
        {Sfx::Burning, "Burning", 2, 0.3f, true, 0, 0, {1},
         {{.lowPass = {350}, .tremolo = {7, 0.3f}}, Repeated(Tick(0.05f, 2600, 0.3f), 9, 0.217f), Repeated(Tick(0.13f, 1500, 0.25f), 6, 0.331f)}},
        {Sfx::PowerUp, "PowerUp", 0.9f, 0.4f, false, 0, 0.4f, {1},
         {{.shape = Square, .seconds = 0.5f, .hz = {220, 1320}, .release = 0.2f, .lowPass = {2500}, .vibrato = {16, 0.06f}}}},
    };
}

Recipes VoiceSounds() {
    // Order matters: even variants must stay low and odd ones high, as sfx.h promises for the
    // voices. The factor multiplies the pitches in the syllables, so a 135 Hz start becomes about
    // 236 Hz at 1.75.
    const std::vector<float> people = {1, 1.75f, 0.85f, 2};
    return {
        {Sfx::VoiceGreeting, "VoiceGreeting", 0.55f, 0.35f, false, 0, 0.1f, people,
         {Whoosh(0.07f, {1200}, 0.1f), Syllable(0.04f, 0.16f, kEh, {135, 150}), Syllable(0.2f, 0.26f, kOh, {160, 112})}},
        {Sfx::VoiceAlarm, "VoiceAlarm", 0.6f, 0.5f, false, 1.5f, 0.2f, people,
         {Whoosh(0.07f, {1300}, 0.15f), Syllable(0.04f, 0.26f, kEh, {170, 205}), Syllable(0.22f, 0.2f, kEe, {200, 140})}},
        {Sfx::VoiceScream, "VoiceScream", 1.0f, 0.55f, false, 2, 0.25f, people,
         {Syllable(0, 0.2f, kAh, {230, 330}, 0.03f), Syllable(0.12f, 0.7f, kAh, {335, 235}, 0.04f)}},
        {Sfx::VoiceAttack, "VoiceAttack", 0.5f, 0.5f, false, 2.5f, 0.2f, people,
         {Syllable(0, 0.1f, kEe, {130, 160}), Syllable(0.07f, 0.28f, kAh, {175, 115}, 0.06f)}},
        {Sfx::VoiceRobot, "VoiceRobot", 0.9f, 0.45f, false, 2.5f, 0.3f, {1, 0.8f},
         {Syllable(0, 0.18f, kEe, {80}, 0), Syllable(0.2f, 0.18f, kAh, {107}, 0), Syllable(0.4f, 0.35f, kOh, {67}, 0)}},
        {Sfx::Laugh, "Laugh", 1.1f, 0.45f, false, 1.5f, 0.2f, {1, 1.9f},
         {Repeated(Whoosh(0.06f, {1400}, 0.2f), 3, 0.22f), Syllable(0.03f, 0.17f, kOh, {128, 118}, 0.03f),
          Syllable(0.25f, 0.17f, kOh, {122, 110}, 0.03f), Syllable(0.47f, 0.3f, kOh, {116, 96}, 0.04f)}},
        {Sfx::BossRoar, "BossRoar", 1.6f, 0.75f, false, 4, 0.5f, {1},
         {Syllable(0, 1.2f, kAh, {92, 58}, 0.15f), Syllable(0, 1.2f, kOh, {61, 41}, 0.1f), Whoosh(1.2f, {700, 350}, 0.4f)}},
    };
}

// Loops with a steady beat have one more stroke than fits. BicycleChain's seventeenth tick falls
// at 16 × 0.0625 = 1 s, just past the loop's end, in the overlap that Render folds back, and so
// matches the tick at 0. TankTracks and Rotor do the same with nine and thirteen. The layers of
// Siren share one 0.25 Hz vibrato, a single sweep in 4 s; changing it in one layer alone would
// pull the tones apart.
Recipes VehicleSounds() {
    return {
        Motor(Sfx::EngineCar, "EngineCar", 44, 380, 0.3f),
        Motor(Sfx::EngineSport, "EngineSport", 56, 700, 0.45f),
        Motor(Sfx::EngineTruck, "EngineTruck", 32, 300, 0.6f),
        Motor(Sfx::EngineMotorcycle, "EngineMotorcycle", 36, 1000, 0.7f),
        {Sfx::BicycleChain, "BicycleChain", 1, 0.24f, true, 0, 0, {1}, {Repeated(Tick(0, 3400), 17, 0.0625f), {.gain = 0.2f, .lowPass = {500}}}},
        {Sfx::TankTracks, "TankTracks", 1, 0.5f, true, 2, 0, {1},
         {{.shape = Saw, .hz = {30}, .lowPass = {260}}, Repeated(Tick(0, 1100), 9, 0.125f), {.gain = 0.8f, .lowPass = {300}}}},
        {Sfx::Rotor, "Rotor", 1, 0.5f, true, 1.5f, 0, {1},
         {Repeated(Burst(900, 0.022f, 2), 13, 1 / 12.0f), Repeated(Thump(95, 0.02f), 13, 1 / 12.0f), {.shape = Triangle, .hz = {1900}, .gain = 0.02f}}},
        // A wail through a horn speaker: a rich tone rising and falling once a loop, with the street's echo.
        {Sfx::Siren, "Siren", 4, 0.35f, true, 1.8f, 0.35f, {1},
         {{.shape = Saw, .hz = {950}, .gain = 0.6f, .lowPass = {4200}, .vibrato = {0.25f, 0.35f}},
          {.shape = Square, .hz = {950}, .gain = 0.35f, .bandPass = {1700}, .vibrato = {0.25f, 0.35f}},
          {.shape = Sine, .hz = {1900}, .gain = 0.15f, .vibrato = {0.25f, 0.35f}}}},
        {Sfx::GearShift, "GearShift", 0.3f, 0.25f, false, 0, 0, {1}, {Tick(0, 700), Thump(130, 0.025f, 0.7f, 0.07f), Whoosh(0.18f, {3000, 1800}, 0.2f, 0.08f)}},
        {Sfx::Brake, "Brake", 0.9f, 0.3f, false, 1.5f, 0.15f, {1},
         {{.shape = Triangle, .hz = {1150, 900}, .attack = 0.06f, .release = 0.4f, .vibrato = {31, 0.03f}}, Whoosh(0.85f, {2100, 1400}, 0.9f)}},
        {Sfx::CarDoor, "CarDoor", 0.3f, 0.45f, false, 1.5f, 0.1f, {1}, {Tick(0, 1800, 0.5f), Thump(120, 0.035f, 1, 0.03f), Burst(1200, 0.025f, 1, 0.03f)}},
        {Sfx::Klaxon, "Klaxon", 0.65f, 0.4f, false, 2, 0.2f, {1, 0.8f},
         {{.shape = Saw, .seconds = 0.45f, .hz = {415}, .lowPass = {2200}}, {.shape = Saw, .seconds = 0.45f, .hz = {520}, .lowPass = {2200}}}},
        {Sfx::CarHit, "CarHit", 0.6f, 0.55f, false, 2, 0.15f, {1, 1.2f}, {Thump(110, 0.06f), Burst(2800, 0.05f), Ring(0, 310, 0.05f, 0.3f)}},
        {Sfx::CarHitCar, "CarHitCar", 0.9f, 0.7f, false, 3, 0.2f, {1, 0.85f},
         {Thump(100, 0.08f), Burst(5500, 0.09f), Ring(0, 277, 0.08f, 0.3f), Ring(0.02f, 731, 0.07f, 0.2f)}},
        {Sfx::CarHitHuman, "CarHitHuman", 0.5f, 0.65f, false, 2.5f, 0.1f, {1}, {Thump(110, 0.06f), Burst(1300, 0.04f), Thump(150, 0.03f, 0.5f, 0.13f)}},
        {Sfx::StrongCarHit, "StrongCarHit", 1.4f, 0.85f, false, 3.5f, 0.3f, {1},
         {Thump(85, 0.13f), Burst(7000, 0.15f), Ring(0, 196, 0.13f, 0.3f), Repeated(Ring(0.1f, 4300, 0.02f, 0.08f), 6, 0.083f),
          Repeated(Ring(0.15f, 5900, 0.02f, 0.06f), 5, 0.117f)}},
        {Sfx::MechIdle, "MechIdle", 1, 0.25f, true, 0, 0, {1},
         {{.shape = Saw, .hz = {50}, .lowPass = {240}}, {.shape = Sine, .hz = {400}, .gain = 0.08f, .tremolo = {3, 0.6f}}}},
        {Sfx::MechSteps, "MechSteps", 1.2f, 0.6f, true, 2, 0, {1},
         {Repeated(Servo(0.06f, 0.28f, {120, 240}, 0.2f), 2, 0.6f), Repeated(Thump(85, 0.05f, 1, 0.32f), 2, 0.6f), Repeated(Tick(0.32f, 800), 2, 0.6f)}},
        {Sfx::MechStep, "MechStep", 0.6f, 0.65f, false, 2, 0.2f, {1}, {Thump(85, 0.08f), Tick(0, 800), Ring(0, 185, 0.07f, 0.3f)}},
        {Sfx::MechServo, "MechServo", 0.55f, 0.25f, false, 0, 0, {1}, {Servo(0, 0.5f, {170, 260})}},
        {Sfx::MechJump, "MechJump", 0.9f, 0.55f, false, 1.5f, 0.2f, {1}, {Servo(0, 0.3f, {100, 380}, 0.5f), Whoosh(0.7f, {500, 2200}, 1, 0.1f)}},
        {Sfx::MechLand, "MechLand", 1.1f, 0.8f, false, 3, 0.3f, {1}, {Thump(70, 0.15f), Burst(2000, 0.1f), Servo(0.15f, 0.4f, {260, 110}, 0.15f)}},
        {Sfx::MechStart, "MechStart", 1.5f, 0.45f, false, 0, 0.2f, {1}, {Tick(0, 900), Servo(0.05f, 1.1f, {45, 320}), Ring(1.1f, kA5, 0.08f, 0.5f)}},
        {Sfx::MechStop, "MechStop", 1.5f, 0.45f, false, 0, 0.2f, {1}, {Servo(0, 1.2f, {320, 40}), Whoosh(0.5f, {4000, 2500}, 0.4f, 0.9f)}},
    };
}

// Steady layers run through the whole loop, and their tremolos make whole cycles: 0.15 Hz gives
// three in the street's 20 s. Swells and calls finish before the end so that none is cut at the
// seam; the shore's two waves run from 0.2 to 5.8 s and from 6.1 to 11.7 s of 12.
Recipes AmbientSounds() {
    return {
        // Twenty seconds, so that the cars going by and the horns far off do not come round too often.
        {Sfx::AmbienceStreet, "AmbienceStreet", 20, 0.25f, true, 0, 0.4f, {1},
         {{.lowPass = {220}, .highPass = 45, .tremolo = {0.15f, 0.2f}}, Whoosh(4, {300, 620}, 0.35f, 0.4f), Whoosh(3, {700, 280}, 0.26f, 5.6f),
          Whoosh(2.4f, {1100, 1600}, 0.16f, 9.2f), Whoosh(3.6f, {420, 880}, 0.3f, 12.4f), Whoosh(2.8f, {950, 380}, 0.2f, 16.3f),
          {.shape = Saw, .at = 7.9f, .seconds = 0.2f, .hz = {440}, .gain = 0.05f, .lowPass = {1200}, .repeats = 2, .every = 0.3f},
          {.shape = Saw, .at = 15.1f, .seconds = 0.45f, .hz = {349}, .gain = 0.04f, .lowPass = {1000}}}},
        {Sfx::AmbiencePark, "AmbiencePark", 12, 0.22f, true, 0, 0.4f, {1},
         {{.gain = 0.15f, .bandPass = {1400}, .tremolo = {0.25f, 0.5f}}, Chirps(0.7f, {2800, 3900}, 3), Chirps(3.1f, {4300, 3000}, 5),
          Chirps(5.9f, {2300, 2700}, 2), Chirps(7.6f, {3100, 4400}, 4), Chirps(10.2f, {4000, 2600}, 3)}},
        {Sfx::AmbienceShore, "AmbienceShore", 12, 0.32f, true, 0, 0, {1},
         {{.gain = 0.5f, .lowPass = {380}},
          {.at = 0.2f, .seconds = 5.6f, .attack = 1.8f, .release = 3.6f, .lowPass = {2600, 600}, .repeats = 2, .every = 5.9f}}},
        {Sfx::AmbienceDocks, "AmbienceDocks", 12, 0.28f, true, 0, 0.6f, {1},
         {{.lowPass = {300}, .tremolo = {0.5f, 0.4f}}, Repeated(Ring(7.5f, 311, 0.2f, 0.06f), 2, 0.7f),
          {.shape = Saw, .at = 1.5f, .seconds = 2.2f, .hz = {87}, .gain = 0.2f, .attack = 0.3f, .release = 0.8f, .lowPass = {420}},
          {.shape = Saw, .at = 9.4f, .seconds = 0.25f, .hz = {1500, 950}, .gain = 0.04f, .attack = 0.04f, .release = 0.1f, .bandPass = {2200}, .repeats = 3, .every = 0.36f}}},
        {Sfx::AmbienceMetro, "AmbienceMetro", 10, 0.3f, true, 0, 0.8f, {1},
         {{.shape = Triangle, .hz = {100}, .gain = 0.05f}, {.lowPass = {160}}, Whoosh(6, {180, 420}, 0.8f, 2),
          Repeated(Thump(110, 0.03f, 0.15f, 3), 7, 0.55f), Repeated(Thump(100, 0.03f, 0.15f, 3.13f), 7, 0.55f)}},
    };
}

// clang-format on

Recipes AllRecipes() {
    Recipes all;
    // A new group function has to be listed here, or RecipeOf throws for its sounds. All of them
    // need the same signature, since the braces deduce a single function pointer type.
    for (auto group : {ScreenSounds, HeroSounds, WeaponSounds, VoiceSounds, VehicleSounds, AmbientSounds}) {
        // The group's vector is a temporary, so its recipes can be moved, which hands over their
        // pitch and layer vectors without copying them.
        std::ranges::move(group(), std::back_inserter(all));
    }
    return all;
}

}  // namespace

// The reference stays valid until the program's statics are destroyed, because the table is const
// and does not change after it is built.
const SoundRecipe& RecipeOf(Sfx id) {
    // Built once, on the first call; the language makes other threads wait while that happens.
    static const Recipes recipes = AllRecipes();
    // Searches by id because table order is not enum order: Cannon follows Minigun here but
    // GrenadeLaunch in sfx.h. If an id were listed twice, the first entry would win.
    const auto found = std::ranges::find(recipes, id, &SoundRecipe::id);
    // Reached for Sfx::Count and for any effect added to the enum without a row in a table.
    if (found == recipes.end()) throw std::out_of_range("A sound effect has no recipe");
    return *found;
}

// The variant is an index into the recipe's pitches, from 0. The same recipe and variant always
// pass the same seeds and settings to the synthesiser.
Wave Render(const SoundRecipe& recipe, int variant) {
    constexpr float kLoopOverlapSeconds = 0.05f, kTailSeconds = 0.03f;
    // A loop gets 0.05 s more than its stated length, so there is sound beyond the end to blend
    // over the seam: EngineCar is mixed as 1.05 s for a 1 s loop.
    Wave wave(SampleCount(recipe.seconds) + (recipe.loop ? SampleCount(kLoopOverlapSeconds) : 0));
    // Variant 0 numbers its layers 1, 2, 3 and variant 1 numbers them 1001, 1002, 1003, so
    // variants do not share seeds. Inserting a layer in a recipe shifts the seeds of those after
    // it.
    uint32_t seed = 1000 * variant;
    // A variant outside the list makes at() throw std::out_of_range; a negative one converts to a
    // huge index and throws as well.
    for (const Layer& layer : recipe.layers) Add(wave, layer, recipe.pitches.at(variant), ++seed);
    // Drive comes before reverb, so the dry mix is distorted and the echo is laid over the result;
    // the other way round, the echo would be distorted too. Zero skips either step.
    if (recipe.drive > 0) Saturate(wave, recipe.drive);
    if (recipe.reverb > 0) AddReverb(wave, recipe.reverb);
    // Comes after drive and reverb, so that the overlap has had the same treatment as the start it
    // is folded into. The length passed is the loop's own, without the overlap.
    if (recipe.loop) FoldIntoLoop(wave, SampleCount(recipe.seconds));
    // Layer gains, drive, reverb and folding all change the level, so the peak is set after them.
    // Gains inside a recipe therefore only balance its layers against one another.
    Normalize(wave, recipe.peak);
    // Keeps a sound that is still ringing from stopping with a click. Explosion's second burst
    // asks for 0.36 × 7 = 2.52 s in a 2.4 s wave, for example. A loop must not be faded, or it
    // would dip on each pass.
    if (!recipe.loop) FadeOut(wave, kTailSeconds);
    return wave;
}

}  // namespace Content
