#pragma once

#include <optional>

#include "engine/render/gl/shadow_maps.h"

namespace Engine::Gl {

/// Draws what a camera sees: shadows, solids, sky, and then what is see-through.
class ScenePainter {
public:
    explicit ScenePainter(Device& device) : device(device) {}

    /// Takes stock of the live views for the cameras of one frame.
    void BeginFrame();
    /// `blank` is what a camera that keeps the earlier picture starts from, when there is no earlier picture. With
    /// `canvas`, of the stage's size, the colour goes there and the stage lends only its depth.
    void Paint(const Camera& camera, const Stage& stage, std::optional<Color> blank, const Canvas* canvas = nullptr);
    /// Draws `views`, which lie within `bounds`, over nothing; world x and y are screen pixels.
    void PaintFlat(std::span<const Ref<View>> views, const Bounds& bounds, const Stage& stage);

private:
    /// Fills the list with what can be seen, and gives the skyline about the eye that it was judged by.
    Horizon Collect(const Viewpoint& from, LayerMask layers, float pictureHeight);
    void PaintSky();

    /// Where each camera that drew in the last frame looked from, and the phase of the dither that thins out what lies
    /// at the edge of a view's reach: a still view keeps its pattern, and a moving one dissolves afresh each frame.
    struct Travel {
        const Camera* camera;
        Pose pose;
        float phase = 0;
        bool painted = true;
    };
    float DitherPhaseOf(const Camera& camera, const Pose& pose);

    Device& device;
    std::vector<Travel> travels;
    ListPainter painter{device};
    ShadowMaps shadowMaps{painter, device};
    std::vector<Candidate> candidates;
    DrawList list;
};

}  // namespace Engine::Gl
