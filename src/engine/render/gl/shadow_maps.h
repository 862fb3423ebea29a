#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/gl/list_painter.h"

namespace Engine::Gl {

/// A live view with what culling needs, read once a frame.
struct Candidate {
    const View* view;
    Bounds bounds;
    int layer;

    /// On one of the layers, and within `reach` of `eye` (0 is no limit).
    bool Shows(LayerMask layers, Vec3 eye, float reach) const;
};

/// Tells the plain meshes that stand still from those that move, by what they showed at each draw.
class Stillness {
public:
    /// A view that has shown the same for this many draws in a row counts as still.
    static constexpr int kSettleDraws = 20;

    /// Whether `view` can be kept drawn for as long as it stands still: a plain mesh, shown at any distance near
    /// the camera.
    static bool Keeps(const View& view);
    /// What a view that `Keeps` puts into a depth map, as one number.
    static std::size_t StateOf(const View& view);

    /// Counts a draw.
    void BeginDraw();
    /// Notes the view's state in this draw, and gives it back if the view has stood still long enough.
    std::optional<std::size_t> SettledState(const View& view);

private:
    struct Track {
        std::size_t state = 0;
        int sameDraws = 0, seenAt = 0;
    };
    std::unordered_map<const View*, Track> tracks;
    int draws = 0;
};

/// Whole texels of the sun's lattice, from (x0, y0) up to but not including (x1, y1).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    TexelRect Meet(const TexelRect& other) const;
    bool operator==(const TexelRect&) const = default;
};

/// Where a map of `side` texels that wraps around keeps texel `at` of the lattice.
int Wrapped(int at, int side);
/// What a square of `side` texels from `to` covers that one from `from` did not: up to two rects.
std::vector<TexelRect> Uncovered(std::array<int, 2> from, std::array<int, 2> to, int side);
/// `rect`, no wider than `side`, cut where it crosses a multiple of `side`, so that each piece lies whole in a map of
/// that side that wraps around.
std::vector<TexelRect> WrappedPieces(const TexelRect& rect, int side);

/// The sun's two shadow maps. The near one follows the camera and is drawn for each frame: what stands still is
/// drawn once over a wider square, copied in, and the rest drawn over that. The far one holds only building-sized
/// meshes, and is drawn again only when those change or the camera has travelled.
class ShadowMaps {
public:
    explicit ShadowMaps(ListPainter& painter, Device& device) : painter(painter), device(device) {}

    /// Draws and binds the maps for a camera, which sees what is in `seen` past the skyline `horizon` about its eye,
    /// and enters them in `frame`, whose sun and time it reads.
    ShadowReach Prepare(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                        const DrawList& seen, Horizon& horizon, FrameUniforms& frame);

private:
    /// The still casters of the near map over a wider window of its lattice, kept as depths by world height, so
    /// that what is drawn does not depend on where the camera stood. Texel (x, y) of the lattice lies at
    /// (x mod side, y mod side): when the near map nears an edge, the window moves to centre it again and only the
    /// strips that it newly covers are drawn, a piece a frame, ahead of need. It is drawn whole again when the sun
    /// turns, the camera goes up or down a step of heights, or what stands still in it changes.
    struct StillMap {
        std::optional<DepthMap> map;
        Quat rotation;
        float texel = 0, floor = 0;
        std::array<int, 2> origin{};  ///< The lattice texel of the window's first.
        std::optional<std::size_t> signature;
        std::vector<TexelRect> owed;               ///< Pieces of the window still to be drawn.
        std::optional<std::array<Plane, 6>> left;  ///< Where the window was before it moved in this frame.
    };
    struct Moving {
        const Candidate* candidate;
        Bounds reach;  ///< Of it and its shadow.
        float distance = 0;
    };
    void RefreshFarMap(std::span<const Candidate> candidates, Vec3 eye, LayerMask layers, const FrameUniforms& frame);
    /// The lattice rect of the still map's window.
    TexelRect StillWindow() const;
    /// Moves the still map's window when the near map from `corner` would leave it.
    void PlaceStillMap(Quat rotation, float texel, float floor, std::array<int, 2> corner);
    /// Splits the near map's casters into those that stand still and the list of those drawn each frame.
    void SortNearCasters(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                         const Viewpoint& sun);
    /// Adds to the list the moving casters whose shadows may fall on something that the camera sees past `horizon`,
    /// with nothing lower than `floor`.
    void AddMovingCasters(const Viewpoint& camera, Horizon& horizon, Vec3 toSun, float floor);
    /// Adds the swaying triangles of a still view to the list of what is drawn each frame.
    void AddSwaying(const Candidate& candidate);
    /// Draws what the still map owes, at least what `nearPart` from `corner` covers, and that over a copy.
    void PaintNearMap(const DepthMap& nearPart, std::array<int, 2> corner, const FrameUniforms& frame);
    /// Copies the still map's depths over `rect` of the lattice into `into`, which starts at the rect's first texel.
    void CopyStill(const DepthMap& into, const TexelRect& rect);
    void PaintStillPiece(const TexelRect& piece, const FrameUniforms& frame);
    void Paint(const DepthMap& map, const Viewpoint& sun, const DrawList& casters, FrameUniforms frame,
               unsigned features = 0);

    ListPainter& painter;
    Device& device;
    DrawList list, stillList;
    std::optional<DepthMap> nearMap, farMap;
    Vec3 farCenter;
    Viewpoint farViewpoint;
    std::optional<std::size_t> farSignature;
    StillMap still;
    Stillness stillness;
    std::vector<const Candidate*> stillCasters;
    std::vector<Moving> moving;
    std::size_t stillSignature = 0, keptSignature = 0;
};

}  // namespace Engine::Gl
