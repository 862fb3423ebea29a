#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/font.h"
#include "engine/ui/side.h"

namespace Engine {

struct TextFormat {
    float size = 32;  ///< In the units of the box.
    Typeface typeface = Typeface::Bold;
    Vec2 alignment = Side::kMiddle;
    bool wrap = true;         ///< Breaks lines at spaces and between Chinese characters.
    bool shrinkToFit = true;  ///< Uses smaller type, down to half the size, rather than run out of the box.
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< Added to each advance, as a share of the size.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t code = 0;
    Typeface typeface = Typeface::Regular;
    bool slanted = false;
    float size = 0;
    std::optional<Color> color;  ///< Set inside a colour tag.
    Vec2 pen;                    ///< On the baseline, from the box's bottom-left corner.
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  ///< Without spaces and line breaks.
    Vec2 size;
    int lineCount = 0;
};

/// Sets UTF-8 text in a box. It reads these tags, in any letter case, and shows any others as they stand:
/// <color=orange> or <color=#ff8800> or <color=#ff880080>, <size=40>, <b>, <i>, each with its closing tag, and
/// <icon=car> for a glyph of the icon font.
TextBlock LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

/// The text without the tags that `LayOutText` reads.
std::string WithoutTags(std::string_view text);

/// A colour by name, or from "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Engine
