#include "engine/rig/view_hold.h"

#include "engine/rig/view_angles.h"

namespace Engine {
namespace {

/// Seconds for which the view is held on the followed object in full once the camera is beside the shoulder that it
/// goes to, and in which it then lets go.
constexpr float kHeldSeconds = 0.5f, kLetGoSeconds = 0.5f;

/// The view pitched and turned from `rotation` toward the ball by as few degrees as frame it: of the ways that
/// share the way to looking straight at it between pitch and turn, from pitch alone to turn alone, the one that
/// frames it soonest. Beside the picture, a turn frames it; looking steeply down on it, as over the followed object's
/// head, where its heading swings round as it passes under the eye, a pitch does, where a turn after it would spin the
/// picture. The view stays upright, and looks down by no more than `steepestDown` degrees unless `rotation` already
/// did.
Quat Framing(Quat rotation, const FramedBall& ball, float steepestDown) {
    constexpr float kSteepestUpDegrees = 80;
    constexpr int kWays = 8, kHalvings = 10;
    if (ball.toSubject.LengthSquared() < Square(kNoLength) || ball.FramedBy(rotation)) return rotation;
    const Vec3 forward = rotation * kForward;
    const float heading = Heading(forward), pitch = Pitch(forward);
    const float raise =
        Clamp(Pitch(ball.toSubject), -std::max(steepestDown, -pitch), std::max(kSteepestUpDegrees, pitch)) - pitch;
    const float turn = ball.toSubject.Flat().IsZero() ? 0 : TurnBetween(heading, Heading(ball.toSubject));
    const auto view = [&](Vec2 change) {
        return Pitched(Quat::FromYaw(heading + change.x) * kForward, pitch + change.y);
    };
    // Straight at it, the way halfway between the two, frames it, unless the pitch is held short of it.
    Vec2 best{turn, raise};
    for (int way = 0; way <= kWays; ++way) {
        const float share = static_cast<float>(way) / kWays;
        const Vec2 end{turn * std::min(2 * share, 1.f), raise * std::min(2 * (1 - share), 1.f)};
        if (!ball.FramedBy(view(end))) continue;
        float framed = 1, unframed = 0;
        for (int halving = 0; halving < kHalvings; ++halving) {
            const float part = (framed + unframed) / 2;
            (ball.FramedBy(view(end * part)) ? framed : unframed) = part;
        }
        if ((end * framed).Length() < best.Length()) best = end * framed;
    }
    return view(best);
}

}  // namespace

bool FramedBall::FramedBy(Quat view) const {
    // Kept off the edge of the picture.
    constexpr float kMarginDegrees = 2;
    const float distance = toSubject.Length();
    const float spread = distance > radius ? Degrees(std::asin(radius / distance)) : 90;
    const Vec3 seen = view.Inverse() * toSubject;
    const float across = Degrees(std::atan2(seen.x, seen.z)),
                up = Degrees(std::atan2(seen.y, std::hypot(seen.x, seen.z)));
    if (std::abs(across) > std::max(halfWidth - spread - kMarginDegrees, 0.f)) return false;
    // Up and down, the edges of the picture are nearer in angle toward its sides.
    const float edge = Degrees(std::atan(std::tan(Radians(halfHeight)) * std::cos(Radians(across))));
    return std::abs(up) <= std::max(edge - spread - kMarginDegrees, 0.f);
}

Quat ViewHold::Hold(Quat rotation, const FramedBall& ball, float weight, bool arrived, float steepestDown,
                    float seconds) {
    turn = 0;
    // Out in the open, he is in the picture whichever way it is steered.
    if (weight <= 0) holding = false;
    if (!holding) return rotation;
    heldSeconds = arrived ? heldSeconds + seconds : 0;
    const float share = 1 - Saturate((heldSeconds - kHeldSeconds) / kLetGoSeconds);
    if (share <= 0) {
        holding = false;
        return rotation;
    }
    const Quat held = Slerp(rotation, Framing(rotation, ball, steepestDown), weight * share);
    turn = TurnBetween(Heading(rotation * kForward), Heading(held * kForward));
    return held;
}

}  // namespace Engine
