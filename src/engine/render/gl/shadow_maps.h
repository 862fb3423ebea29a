#pragma once

#include <optional>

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

/// The sun's two shadow maps. The near one follows the camera and is drawn for each frame. The far one holds only
/// building-sized meshes, and is drawn again only when those change or the camera has travelled.
class ShadowMaps {
public:
    explicit ShadowMaps(ListPainter& painter, Device& device) : painter(painter), device(device) {}

    /// Draws and binds the maps for a camera, and enters them in `frame`, whose sun and time it reads.
    ShadowReach Prepare(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                        FrameUniforms& frame);

private:
    void RefreshFarMap(std::span<const Candidate> candidates, Vec3 eye, LayerMask layers, const FrameUniforms& frame);
    void Paint(const DepthMap& map, const Viewpoint& sun, FrameUniforms frame);

    ListPainter& painter;
    Device& device;
    DrawList list;
    std::optional<DepthMap> nearMap, farMap;
    Vec3 farCenter;
    Viewpoint farViewpoint;
    std::optional<std::size_t> farSignature;
};

}  // namespace Engine::Gl
