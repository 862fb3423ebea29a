/*
 * Paints the renderer's own pictures pixel by pixel. `Paint` visits a square of pixels and asks a
 * function for the colour at each, and the noise classes below give such functions patterns that
 * join up at the edges of the tile. Each public function keeps its texture in a local static, so
 * the first call does the painting and later calls hand back the same texture.
 */
#include "engine/render/builtin_textures.h"

#include "engine/math/random.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

template <class ColorAt>
TexturePtr Paint(int size, ColorAt colorAt) {
    std::vector<Rgba8> pixels;
    // Sampling at pixel middles keeps a picture symmetric: at size 64 the first pixel reads 0.5 /
    // 64 and the last 63.5 / 64.
    const auto middleOf = [size](int pixel) { return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size); };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) pixels.emplace_back(colorAt(Vec2{middleOf(x), middleOf(y)}));
    }
    return std::make_shared<Texture>(size, size, std::move(pixels));
}

/// Round bumps, one to a cell of a grid that repeats after a length of 1.
class Billows {
public:
    // Braces evaluate from left to right, so a given state of the dice always yields the same
    // peaks.
    Billows(int cellsAcross, Dice& dice) : cells(cellsAcross) {
        for (int i = 0; i < cells * cells; ++i) peaks.push_back({dice.Unit(), dice.Unit()});
    }

    /// 1 on a peak, about 0 far from any.
    float At(Vec2 uv) const {
        const Vec2 at = uv * static_cast<float>(cells);
        // A squared distance capped at 1 keeps `At` from going below 0. It also makes the 3 by 3
        // search enough while peaks stay inside their own cells, since those further out are at
        // least 1 away.
        float nearest = 1;
        for (int y = FloorInt(at.y) - 1; y <= FloorInt(at.y) + 1; ++y) {
            for (int x = FloorInt(at.x) - 1; x <= FloorInt(at.x) + 1; ++x) {
                const Vec2 cell{static_cast<float>(x), static_cast<float>(y)};
                // Only the lookup wraps, while the peak stays in its unwrapped cell, so distances
                // hold across the seam. With 5 cells, x = -1 reads column 4 and x = 5 reads column
                // 0; adding `cells` first keeps the remainder from being negative.
                const Vec2 peak = cell + peaks[(y + cells) % cells * cells + (x + cells) % cells];
                nearest = std::min(nearest, (peak - at).LengthSquared());
            }
        }
        return 1 - std::sqrt(nearest);
    }

private:
    int cells;
    std::vector<Vec2> peaks;
};

/// Sine waves that fit the tile a whole number of times.
class Swell {
public:
    explicit Swell(Dice& dice) {
        constexpr int kWaves = 14, kMostCrests = 11;
        for (int i = 0; i < kWaves; ++i) {
            // Whole numbers of crests make the waves meet at the tile's edges: with (3, -2), going
            // from u = 0 to 1 adds exactly 3 turns.
            const Vec2 crests{static_cast<float>(dice.Int(2, kMostCrests)),
                              static_cast<float>(dice.Int(-kMostCrests, kMostCrests))};
            waves.push_back({crests, dice.Unit()});
        }
    }

    Vec2 SlopeAt(Vec2 uv) const {
        constexpr float kSteepness = 0.07f;
        Vec2 slope;
        for (const Wave& wave : waves) {
            // The slope of a sine is a cosine along the wave's direction. Normalizing gives short
            // and long waves the same steepness.
            slope += wave.crests.Normalized() * std::cos(2 * kPi * (Dot(wave.crests, uv) + wave.phase));
        }
        return slope * kSteepness;
    }

private:
    struct Wave {
        Vec2 crests;
        float phase;
    };
    std::vector<Wave> waves;
};

TexturePtr PaintCloudsAndWaves() {
    constexpr int kSize = 512;
    constexpr float kDeepCloud = 0.78f, kThinCloud = 0.56f;
    Dice dice(7);
    // All of these draw from one dice in this order, so reordering them or changing a cell count
    // changes the picture.
    const Billows banks(5, dice), heaps(12, dice), puffs(29, dice), wisps(67, dice);
    const Swell swell(dice);
    TexturePtr texture = Paint(kSize, [&](Vec2 uv) {
        const float puff = puffs.At(uv);
        // With each layer in 0..1 the weights add up to 0.98, so thickness runs from -0.05 to
        // 0.93.
        const float thickness =
            0.52f * banks.At(uv) + 0.26f * heaps.At(uv) + 0.14f * puff + 0.06f * wisps.At(uv) - 0.05f;
        // Seen from below, a cloud is darkest where it is thickest, and between its puffs.
        const float brightness = Fraction(kDeepCloud, kThinCloud, thickness) * 0.75f + 0.45f * puff;
        // Slopes have either sign, so 0.5 in a channel stands for flat.
        const Vec2 slope = swell.SlopeAt(uv);
        return Color{thickness, brightness, slope.x + 0.5f, slope.y + 0.5f};
    });
    texture->wrap = TextureWrap::Repeat;
    texture->filter = TextureFilter::Mipmapped;
    return texture;
}

}  // namespace

// `Smooth` receives 1 in the middle, 0 at a distance of 0.5 and less than 0 in the corners.
const TexturePtr& BuiltinTextures::SoftDot() {
    static const TexturePtr texture =
        Paint(64, [](Vec2 uv) { return Colors::kWhite.WithAlpha(Smooth(1 - 2 * Distance(uv, {0.5f, 0.5f}))); });
    return texture;
}

const TexturePtr& BuiltinTextures::Beam() {
    static const TexturePtr texture = Paint(32, [](Vec2 uv) {
        const float inward = 1 - 2 * std::abs(uv.y - 0.5f);
        // A wide faint glow plus a bright core. The core starts where `inward` is 0.7, which is
        // 0.15 from the middle line, and is full from 0.05.
        return Colors::kWhite.WithAlpha(0.4f * Square(inward) + 0.7f * Smooth(Fraction(0.7f, 0.9f, inward)));
    });
    return texture;
}

// Only devices sample it, so its pixels go once one holds them and are painted again for another.
const TexturePtr& BuiltinTextures::CloudsAndWaves() {
    // The painter seeds its own dice, so a repaint gives the same pixels as the first time.
    static const TexturePtr texture = [] {
        TexturePtr painted = PaintCloudsAndWaves();
        painted->RepaintWhenAsked(PaintCloudsAndWaves);
        return painted;
    }();
    return texture;
}

}  // namespace Engine
