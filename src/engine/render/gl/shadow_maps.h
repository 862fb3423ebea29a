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

    /// On one of the layers, and within its draw distance of `eye`.
    bool Shows(LayerMask layers, Vec3 eye) const;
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

/// The triangles of a mesh part that stir in the wind, as a mesh of their own; null when none do.
MeshPtr SwayingTriangles(const Mesh& mesh, int part);

/// The sun's two shadow maps. The near one follows the camera and is drawn for each frame: what stands still is
/// drawn once over a wider square, copied in, and the rest drawn over that. The far one holds only building-sized
/// meshes, and is drawn again only when those change or the camera has travelled.
class ShadowMaps {
public:
    explicit ShadowMaps(ListPainter& painter, Device& device) : painter(painter), device(device) {}

    /// Draws and binds the maps for a camera, which sees what is in `seen`, and enters them in `frame`, whose sun and
    /// time it reads.
    ShadowReach Prepare(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                        const DrawList& seen, FrameUniforms& frame);

private:
    /// The still casters of the near map over a wider square, with the near map's texels and depths. It is drawn
    /// again when the near map leaves it, the sun turns, or what stands still in it changes.
    struct StillMap {
        std::optional<DepthMap> map;
        Quat rotation;
        float texel = 0;
        Vec3 middle;  ///< In the sun's frame: whole texels across, and the depth of the near map too.
        Viewpoint viewpoint;
        std::optional<std::size_t> signature;
    };
    struct Moving {
        const Candidate* candidate;
        Bounds reach;  ///< Of it and its shadow.
        float distance = 0;
    };
    struct SwayingParts {
        std::weak_ptr<Mesh> owner;
        std::uint32_t revision;
        std::vector<MeshPtr> parts;
    };

    void RefreshFarMap(std::span<const Candidate> candidates, Vec3 eye, LayerMask layers, const FrameUniforms& frame);
    /// Where the near map's first texel lies in the still map.
    std::array<int, 2> StillCorner(const Viewpoint& near) const;
    /// Moves the still map when the near map at `middle` would leave it.
    void PlaceStillMap(Quat rotation, float texel, Vec3 middle);
    /// Splits the near map's casters into those that stand still and the list of those drawn each frame.
    void SortNearCasters(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                         const std::array<Plane, 6>& nearVolume, const Viewpoint& sun);
    /// Adds to the list the moving casters whose shadows may fall on something that the camera sees, with nothing
    /// lower than `floor`.
    void AddMovingCasters(const Viewpoint& camera, LayerMask layers, Vec3 toSun, float floor);
    /// Adds the swaying triangles of a still view to the list of what is drawn each frame.
    void AddSwaying(const Candidate& candidate);
    const MeshPtr& SwayingOf(const MeshPtr& mesh, int part);
    void PaintNearMap(const Viewpoint& sun, const FrameUniforms& frame);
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
    std::size_t stillSignature = 0;
    std::unordered_map<const Mesh*, SwayingParts> swaying;
};

}  // namespace Engine::Gl
