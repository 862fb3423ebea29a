#include "content/scenes/layers.h"
#include "driver.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_shape.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/rig/close_up_fade.h"
#include "engine/rig/rig_brain.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/player/player.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

// Whether the main camera's near plane has been inside something solid: a wall, a prop, a vehicle, or a person while he
// is drawn; or has reached into what is drawn of the vehicle that the hero gets into, drives or leaves, solid or not,
// as its glass is, as the frame draws it. The frames in which it was are counted from the start of the script on,
// restarts included.

namespace Playtest {
namespace {

using namespace LayerSets;

/// People and loose things are drawn through, rather than dodged: they count only while any of their meshes shows.
constexpr LayerMask kSeenThroughWhenHidden = LayerBit(kCharacter) | LayerBit(kSmallDynamic);
constexpr LayerMask kSolidLayers = kScenery | kMovers;
constexpr float kPointRadius = 0.002f;

struct InsideCount {
    int64_t frames = 0;
    std::string last;
    Ref<Camera> camera;  ///< The main camera of the frame before.
};

InsideCount& Inside() {
    static InsideCount count;
    return count;
}

bool IsDrawn(const SceneObject& root) {
    for (const Ref<View>& view : root.GetAllBelow<View>())
        if (view->Enabled() && view->Object().Active() && view->IsShown()) return true;
    return false;
}

/// The solid collider that holds `point`, if any.
Ref<Collider> SolidAt(Vec3 point) {
    for (const Ref<Collider>& collider : Physics::InSphere(point, kPointRadius, Physics::Solids(kSolidLayers))) {
        if (!InMask(kSeenThroughWhenHidden, collider->Object().Layer())) return collider;
        if (IsDrawn(CloseUpFade::Owner(*collider))) return collider;
    }
    return nullptr;
}

/// The rigid meshes shown of the vehicle that the hero gets into, drives or leaves.
std::vector<Ref<MeshView>> PartsOfHisVehicle() {
    const Ref<CharacterInteractionController> interactions = CharacterInteractionController::Instance();
    if (!interactions || !interactions->inVehicle || !interactions->LastDrivableVehicle) return {};
    std::vector<Ref<MeshView>> parts = interactions->LastDrivableVehicle->Object().GetAllBelow<MeshView>();
    std::erase_if(parts, [](const Ref<MeshView>& part) {
        const MeshView& drawn = *part;
        // His own meshes are bent by bones, and count as a person's do.
        const bool rigid = typeid(drawn) == typeid(MeshView), his = bool(drawn.Object().GetAbove<Player>());
        return !rigid || his || !drawn.mesh || !drawn.IsShown();
    });
    return parts;
}

/// The part of the vehicle that the hero gets into, drives or leaves that comes nearest to `eye`, and how near, if
/// any comes nearer than `within`.
std::optional<std::pair<float, Ref<SceneObject>>> NearestOfHisVehicle(Vec3 eye, float within) {
    std::optional<std::pair<float, Ref<SceneObject>>> nearest;
    for (const Ref<MeshView>& part : PartsOfHisVehicle())
        if (const auto distance = DrawnDistance(*part, eye, nearest ? nearest->first : within))
            nearest = {*distance, part->Object()};
    return nearest;
}

std::array<Vec3, 4> NearCorners(const Camera& camera) {
    std::array<Vec3, 4> corners;
    for (int corner = 0; corner < 4; ++corner)
        corners[corner] =
            camera.ViewportToWorld({static_cast<float>(corner & 1), static_cast<float>(corner >> 1), camera.nearClip});
    return corners;
}

/// What the live rig followed, and whether the camera was between two rigs, for the failure's message.
std::string DescribeRig(const Camera& camera) {
    const Ref<OrbitRig> rig = OrbitRig::Live();
    if (!rig || !rig->follow) return "";
    const Ref<RigBrain> brain = camera.Get<RigBrain>();
    return Format("; the rig followed {} at {}{}", rig->follow->Path(), ToJson(rig->follow->Position()).Text(),
                  brain && brain->IsBlending() ? ", blending from the last rig" : "");
}

const DrawWatch kNearPlaneWatch([](const Driver&) {
    // A camera new in this frame, as a scene's is in the frame that loads it, has not been placed or drawn yet.
    const Ref<Camera> camera = Camera::Main();
    if (!camera || std::exchange(Inside().camera, camera) != camera) return;
    const Vec3 eye = camera->Object().Position();
    const auto count = [&](std::string_view where, const SceneObject& what) {
        ++Inside().frames;
        const Ref<CameraManager> rigs = CameraManager::Instance();
        Inside().last = Format("in frame {}, the near plane of the camera at {} ({}) {} {}{}", Clock::FrameNumber(),
                               ToJson(eye).Text(), rigs ? EnumName(rigs->curCameraType) : "no rig", where, what.Path(),
                               DescribeRig(*camera));
    };
    const std::array<Vec3, 4> corners = NearCorners(*camera);
    for (const Vec3 corner : corners)
        if (const Ref<Collider> solid = SolidAt(corner))
            return count(Format("lay at {} inside", ToJson(corner).Text()), solid->Object());
    if (const auto part = NearestOfHisVehicle(eye, Distance(eye, corners[0])))
        count("reached into the drawn", *part->second);
});

}  // namespace

float ToHisVehicle(Vec3 eye) {
    const auto nearest = NearestOfHisVehicle(eye, kFarFromHisVehicle);
    return nearest ? nearest->first : kFarFromHisVehicle;
}

bool HisVehicleHides(Vec3 eye, Vec3 point) {
    // Thinned out to less than this, a part is seen through.
    constexpr float kSeenThrough = 0.5f;
    return std::ranges::any_of(PartsOfHisVehicle(), [&](const Ref<MeshView>& part) {
        return part->opacity >= kSeenThrough && DrawnAcross(*part, eye, point);
    });
}

int64_t CameraInsideFrames() { return Inside().frames; }
const std::string& LastCameraInside() { return Inside().last; }

}  // namespace Playtest
