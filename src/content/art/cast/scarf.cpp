#include "content/art/cast/scarf.h"

#include <algorithm>

namespace Content {
namespace {

constexpr Vec3 kChest = RestPosition(HumanBone::Chest);
constexpr float kGravity = 14, kDragPerSecond = 7;
constexpr float kLongestStepSeconds = 1.f / 30, kTeleportMetres = 3;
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
    const float seconds = std::min(Clock::Delta(), kLongestStepSeconds);
    if (!settled || seconds == 0 || Distance(places[0], RestPlace(0)) > kTeleportMetres) {
        // Carried along as it hangs, so that a pause or a jump in space does not whip it about.
        for (std::size_t i = 0; i < places.size(); ++i) places[i] = joints[i]->Position();
        velocities = {};
        settled = true;
        return;
    }
    Swing(seconds);
    PlaceJoints();
}

void Scarf::Swing(float seconds) {
    travel = Lerp(travel, (RestPlace(0) - places[0]) / seconds, kWindPickUpPerSecond * seconds);
    const float speed = std::min(travel.Length(), kFastestFlutter);
    const Vec3 across = Object().Right() * 0.5f + Object().Up();
    flutterPhase = Wrap(flutterPhase + seconds * kFlutterRate * Lerp(0.2f, 1.f, speed / 4), 2 * kPi);
    const Vec3 sidewind = Object().Right() * (-kSidewindPerSpeed * speed);
    places[0] = RestPlace(0);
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
