#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/found_below.h"
#include "engine/scene/layers.h"

namespace Engine {

class Body;
class Collider;
class MeshView;
class OrbitRig;
class SkinnedView;
class View;

/// Thins out the people and loose things that come close to the camera on its object, so that they do not fill the
/// view, and hides them before its near plane could reach into them, or while they stand close in front of what the
/// live rig follows. It runs after everything else that moves the camera in the late frame.
class CloseUpFade : public Component {
public:
    static constexpr int kOrder = 10'000;

    LayerMask layers = 0;  ///< Solid colliders of these layers are faded, with all that their owner shows.
    /// Metres, beyond the reach of the near plane, over which they thin out from whole to nothing.
    float fadeMetres = 0.6f;
    /// Metres more that they are kept hidden for, as a collider on a body may be a step ahead of what is drawn.
    float marginMetres = 0.15f;
    /// Metres over which what the live rig follows thins out instead, and kept hidden beyond the near plane's reach: a
    /// camera that walls pull in close to it keeps it in view for as long as its near plane stays out.
    float followedFadeMetres = 0.1f, followedMarginMetres = 0.05f;
    /// How much shows of each opaque part of the body that carries what the live rig follows, as a vehicle that he is
    /// getting into, while that part stands between the eye and him (his skinned meshes, or else the rig's aim point):
    /// he is seen through it, and through what lies within it. The other parts, and those that he is seen through
    /// anyway, as its glass, stay whole. 1 leaves it all whole.
    float carrierOpacity = 1;
    float carrierFadeSeconds = 0.15f;  ///< In which a part thins out or comes back.
    /// Metres from the eye within which one of them who stands between it and what the live rig follows (its aim point
    /// or the middle of what it shows) is hidden, rather than filling the picture in front of him. 0 leaves them be.
    float screenMetres = 0;
    /// Metres about the lines from the eye to him within which one counts as standing in front of him: about as far
    /// as his shoulders reach out from his middle.
    float screenRadius = 0.3f;
    float screenFadeSeconds = 0.2f;  ///< In which one is hidden or comes back.

    /// What one of these colliders belongs to: the highest of its ancestors that is still on its layer.
    static SceneObject& Owner(const Collider& collider);
    static SceneObject& OwnerOf(SceneObject& object);

private:
    void OnLateFrame() override;
    void OnDisable() override;

    /// How much of a view to show whose nearest point to the eye is `distance` away.
    static float OpacityAt(float distance, float hiddenWithin, float fadeWithin);

    struct Faded {
        Ref<View> view;
        float opacity;
    };

    /// Whether `view` lies at or below `spared`.
    static bool Spared(const View& view, const SceneObject* spared);
    /// Thins out all that `owner` shows.
    void Fade(SceneObject& owner, float opacity);
    void FadeView(View& view, float opacity);
    void FadeCarrier(Vec3 eye, const OrbitRig* rig);
    /// Hides those who stand between the eye and `followed`.
    void FadeScreens(Vec3 eye, const OrbitRig& rig, SceneObject& followed);
    /// Thins out a part of the carrier, and the parts within it.
    void ThinOut(View& part, float opacity);
    void RestoreAll();

    struct Thinned {
        Ref<View> view;
        float share;  ///< How far it is thinned out: 0 whole, 1 down to `carrierOpacity`.
    };

    std::vector<Faded> faded, previous;
    Ref<Body> carrier;                      ///< The carrier last followed, until all of it is whole again,
    Ref<SceneObject> carried;               ///< what it carried, which stays whole,
    std::vector<Thinned> thinned;           ///< and its parts that are thinned out.
    FoundBelow<MeshView> carrierParts;      ///< The carrier's drawn parts,
    FoundBelow<SkinnedView> carriedSkins;   ///< and what it carried shows of him.
    FoundBelow<SkinnedView> followedSkins;  ///< What the live rig follows shows of him.

    struct Screen {
        Ref<SceneObject> owner;
        float share;  ///< How far it is hidden: 0 whole, 1 not at all.
    };
    std::vector<Screen> screens;  ///< Those who stand, or stood until lately, in front of what the rig follows.
};

/// Marks something without a collider that floats by a character, as a guide over his head does: every close-up fade
/// thins out its views as it does a person's, by how near their bounds come to its camera.
class CloseUpFaded : public Component {
public:
    static std::span<const Ref<CloseUpFaded>> All();

    /// The views at and below its object, shown or not.
    const std::vector<Ref<View>>& Views();

private:
    void OnEnable() override;
    void OnDisable() override;

    FoundBelow<View> views;
};

}  // namespace Engine
