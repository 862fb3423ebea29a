#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/fwd.h"

namespace Veltrane::inline Hero::inline GameHelpers {

/// Short-lived marker spheres. With all twenty shown, a new one replaces that with the fewest frames left.
class GameDebugDraw : public Component {
public:
    static inline RunStatic<bool> Enabled{true};

    /// Made under the camera root on first use.
    static Ref<GameDebugDraw> Instance();
    static void Sphere(Vec3 pos, float scale, Color color, int time);

private:
    struct DbgObject {
        Ref<SceneObject> obj;
        int timer = 0;  ///< Frames left.
    };

    void OnCreate() override;
    void OnFrame() override;
    DbgObject& TakeSlot();

    Ref<SceneObject> debugRoot;  ///< This component's object, the parent of every sphere.
    std::array<DbgObject, 20> dbgObjects;
};

/// A flat elliptical ring.
namespace GameRingPrimitiveOk {

/// A new root object.
SceneObject& Create(float radiusA, float radiusB, float thickness, int segments, Color color);
void Generate(SceneObject& obj, float radiusA, float radiusB, float thickness, int segments);
void GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments);

}  // namespace GameRingPrimitiveOk
}  // namespace Veltrane::inline Hero::inline GameHelpers
