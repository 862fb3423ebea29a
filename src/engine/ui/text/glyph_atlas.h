#pragma once

#include <unordered_map>

#include "engine/render/fwd.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// Keeps the glyphs that are on screen in one texture, each drawn at the size it is shown. When the texture is full it
/// starts a new one; the old one lives on for as long as anything still draws from it.
class GlyphAtlas {
public:
    /// A glyph ready to draw: its corners from the bottom-left one anticlockwise, in the units of its text block.
    struct Quad {
        TexturePtr texture;  ///< None if the glyph has no ink.
        Vec2 corners[4];
        Rect uv;
    };

    /// `pixelsPerUnit` says how sharp it must be; `grow`, in the block's units, fattens it into an outline.
    static Quad QuadOf(const PlacedGlyph& glyph, float pixelsPerUnit, float grow = 0);

private:
    struct Cell {
        Rect ink;  ///< Pixels from the pen.
        Rect uv;
    };

    const Cell& Find(const PlacedGlyph& glyph, int pixelSize, int growSteps);
    Cell Store(const GlyphBitmap& bitmap);

    TexturePtr page;
    std::unordered_map<uint64_t, Cell> cells;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace Engine
