#include "engine/rig/rig_brain.h"

#include "engine/kernel.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

Shot Between(const Shot& a, const Shot& b, float t) {
    const Vec3 forward = Slerp(a.pose.rotation, b.pose.rotation, t) * kForward;
    return {{Mix(a.pose.position, b.pose.position, t), Quat::Facing(forward)}, Mix(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace

void RigBrain::OnPhysicsStep() {
    if (timing != Timing::PhysicsStep || !rig || rig != OrbitRig::Live()) return;
    earlier = std::exchange(latest, AdvanceRig(Clock::kStep));
}

void RigBrain::OnLateFrame() {
    if (const Ref<OrbitRig> live = OrbitRig::Live(); live != rig) TakeUp(live);
    if (!rig) return;

    const float seconds = realTime ? Clock::RealDelta() : Clock::Delta();
    if (seconds > 0) rig->Steer(rig->steering());
    const bool cut = std::exchange(cutting, false);
    if (cut) {
        rig->Settle();
        blendLeft = 0;
    }
    // Stepped, a cut takes its shot at once, rather than showing one between the shots of the steps before it.
    if (cut || timing == Timing::LateFrame) earlier = latest = AdvanceRig(seconds);
    Shot shot = timing == Timing::LateFrame ? latest : Between(earlier, latest, Clock::StepFraction());

    blendLeft = std::max(0.f, blendLeft - seconds);
    if (IsBlending()) {
        // The old view travels with the new target, so that a fast one does not outrun the blend.
        Shot start = blendStart;
        if (rig->follow) start.pose.position += rig->follow->Position() - blendStartTarget;
        shot = Between(start, shot, Smooth(1 - blendLeft / blendSeconds));
    }
    // A blend, or a pose between two steps, may cut a corner that each shot kept clear of.
    if (IsBlending() || timing == Timing::PhysicsStep) shot.pose.position = rig->KeptClear(shot.pose.position);
    Show(shot);
}

void RigBrain::TakeUp(Ref<OrbitRig> next) {
    const Ref<OrbitRig> last = std::exchange(rig, std::move(next));
    if (!rig) return;
    if (rig->inheritsView && last && !cutting) rig->heading = last->heading;

    const Ref<Camera> camera = Get<Camera>();
    blendStart = {Object().WorldPose(), camera ? camera->fieldOfView : rig->fieldOfView};
    if (rig->follow) blendStartTarget = rig->follow->Position();
    earlier = latest = AdvanceRig(0);
    blendLeft = shownAny ? blendSeconds : 0;
}

const Shot& RigBrain::AdvanceRig(float seconds) {
    // A camera that has no picture yet, as before the window opens, leaves the rig's own.
    if (const Ref<Camera> camera = Get<Camera>(); camera && camera->Aspect() > 0) rig->aspect = camera->Aspect();
    return rig->Advance(seconds);
}

void RigBrain::Show(const Shot& shot) {
    shownAny = true;
    Object().SetPose(shot.pose.position, shot.pose.rotation);
    if (const Ref<Camera> camera = Get<Camera>()) {
        camera->fieldOfView = shot.fieldOfView;
        FitNearPlane(*camera);
    }
}

void RigBrain::FitNearPlane(Camera& camera) {
    if (camera.nearClip != fittedNearClip) setNearClip = camera.nearClip;
    camera.nearClip = setNearClip;
    if (!camera.orthographic && (rig->wallLayers | rig->fixtureLayers) != 0) {
        // The corners of the near plane lie this many times its distance from the eye.
        const Vec3 corner = camera.ViewportToWorld({0, 0, 1}) - camera.Object().Position();
        // Within the room that the rig found, which may be less than its clearance, as under a low fixture over the
        // roof of the vehicle that it follows; the skin is kept there only while it leaves half of that room.
        const float room = rig->ClearanceAt(camera.Object().Position());
        const float reach = std::max(room - nearPlaneSkin, room / 2) / corner.Length();
        camera.nearClip = std::min(setNearClip, reach);
    }
    fittedNearClip = camera.nearClip;
}

}  // namespace Engine
