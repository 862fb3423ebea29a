#include "engine/anim/pose_rate.h"

#include <array>
#include <vector>

#include "engine/base/run_static.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Within this of a camera a figure is posed every step: the hero, a fight, a close-up.
constexpr float kExactMetres = 12;
/// In view within this, 30 poses a second; in view beyond it, 15.
constexpr float kNearMetres = 35;
constexpr float kNearInterval = 1.f / 30, kFarInterval = 1.f / 15;
/// Out of view only its shadow shows.
constexpr float kUnseenInterval = 1.f / 10;
/// The box about a figure's feet that the view is tested with.
constexpr Vec3 kFigureSize{1.5f, 4, 1.5f};
/// Figures posed first one after another start their intervals this many shares of one apart, in turn.
constexpr int kStaggerPhases = 4;

struct Viewer {
    Vec3 position;
    std::array<Plane, 6> planes;
};

/// The perspective cameras as they stood at the start of the frame's animation.
struct Viewers {
    int64_t frame = -1;
    std::vector<Viewer> all;

    void Refresh() {
        if (frame == Clock::FrameNumber()) return;
        frame = Clock::FrameNumber();
        all.clear();
        for (Camera* camera : Camera::Active())
            if (!camera->orthographic) all.push_back({camera->Object().Position(), camera->FrustumPlanes()});
    }
};

RunStatic<Viewers> viewers;
RunStatic<int> figuresStaggered;

float IntervalFrom(const Viewer& viewer, Vec3 position) {
    const float metres = Distance(viewer.position, position);
    if (metres < kExactMetres) return 0;
    if (!MayBeInside(viewer.planes, Bounds::Around(position, kFigureSize))) return kUnseenInterval;
    return metres < kNearMetres ? kNearInterval : kFarInterval;
}

}  // namespace

float PoseRate::IntervalAt(Vec3 position) {
    viewers->Refresh();
    if (viewers->all.empty()) return 0;
    float interval = kInfinity;
    for (const Viewer& viewer : viewers->all) interval = std::min(interval, IntervalFrom(viewer, position));
    return interval;
}

float PoseRate::Stagger() { return float((*figuresStaggered)++ % kStaggerPhases) / kStaggerPhases; }

}  // namespace Engine
