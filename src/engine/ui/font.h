#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/fwd.h"

// The game's type: one Latin family, with Chinese and icon glyphs filling in what it lacks. Any thread may call these.

namespace Engine {

enum class Typeface { Regular, Bold };

/// How much of each pixel a glyph covers. Rows run from the bottom up.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, bottom = 0;  ///< Of the bitmap, in pixels from the pen on the baseline.
    std::vector<std::uint8_t> coverage;
};

/// Heights as shares of the type size. Capitals and icons share one middle, so that either can be centred in a box.
inline constexpr float kCapitalHeight = 0.66f, kLineHeight = 1.2f;

/// Whether any of the fonts can draw the character.
bool HasGlyph(char32_t code);
/// How far a character moves the pen, as a share of the type size.
float GlyphAdvance(Typeface typeface, char32_t code);
/// `growPixels` fattens the glyph all round: drawn behind the plain one, that is its outline.
GlyphBitmap RasteriseGlyph(Typeface typeface, char32_t code, int pixelSize, float growPixels = 0);

/// The character of an icon by its name in the icon font, such as "car" or "map-marker". An unknown name fails.
char32_t IconCode(std::string_view name);
/// A white icon in a square of 128 pixels, made once. `outlined` puts a dark edge round it.
SpritePtr IconSprite(std::string_view name, bool outlined = false);

/// One line of plain text as a tightly cut picture with a clear background, for signs.
TexturePtr RasteriseText(std::string_view text, int pixelSize, Color color = {}, Typeface typeface = Typeface::Bold);

/// Reads the character at `at` and moves past it. Malformed bytes read as U+FFFD, one at a time.
char32_t NextCharacter(std::string_view utf8, size_t& at);

}  // namespace Engine
