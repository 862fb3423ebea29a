#include "content/scenes/layers.h"
#include "driver.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/rig/close_up_fade.h"
#include "engine/rig/rig_brain.h"
#include "game/hero/camera/camera_manager.h"

// Whether the main camera's near plane has been inside something solid: a wall, a prop, a vehicle, or a person while he
// is drawn. The frames in which it was are counted from the start of the script on, restarts included.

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

const FrameWatch kNearPlaneWatch([](const Driver&) {
    // A camera new in this frame, as a scene's is in the frame that loads it, has not been placed or drawn yet.
    const Ref<Camera> camera = Camera::Main();
    if (!camera || std::exchange(Inside().camera, camera) != camera) return;
    for (const Vec3 corner : NearCorners(*camera)) {
        if (const Ref<Collider> solid = SolidAt(corner)) {
            ++Inside().frames;
            const Ref<CameraManager> rigs = CameraManager::Instance();
            Inside().last = Format("in frame {}, the near plane of the camera at {} ({}) lay at {} inside {}{}",
                                   Clock::FrameNumber(), ToJson(camera->Object().Position()).Text(),
                                   rigs ? EnumName(rigs->curCameraType) : "no rig", ToJson(corner).Text(),
                                   solid->Object().Path(), DescribeRig(*camera));
            return;
        }
    }
});

}  // namespace

int64_t CameraInsideFrames() { return Inside().frames; }
const std::string& LastCameraInside() { return Inside().last; }

}  // namespace Playtest
