#pragma once

#include "content/art/cast/skeleton.h"
#include "engine/render/cloth.h"

#include <array>

namespace Content {

/// Trails the bones of the hero's scarf behind him as a weighted string. Only for show: switched off, it hangs as
/// modelled.
class Scarf : public ClothMotion {
public:
    static constexpr int kOrder = 1000;  ///< After whatever else moves him late in the frame.

    /// The joints at rest, in the model's space, from the knot down.
    static constexpr std::array<Vec3, 6> kRest = {{{-0.09f, 1.55f, -0.09f},
                                                   {-0.17f, 1.49f, -0.2f},
                                                   {-0.19f, 1.32f, -0.22f},
                                                   {-0.2f, 1.15f, -0.22f},
                                                   {-0.2f, 0.98f, -0.22f},
                                                   {-0.2f, 0.81f, -0.22f}}};

    /// Adds the joints under the chest bone, with a Scarf to move them.
    static std::vector<Ref<SceneObject>> AddTo(SceneObject& chest);

private:
    void OnEnable() override { settled = false; }
    void OnDisable() override;
    void OnLateFrame() override;

    Vec3 RestPlace(std::size_t joint) const;
    void Swing(float seconds, Vec3 knot);
    void PlaceJoints();

    std::vector<Ref<SceneObject>> joints;
    std::array<Vec3, kRest.size()> places, velocities;  ///< In the world.
    Vec3 travel;  ///< The knot's velocity, smoothed so that a twist of the chest raises no wind.
    float flutterPhase = 0;
    float owed = 0;  ///< Seconds of swing that are not yet stepped.
    bool settled = false;
};

}  // namespace Content
