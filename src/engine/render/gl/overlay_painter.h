#pragma once

#include <optional>

#include "engine/render/gl/scene_painter.h"
#include "engine/render/overlay.h"

namespace Engine::Gl {

/// Lays an overlay over a surface that shows the whole screen, at any resolution.
class OverlayPainter {
public:
    OverlayPainter(Device& device, ScenePainter& scenePainter) : device(device), scenePainter(scenePainter) {}

    void Paint(const Overlay& overlay, const Surface& surface);

private:
    /// An overlay's triangles on the device, batch after batch.
    struct Triangles {
        Triangles();
        void Load(const Overlay& overlay) const;

        VertexArray array;
        Buffer vertices, indices;
    };

    void Draw(const Triangles& triangles, const Overlay::Batch& batch, std::size_t firstIndex, unsigned features);
    void PaintModel(const Overlay::Batch& batch, const Surface& surface);

    Device& device;
    ScenePainter& scenePainter;
    Triangles flat, modelQuad;
    std::optional<Canvas> modelCanvas;
};

}  // namespace Engine::Gl
