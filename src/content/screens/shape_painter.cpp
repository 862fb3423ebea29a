/*
 * Shapes here are functions that give a point's distance to an edge. The combining methods wrap
 * such functions by copy, so a compound shape outlives the shapes it was made from. The painter
 * only queues coats, in call order. Finish copies the queue into a function that runs each pixel
 * through the coats from first to last, and gives it to a texture that calls it when asked, so the
 * painter itself need not live that long.
 */
#include "content/screens/shape_painter.h"

#include "engine/render/texture.h"

namespace Content {
namespace {

// Measures to the nearest point found by projecting onto the segment. If both ends coincide, the
// dot product is zero and `kNoLength` stands in as divisor, which gives the distance to `from`.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Distance(point, Lerp(from, to, Dot(point - from, along) / std::max(along.LengthSquared(), kNoLength)));
}

Color Covering(Color color, float distance, float softness) {
    // The edge itself gets half cover. With a softness of 4, a point 1 pixel inside gets 0.5 + 1/4
    // = 0.75. A softness of zero must not be passed, since it is the divisor.
    const float share = 0.5f - distance / softness;
    return color.WithAlpha(color.a * (softness > 1 ? Smooth(share) : Saturate(share)));
}

/// A pixel that is still clear takes the colour offered, so that filtering never pulls black into an edge.
Color Over(Color top, Color below, bool firstCoat) {
    // Colours are not premultiplied. A half-clear top over a half-clear below gives alpha 0.75,
    // and the top then weighs 0.5 / 0.75, or two thirds.
    const float alpha = top.a + below.a * (1 - top.a);
    // Also keeps the division below from meeting a zero alpha.
    if (alpha <= 0) return firstCoat ? top : below;
    return Mix(below, top, top.a / alpha).WithAlpha(alpha);
}

}  // namespace

FlatShape FlatShape::Box(Rect area, float cornerRadius) {
    return {[center = area.Center(), inner = area.Grown(-cornerRadius).Size() / 2, cornerRadius](Vec2 p) {
        const Vec2 out{std::abs(p.x - center.x) - inner.x, std::abs(p.y - center.y) - inner.y};
        // The first term counts outside the inner box and the second inside it, so at most one of
        // them is not zero.
        return Vec2{std::max(out.x, 0.f), std::max(out.y, 0.f)}.Length() + std::min(std::max(out.x, out.y), 0.f) -
               cornerRadius;
    }};
}

FlatShape FlatShape::Circle(Vec2 center, float radius) {
    return {[=](Vec2 p) { return Distance(p, center) - radius; }};
}

FlatShape FlatShape::Stroke(Vec2 from, Vec2 to, float radius) {
    return {[=](Vec2 p) { return DistanceToSegment(p, from, to) - radius; }};
}

// Needs at least one corner, as `back()` is read on every call. Starting from the last corner
// includes the closing edge.
FlatShape FlatShape::Polygon(std::vector<Vec2> corners) {
    return {[corners = std::move(corners)](Vec2 p) {
        float nearest = kInfinity;
        bool inside = false;
        Vec2 a = corners.back();
        for (const Vec2 b : corners) {
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Each edge crossed to the right of the point flips the answer. The first test also
            // rules out level edges, so the division never meets equal heights.
            if ((a.y > p.y) != (b.y > p.y) && p.x < Mix(a.x, b.x, (p.y - a.y) / (b.y - a.y))) inside = !inside;
            a = b;
        }
        return inside ? -nearest : nearest;
    }};
}

FlatShape FlatShape::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the radii, starting straight up. Five points give ten corners,
        // 36 degrees apart.
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(center + Vec2{std::sin(angle), std::cos(angle)} * (i % 2 ? innerRadius : outerRadius));
    }
    return Polygon(std::move(corners));
}

FlatShape FlatShape::Grown(float pixels) const {
    return {[inner = distance, pixels](Vec2 p) { return inner(p) - pixels; }};
}

FlatShape FlatShape::Moved(Vec2 offset) const {
    return {[inner = distance, offset](Vec2 p) { return inner(p - offset); }};
}

FlatShape FlatShape::Rim(float thickness) const {
    // With a thickness of 6, depths of 0 and 6 inside both give 0, and a depth of 3 gives -3, the
    // middle of the band.
    return {[inner = distance, half = thickness / 2](Vec2 p) { return std::abs(inner(p) + half) - half; }};
}

FlatShape FlatShape::Plus(const FlatShape& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::min(a(p), b(p)); }};
}

// The negated minimum of two negated distances is their maximum, so a point must lie inside both.
FlatShape FlatShape::Within(const FlatShape& other) const { return Inverse().Plus(other.Inverse()).Inverse(); }

FlatShape FlatShape::Inverse() const {
    return {[inner = distance](Vec2 p) { return -inner(p); }};
}

ShapePainter::ShapePainter(int width, int height) : width(width), height(height) {}

ShapePainter& ShapePainter::Fill(const FlatShape& shape, Color color, float softness) {
    return Paint([shape, color, softness](Vec2 p) { return Covering(color, shape.distance(p), softness); });
}

ShapePainter& ShapePainter::Shade(const FlatShape& shape, Color top, Color bottom) {
    return Paint([shape, top, bottom, height = static_cast<float>(height)](Vec2 p) {
        return Covering(Mix(bottom, top, p.y / height), shape.distance(p), 1);
    });
}

ShapePainter& ShapePainter::Paint(Coat colorAt) {
    coats.push_back(std::move(colorAt));
    return *this;
}

Rect ShapePainter::Area() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }

SpritePtr ShapePainter::Finish(SpriteBorder border) const {
    const auto paint = [width = width, height = height, coats = coats] {
        std::vector<Rgba8> pixels;
        pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Samples pixel centres, with row 0 at the bottom.
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                Color color = Colors::kClear;
                for (std::size_t coat = 0; coat < coats.size(); ++coat) color = Over(coats[coat](p), color, coat == 0);
                pixels.emplace_back(color);
            }
        }
        return std::make_shared<Texture>(width, height, std::move(pixels));
    };
    auto texture = Texture::PaintedWhenAsked(width, height, paint);
    const bool stretches = border.left + border.right + border.bottom + border.top > 0;
    texture->filter = stretches ? TextureFilter::Linear : TextureFilter::Mipmapped;
    return Sprite::Whole(std::move(texture), {}, border);
}

}  // namespace Content
