/*
 * Finds how far the camera can stand behind its look-at point without passing through solid
 * things. ProcessCollision() first pulls that point towards the head if something solid lies
 * between them, then lets the configured algorithm cast from there back towards the camera, and
 * last adjusts the near clip plane. The algorithms differ in the shapes they cast but share
 * Scan(), which sorts hits by class, fades the see-through ones and turns the nearest solid one
 * into a distance. All of them read one shared configuration at each call, so a change of camera
 * mode reaches them at once.
 */
#include "game/camerakit/collision/cam_collision.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/camerakit/collision/transparency.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/modes/mode.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline GameCollision {
namespace {

RunStatic<Ref<GameCamCollision>> instance;

CollisionClass Classify(const GameSetupOk& config, const Collider& collider) {
    return GameViewCollision::GetCollisionClass(collider, config.GetString(GameTargetCollision::Ignorecollisiontag),
                                                config.GetString(GameTargetCollision::Transparentcollisiontag));
}

// Keeps the first ten hits, and so relies on the cast listing them from near to far.
// CalculateTarget() relies on that order too, as it stops at its first solid hit.
std::vector<CastHit> NearestTenHits(Vec3 origin, Vec3 direction, float reach) {
    constexpr size_t kMostHits = 10;
    std::vector<CastHit> hits = Physics::CastRayAll(origin, direction, reach);
    hits.resize(std::min(hits.size(), kMostHits));
    return hits;
}

}  // namespace

bool GameIgnoreCollision::IsWorkingForCurrentCamera() const {
    // An empty list means every camera mode. With a list but no current mode, the component has no
    // effect.
    if (NeededCameraMods.empty()) return true;
    const Ref<GameCamModeCore2> mode = CamManager::Instance()->currMode;
    return mode && Has(NeededCameraMods, mode->Type());
}

CollisionClass GameViewCollision::GetCollisionClass(const Collider& collider,
                                                    const std::optional<std::string>& ignoreTag,
                                                    const std::optional<std::string>& transparentTag) {
    // The order decides when several apply: a trigger is never solid or faded, and ignoring wins
    // over see-through. An ignore component that is idle in this camera mode lets the collider
    // fall through to the later tests.
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const std::string& tag = collider.Object().Tag();
    const Ref<GameIgnoreCollision> ignore = collider.Get<GameIgnoreCollision>();
    // The check for an empty tag keeps untagged colliders from matching a configured tag that is
    // blank. A tag that isn't configured matches nothing.
    if ((ignore && ignore->IsWorkingForCurrentCamera()) || (!tag.empty() && tag == ignoreTag))
        return CollisionClass::Ignore;
    if (collider.Get<GameTransparentCollision>() || (!tag.empty() && tag == transparentTag))
        return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

void GameViewCollision::UpdateTransparency(const Collider& collider) {
    GameTransparencyControl::Instance()->UpdateObject(collider.Object());
}

float GameViewCollision::Scan(const std::vector<CastHit>& hits, float margin, float distance) const {
    float nearest = kInfinity;
    // Goes through all the hits and takes the smallest distance, so their order doesn't matter
    // here.
    for (const CastHit& hit : hits) {
        const CollisionClass kind = Classify(*config, *hit.collider);
        if (kind == CollisionClass::Collision) nearest = std::min(nearest, hit.distance);
        if (kind == CollisionClass::IgnoreTransparent) UpdateTransparency(*hit.collider);
    }
    // Infinity means that nothing solid was hit, and leaves the full distance. Otherwise, with a
    // margin of 0.2, a wall at 3 gives 2.8, and one at 0.4 gives 0.2, which a MinDistance of 0.5
    // raises to 0.5.
    return Clamp(nearest == kInfinity ? distance : nearest - margin, config->GetFloat("MinDistance"), distance);
}

float GameSimpleCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    // The ray runs on past the camera's place by the tolerance, so a wall just behind it counts
    // too: with distance 5 and tolerance 0.2, a wall at 5.1 brings the camera to 4.9.
    return Scan(Physics::CastRayAll(cameraTarget, -cameraDir, tolerance + distance), tolerance, distance);
}

float GameSphericalCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tolerance = config->GetFloat("SphereCastTolerance"), radius = config->GetFloat("SphereCastRadius");
    // The sphere starts one radius ahead of the look-at point, so that it only touches that point
    // from the front. With radius 0.3 and distance 4, it travels 4.3, and its centre ends 4 behind
    // the point, where the camera would be.
    const Vec3 origin = cameraTarget + cameraDir * radius;
    // Only solid colliders count here. Overlapping a trigger, or something ignored or see-through,
    // doesn't rule out the sphere.
    const bool startsInside = std::ranges::any_of(
        Physics::InSphere(origin, radius, Physics::kRayLayers),
        [&](const auto& collider) { return Classify(*config, *collider) == CollisionClass::Collision; });
    return Scan(startsInside
                    ? Physics::CastRayAll(origin + cameraDir * radius, -cameraDir, tolerance + (distance - radius))
                    : Physics::CastSphereAll(origin, radius, -cameraDir, radius + distance),
                tolerance, distance);
}

float GameVolumetricCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    constexpr Vec3 kBends[] = {-kRight, kForward, kRight, -kForward};
    const float tolerance = config->GetFloat("RaycastTolerance"), segments = config->GetFloat("ConeSegments");
    const Vec2 radii = config->GetVector2("ConeRadius");

    std::vector<CastHit> hits;
    // `segments` is a float and may exceed the number of bends, so both limit the loop. At 0 it
    // doesn't run, which also avoids the division, and Scan() then finds nothing in the way.
    for (int k = 0; k < Count(kBends) && static_cast<float>(k) < segments; ++k) {
        // Spreads the rays around the view axis: 4 segments put them at 0, 90, 180 and 270
        // degrees.
        const Vec3 side = Quat::Around(cameraDir, static_cast<float>(k) / segments * 360) * Cross(cameraDir, kUp);
        // The edge leads from the circle of radius `radii.x` around the look-at point to the one
        // of radius `radii.y` around the camera's place.
        const Vec3 edge = side * (radii.y - radii.x) - cameraDir * distance;
        const std::vector<CastHit> found =
            NearestTenHits(cameraTarget + side * radii.x, edge + kBends[k], tolerance + edge.Length());
        hits.insert(hits.end(), found.begin(), found.end());
    }
    // `offset` is negative, so it widens the margin: a tolerance of 0.2 stops the camera 0.7 short
    // of the hit.
    return Scan(hits, tolerance - offset, distance);
}

float GameTargetCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) const {
    const float radius = config->GetFloat(Targetsphereradius);
    const Vec3 direction = (cameraTarget - targetHead).Normalized();
    for (const CastHit& hit : NearestTenHits(targetHead, direction, radius + direction.Length()))
        if (Classify(*config, *hit.collider) == CollisionClass::Collision)
            return Saturate((hit.distance - radius) / Distance(targetHead, cameraTarget));
    return 1;
}

Ref<GameCamCollision> GameCamCollision::Instance() { return *instance; }

void GameCamCollision::OnCreate() {
    *instance = this;
    Enabled = true;
    viewCamera = CamManager::Instance()->SceneCamera;
    config = Get<GameCollisionSetup>();
    // Built only now because they need the configuration found above. They share it, so
    // SetCollisionConfig() changes it for all of them.
    targetCollision = GameTargetCollision(config);
    simpleCollision = GameSimpleCollision(config);
    volumetricCollision = GameVolumetricCollision(config);
    sphericalCollision = GameSphericalCollision(config);
}

void GameCamCollision::OnStart() {
    // The normal clip distance is read only here, so a later change of collision mode doesn't
    // alter it.
    viewCamera->nearClip = cameraNearClipPlanes = standartNeapClipPlane = config->GetFloat("NearClipPlane");
}

GameCamCollision::Result GameCamCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir,
                                                            float distance) {
    Result result{1, distance};
    if (Enabled) {
        // The look-at point comes first, because a cast that started beyond a wall could miss it.
        // The distance below holds from the pulled point, so a caller has to apply both results. A
        // `t` of 0.4 puts the point 40% of the way from head to target.
        const float t = result.collisionTarget = targetCollision.CalculateTarget(targetHead, cameraTarget);
        GameViewCollision* algorithm = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm").value_or(""));
        // A selection that is unset or unknown ends here. With `Enabled` off it isn't looked at,
        // and the near clip plane is still adjusted.
        if (!algorithm) Fail("The camera collision has no such algorithm");
        result.collisionDistance = algorithm->Process(cameraTarget * t + targetHead * (1 - t), dir, distance);
    }
    ControllCameraNearClipPlanes(result.collisionDistance);
    return result;
}

void GameCamCollision::ControllCameraNearClipPlanes(float collisionDistance) {
    // Close up, a shorter clip distance keeps near surfaces from being cut open: 1.9 switches to
    // 0.07, and 2 keeps the normal one. The camera is written to only when the value changes.
    const float wanted =
        collisionDistance >= DistanceToSwitchNearClipPlanes ? standartNeapClipPlane : LowDistanceNearClipPlanes;
    if (std::exchange(cameraNearClipPlanes, wanted) != wanted) viewCamera->nearClip = wanted;
}

// Names must match exactly. The result points to a member, so it stays owned by this component and
// is valid only as long as that lives.
GameViewCollision* GameCamCollision::GetCollisionAlgorithm(std::string_view algorithm) {
    if (algorithm == "Simple") return &simpleCollision;
    if (algorithm == "Spherical") return &sphericalCollision;
    if (algorithm == "Volumetric") return &volumetricCollision;
    return nullptr;
}

void GameCamCollision::SetCollisionConfig(std::string_view modeName) { config->SetCameraMode(modeName); }
CollisionClass GameCamCollision::GetCollisionClass(const Collider& coll) const { return Classify(*config, coll); }

// These getters give the values of the collision mode now set, so read them again after
// SetCollisionConfig().
float GameCamCollision::GetRaycastTolerance() const { return config->GetFloat("RaycastTolerance"); }
float GameCamCollision::GetClipSpeed() const { return config->GetFloat("ClipSpeed"); }
float GameCamCollision::GetTargetClipSpeed() const { return config->GetFloat("TargetClipSpeed"); }
float GameCamCollision::GetReturnSpeed() const { return config->GetFloat("ReturnSpeed"); }
float GameCamCollision::GetReturnTargetSpeed() const { return config->GetFloat("ReturnTargetSpeed"); }
float GameCamCollision::GetHeadOffset() const { return config->GetFloat("HeadOffset"); }

}  // namespace Veltrane::inline Hero::inline GameCollision
