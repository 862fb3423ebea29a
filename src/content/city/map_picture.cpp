/*
 * Paints the city plan into a square texture as flat rectangles, where a later fill covers an
 * earlier one, so the order of the calls decides what shows. PaintMapPicture starts from a
 * sea-coloured texture, lays the beaches and the ground, and only then the paths, lawns, buildings
 * and fixtures. MapPainter turns the plan's metres into pixels and writes them straight into the
 * texture, while TintOf gives the colour from which a district's ground and buildings both derive.
 */
#include "content/city/map_picture.h"

#include <algorithm>

#include "content/art/palette.h"
#include "engine/render/texture.h"

namespace Content::City {
namespace {

constexpr Color kMapRoad = Hex(0xf4f1e8), kMapKerb = Hex(0x59627a), kMapPath = Hex(0xd9cfa6);

Color TintOf(District district) {
    switch (district) {
        case District::Downtown: return Hex(0x7c8db5);
        case District::OldTown: return Hex(0xc9906f);
        case District::Housing: return Hex(0x9dbb7a);
        case District::Park: return Hex(0x62ab5a);
        case District::Docks: return Hex(0x8d9099);
        case District::Resort: return Hex(0xd39aa3);
        case District::Beach: return Hex(0xecd9a0);
        case District::ArmyBase: return Hex(0x87905f);
        // Districts without a case of their own, such as Midtown, come out grey.
        default: return Hex(0xa9a39b);
    }
}

class MapPainter {
public:
    MapPainter(Texture& texture, float halfExtent)
        : pixels(texture.EditPixels()), size(texture.Width()), halfExtent(halfExtent) {}

    // The east and north edges are left out, so areas that share an edge neither overlap nor leave
    // a gap. An area turned inside out, as a thin one is by the shrinking in Outlined, paints
    // nothing.
    void Fill(const Area& area, Color color) {
        const int west = Pixel(area.west), east = Pixel(area.east);
        for (int y = Pixel(area.south); y < Pixel(area.north); ++y)
            std::fill_n(pixels.begin() + y * size + west, east - west, Rgba8(color));
    }

    void Outlined(const Area& area, Color color) {
        Fill(area, Darker(color, 0.3f));
        Fill(area.Grown(-0.8f), color);
    }

private:
    // Maps -halfExtent to 0 and halfExtent to size: with 750 m and 1500 pixels, a metre is one
    // pixel and the origin lands on 750. One size serves both axes, so the texture has to be
    // square.
    int Pixel(float metres) const {
        return RoundInt(Fraction(-halfExtent, halfExtent, metres) * static_cast<float>(size));
    }

    std::span<Rgba8> pixels;
    int size;
    float halfExtent;
};

void PaintFixture(MapPainter& painter, const Fixture& fixture, Color tint) {
    const Vec3 at = fixture.spot.position;
    // The reaches are half sizes and the fixture's yaw plays no part, so a ship is 18 m by 100 m,
    // long from south to north, whichever way it points.
    const auto around = [&](float x, float z) { return Area{at.x - x, at.z - z, at.x + x, at.z + z}; };
    switch (fixture.kind) {
        case FixtureKind::Tree:
        case FixtureKind::Pine: return painter.Fill(around(1.8f, 1.8f), Hex(0x3f8748));
        case FixtureKind::Spire: return painter.Outlined(around(18, 18), Palette::kBrass);
        case FixtureKind::Fountain: return painter.Outlined(around(4.5f, 4.5f), Palette::kSky);
        case FixtureKind::Containers: return painter.Outlined(around(5.3f, 6), Darker(tint, 0.15f));
        case FixtureKind::Ship: return painter.Outlined(around(9, 50), Palette::kSlate);
        case FixtureKind::Pier: return painter.Fill({at.x - 3.5f, at.z - 48, at.x + 3.5f, at.z}, kMapPath);
        default: return;
    }
}

}  // namespace

TexturePtr PaintMapPicture(const Plan& plan, int pixels) {
    auto texture = std::make_shared<Texture>(pixels, pixels, kMapSea);
    texture->filter = TextureFilter::Mipmapped;
    MapPainter painter(*texture, plan.HalfExtent());
    for (const Area& area : plan.shallows)
        painter.Fill({area.west, area.north - 15, area.east, area.north}, TintOf(District::Beach));
    // The ground of all blocks goes down before any detail, because a fixture may reach past its
    // own block, where the next block's ground would cover it.
    for (const Block& block : plan.blocks) {
        for (const Patch& patch : block.patches) {
            // Water stays the sea colour that the texture began with.
            if (patch.ground == Ground::Water) continue;
            const bool isKerb = patch.ground == Ground::Pavement;
            painter.Fill(patch.area, patch.ground == Ground::Road ? kMapRoad
                                     : isKerb                     ? kMapKerb
                                                                  : TintOf(block.district));
        }
    }
    for (const Block& block : plan.blocks) {
        const Color tint = TintOf(block.district);
        for (const Paint& paint : block.paint)
            if (paint.kind == PaintKind::Path || paint.kind == PaintKind::Lawn)
                painter.Fill(paint.area, paint.kind == PaintKind::Path ? kMapPath : TintOf(District::Housing));
        for (const Building& building : block.buildings) painter.Outlined(building.footprint, Darker(tint, 0.15f));
        for (const Fixture& fixture : block.fixtures) PaintFixture(painter, fixture, tint);
    }
    return texture;
}

}  // namespace Content::City
