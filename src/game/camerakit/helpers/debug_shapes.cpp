/*
 * Shows marker spheres from a fixed pool of slots and builds flat ring meshes. Sphere takes a slot
 * through Instance and fills it, and OnFrame counts the slot down and hides its object, which
 * frees it for reuse. The ring functions keep no state: Create makes an object with a MeshView,
 * Generate hangs a new mesh on it, and GenerateGeometry computes the vertices and triangles.
 */
#include "game/camerakit/helpers/debug_shapes.h"

#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline GameHelpers {
namespace {
RunStatic<Ref<GameDebugDraw>> instance;
}

Ref<GameDebugDraw> GameDebugDraw::Instance() {
    if (!*instance) *instance = GameCamInstance::CreateInstance<GameDebugDraw>("DebugDraw");
    return *instance;
}

void GameDebugDraw::OnCreate() {
    *instance = this;
    debugRoot = Object();
}

void GameDebugDraw::OnFrame() {
    debugRoot->SetActive(*Enabled);
    // The count is lowered before the test, so a sphere given 2 is hidden by the third step and
    // one given 0 by the first.
    for (DbgObject& slot : dbgObjects)
        if (slot.obj && --slot.timer < 0) slot.obj->SetActive(false);
}

// Prefers a hidden sphere, so a new object is made only when every existing one is showing.
GameDebugDraw::DbgObject& GameDebugDraw::TakeSlot() {
    DbgObject* empty = nullptr;
    for (DbgObject& slot : dbgObjects) {
        if (!slot.obj)
            empty = &slot;
        else if (!slot.obj->ActiveSelf())
            return slot;
    }
    if (!empty) return *std::ranges::min_element(dbgObjects, {}, &DbgObject::timer);
    empty->obj = debugRoot->AddChild("Sphere");
    empty->obj->Add<MeshView>(Primitives::Sphere(), Material::OfKind("VertexLit"));
    return *empty;
}

// A reused slot still has its last place, size and colour, so all of them are set again.
void GameDebugDraw::Sphere(Vec3 pos, float scale, Color color, int time) {
    DbgObject& slot = Instance()->TakeSlot();
    slot.timer = time;
    slot.obj->SetActive(true);
    slot.obj->SetPosition(pos);
    slot.obj->SetLocalScale(kOne * scale);
    slot.obj->Get<MeshView>()->SharedMaterial()->color = color;
}

namespace GameRingPrimitiveOk {

SceneObject& Create(float radiusA, float radiusB, float thickness, int segments, Color color) {
    SceneObject& ring = SceneObject::Create("DebugRing");
    const MaterialPtr material = Material::OfKind("VertexLit", color);
    material->doubleSided = true;  // Whoever turns the ring to face somewhere undoes the flip below.
    ring.Add<MeshView>(nullptr, material);
    Generate(ring, radiusA, radiusB, thickness, segments);
    // The mesh normals point down, and this half turn makes them point up.
    ring.TurnLocal(Quat::Around(kRight, 180));
    return ring;
}

// The object must already have a MeshView.
void Generate(SceneObject& obj, float radiusA, float radiusB, float thickness, int segments) {
    const auto mesh = std::make_shared<Mesh>();
    GenerateGeometry(*mesh, radiusA, radiusB, thickness, segments);
    obj.Get<MeshView>()->mesh = mesh;
}

void GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments) {
    constexpr float kLargest = 100;
    radiusA = Clamp(radiusA, 0.f, kLargest);
    radiusB = Clamp(radiusB, 0.f, kLargest);
    thickness = Clamp(thickness, 0.f, kLargest);
    const auto count = static_cast<uint32_t>(Clamp(segments, 3, 100));
    const float outerUv = radiusA / radiusB * 0.5f;

    mesh.vertices.clear();
    mesh.indices.clear();
    for (uint32_t j = 0; j < count; ++j) {
        const float angle = static_cast<float>(j) / static_cast<float>(count) * kPi * 2;
        const Vec2 around{std::sin(angle), std::cos(angle)}, middle{0.5f, 0.5f};
        // Each step adds an outer vertex at an even index and an inner one at the next odd index,
        // which the triangles below rely on.
        mesh.vertices.push_back({{radiusA * around.x, 0, radiusB * around.y}, -kUp, around * outerUv + middle});
        mesh.vertices.push_back(
            {{(radiusA - thickness) * around.x, 0, (radiusB - thickness) * around.y}, -kUp, around * 0.5f + middle});
        // The modulo joins the last step to the first: with 3 segments, step 2 has here 4 and next
        // 0.
        const uint32_t here = 2 * j, next = 2 * ((j + 1) % count);
        mesh.indices.insert(mesh.indices.end(), {here + 1, here, next + 1, here, next, next + 1});
    }
    mesh.MarkChanged();
}

}  // namespace GameRingPrimitiveOk
}  // namespace Veltrane::inline Hero::inline GameHelpers
