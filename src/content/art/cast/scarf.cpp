#include "content/art/cast/scarf.h"

#include <algorithm>

namespace Content {
namespace {

constexpr Vec3 kChest = RestPosition(HumanBone::Chest);
constexpr float kGravity = 14, kDragPerSecond = 7;
/// It swings in steps of this length, so that it hangs and streams alike at any frame rate; a frame takes two at most.
constexpr float kStepSeconds = 1.f / 60, kLongestFrameSeconds = 2 * kStepSeconds, kRounding = 1e-4f;
constexpr float kTeleportMetres = 3;
constexpr float kBackClearance = 0.2f;  ///< How far behind the chest bone it stays.
/// It streams out to his left, where it neither hides the moon on his back nor points straight at the camera.
constexpr float kSideClearance = 0.17f, kSidewindPerSpeed = 3;
constexpr float kWindPickUpPerSecond = 3;
constexpr float kFlutterRate = 16, kFlutterLag = 1.5f, kFlutterPerSpeed = 5, kBreeze = 1.2f, kFastestFlutter = 12;

}  // namespace

std::vector<Ref<SceneObject>> Scarf::AddTo(SceneObject& chest) {
    SceneObject& holder = chest.AddChild("scarf");
    Scarf& scarf = holder.Add<Scarf>();
    for (Vec3 rest : kRest)
        scarf.joints.emplace_back(holder.AddChild(Format("scarf.{}", scarf.joints.size()), rest - kChest));
    return scarf.joints;
}

void Scarf::OnDisable() {
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (joints[i]) joints[i]->SetLocalPose({kRest[i] - kChest, {}});
}

Vec3 Scarf::RestPlace(std::size_t joint) const { return Object().ToWorld(kRest[joint] - kChest); }

void Scarf::OnLateFrame() {
    if (!settled || Clock::Delta() == 0 || Distance(places[0], RestPlace(0)) > kTeleportMetres) {
        // Carried along as it hangs, so that a pause or a jump in space does not whip it about.
        for (std::size_t i = 0; i < places.size(); ++i) places[i] = joints[i]->Position();
        velocities = {};
        settled = true;
        owed = 0;
        return;
    }
    owed = std::min(owed + Clock::Delta(), kLongestFrameSeconds);
    const int steps = static_cast<int>((owed + kRounding) / kStepSeconds);
    if (steps == 0) return;  // Its joints ride along with him until the next step.
    owed -= static_cast<float>(steps) * kStepSeconds;
    // The knot goes its way through the frame in even steps.
    const Vec3 from = places[0], to = RestPlace(0);
    for (int step = 1; step <= steps; ++step)
        Swing(kStepSeconds, Mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    PlaceJoints();
}

void Scarf::Swing(float seconds, Vec3 knot) {
    travel = Lerp(travel, (knot - places[0]) / seconds, kWindPickUpPerSecond * seconds);
    const float speed = std::min(travel.Length(), kFastestFlutter);
    const Vec3 across = Object().Right() * 0.5f + Object().Up();
    flutterPhase = Wrap(flutterPhase + seconds * kFlutterRate * Lerp(0.2f, 1.f, speed / 4), 2 * kPi);
    const Vec3 sidewind = Object().Right() * (-kSidewindPerSpeed * speed);
    places[0] = knot;
    for (std::size_t i = 1; i < places.size(); ++i) {
        const float gust =
            std::sin(flutterPhase - kFlutterLag * static_cast<float>(i)) * (kBreeze + kFlutterPerSpeed * speed);
        velocities[i] += (across * gust + sidewind - kUp * kGravity - velocities[i] * kDragPerSecond) * seconds;
        const Vec3 free = Object().ToLocal(places[i] + velocities[i] * seconds);
        const Vec3 clear = Object().ToWorld(Min(free, {-kSideClearance, kInfinity, -kBackClearance}));
        const Vec3 held =
            places[i - 1] + (clear - places[i - 1]).Normalized() * Distance(RestPlace(i), RestPlace(i - 1));
        velocities[i] = Mix(velocities[i], (held - places[i]) / seconds, 0.5f);
        places[i] = held;
    }
}

void Scarf::PlaceJoints() {
    for (std::size_t i = 1; i < places.size(); ++i) {
        const Quat bend = Quat::Between(RestPlace(i) - RestPlace(i - 1), places[i] - places[i - 1]);
        joints[i]->SetPose(places[i], bend * Object().Rotation());
    }
}

}  // namespace Content
