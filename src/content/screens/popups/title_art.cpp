/*
 * Paints the title picture from formulas and assembles it with the game's name. NightSky, Moon and
 * Skyline compute sprites pixel by pixel, and AddTitleBackdrop keeps them in function statics, so
 * they are painted on its first call and reused by later ones. It then stacks the layers from back
 * to front as children of the sky image, so the order of its calls decides what covers what.
 * AddLogo stands apart and builds the name from text and a ribbon.
 */
#include "content/screens/popups/title_art.h"

#include "content/screens/shape_painter.h"

namespace Content {
namespace {

// Two columns are enough because the colour depends on height alone, and the backdrop stretches
// the sprite sideways. The blend to dark blue starts at 0.2, before the one from orange to purple
// ends at 0.42, so no hard band shows.
SpritePtr NightSky() {
    constexpr int kHeight = 256;
    return ShapePainter(2, kHeight)
        .Paint([](Vec2 p) {
            const float height = p.y / kHeight;
            const Color dusk = Lerp(Hex(0xffa45c), Hex(0x8b4a9e), Fraction(0.12f, 0.42f, height));
            return Lerp(dusk, Hex(0x121845), Smooth(Fraction(0.2f, 0.95f, height)));
        })
        .Finish();
}

SpritePtr Moon() {
    constexpr Vec2 kMiddle{192, 192};
    constexpr struct {
        Vec2 offset;
        float radius;
    } kCraters[] = {{{-70, 60}, 34},  {{60, 90}, 20},    {{90, -20}, 42},
                    {{-30, -90}, 26}, {{-120, -30}, 16}, {{5, 10}, 13}};
    ShapePainter painter(384, 384);
    painter.Shade(FlatShape::Circle(kMiddle, 190), Hex(0xfff0b8), Theme::kBrass);
    for (const auto& crater : kCraters)
        painter.Fill(FlatShape::Circle(kMiddle + crater.offset, crater.radius), Hex(0xd98a1f).WithAlpha(0.28f), 3);
    return painter.Finish();
}

/// A row of towers with a share of their windows lit.
SpritePtr Skyline(uint64_t seed, Color wall, float litShare) {
    constexpr int kWidth = 1600, kHeight = 400;
    struct Tower {
        float left, right, top, mast;
    };
    Dice dice(seed);
    // Holds one entry per pixel column, each a copy of the tower standing there, so the painter
    // finds its tower by p.x alone. The last tower may run past kWidth, where the picture's edge
    // cuts it.
    std::vector<Tower> towerAt;
    while (Count(towerAt) < kWidth) {
        const auto left = static_cast<float>(towerAt.size());
        // Each window cell is 12 wide, half glass and half wall, and the extra 6 is the wall
        // before the first window. Four cells give 54 columns with 6 of wall at either end.
        const int width = dice.Int(4, 9) * 12 + 6;
        const float top = kHeight * dice.Float(0.25f, dice.Chance(0.3f) ? 0.85f : 0.55f);
        const Tower tower{left, left + static_cast<float>(width), top, dice.Chance(0.35f) ? dice.Float(20, 56) : 0};
        towerAt.insert(towerAt.end(), static_cast<size_t>(width), tower);
    }
    const auto colorAt = [towerAt = std::move(towerAt), wall, litShare](Vec2 p) {
        const Tower& tower = towerAt[static_cast<size_t>(p.x)];
        const float fromMiddle = std::abs(p.x - (tower.left + tower.right) / 2), half = (tower.right - tower.left) / 2;
        const float roof = fromMiddle < 1.5f ? tower.mast : fromMiddle < half * 0.55f ? tower.mast * 0.3f : 0;
        if (p.y > tower.top + roof) return wall.WithAlpha(0);
        const Vec2 cell{(p.x - tower.left - 6) / 12, (tower.top - p.y - 10) / 17};
        const bool inWindow = cell.x > 0 && cell.y > 0 && Wrap(cell.x, 1) < 0.5f && Wrap(cell.y, 1) < 0.5f;
        // Every pixel of a window must get the same number, or the light would break into
        // speckles. With tower.left 54 and a cell of (2.3, 5.1) it is 56 * 400 + 5 = 22405 across
        // the whole window.
        const auto window = static_cast<uint64_t>(FloorInt(tower.left + cell.x) * kHeight + FloorInt(cell.y));
        return inWindow && Dice(window).Chance(litShare) ? Lerp(wall, Hex(0xffd982), 0.35f + litShare * 2) : wall;
    };
    return ShapePainter(kWidth, kHeight).Paint(colorAt).Finish();
}

void AddStars(SceneObject& sky) {
    Dice dice(7);
    for (int i = 0; i < 60; ++i) {
        const Vec2 place{dice.Unit(), dice.Float(0.5f, 1)};
        const Color light = Colors::kWhite.WithAlpha(dice.Float(0.3f, 1) * place.y);
        // Both anchors are the same point, so the negative margin alone gives the star its size:
        // -5 makes it 10 across.
        Ui::Image(sky, "Star", Ui::Filling(-dice.Float(4, 10), place, place), Theme::Glow(), light);
    }
}

}  // namespace

UiImage& AddTitleBackdrop(SceneObject& parent) {
    static const SpritePtr kSky = NightSky(), kMoon = Moon();
    static const SpritePtr kFar = Skyline(3, Hex(0x5d3f8f), 0.05f), kMiddle = Skyline(11, Hex(0x2f2a68), 0.14f),
                           kNear = Skyline(29, Hex(0x14183c), 0.26f);
    UiImage& sky = Ui::Image(parent, "Backdrop", Ui::Filling(), kSky);
    SceneObject& scene = sky.Object();
    AddStars(scene);
    Ui::Image(scene, "Halo", Ui::Centered({1500, 1500}, {0, 130}), Theme::Glow(), Theme::kBrass.WithAlpha(0.6f));
    Ui::Image(scene, "Moon", Ui::Centered({620, 620}, {0, 130}), kMoon);
    Ui::Image(scene, "Far", Ui::At(Side::kBottom, {0, 40}, {2600, 560}), kFar);
    Ui::Image(scene, "Middle", Ui::At(Side::kBottom, {0, 0}, {2600, 520}), kMiddle);
    Ui::Image(scene, "Near", Ui::At(Side::kBottom, {0, 0}, {2800, 470}), kNear);
    return sky;
}

SceneObject& AddLogo(SceneObject& parent, const Ui::Spot& spot) {
    constexpr float kDrawnWidth = 1300;
    SceneObject& logo = Ui::Node(parent, "Logo", spot);
    // The children are laid out for a width of 1300 and the whole node is scaled to the spot, so
    // 650 gives a scale of 0.5. The size is read once, here, and a later resize does not change
    // the scale.
    logo.SetLocalScale(kOne * (logo.Get<UiRect>()->Size().x / kDrawnWidth));
    UiText& name = Ui::Text(logo, "Name", Ui::Centered({kDrawnWidth, 220}, {0, 30}),
                            "<i>BRASS<color=#7fe9f2>LUNE</color></i>", {.size = 190});
    name.outline = 14;
    name.shadow = 16;
    SceneObject& ribbon =
        Ui::Image(logo, "Ribbon", Ui::Centered({700, 92}, {0, -118}), Theme::Banner(Theme::kRed)).Object();
    Ui::Text(ribbon, "Motto", Ui::Filling({70, 6, 70, 24}), "THE CITY NEEDS A HERO");
    return logo;
}

}  // namespace Content
