#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/fwd.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// What a camera puts behind the objects it sees.
enum class Backdrop {
    Sky,
    Color,  ///< `Camera::background`.
    Keep,   ///< What cameras of lower order drew.
};

enum class Lighting {
    Daylight,  ///< The environment's sun, shadows and haze.
    Studio,    ///< A key light over the camera's left shoulder; no haze, no shadows. For previews and maps.
};

/// Looks along its object's +z; the object's scale is ignored. Screen points are pixels and viewport points run
/// 0..1, both from the bottom-left corner; their z is the distance ahead in metres, negative behind the camera.
class Camera : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    bool isMain = false;
    float fieldOfView = 60;  ///< Vertical, degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the picture's height, metres.

    float order = 0;  ///< Cameras draw from the lowest order up; those with a target first.
    LayerMask layers = kAllLayers;
    Backdrop backdrop = Backdrop::Sky;
    Color background{0, 0, 0, 1};  ///< Alpha 0 gives a target a see-through background.
    Lighting lighting = Lighting::Daylight;
    bool smoothEdges = true;  ///< Only a camera with a target can do without; a flat map should.
    TexturePtr target;        ///< A `Texture::RenderTarget` to draw into instead of the screen.
    /// For a camera with a target that is shown on the screen, such as the mini-map's: the target is drawn at
    /// `Environment::renderScale` of its size on each axis, as the screen's 3D is, and sampled as it stands.
    bool targetAtRenderScale = false;
    /// For an orthographic camera with a target, such as a map that follows someone by a fraction of a pixel a frame:
    /// while it has slid by less than this many of its pixels, without turning or zooming, since its picture was
    /// drawn in this frame of play or the one before, the picture is kept. Every other drawing at least draws it
    /// anew. 0 draws every time.
    float keepWithinPixels = 0;

    /// The first active camera with `isMain`, or none.
    static Ref<Camera> Main();
    /// The active cameras in drawing order.
    static std::vector<Camera*> Active();

    /// Of the target, else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;

    /// Where it is and what it takes in, for a picture of the given width over height.
    Viewpoint ViewpointFor(float aspect) const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    Vec2 ViewportToScreen(Vec2 viewport) const;

    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 viewport) const;
    Ray ScreenRay(Vec2 screen) const;

    /// Left, right, bottom, top, near and far, their normals pointing inward.
    std::array<Plane, 6> FrustumPlanes() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
