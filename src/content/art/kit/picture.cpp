/*
 * Renders a shape into a texture on the CPU. DrawPicture turns a copy of the shape, scales it to
 * fit, and passes its triangles to a Canvas, which keeps the nearest colour at each of four
 * samples per pixel. Surround then grows the ink outline from whatever is drawn by that time, so
 * it must follow the last triangle, and PixelAt averages the samples into pixels.
 * DrawPictureWhenShown puts the same work off.
 */
#include "content/art/kit/picture.h"

#include "engine/render/texture.h"

#include <algorithm>

namespace Content {
namespace {

constexpr int kSamplesPerSide = 2;
constexpr float kOutlineFraction = 0.02f;  ///< Of the picture's height.
// Close to unit length, so its dot product with a unit normal is nearly a cosine. The negative z
// puts the light on the viewer's side.
constexpr Vec3 kTowardLight{-0.42f, 0.72f, -0.55f};

Color Lit(const Shape::Point& point) {
    const float facing = Dot(point.normal, kTowardLight);
    const Color shaded =
        Mix(Darker(point.surface.color, 0.42f), point.surface.color.Shaded(1.12f), Smooth(facing * 0.6f + 0.45f));
    // The fourth power keeps the glint tight: at a facing of 0.5 it is 0.0625, so full gloss adds
    // only about 0.019 to the base 0.04.
    const Color glinting = Lighter(shaded, 0.04f + point.surface.gloss * 0.3f * Square(Square(Saturate(facing))));
    return Mix(glinting, point.surface.color, point.surface.glow);
}

/// The samples of a picture, which looks along +z.
class Canvas {
public:
    Canvas(int width, int height)
        : width(width), height(height), colors(width * height, Colors::kClear), depths(width * height, kInfinity) {}

    void Fill(const Shape::Point& a, const Shape::Point& b, const Shape::Point& c) {
        const auto twiceArea = [](Vec3 p, Vec3 q, Vec3 r) { return Cross(q - p, r - p).z; };
        const float whole = twiceArea(a.position, b.position, c.position);
        // A front seen along +z has a negative area here. Back faces and edge-on ones leave, so
        // the divisions below never meet a zero.
        if (whole >= 0) return;
        const Vec3 low = Min(a.position, Min(b.position, c.position)),
                   high = Max(a.position, Max(b.position, c.position));
        const Color colorA = Lit(a), colorB = Lit(b), colorC = Lit(c);
        for (int y = std::max(0, FloorInt(low.y)); y < std::min(height, CeilInt(high.y)); ++y) {
            for (int x = std::max(0, FloorInt(low.x)); x < std::min(width, CeilInt(high.x)); ++x) {
                const Vec3 sample{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0};
                const float u = twiceArea(sample, b.position, c.position) / whole;
                const float v = twiceArea(a.position, sample, c.position) / whole, w = 1 - u - v;
                const float depth = a.position.z * u + b.position.z * v + c.position.z * w;
                // The tolerance gives a sample on a shared edge to both triangles rather than to
                // neither. Smaller z is nearer, and a tie keeps the earlier triangle.
                if (std::min({u, v, w}) < -1e-4f || depth >= depths[y * width + x]) continue;
                depths[y * width + x] = depth;
                // Two blends add up to the weights u, v and w. With 0.2, 0.3 and 0.5, the first
                // takes 0.6 of colorB and the second halves that to 0.3.
                colors[y * width + x] = Mix(Mix(colorA, colorB, u + v > 0 ? v / (u + v) : 0), colorC, w).WithAlpha(1);
            }
        }
    }

    /// Grows what is drawn by `thickness` samples of ink, by turns with and without the diagonals to keep it round.
    void Surround(int thickness) {
        for (int pass = 0; pass < thickness; ++pass) {
            // Each pass reads a snapshot. Otherwise ink laid in this pass would count as drawn for
            // the next sample and run across the row.
            const std::vector<Color> before = colors;
            const auto drawn = [&](int i) { return before[i].a > 0; };
            // Leaves out the first and last rows, so that all eight neighbours have an index
            // within the buffer.
            for (int i = width + 1; i < width * (height - 1) - 1; ++i) {
                const bool beside = drawn(i - 1) || drawn(i + 1) || drawn(i - width) || drawn(i + width);
                const bool diagonal =
                    drawn(i - width - 1) || drawn(i - width + 1) || drawn(i + width - 1) || drawn(i + width + 1);
                if (!drawn(i) && (beside || (pass % 2 == 1 && diagonal))) colors[i] = Palette::kInk;
            }
        }
    }

    Rgba8 PixelAt(int x, int y) const {
        Vec3 sum;
        float cover = 0;
        for (int k = 0; k < kSamplesPerSide * kSamplesPerSide; ++k) {
            const Color sample =
                colors[(y * kSamplesPerSide + k / kSamplesPerSide) * width + x * kSamplesPerSide + k % kSamplesPerSide];
            // Weighted by alpha, so clear samples thin the pixel without tinting it: one covered
            // sample of four gives its own colour at alpha 0.25.
            sum += Vec3{sample.r, sample.g, sample.b} * sample.a;
            cover += sample.a;
        }
        if (cover == 0) return Palette::kInk.WithAlpha(0);
        return Color{sum.x / cover, sum.y / cover, sum.z / cover, cover / (kSamplesPerSide * kSamplesPerSide)};
    }

private:
    int width, height;
    std::vector<Color> colors;
    std::vector<float> depths;
};

}  // namespace

TexturePtr DrawPicture(const Shape& shape, const PictureView& view) {
    const Vec2 size = Vec2{static_cast<float>(view.width), static_cast<float>(view.height)} * kSamplesPerSide;
    // In samples, not pixels: a height of 128 is 256 samples, and 5.12 rounds up to 6. The margin
    // then leaves 8 samples free on each side.
    const int outline = view.outlined ? CeilInt(size.y * kOutlineFraction) : 0;
    const float margin = 2.f * static_cast<float>(outline + kSamplesPerSide);

    Shape seen = shape;
    // The rightmost turn acts first: yaw, then pitch, then roll in the plane of the picture.
    seen.Rotate(Quat::FromAngles(0, 0, view.roll) * Quat::FromAngles(-view.pitch, 0, 0) * Quat::FromYaw(view.yaw));
    const Bounds extent = seen.Extent();
    const float scale = std::min((size.x - margin) / extent.Size().x, (size.y - margin) / extent.Size().y);
    for (Shape::Point& point : seen.points)
        point.position = (point.position - extent.Center()) * scale + Vec3{size.x / 2, size.y / 2, 0};

    Canvas canvas(view.width * kSamplesPerSide, view.height * kSamplesPerSide);
    for (std::size_t i = 0; i < seen.indices.size(); i += 3) {
        canvas.Fill(seen.points[seen.indices[i]], seen.points[seen.indices[i + 1]], seen.points[seen.indices[i + 2]]);
    }
    canvas.Surround(outline);

    std::vector<Rgba8> pixels;
    pixels.reserve(static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height));
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) pixels.push_back(canvas.PixelAt(x, y));
    }
    auto picture = std::make_shared<Texture>(view.width, view.height, std::move(pixels));
    picture->filter = TextureFilter::Mipmapped;
    return picture;
}

TexturePtr DrawPictureWhenShown(std::function<Shape()> shape, const PictureView& view) {
    // The painter runs after this call has returned, so it owns the shape's maker and a copy of
    // the view.
    auto picture = Texture::PaintedWhenAsked(view.width, view.height,
                                             [shape = std::move(shape), view] { return DrawPicture(shape(), view); });
    picture->filter = TextureFilter::Mipmapped;
    return picture;
}

}  // namespace Content
