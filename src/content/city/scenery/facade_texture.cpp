// Paints the facade texture. A bay is painted in its own square, from (0, 0) at the bottom left to (1, 1).
#include <algorithm>

#include "content/city/scenery/textures.h"
#include "engine/render/texture.h"

namespace Content::City {
namespace {

using namespace Palette;

// Builds one texture with a row for each storey style and a column for each bay, and maps walls
// onto it. PaintFacades walks that grid, gives each square its own Bay, and lets PaintBay coat it
// with wall before painting one style over it. Later strokes overwrite earlier ones, so the order
// of calls inside a painter is the order of layers. The dice are seeded from the place in the
// grid, so no bay depends on another being painted first. FacadeRegion and AddTexturedQuad turn a
// storey and a run of bays into texture coordinates, and rely on the same grid.
constexpr int kBayPixels = 128;
constexpr int kStoreys = static_cast<int>(Storey::Count);

/// The texture's alpha says what a pixel is made of.
constexpr Color Wall(float shade) { return {shade, shade, shade, 1}; }
// Alpha is what separates the materials: 1 for wall, 0.5 for paint, 0 for glass. A colour has to
// pass through one of these helpers on its way to Fill, or its alpha names the wrong material.
constexpr Color Painted(Color color) { return color.WithAlpha(0.5f); }
constexpr Color Glazed(Color color) { return color.WithAlpha(0); }

// The coat PaintBay gives each square. Window starts its shadow from this same shade, so the
// shadow fades into the wall without an edge.
constexpr float kWallShade = 0.93f;
constexpr Color kFrame = Painted(kWhite), kDarkFrame = Painted(kCharcoal);
constexpr Color kPaneLow = Hex(0x24364f), kPaneHigh = Hex(0x4a7399);
constexpr Color kCurtains[] = {kCream, Hex(0xe9c9b0), kCloud, Hex(0xf2d58a)};
constexpr Color kJoinery[] = {kForest, kWine, kNavy, kTeal, kBark, kCharcoal};
constexpr Color kGoods[] = {kRed, kYellow, kMint, kPink, kOrange, kSky, kCream};

// A brush for one square of the shared pixels. It keeps a bare pointer into them and owns nothing,
// so it must not outlive the span it was given.
class Bay {
public:
    // The corner is found by skipping whole rows of squares, then whole squares. Storey 2, index 3
    // starts 256 pixel rows up and 384 pixels in from the left.
    Bay(std::span<Rgba8> pixels, Storey storey, int index)
        : index(index),
          dice(static_cast<int>(storey) * kFacadeBays + index),
          corner(&pixels[(static_cast<int>(storey) * kFacadeBays * kBayPixels + index) * kBayPixels]) {}

    const int index;
    // Painters and the brush's own methods draw from this one sequence, so adding or moving a draw
    // changes whatever the same bay draws after it.
    Dice dice;

    // Blends from `low` at the bottom row towards `high`. An upside-down or empty rectangle paints
    // nothing: the row loop does not run, which also keeps the division away from zero, and a
    // negative width is raised to zero.
    void Fill(float left, float bottom, float right, float top, Color low, Color high) {
        const int x0 = Pixel(left), x1 = Pixel(right), y0 = Pixel(bottom), y1 = Pixel(top);
        for (int y = y0; y < y1; ++y) {
            const Rgba8 color = Mix(low, high, static_cast<float>(y - y0) / static_cast<float>(y1 - y0));
            std::fill_n(corner + y * kFacadeBays * kBayPixels + x0, std::max(0, x1 - x0), color);
        }
    }
    void Fill(float left, float bottom, float right, float top, Color color) {
        Fill(left, bottom, right, top, color, color);
    }
    /// The upper half of a disc that stands on `bottom`, in the middle of the bay.
    void Arch(float bottom, float radius, Color color) {
        // One strip for each pixel row, its half width taken from the circle's equation. At radius
        // 0.26 the lowest strip is 0.52 wide. Stopping before `rise` reaches the radius keeps the
        // root real.
        for (float rise = 0; rise < radius; rise += 1.0f / kBayPixels) {
            const float half = std::sqrt(radius * radius - rise * rise);
            Fill(0.5f - half, bottom + rise, 0.5f + half, bottom + rise + 1.0f / kBayPixels, color);
        }
    }
    // Lines are 0.01 high, which is 1.28 pixels, so rounding makes them one or two rows thick. The
    // step must be above zero or the loop would not end.
    void Courses(float step, Color color, float top = 1) {
        for (float y = 0; y < top; y += step) Fill(0, y, 1, y + 0.01f, color);
    }
    // One shade is drawn for the whole pane, so neighbouring panes differ slightly. The dark strip
    // along the top goes on last, as the shadow of the frame above.
    void Pane(float left, float bottom, float right, float top) {
        const float shade = dice.Float(0.8f, 1.2f);
        Fill(left, bottom, right, top, Glazed(kPaneLow.Shaded(shade)), Glazed(kPaneHigh.Shaded(shade)));
        Fill(left, top - 0.03f, right, top, Glazed(kPaneLow.Shaded(0.7f)));
    }
    /// A framed window with a sill, and now and then a blind or curtains.
    void Window(float left, float bottom, float right, float top, Color frame) {
        constexpr float kBar = 0.025f;
        // Shadow under the sill, darkest at the top and fading down into the plain wall.
        Fill(left - 0.04f, bottom - 0.09f, right + 0.04f, bottom - kBar, Wall(kWallShade), Wall(0.62f));
        Fill(left - kBar, bottom - kBar, right + kBar, top + kBar, frame);
        Fill(left - 0.05f, bottom - 0.045f, right + 0.05f, bottom - 0.005f, frame);
        // Covers the middle of the frame's rectangle, so that a border of kBar is left showing
        // around the glass.
        Pane(left, bottom, right, top);
        const Color cloth = Painted(dice.Pick(kCurtains).Shaded(0.85f));
        // A roll under 0.3 gives a blind and one over 0.7 a pair of curtains; between them the
        // glass stays bare. The cloth stops 0.03 below the top to leave the pane's shadow visible.
        const float roll = dice.Unit(), drop = (top - bottom) * dice.Float(0.25f, 0.6f), fold = (right - left) * 0.18f;
        if (roll < 0.3f) Fill(left, top - drop, right, top - 0.03f, cloth);
        if (roll > 0.7f) Fill(left, bottom, left + fold, top - 0.03f, cloth);
        if (roll > 0.7f) Fill(right - fold, bottom, right, top - 0.03f, cloth);
        // Painted last, so that the middle bar lies over blinds as well as glass.
        Fill((left + right) / 2 - 0.01f, bottom, (left + right) / 2 + 0.01f, top, frame);
    }
    // `half` is half the width of the leaf, which is centred in the bay: 0.2 gives a leaf from 0.3
    // to 0.7 inside a frame from 0.26 to 0.74. The leaf starts at 0.02, which leaves a strip of
    // frame as the threshold.
    void Door(float half, float top, Color color) {
        Fill(0.46f - half, 0, 0.54f + half, top + 0.03f, kFrame);
        Fill(0.5f - half, 0.02f, 0.5f + half, top, Painted(color));
        Pane(0.55f - half, top * 0.58f, 0.45f + half, top - 0.05f);
        Fill(0.55f - half, 0.07f, 0.45f + half, top * 0.42f, Painted(Darker(color)));
        Fill(0.44f + half, top * 0.47f, 0.48f + half, top * 0.47f + 0.025f, Painted(kBrass));
    }
    // Has to follow Courses, whose lines it hides near the ground.
    void Plinth() { Fill(0, 0, 1, 0.12f, Wall(0.6f), Wall(0.68f)); }

private:
    // Clamping cuts off whatever reaches past the square, so a stroke cannot spill into the
    // neighbouring bay. Rectangles that share an edge round it alike and meet without a gap.
    static int Pixel(float at) { return Clamp(RoundInt(at * kBayPixels), 0, kBayPixels); }

    Rgba8* corner;
};

void PaintCurtainWall(Bay& bay, Color glass, float pier) {
    for (const float left : {0.0f, 0.5f}) {
        const Color tone = glass.Shaded(bay.dice.Float(0.88f, 1.12f));
        bay.Fill(left, 0.2f, left + 0.5f, 1, Glazed(tone.Shaded(0.85f)), Glazed(tone));
    }
    // Starts at 0.02 rather than 0, so a thin line of bare wall marks the joint between storeys.
    bay.Fill(0, 0.02f, 1, 0.2f, Glazed(glass.Shaded(0.62f)));
    bay.Fill(0.49f, 0, 0.51f, 1, Wall(0.7f));
    // The pier and its shadow cover the left of the finished glass, so a wider pier narrows the
    // first pane and leaves the second alone.
    bay.Fill(0, 0, pier, 1, Wall(1));
    bay.Fill(pier, 0, pier + 0.02f, 1, Wall(0.55f));
}

void PaintRibbon(Bay& bay) {
    // Runs from edge to edge, so the bands of neighbouring bays join. The panes stop 0.015 short
    // of each side, which makes a bar of 0.03 across the joint, as wide as the one in the middle.
    bay.Fill(0, 0.3f, 1, 0.88f, kDarkFrame);
    bay.Pane(0.015f, 0.33f, 0.485f, 0.86f);
    bay.Pane(0.515f, 0.33f, 0.985f, 0.86f);
    if (bay.dice.Chance(0.35f)) bay.Fill(0.015f, bay.dice.Float(0.55f, 0.7f), 0.485f, 0.83f, Painted(kSilver));
    bay.Fill(0, 0.26f, 1, 0.3f, Wall(1));
}

void PaintOfficeGrid(Bay& bay) {
    bay.Fill(0.13f, 0, 0.87f, 1, Wall(0.72f));
    bay.Fill(0.13f, 0, 0.16f, 1, Wall(0.55f));
    bay.Fill(0.16f, 0.24f, 0.87f, 0.92f, kDarkFrame);
    bay.Pane(0.18f, 0.26f, 0.505f, 0.9f);
    bay.Pane(0.525f, 0.26f, 0.85f, 0.9f);
}

void PaintBricks(Bay& bay) {
    for (int row = 0; row < 16; ++row) {
        // Bricks are a sixth of the bay apart, and odd rows shift by half a brick. The seventh
        // fills the right end of those rows: it runs from 0.917 past the edge, where it is cut,
        // and the half brick at the next bay's left completes it. In even rows it starts at 1 and
        // paints nothing.
        for (int brick = 0; brick < 7; ++brick) {
            const float left = (brick - (row % 2) * 0.5f) / 6, bottom = row / 16.0f;
            bay.Fill(left, bottom, left + 0.155f, bottom + 0.052f, Wall(bay.dice.Float(0.8f, 0.92f)));
        }
    }
    bay.Arch(0.66f, 0.26f, Painted(kCream));
    bay.Window(0.31f, 0.24f, 0.69f, 0.66f, kFrame);
    // Stands on the top bar of the window, at 0.66 + 0.025, inside the cream arch painted first.
    bay.Arch(0.685f, 0.18f, Glazed(kPaneHigh));
}

void PaintShutters(Bay& bay, Color color) {
    bay.Window(0.35f, 0.26f, 0.65f, 0.8f, kFrame);
    for (const float left : {0.17f, 0.685f}) {
        bay.Fill(left, 0.24f, left + 0.145f, 0.82f, Painted(color));
        for (float y = 0.28f; y < 0.8f; y += 0.055f)
            bay.Fill(left + 0.02f, y, left + 0.125f, y + 0.015f, Painted(Darker(color)));
    }
    // Shutters without a flower box end here; the other four in ten go on to the box, its leaves
    // and blooms of a single colour.
    if (!bay.dice.Chance(0.4f)) return;
    bay.Fill(0.32f, 0.17f, 0.68f, 0.24f, Painted(kBark));
    bay.Fill(0.31f, 0.24f, 0.69f, 0.3f, Painted(kLeaf));
    const Color bloom = Painted(bay.dice.Pick(kGoods));
    for (float x = 0.33f; x < 0.67f; x += 0.075f) bay.Fill(x, 0.27f, x + 0.04f, 0.32f, bloom);
}

void PaintShop(Bay& bay) {
    // Two bays make one shop and share a colour: the even one is the display, the odd one holds
    // the door. Six colours serve at most twelve bays, so raising kFacadeBays beyond that needs
    // more entries.
    const Color joinery = kJoinery[bay.index / 2];
    bay.Fill(0.04f, 0, 0.96f, 0.72f, Painted(joinery));
    if (bay.index % 2 == 1) {
        bay.Pane(0.1f, 0.14f, 0.4f, 0.68f);
        bay.Pane(0.48f, 0.05f, 0.88f, 0.54f);
        bay.Pane(0.48f, 0.57f, 0.88f, 0.68f);
        bay.Fill(0.51f, 0.22f, 0.53f, 0.33f, Painted(kBrass));
        return;
    }
    // The lit interior counts as paint, not glass. Only the pane added at the end, above the
    // shelves, is glazed.
    bay.Fill(0.09f, 0.14f, 0.91f, 0.68f, Painted(Hex(0xb98d58)), Painted(Hex(0xffe6ad)));
    for (const float shelf : {0.15f, 0.34f}) {
        bay.Fill(0.09f, shelf - 0.01f, 0.91f, shelf + 0.01f, Painted(kBark));
        for (float x = 0.13f; x < 0.82f; x += 0.13f)
            bay.Fill(x, shelf + 0.01f, x + 0.09f, shelf + bay.dice.Float(0.06f, 0.14f), Painted(bay.dice.Pick(kGoods)));
    }
    bay.Pane(0.09f, 0.56f, 0.91f, 0.68f);
}

void PaintLobby(Bay& bay) {
    bay.Courses(0.2f, Wall(0.75f));
    bay.Fill(0.1f, 0, 0.9f, 0.82f, kDarkFrame);
    bay.Pane(0.12f, 0.03f, 0.49f, 0.58f);
    bay.Pane(0.51f, 0.03f, 0.88f, 0.58f);
    bay.Pane(0.12f, 0.6f, 0.88f, 0.8f);
    if (bay.index % 4 == 1) bay.Fill(0.46f, 0.2f, 0.54f, 0.34f, Painted(kBrass));
}

void PaintCorrugated(Bay& bay) {
    // The step divides the bay into eight, so the ridges carry on evenly into the next bay.
    for (float x = 0; x < 1; x += 0.125f) bay.Fill(x, 0, x + 0.04f, 1, Wall(0.76f));
}

void PaintLoadingBay(Bay& bay) {
    PaintCorrugated(bay);
    bay.Fill(0, 0, 1, 0.2f, Painted(kConcrete));
    if (bay.index % 4 != 1 && bay.index % 4 != 2) return;
    // One door spans the middle two of four bays: from 0.2 to 1 in the first, and from 0 to 0.8 in
    // the second. The frame's overhang is cut at the edge they share.
    const float left = bay.index % 4 == 1 ? 0.2f : 0, right = left + 0.8f;
    bay.Fill(left - 0.07f, 0, right + 0.07f, 0.9f, Painted(kYellow));
    bay.Fill(left, 0, right, 0.85f, Painted(kSteel), Painted(kSilver));
    for (float y = 0.06f; y < 0.85f; y += 0.07f) bay.Fill(left, y, right, y + 0.012f, Painted(kSlate));
}

void PaintBay(Bay& bay, Storey storey) {
    // Covers the whole square, so nothing of the texture's earlier contents shows through a style
    // that paints only parts of it.
    bay.Fill(0, 0, 1, 1, Wall(kWallShade));
    switch (storey) {
        case Storey::BlueGlass: return PaintCurtainWall(bay, Hex(0x3f86c4), 0.02f);
        case Storey::FinnedGlass: return PaintCurtainWall(bay, Hex(0x35909c), 0.17f);
        case Storey::Ribbon: return PaintRibbon(bay);
        case Storey::OfficeGrid: return PaintOfficeGrid(bay);
        case Storey::Flats:
            bay.Fill(0, 0, 1, 0.03f, Wall(0.8f));
            bay.Fill(0.2f, 0.84f, 0.8f, 0.89f, Wall(1));
            return bay.Window(0.26f, 0.28f, 0.74f, 0.8f, kFrame);
        case Storey::BrickArches: return PaintBricks(bay);
        case Storey::Shutters: return PaintShutters(bay, Hex(0x3d7f78));
        case Storey::Balconies: bay.Fill(0, 0, 1, 0.07f, kFrame); return bay.Window(0.17f, 0.12f, 0.83f, 0.82f, kFrame);
        case Storey::Siding: bay.Courses(0.083f, Wall(0.8f)); return bay.Window(0.3f, 0.3f, 0.7f, 0.74f, kFrame);
        case Storey::Corrugated:
            PaintCorrugated(bay);
            if (bay.index % 2 == 0) bay.Window(0.1f, 0.42f, 0.9f, 0.72f, Painted(kSilver));
            return;
        case Storey::Shops: return PaintShop(bay);
        case Storey::Lobby: return PaintLobby(bay);
        case Storey::Doors:
            bay.Courses(0.125f, Wall(0.74f));
            bay.Plinth();
            return bay.index % 3 == 1 ? bay.Door(0.2f, 0.58f, bay.dice.Pick(kJoinery))
                                      : bay.Window(0.28f, 0.28f, 0.72f, 0.68f, kFrame);
        case Storey::HouseFront:
            bay.Courses(0.0625f, Wall(0.8f));
            bay.Plinth();
            return bay.Window(0.27f, 0.28f, 0.73f, 0.64f, kFrame);
        case Storey::LoadingBays: return PaintLoadingBay(bay);
        default: bay.Courses(0.25f, Wall(0.84f));
    }
}

/// How the facades are sampled: repeated sideways along a wall, and mostly seen from afar.
void SetSampling(Texture& texture) {
    texture.wrap = TextureWrap::Repeat;
    texture.filter = TextureFilter::Mipmapped;
}

}  // namespace

TexturePtr PaintFacades() {
    auto texture = std::make_shared<Texture>(kFacadeBays * kBayPixels, kStoreys * kBayPixels);
    SetSampling(*texture);
    const std::span<Rgba8> pixels = texture->EditPixels();
    for (int storey = 0; storey < kStoreys; ++storey) {
        for (int index = 0; index < kFacadeBays; ++index) {
            Bay bay(pixels, static_cast<Storey>(storey), index);
            PaintBay(bay, static_cast<Storey>(storey));
        }
    }
    // Hands over this very function as the painter. The dice take nothing but the storey and the
    // bay, so a repaint needs no state from the first one.
    texture->RepaintWhenAsked(PaintFacades);
    return texture;
}

// The size has to match what PaintFacades makes. Sampling is set here as well, since the call in
// there applies to the texture created there.
TexturePtr FacadesWhenDrawn() {
    auto texture = Texture::PaintedWhenAsked(kFacadeBays * kBayPixels, kStoreys * kBayPixels, PaintFacades);
    SetSampling(*texture);
    return texture;
}

// Insets by one pixel row above and below: storey 2 covers rows 257 to 383 of its 256 to 384.
// There is no inset sideways, where bays run on into each other. A run past the last bay gives
// coordinates above 1, which the repeating wrap brings round.
Rect FacadeRegion(Storey storey, int firstBay, int bays) {
    constexpr float kInset = 1.0f / kBayPixels;  // Keeps the neighbouring rows out of the filter.
    return {static_cast<float>(firstBay) / kFacadeBays, (static_cast<float>(storey) + kInset) / kStoreys,
            static_cast<float>(bays) / kFacadeBays, (1 - 2 * kInset) / kStoreys};
}

void AddTexturedQuad(Shape& shape, Vec3 bottomLeft, Vec3 topRight, const Rect& region, Surface surface) {
    shape.Face({bottomLeft, bottomLeft.WithY(topRight.y), topRight, topRight.WithY(bottomLeft.y)}, surface);
    const Vec2 low = region.Min(), high = region.Max();
    const Vec2 corners[] = {low, {low.x, high.y}, high, {high.x, low.y}};
    // Relies on Face having just appended four points, in the order bottom left, top left, top
    // right, bottom right; `corners` follows that order.
    for (size_t i = 0; i < 4; ++i) shape.points[shape.points.size() - 4 + i].uv = corners[i];
}

}  // namespace Content::City
