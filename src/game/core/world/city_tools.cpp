#include "game/core/world/city_tools.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/core/util/helper.h"

namespace Veltrane {
namespace {

constexpr int kMaxAttempts = 131, kShortestStep = 5, kLongestStep = 9;
constexpr float kProbeHeight = 10;
/// A ray does not see a solid that it starts inside.
constexpr float kInsideProbe = 0.01f;

/// What lies straight below `top`. A solid that `top` is inside counts as met at once: so a spot under a building
/// taller than the probe's height is not taken for open ground.
std::optional<CastHit> FirstBelow(Vec3 top) {
    const std::vector<Ref<Collider>> around = Physics::InSphere(top, kInsideProbe, Physics::Solids());
    if (!around.empty()) return CastHit{around.front(), top, kUp, 0};
    return Physics::CastRay(top, -kUp);
}

/// Wanders off from `point` until it stands over walkable ground. None when it wanders off the world.
std::optional<Vec3> FindOpenGround(Vec3 point) {
    std::optional<CastHit> hit;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const auto step = static_cast<float>(Random::Int(kShortestStep, kLongestStep + 1));
        const float angle = Random::Float(0, 2 * kPi);
        point += Vec3{std::cos(angle), 0, std::sin(angle)} * step;
        hit = FirstBelow(point + kUp * kProbeHeight);
        if (!hit) return std::nullopt;
        if (hit->Object().Layer() == GameLayers::kTerrain) break;
    }
    return hit->point;
}

}  // namespace

void GameDontGoTrowBuilding::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(TagKeys::Player)) return;
    if (const auto ground = FindOpenGround(other.Object().Position())) other.Object().SetPosition(*ground + kUp);
}

void CombineMesh::OnStart() {
    auto combined = std::make_shared<Mesh>();
    const auto views = Object().GetAllBelow<MeshView>();
    for (const Ref<MeshView>& view : views)
        if (view->mesh) combined->Append(*view->mesh, view->Object().WorldMatrix());
    for (const Ref<MeshView>& view : views) view->Object().SetActive(false);
    Get<MeshView>()->mesh = std::move(combined);
    Object().SetActive(true);
}

void ConvertBuildingTag::ConvertBuilding() {
    Object().SetTag(TagKey);
    for (const Ref<SceneObject>& object : Helper::GetAllTransforms(Object())) object->SetTag(TagKey);
}

}  // namespace Veltrane
