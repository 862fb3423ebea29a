#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"

namespace Engine {

/// The run's one sun, sky and haze. The defaults are a warm afternoon; scene loads leave it as it is.
struct Environment {
    Vec3 toSun{-0.52f, 0.70f, -0.49f};
    /// Lights are linear: where they add up to 1, a surface shows its own colour.
    Color sunLight{0.92f, 0.72f, 0.44f, 1};
    Color skyLight{0.44f, 0.53f, 0.72f, 1};     ///< Ambient, on what faces up.
    Color groundLight{0.50f, 0.46f, 0.48f, 1};  ///< Ambient, on what faces down.

    Color zenithColor{0.20f, 0.47f, 0.88f, 1};
    float cloudCover = 0.42f;             ///< 0..1.
    MaterialPtr sky = Material::Unlit();  ///< Only its `kRotationProperty` is read.

    bool haze = true;
    Color hazeColor{0.78f, 0.87f, 0.95f, 1};  ///< Also the sky's colour at the horizon.
    float hazeStart = 100;                    ///< Metres. It is complete at `hazeEnd` or the far plane, if nearer.
    float hazeEnd = 1000;

    bool shadows = true;
    /// Everything casts a sharp shadow this far ahead of the camera. Beyond, only building-sized meshes do.
    float nearShadowDistance = 48;

    /// The size at which cameras draw the screen's picture, which is then stretched; the overlay stays sharp. Set it
    /// through `SetRenderSize`.
    float renderScale = 1;
    /// Draws 3D at about this many pixels on the present screen (never more than it has), and in proportion after a
    /// resize.
    void SetRenderSize(int width, int height);
    /// Whether the screen's cameras smooth the steps of slanted edges. A picture drawn small and stretched is soft
    /// enough without.
    bool smoothEdges = true;
    /// Whether `Material::grained` surfaces show their grain. Its look-up is among the dearest parts of the ground's
    /// pixels on a software rasteriser, and a picture drawn small and stretched blurs it away.
    bool grain = true;
    /// What has a `View::drawDistance` is drawn out to this share of it: below 1, small and far things go sooner.
    float reachScale = 1;

    static Environment& Current();
};

}  // namespace Engine
