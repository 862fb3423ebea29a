#include "content/screens/theme.h"

#include <map>
#include <mutex>

#include "content/screens/shape_painter.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace Content::Theme {
namespace {

constexpr int kPictureSide = 128, kLargeSide = 256;
constexpr Vec2 kPictureMiddle{64, 64}, kLargeMiddle{128, 128};
constexpr float kEdge = 4;  // The dark line round every surface.
constexpr float kLip = 9;   // The side of a button, seen below its face.

constexpr Color White(float alpha) { return Colors::kWhite.WithAlpha(alpha); }
constexpr SpriteBorder AllRound(float border) { return {border, border, border, border}; }

/// Runs `make` once for each `key`. Every lambda has a type of its own, and so a table of its own.
template <class Key, class Make>
SpritePtr Once(const Key& key, Make make) {
    static std::mutex mutex;
    static std::map<Key, SpritePtr> made;
    const std::scoped_lock lock(mutex);
    SpritePtr& sprite = made[key];
    if (!sprite) sprite = make();
    return sprite;
}

template <class Make>
SpritePtr Once(Make make) {
    return Once(0, make);
}

/// The band along a shape's upper edge that catches the light.
FlatShape TopLight(const FlatShape& shape, float thickness) {
    return shape.Within(shape.Moved({0, -thickness}).Inverse());
}

ShapePainter& PaintRaised(ShapePainter& painter, const FlatShape& outline, Color color, float lip) {
    const FlatShape body = outline.Grown(-kEdge), face = body.Within(body.Moved({0, lip}));
    return painter.Fill(outline, kInk)
        .Fill(body, Darker(color, 0.42f))
        .Shade(face, Lighter(color, 0.26f), Darker(color, 0.1f))
        .Fill(TopLight(face, 4), White(0.5f));
}

SpritePtr Tintable(int side, std::function<float(Vec2)> alphaAtOffset) {
    const float half = static_cast<float>(side) / 2;
    return ShapePainter(side, side)
        .Paint([half, alphaAtOffset = std::move(alphaAtOffset)](Vec2 p) {
            return White(Saturate(alphaAtOffset(p / half - Vec2{1, 1})));
        })
        .Finish();
}

SpritePtr RoundedShape(int cornerRadius, int thickness) {
    ShapePainter painter(2 * cornerRadius + 6, 2 * cornerRadius + 6);
    const FlatShape box = FlatShape::Box(painter.Area(), static_cast<float>(cornerRadius));
    return painter.Fill(thickness ? box.Rim(static_cast<float>(thickness)) : box, White(1))
        .Finish(AllRound(static_cast<float>(cornerRadius) + 1));
}

}  // namespace

SpritePtr Panel() {
    return Once([] {
        ShapePainter painter(112, 256);
        const FlatShape outline = FlatShape::Box(painter.Area(), 44), inside = outline.Grown(-14);
        return painter.Fill(outline, kInk)
            .Shade(outline.Grown(-kEdge), Lighter(kBrass, 0.3f), Darker(kBrass, 0.3f))
            .Fill(outline.Grown(-11), kInk)
            .Shade(inside, Lighter(kPanel, 0.07f), Darker(kPanel, 0.3f))
            .Fill(TopLight(inside, 4), White(0.14f))
            .Finish(AllRound(48));
    });
}

SpritePtr Card(Color color) {
    return Once(color.Packed(), [&] {
        ShapePainter painter(64, 128);
        const FlatShape outline = FlatShape::Box(painter.Area(), 22), inside = outline.Grown(-3);
        return painter.Fill(outline, kInk)
            .Shade(inside, Lighter(color, 0.1f), Darker(color, 0.2f))
            .Fill(TopLight(inside, 3), White(0.22f))
            .Finish(AllRound(26));
    });
}

SpritePtr Well() {
    return Once([] {
        ShapePainter painter(56, 56);
        const FlatShape outline = FlatShape::Box(painter.Area(), 22);
        return painter.Fill(outline, kInk)
            .Fill(outline.Grown(-2).Within(outline.Moved({0, -6})), Darker(kNight, 0.2f))
            .Finish(AllRound(24));
    });
}

SpritePtr Glass() {
    return Once([] {
        ShapePainter painter(64, 64);
        const FlatShape outline = FlatShape::Box(painter.Area(), 26);
        return painter.Fill(outline, Hex(0x0b1450).WithAlpha(0.7f))
            .Fill(outline.Rim(2), White(0.2f))
            .Finish(AllRound(28));
    });
}

SpritePtr Button(Color color) {
    return Once(color.Packed(), [&] {
        ShapePainter painter(72, 112);
        return PaintRaised(painter, FlatShape::Box(painter.Area(), 27), color, kLip).Finish({32, 38, 32, 32});
    });
}

SpritePtr Banner(Color color) {
    return Once(color.Packed(), [&] {
        ShapePainter painter(256, 120);
        const FlatShape tails =
            FlatShape::Polygon({{10, 6}, {246, 6}, {220, 46}, {246, 86}, {10, 86}, {36, 46}}).Grown(kEdge);
        const FlatShape leftOrRight = FlatShape::Box({100, -20, 56, 160}, 0).Inverse();
        painter.Fill(tails.Within(leftOrRight), kInk)
            .Fill(tails.Within(leftOrRight).Grown(-kEdge), Darker(color, 0.36f));
        return PaintRaised(painter, FlatShape::Box({58, 16, 140, 104}, 20), color, 7).Finish({112, 0, 112, 0});
    });
}

SpritePtr BarFill(Color color) {
    return Once(color.Packed(), [&] {
        ShapePainter painter(48, 40);
        return painter.Shade(FlatShape::Box(painter.Area(), 18), Lighter(color, 0.22f), Darker(color, 0.16f))
            .Fill(FlatShape::Box({9, 26, 30, 8}, 4), White(0.35f))
            .Finish(AllRound(19));
    });
}

SpritePtr RoundButton(Color color) {
    return Once(color.Packed(), [&] {
        ShapePainter painter(kPictureSide, kPictureSide);
        return PaintRaised(painter, FlatShape::Circle(kPictureMiddle, 63), color, kLip).Finish();
    });
}

SpritePtr GlassDisc() {
    return Once([] {
        const FlatShape outline = FlatShape::Circle(kLargeMiddle, 126);
        return ShapePainter(kLargeSide, kLargeSide)
            .Shade(outline, Hex(0x1d3aa8).WithAlpha(0.56f), Hex(0x0b1660).WithAlpha(0.7f))
            .Shade(outline.Grown(-3).Rim(6), White(0.9f), White(0.45f))
            .Finish();
    });
}

SpritePtr Rounded(int cornerRadius) { return Frame(cornerRadius, 0); }

SpritePtr Frame(int cornerRadius, int thickness) {
    return Once(std::pair(cornerRadius, thickness), [&] { return RoundedShape(cornerRadius, thickness); });
}

SpritePtr SoftShadow() {
    return Once([] {
        ShapePainter painter(160, 160);
        return painter.Fill(FlatShape::Box(painter.Area().Grown(-30), 44), White(1), 60).Finish(AllRound(78));
    });
}

SpritePtr Disc() { return Ring(200); }

SpritePtr Ring(int thicknessPercent) {
    return Once(thicknessPercent, [&] {
        constexpr float kRadius = 127;
        const float thickness = kRadius * static_cast<float>(thicknessPercent) / 100;
        return ShapePainter(kLargeSide, kLargeSide)
            .Fill(FlatShape::Circle(kLargeMiddle, kRadius).Rim(thickness), White(1))
            .Finish();
    });
}

SpritePtr Glow() {
    return Once([] { return Tintable(kPictureSide, [](Vec2 p) { return Square(Smooth(1 - p.Length())); }); });
}

SpritePtr Rays() {
    return Once([] {
        return Tintable(kLargeSide, [](Vec2 p) {
            const float ray = Saturate(std::sin(std::atan2(p.y, p.x) * 12) * 10 * p.Length() + 0.5f);
            return Smooth(1 - p.Length()) * Mix(1 - p.Length(), 1, ray) * Mix(0.55f, 1, ray);
        });
    });
}

SpritePtr Vignette() {
    return Once(
        [] { return Tintable(kPictureSide, [](Vec2 p) { return Smooth(Fraction(0.55f, 1.4f, p.Length())); }); });
}

SpritePtr Crosshair() {
    return Once([] {
        ShapePainter painter(kPictureSide, kPictureSide);
        for (const auto& [growth, color] : {std::pair{8.f, kInk}, {4.f, White(1)}}) {
            painter.Fill(FlatShape::Circle(kPictureMiddle, 2).Grown(growth), color);
            for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
                const Vec2 inner = kPictureMiddle + way * 28, outer = kPictureMiddle + way * 54, side{-way.y, way.x};
                painter.Fill(FlatShape::Polygon({inner - side, outer - side, outer + side, inner + side}).Grown(growth),
                             color);
            }
        }
        return painter.Finish();
    });
}

SpritePtr Pointer(Color color) {
    return Once(color.Packed(), [&] {
        const FlatShape head = FlatShape::Polygon({{64, 110}, {24, 20}, {64, 42}, {104, 20}});
        return ShapePainter(kPictureSide, kPictureSide).Fill(head.Grown(13), kInk).Fill(head.Grown(4), color).Finish();
    });
}

SpritePtr Coin() {
    return Once([] {
        const FlatShape face = FlatShape::Circle({64, 67}, 40);
        const FlatShape moon = FlatShape::Circle({62, 67}, 28).Within(FlatShape::Circle({77, 75}, 22).Inverse());
        ShapePainter painter(kPictureSide, kPictureSide);
        return PaintRaised(painter, FlatShape::Circle(kPictureMiddle, 60), Hex(0xffcb35), 7)
            .Fill(face, Hex(0xe8921a))
            .Fill(TopLight(face, 4), Hex(0xb96a12))
            .Fill(moon.Moved({0, -3}), Hex(0xb96a12))
            .Fill(moon, Hex(0xfff0a8))
            .Finish();
    });
}

SpritePtr Gem() {
    return Once([] {
        constexpr Vec2 kTip{64, 13}, kLeft{10, 78}, kRight{118, 78}, kTopLeft{34, 111}, kTopRight{94, 111};
        constexpr Vec2 kInnerLeft{42, 78}, kInnerRight{86, 78}, kCrown{64, 111};
        const FlatShape stone = FlatShape::Polygon({kTip, kRight, kTopRight, kTopLeft, kLeft});
        return ShapePainter(kPictureSide, kPictureSide)
            .Fill(stone.Grown(6), kInk)
            .Fill(stone, kViolet)
            .Fill(FlatShape::Polygon({kTip, kRight, kInnerRight}), Darker(kViolet, 0.3f))
            .Fill(FlatShape::Polygon({kTip, kInnerRight, kInnerLeft}), Hex(0xc77dff))
            .Fill(FlatShape::Polygon({kLeft, kRight, kTopRight, kTopLeft}), Hex(0xd59bff))
            .Fill(FlatShape::Polygon({kInnerLeft, kInnerRight, kCrown}), Hex(0xf3dcff))
            .Fill(FlatShape::Star({36, 95}, 15, 4, 4), White(1))
            .Finish();
    });
}

SpritePtr Star(bool lit) {
    return Once(lit, [&] {
        ShapePainter painter(kPictureSide, kPictureSide);
        const FlatShape star = FlatShape::Star({64, 60}, 54, 26, 5).Grown(10);
        return PaintRaised(painter, star, lit ? Hex(0xffcb35) : Darker(kGrey, 0.45f), 6).Finish();
    });
}

SpritePtr VideoBadge() {
    return Once([] {
        ShapePainter painter(kPictureSide, kPictureSide);
        return PaintRaised(painter, FlatShape::Box({4, 16, 120, 96}, 26), White(1), 8)
            .Fill(FlatShape::Polygon({{52, 48}, {86, 68}, {52, 88}}).Grown(6), Darker(kOrange, 0.1f))
            .Finish();
    });
}

SpritePtr Hand() {
    return Once([] {
        const FlatShape digits[] = {
            FlatShape::Stroke({190, 90}, {192, 130}, 17), FlatShape::Stroke({162, 90}, {164, 146}, 18),
            FlatShape::Stroke({132, 90}, {134, 156}, 18), FlatShape::Stroke({102, 100}, {102, 224}, 19)};
        const FlatShape palm = FlatShape::Box({83, 36, 125, 92}, 36).Plus(FlatShape::Stroke({102, 66}, {52, 124}, 19));
        const FlatShape cuff = FlatShape::Box({96, 10, 102, 34}, 10);
        constexpr Color kShaded = Hex(0xc9d3f2);
        ShapePainter painter(kLargeSide, kLargeSide);
        painter.Fill(palm.Grown(7), kInk);
        for (const FlatShape& digit : digits) painter.Fill(digit.Grown(7), kInk).Shade(digit, White(1), kShaded);
        return painter.Shade(palm, White(1), kShaded).Fill(cuff.Grown(7), kInk).Fill(cuff, kBrass).Finish();
    });
}

SpritePtr Medallion(std::string_view icon, Color color) {
    return Once(std::pair(std::string(icon), color.Packed()), [&] {
        constexpr int kIconPixels = 78;
        const GlyphBitmap glyph = RasteriseGlyph(Typeface::Regular, IconCode(icon), kIconPixels);
        const Vec2 pen = kPictureMiddle - Vec2{0.5f, kCapitalHeight / 2} * kIconPixels;
        const FlatShape disc = FlatShape::Circle(kPictureMiddle, 62);
        return ShapePainter(kPictureSide, kPictureSide)
            .Fill(disc, kInk)
            .Fill(disc.Grown(-6), White(1))
            .Shade(disc.Grown(-12), color, Darker(color, 0.3f))
            .Paint([glyph, pen](Vec2 p) {
                const int x = FloorInt(p.x - pen.x) - glyph.left, y = FloorInt(p.y - pen.y) - glyph.bottom;
                const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
                return White(inside ? glyph.coverage[static_cast<size_t>(y * glyph.width + x)] / 255.f : 0);
            })
            .Finish();
    });
}

}  // namespace Content::Theme
