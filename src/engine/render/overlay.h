#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/fwd.h"
#include "engine/render/rgba8.h"

namespace Engine {

class SceneObject;

struct OverlayVertex {
    Vec2 position;  ///< Screen pixels from the bottom-left corner.
    Vec2 uv;
    Rgba8 color;
    /// Where the vertex lies along the direction that a shine travels, 0..1 across the image.
    float shineCoordinate = 0;
};

/// A band of light across an image.
struct OverlayShine {
    float location = 0;  ///< Its middle, in the terms of `OverlayVertex::shineCoordinate`.
    float width = 0;     ///< From its middle to where it has faded out.
    float gain = 0;      ///< Light added at its middle.

    bool operator==(const OverlayShine&) const = default;
};

/// What a run of overlay triangles shares.
struct OverlayStyle {
    TexturePtr texture;        ///< None is plain white.
    std::optional<Rect> clip;  ///< Screen pixels.
    float greyMix = 0;         ///< 0 is full colour, 1 is grey.
    OverlayShine shine;

    bool operator==(const OverlayStyle&) const = default;
};

/// The 2D picture laid over the cameras' views, in painting order. Triangles join the draw call of earlier ones of
/// their style unless something that they overlap has been added in between.
class Overlay {
public:
    /// A run of triangles, or the meshes under one object.
    struct Batch {
        OverlayStyle style;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> areas;  ///< Around each addition.
        const SceneObject* model = nullptr;
        float modelAlpha = 1;
    };

    /// `indices` count from the first of `vertices`. Winding does not matter.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Four corners, in order around the quad.
    void AddQuad(const OverlayStyle& style, std::span<const OverlayVertex, 4> corners);
    void AddRect(const OverlayStyle& style, const Rect& area, const Rect& uv, Rgba8 color);

    /// Draws the active 3D views on and below `root` at this point of the painting order, lit and without perspective,
    /// taking their world x and y as screen pixels and +z as away from the viewer. Keep them off the cameras' layers.
    void AddModel(const SceneObject& root, float alpha = 1, std::optional<Rect> clip = {});

    void Clear();
    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

    /// Has `painter` fill the overlay of every frame that is drawn, for the rest of the run. Painters run by rising
    /// `order`, and must change nothing that play depends on: a frame that is not drawn does not call them.
    static void AddPainter(int order, std::function<void(Overlay&)> painter);
    /// Clears the overlay and runs the painters.
    void Paint();

private:
    Batch& BatchFor(const OverlayStyle& style, const Rect& area);

    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Engine
