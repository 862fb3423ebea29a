#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class Collider;
class View;

/// Thins out the people and loose things that come close to the camera on its object, so that they do not fill the
/// view, and hides them before its near plane could reach into them. It runs after everything else that moves the
/// camera in the late frame.
class CloseUpFade : public Component {
public:
    static constexpr int kOrder = 10'000;

    LayerMask layers = 0;  ///< Solid colliders of these layers are faded, with all that their owner shows.
    /// Metres, beyond the reach of the near plane, over which they thin out from whole to nothing.
    float fadeMetres = 0.6f;
    /// Metres more that they are kept hidden for, as a collider on a body may be a step ahead of what is drawn.
    float marginMetres = 0.15f;

    /// What one of these colliders belongs to: the highest of its ancestors that is still on its layer.
    static SceneObject& Owner(const Collider& collider);

private:
    void OnLateFrame() override;
    void OnDisable() override;

    struct Faded {
        Ref<View> view;
        float opacity;
    };

    void Fade(SceneObject& owner, float opacity);
    void RestoreAll();

    std::vector<Faded> faded, previous;
};

}  // namespace Engine
