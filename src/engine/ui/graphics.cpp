/*
 * Turns the settings of images, textures, texts and models into calls on a `UiBrush`. Each `Draw`
 * works in its rect's own space: it selects a texture with `Use`, then issues fills, quads or a
 * fan, which take that texture until the next `Use`. Shapes are described as shares of a unit
 * square and mapped onto the rect and the texture coordinates alike, so the picture stays in step
 * with its outline. Texts keep their last layouts and redo them only when an input changes.
 */
#include "engine/ui/graphics.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/brush.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr float kUnitsPerMetre = 100;

/// The part of `whole` that `shares` marks out of the unit square.
Rect PartOf(const Rect& whole, const Rect& shares) {
    // With x from 10 to 210, shares of {0.75, 0, 0.25, 1} give x from 160 to 210.
    return Rect::Between(whole.Min() + whole.Size() * shares.Min(), whole.Min() + whole.Size() * shares.Max());
}

UiBrush::Corner CornerAt(Vec2 share, const Rect& area, const Rect& uv) {
    return {area.Min() + area.Size() * share, uv.Min() + uv.Size() * share};
}

// The result is in shares of the unit square: a quarter from the right is {0.75, 0, 0.25, 1}. The
// sweeping fills do not come here, as `UiImage::Draw` handles them first.
Rect FilledShares(UiImage::Fill fill, float amount) {
    switch (fill) {
        case UiImage::Fill::FromRight: return {1 - amount, 0, amount, 1};
        case UiImage::Fill::FromBottom: return {0, 0, 1, amount};
        case UiImage::Fill::FromTop: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

/// `turns` is negative for anticlockwise. The fan has a corner at every eighth, where the square's corners are.
void DrawSweep(UiBrush& brush, const Rect& area, const Rect& uv, float turns, Color color) {
    constexpr float kEighth = 0.125f;
    std::vector<UiBrush::Corner> corners{CornerAt(Side::kMiddle, area, uv)};
    // Goes one step past the end and clamps it, so the last corner lies exactly at the end: 0.3
    // turns gives corners at 0, 0.125, 0.25 and 0.3.
    for (float done = 0; done < std::abs(turns) + kEighth; done += kEighth) {
        const float angle = 2 * kPi * Sign(turns) * std::min(done, std::abs(turns));
        const Vec2 out{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the point from the circle out to the square's
        // edge: at an eighth, (0.71, 0.71) becomes (0.5, 0.5), the top right corner.
        corners.push_back(CornerAt(Side::kMiddle + out / (2 * std::max(std::abs(out.x), std::abs(out.y))), area, uv));
    }
    brush.Fan(corners, color);
}

/// A border too large for the area shrinks all round. One with no top and bottom follows the area's height.
void DrawSliced(UiBrush& brush, const Rect& area, const Sprite& sprite, Color color) {
    const SpriteBorder& edge = sprite.border;
    const float across = edge.left + edge.right, upright = edge.bottom + edge.top;
    // `scale` is the number of units per sprite pixel. Borders of 20 and 20 at 100 pixels per unit
    // have a scale of 1, but in an area 30 high it falls to 0.75 so that they just meet.
    float scale = upright > 0 ? std::min(kUnitsPerMetre / sprite.pixelsPerUnit, area.height / upright)
                              : area.height / sprite.region.height;
    if (across > 0) scale = std::min(scale, area.width / across);

    // The four cuts along each axis: outer edge, inner edge, inner edge, outer edge. For 0..200
    // with borders of 20 and 30 at scale 0.5 they are 0, 10, 185 and 200.
    const auto stops = [&](const Rect& whole, Vec2 unit) {
        return std::array{whole.Min(), whole.Min() + Vec2{edge.left, edge.bottom} * unit,
                          whole.Max() - Vec2{edge.right, edge.top} * unit, whole.Max()};
    };
    const Rect uv = sprite.Uv();
    const auto places = stops(area, {scale, scale});
    // The same cuts in texture coordinates, where the unit is the size of one sprite pixel. Each
    // cell below therefore pairs a place with its own part of the sprite.
    const auto uvs = stops(uv, {uv.width / sprite.region.width, uv.height / sprite.region.height});
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            brush.Fill(cell(places), cell(uvs), color);
        }
    }
}

void DrawHole(UiBrush& brush, const Rect& area, const TexturePtr& hole, Color color) {
    constexpr float kFar = 20'000;
    brush.Use(hole);
    brush.Fill(area, kWhole, color);
    brush.Use(nullptr);
    // Four bands surround the rect: two of full width below and above, two beside it that are only
    // as high as the rect. They do not overlap, since a translucent colour would show twice where
    // they did.
    brush.Fill(Rect::Between({-kFar, -kFar}, {kFar, area.y}), kWhole, color);
    brush.Fill(Rect::Between({-kFar, area.Max().y}, {kFar, kFar}), kWhole, color);
    brush.Fill(Rect::Between({-kFar, area.y}, {area.x, area.Max().y}), kWhole, color);
    brush.Fill(Rect::Between({area.Max().x, area.y}, {kFar, area.Max().y}), kWhole, color);
}

}  // namespace

Tween UiGraphic::CrossFade(float toAlpha, float seconds) {
    // Two running fades would both write `renderAlpha`. The new one starts from wherever the old
    // one had brought it.
    crossFade.Kill();
    crossFade = TweenFloat(this, renderAlpha, toAlpha, seconds, [this](float alpha) { renderAlpha = alpha; });
    return crossFade.With(Ease::Linear);
}

void UiImage::UseNativeSize() {
    if (sprite) Box().SetSize(sprite->WorldSize() * kUnitsPerMetre);
}

void UiImage::Draw(UiBrush& brush) const {
    Rect area = Box().Local();
    // Comes before the check of `fillAmount`, so a hole still covers the screen when the fill is
    // 0. The sprite plays no part in it.
    if (material && material->properties.FloatOr(UiProperty::kHole) > 0)
        return DrawHole(brush, area, material->texture, color);
    if (fillAmount == 0) return;
    if (sprite && keepAspect) area = FitInside(sprite->region.Size(), area);
    const Rect uv = sprite ? sprite->Uv() : kWhole;
    brush.Use(sprite ? sprite->texture : nullptr);

    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise)
        return DrawSweep(brush, area, uv, fill == Fill::Clockwise ? fillAmount : -fillAmount, color);
    const Rect shares = FilledShares(fill, fillAmount);
    // A bordered sprite is squeezed into the filled part, with its whole picture, so a progress
    // bar keeps both its ends. Without a border, the line below cuts the picture by the same
    // shares instead.
    if (sprite && sprite->border.left + sprite->border.right + sprite->border.bottom + sprite->border.top > 0)
        return DrawSliced(brush, PartOf(area, shares), *sprite, color);
    brush.Fill(PartOf(area, shares), PartOf(uv, shares), color);
}

void UiRawImage::Draw(UiBrush& brush) const {
    constexpr int kRoundCorners = 64;
    brush.Use(texture);
    if (!round) return brush.Fill(Box().Local(), uv, color);
    std::vector<UiBrush::Corner> corners;
    for (int i = 0; i < kRoundCorners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRoundCorners;
        // The fan's shared corner lies on the rim, not in the centre. That works because an
        // ellipse is convex.
        corners.push_back(CornerAt(Side::kMiddle + Vec2{std::cos(angle), std::sin(angle)} / 2, Box().Local(), uv));
    }
    brush.Fan(corners, color);
}

// Remembers a single layout. The returned reference is to that one, so the next call with other
// arguments overwrites what it refers to.
const TextBlock& UiText::Setting::Of(const std::string& newText, const TextFormat& newFormat, Vec2 newBox) {
    if (text != newText || format != newFormat || box != newBox)
        *this = {newText, newFormat, newBox, LayOutText(newText, newFormat, newBox)};
    return block;
}

Vec2 UiText::PreferredSize(float width) const {
    TextFormat fullSize = format;
    fullSize.shrinkToFit = false;
    // Measuring has its own `Setting`: its box differs from the shown one, and sharing would force
    // a new layout at every switch between the two.
    return measured.Of(text, fullSize, {width, 0}).size;
}

const TextBlock& UiText::Block() const { return shown.Of(text, format, Box().Size()); }

void UiText::Draw(UiBrush& brush) const {
    const float sharpness = brush.Sharpness();
    const auto drawGlyphs = [&](float grow, float drop, const auto& colorOf) {
        for (const PlacedGlyph& glyph : Block().glyphs) {
            // Glyphs smaller than the format's size get a thinner outline and a shorter drop: half
            // the size turns an outline of 3 into 1.5. Larger glyphs keep the full values.
            const float share = std::min(1.f, glyph.size / format.size);
            GlyphAtlas::Quad quad = GlyphAtlas::QuadOf(glyph, sharpness, grow * share);
            if (!quad.texture) continue;
            const Vec2 start = Box().Local().Min() - Vec2{0, drop * share};
            // Only the height is snapped to the pixels. Snapping x as well would make the gaps
            // between letters uneven.
            const Vec2 shift = start + Vec2{0, brush.PixelSnap(start + glyph.pen).y};
            for (Vec2& corner : quad.corners) corner += shift;
            brush.Use(quad.texture);
            brush.Quad(quad.corners, quad.uv, colorOf(glyph));
        }
    };
    // The outline fades along with the text, as its alpha is multiplied by that of the text's
    // colour.
    const auto edge = [this](const PlacedGlyph&) { return outlineColor.WithAlpha(outlineColor.a * color.a); };
    // Back to front: the dropped outline, the outline in place, then the letters. Each is a full
    // pass over the text, so no glyph's outline covers a neighbour's letter.
    if (shadow > 0) drawGlyphs(outline, shadow, edge);
    if (outline > 0) drawGlyphs(outline, 0, edge);
    drawGlyphs(0, 0, [this](const PlacedGlyph& glyph) {
        // A glyph's own colour replaces the text's, but still takes its alpha, so coloured words
        // fade with the rest.
        return glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    });
}

void UiModel::Draw(UiBrush& brush) const { brush.Model(); }

}  // namespace Engine
