/*
 * Turns a graphic's shapes, given in its own units, into overlay triangles placed on screen. The
 * constructor gathers what the shapes share: the object's axes, the tint and the style. `Use` then
 * picks the picture, and `Fill`, `Quad` or `Fan` choose a texture for their corners before
 * `VertexAt` maps each one, since its texture coordinates depend on that choice. `Model` hands
 * over the whole object instead, with just its opacity and clip.
 */
#include "engine/ui/brush.h"

#include "engine/render/material.h"

namespace Engine {
namespace {

constexpr float kShineLean = 0.25f;  // The share of the band's way that it takes to cross the height.

}  // namespace

UiBrush::UiBrush(Overlay& overlay, const UiGraphic& graphic, const UiScope& scope)
    : overlay(overlay), graphic(graphic), scope(scope), tint(scope.tint), box(graphic.Box().Local()) {
    const Mat4 matrix = graphic.Object().WorldMatrix();
    origin = matrix.Origin().XY();
    xAxis = matrix.Vector(kRight).XY();
    yAxis = matrix.Vector(kUp).XY();
    tint.a *= graphic.renderAlpha;
    style.clip = scope.clip;
    style.greyMix = scope.greyMix;
    if (!graphic.material) return;
    const ShadingProperties& values = graphic.material->properties;
    tint = tint * graphic.material->color;
    // The stronger of the two wins, so a material cannot undo the grey of its scope.
    style.greyMix = std::max(style.greyMix, values.FloatOr(UiProperty::kGreyMix));
    style.shine = {values.FloatOr(UiProperty::kShineLocation), values.FloatOr(UiProperty::kShineWidth),
                   values.FloatOr(UiProperty::kShineGain)};
}

void UiBrush::Use(const TexturePtr& texture) {
    picture = texture;
    place = texture ? PictureAtlas::Of(texture) : PictureAtlas::Place{};
}

// A picture's place on a shared atlas page covers only coordinates from 0 to 1. One corner
// outside, as in a tiled fill, makes the whole shape use the picture itself.
void UiBrush::ChooseTexture(std::span<const Corner> corners) {
    const auto inside = [](const Corner& corner) {
        return corner.uv.x >= 0 && corner.uv.y >= 0 && corner.uv.x <= 1 && corner.uv.y <= 1;
    };
    style.texture = std::ranges::all_of(corners, inside) ? place.page : picture;
}

void UiBrush::Fill(const Rect& area, const Rect& uv, Color color) {
    if (area.width <= 0 || area.height <= 0) return;
    Quad({area.Min(), {area.Max().x, area.y}, area.Max(), {area.x, area.Max().y}}, uv, color);
}

void UiBrush::Quad(const Vec2 (&corners)[4], const Rect& uv, Color color) {
    const Rgba8 shade = color * tint;
    const Corner quad[] = {{corners[0], uv.Min()},
                           {corners[1], {uv.Max().x, uv.y}},
                           {corners[2], uv.Max()},
                           {corners[3], {uv.x, uv.Max().y}}};
    ChooseTexture(quad);
    const OverlayVertex vertices[] = {VertexAt(quad[0], shade), VertexAt(quad[1], shade), VertexAt(quad[2], shade),
                                      VertexAt(quad[3], shade)};
    overlay.AddQuad(style, vertices);
}

void UiBrush::Fan(std::span<const Corner> corners, Color color) {
    ChooseTexture(corners);
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    for (const Corner& corner : corners) vertices.push_back(VertexAt(corner, color * tint));
    // Every triangle starts at corner 0, so the outline must be convex or at least wholly visible
    // from there. Five corners give 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t last = 2; last < corners.size(); ++last) indices.insert(indices.end(), {0, last - 1, last});
    overlay.AddTriangles(style, vertices, indices);
}

void UiBrush::Model() { overlay.AddModel(graphic.Object(), tint.a * graphic.color.a, scope.clip); }

float UiBrush::Sharpness() const {
    constexpr float kStep = 0.5f, kSlack = 0.3f;
    return scope.pixelsPerUnit *
           std::max(1.f, std::ceil((yAxis.Length() / scope.pixelsPerUnit - kSlack) / kStep) * kStep);
}

// The shift, in local units, that puts `point` on a whole pixel; zero when the object is scaled or
// clearly turned. At 2 pixels per unit, 6.5 on screen rounds to 7, a shift of 0.25.
Vec2 UiBrush::PixelSnap(Vec2 point) const {
    const float scale = scope.pixelsPerUnit;
    if (!NearlyEqual(xAxis.x, scale) || !NearlyEqual(yAxis.y, scale)) return {};
    const Vec2 onScreen = origin + point * scale;
    return (Vec2{std::round(onScreen.x), std::round(onScreen.y)} - onScreen) / scale;
}

OverlayVertex UiBrush::VertexAt(Corner corner, Rgba8 color) const {
    const Vec2 p = corner.position;
    // Runs from 0 at the left end of the box's `Max().y` edge to 1 at the opposite corner; the
    // other two corners get 0.75 and 0.25, which slants the band.
    const float alongShine = Mix(Fraction(box.x, box.Max().x, p.x), Fraction(box.Max().y, box.y, p.y), kShineLean);
    const Vec2 uv = style.texture && style.texture != picture ? place.Of(corner.uv) : corner.uv;
    return {origin + xAxis * p.x + yAxis * p.y, uv, color, alongShine};
}

}  // namespace Engine
