/*
 * Turns a placed glyph into a textured quad, drawing its bitmap the first time it is asked for.
 * `QuadOf` settles a whole pixel size and outline step, `Find` looks for a cell under that key,
 * and on a miss `Store` packs a new bitmap into the page, in shelves filled from left to right.
 * All callers share one atlas, so any request may start a new page.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/run_static.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMargin = 1;  // Clear pixels round each glyph, so that filtering fades it out.
constexpr int kSmallestPixelSize = 6, kLargestPixelSize = 200;
constexpr float kGrowStepsPerPixel = 4;
constexpr int kMostGrowSteps = 80;
constexpr float kSlant = 0.2f;

RunStatic<GlyphAtlas> atlas;

}  // namespace

GlyphAtlas::Quad GlyphAtlas::QuadOf(const PlacedGlyph& glyph, float pixelsPerUnit, float grow) {
    if (glyph.size <= 0) return {};
    const int pixelSize = Clamp(RoundInt(glyph.size * pixelsPerUnit), kSmallestPixelSize, kLargestPixelSize);
    const float unitsPerPixel = glyph.size / static_cast<float>(pixelSize);
    // Quarter-pixel steps keep the number of distinct outlines small. Size 32 at 2 pixels per unit
    // gives 64 pixels, so a grow of 1 unit is 2 pixels, or 8 steps.
    const int growSteps = Clamp(RoundInt(grow / unitsPerPixel * kGrowStepsPerPixel), 0, kMostGrowSteps);
    // This must come before `atlas->page` is read, because a miss can replace the page.
    const Cell& cell = atlas->Find(glyph, pixelSize, growSteps);
    if (cell.ink.width == 0) return {};

    const Vec2 low = cell.ink.Min() * unitsPerPixel, high = cell.ink.Max() * unitsPerPixel;
    Quad quad{atlas->page, {low, {high.x, low.y}, high, {low.x, high.y}}, cell.uv};
    // The corners are still relative to the baseline here, so a slanted corner 10 above it moves
    // right by 2 and one below it moves left.
    for (Vec2& corner : quad.corners) corner += glyph.pen + Vec2{glyph.slanted ? corner.y * kSlant : 0, 0};
    return quad;
}

const GlyphAtlas::Cell& GlyphAtlas::Find(const PlacedGlyph& glyph, int pixelSize, int growSteps) {
    // The code fills the top 32 bits, the pixel size starts at bit 16, the steps at bit 1, and bit
    // 0 marks bold. The clamps in `QuadOf` keep these fields from overlapping.
    const uint64_t key = uint64_t{glyph.code} << 32 | static_cast<uint64_t>(pixelSize << 16 | growSteps << 1) |
                         (glyph.typeface == Typeface::Bold);
    if (const auto found = cells.find(key); found != cells.end()) return found->second;
    const float growPixels = static_cast<float>(growSteps) / kGrowStepsPerPixel;
    // `Store` may empty `cells`, so the entry is added only after it returns.
    const Cell cell = Store(RasteriseGlyph(glyph.typeface, glyph.code, pixelSize, growPixels));
    return cells[key] = cell;
}

GlyphAtlas::Cell GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
    if (shelfX + width > kPageSide) {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    // The cells' uv rectangles belong to the old page, so they and the shelf position are dropped
    // together with it.
    if (!page || shelfY + height > kPageSide) {
        *this = {};
        page = Texture::Coverage(kPageSide, kPageSide);
    }
    page->SetCoverage(shelfX + kMargin, shelfY + kMargin, bitmap.width, bitmap.height, bitmap.coverage);

    const auto area = [&](int x, int y, float scale) {
        return Rect{static_cast<float>(x) * scale, static_cast<float>(y) * scale, static_cast<float>(width) * scale,
                    static_cast<float>(height) * scale};
    };
    const Cell cell{area(bitmap.left - kMargin, bitmap.bottom - kMargin, 1), area(shelfX, shelfY, 1.f / kPageSide)};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return cell;
}

}  // namespace Engine
