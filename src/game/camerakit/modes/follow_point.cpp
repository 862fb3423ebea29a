/*
 * Trails a smoothed target with a spring, which may rest while the target stays inside an ellipse.
 * The caller feeds `targetFilter` and then uses either `SpringToward` or `FollowDeadZone`, which
 * itself ends in the spring; both move `targetPos` and share `springVelocity`. The ring is a debug
 * view of the ellipse, drawn above `targetPos`.
 */
#include "game/camerakit/modes/follow_point.h"

#include "game/camerakit/config/setup.h"
#include "game/camerakit/helpers/debug_shapes.h"
#include "game/camerakit/math/camera_math.h"

namespace Veltrane::inline Hero::inline GameMode2 {
namespace {
constexpr float kRingRadius = 3, kRingThickness = 0.1f, kRingHeight = 2;
constexpr int kRingSegments = 50;
}  // namespace

bool FollowPoint::HasDeadZone(const GameSetupOk& config) { return IsNonZero(config.GetVector2("DeadZone")); }

bool FollowPoint::IsRigid(const GameSetupOk& config) { return config.GetFloat("Spring") <= 0 && !HasDeadZone(config); }

void FollowPoint::SpringToward(Vec3 goal, const GameSetupOk& config) {
    targetPos = Damp(targetPos, goal, springVelocity, config.GetFloat("Spring"), Clock::Delta());
}

void FollowPoint::FollowDeadZone(const GameSetupOk& config, const SceneObject& eye) {
    const Vec2 zone = config.GetVector2("DeadZone");
    const Vec3 gap = targetFilter.GetValue() - targetPos;
    const float length = gap.Length();
    if (length == 0 || (length <= zone.x && length <= zone.y)) return;
    const float bearing = Radians(Heading(eye.DirectionToLocal(gap)));
    // The zone's two values are half-axes, across the view and along it, so a gap straight to the
    // side is measured against `zone.x`. With a zone of 3 by 1 and a sideways gap of 5, the reach
    // is 3 and the spring's goal lies 2 toward the target.
    const float reach = (Vec2{std::sin(bearing), std::cos(bearing)} * zone).Length();
    if (length > reach) SpringToward(targetPos + gap / length * (length - reach), config);
}

void FollowPoint::MakeRing(bool shown) {
    if (!debugRing)
        debugRing = GameRingPrimitiveOk::Create(kRingRadius, kRingRadius, kRingThickness, kRingSegments, Colors::kRed);
    debugRing->SetActive(shown);
}

void FollowPoint::UpdateRing(const GameSetupOk& config, const SceneObject& eye, bool shown) {
    if (!debugRing) return;
    debugRing->SetActive(shown);
    if (!shown) return;
    const Vec2 zone = config.GetVector2("DeadZone");
    GameRingPrimitiveOk::Generate(*debugRing, zone.x, zone.y, kRingThickness, kRingSegments);
    debugRing->SetPose(targetPos + kUp * kRingHeight, Quat::Facing(eye.Forward().Flat()));
}

void FollowPoint::DestroyRing() {
    if (debugRing) debugRing->Destroy();
}

}  // namespace Veltrane::inline Hero::inline GameMode2
