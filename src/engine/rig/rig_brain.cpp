#include "engine/rig/rig_brain.h"

#include "engine/kernel.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

Shot Between(const Shot& a, const Shot& b, float t) {
    const Vec3 forward = Slerp(a.pose.rotation, b.pose.rotation, t) * kForward;
    return {{Mix(a.pose.position, b.pose.position, t), Quat::Facing(forward)}, Mix(a.fieldOfView, b.fieldOfView, t)};
}

/// Closer to its aim point than this, a view's turn off the way to it says little, and a blend goes by the views alone.
constexpr float kNearAimMetres = 0.5f;

/// `a` blended into `b` by `t`, where `a` looked on `aimA` and `b` looks on `aimB`: the eye goes round the blended aim
/// point, on the arc from the one view's side of it to the other's, and the view looks on it, turned off the way to it
/// by the blend of the turns of the two views off theirs. A blend between views from either side of what they look
/// at, as from in front of a vehicle that the hero gets onto to behind it, thus keeps him in the picture all the way,
/// where the straight way between the eyes would cross right over him and the views alone turn away from him halfway.
Shot BetweenOnAim(const Shot& a, const Shot& b, float t, Vec3 aimA, Vec3 aimB) {
    Shot shot = Between(a, b, t);
    const Vec3 aim = Mix(aimA, aimB, t);
    shot.pose.position = aim + Slerp(a.pose.position - aimA, b.pose.position - aimB, t);
    const auto lookOn = [](Vec3 eye, Vec3 at) -> std::optional<Quat> {
        const Vec3 way = at - eye;
        if (way.Length() < kNearAimMetres || way.Flat().Length() < kNoLength) return std::nullopt;
        return Quat::Facing(way);
    };
    const std::optional<Quat> fromA = lookOn(a.pose.position, aimA), fromB = lookOn(b.pose.position, aimB),
                              fromShot = lookOn(shot.pose.position, aim);
    if (!fromA || !fromB || !fromShot) return shot;
    const Quat offA = fromA->Inverse() * a.pose.rotation, offB = fromB->Inverse() * b.pose.rotation;
    shot.pose.rotation = Quat::Facing(*fromShot * Slerp(offA, offB, t) * kForward);
    return shot;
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
        Vec3 startAim = blendStartAim;
        if (rig->follow) {
            const Vec3 moved = rig->follow->Position() - blendStartTarget;
            start.pose.position += moved;
            startAim += moved;
        }
        shot = BetweenOnAim(start, shot, Smooth(1 - blendLeft / blendSeconds), startAim, rig->AimPoint());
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
    blendStartAim = last ? last->AimPoint() : rig->AimPoint();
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
