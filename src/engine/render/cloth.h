#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// Whatever moves a piece of cloth for looks. Disabled, the cloth shows as it was modelled; enabled, it starts from
/// there, so switching it off and on again restarts it.
class ClothMotion : public Component {};

/// Lets the mesh of the `MeshView` on its object hang and stream behind. The mesh is a small sheet whose triangles
/// share their vertices.
class Cloth : public ClothMotion {
public:
    /// A ball that the sheet stays outside of.
    struct Obstacle {
        Ref<SceneObject> center;
        float radius = 0.2f;
    };

    float pinnedAbove = -0.01f;  ///< Vertices at this local height or higher move rigidly with the object.
    float airDrag = 3;           ///< How fast the air stills the sheet, per second.
    float flutter = 0.25f;       ///< Gusts, as a share of the object's speed.
    std::vector<Obstacle> obstacles;

private:
    struct Knot {
        Vec3 position, previous;
        bool pinned = false;
    };
    struct Thread {
        std::uint32_t a = 0, b = 0;
        float length = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool Weave();
    /// One step, through which the object came to `at`.
    void Fall(float seconds, Vec3 at);
    void Tighten();
    void FollowPins();
    void Show();

    MeshPtr modelled;
    NotCloned<MeshPtr> shown;
    std::vector<Knot> knots;  ///< One for each vertex, in world space.
    std::vector<Thread> threads;
    Vec3 lastPosition;
    float lastSeconds = 0;
    float owed = 0;  ///< Seconds of motion that are not yet stepped.
};

}  // namespace Engine
