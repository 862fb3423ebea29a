#include "engine/render/gl/shadow_maps.h"

#include <bit>

#include "engine/render/environment.h"
#include "engine/render/view.h"

namespace Engine::Gl {
namespace {

constexpr int kNearSide = 1536, kFarSide = 2048;
/// The near map's middle lies this share of its distance ahead, so that it also covers a little behind the camera.
constexpr float kNearLead = 0.42f;
constexpr float kFarRadius = 400, kFarRefreshMetres = 70;
/// How far toward the sun, beyond a map's own radius, casters are looked for.
constexpr float kCasterReach = 300;
constexpr float kBuildingMetres = 25;
constexpr float kFlatMetres = 0.35f;  ///< What is wide and no higher than this is ground, and shades nothing.
constexpr float kStepOffTexels = 1.2f;

/// Moves by whole texels only, so that the edges of shadows do not crawl as the camera moves.
Viewpoint SunViewpoint(Vec3 toSun, Vec3 center, float radius, int side) {
    const Quat rotation = Quat::Facing(-toSun);
    const float texel = 2 * radius / static_cast<float>(side);
    const Vec3 local = rotation.Inverse() * center;
    const Vec3 snapped{std::round(local.x / texel) * texel, std::round(local.y / texel) * texel, local.z};
    return {{rotation * snapped, rotation}, true, {radius, radius}, -radius - kCasterReach, radius + kCasterReach};
}

Mat4 WorldToMap(const Viewpoint& sun) { return Mat4::Compose(kOne / 2, {}, kOne / 2) * sun.WorldToClip(); }

float StepOff(const Viewpoint& sun, const DepthMap& map) {
    return kStepOffTexels * 2 * sun.halfSize.x / static_cast<float>(map.side);
}

bool IsBuildingSized(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z}) >= kBuildingMetres;
}

bool Casts(const Candidate& candidate) {
    return candidate.view->castShadows &&
           !(IsBuildingSized(candidate.bounds) && candidate.bounds.Size().y <= kFlatMetres);
}

std::size_t HashOf(Vec3 point) {
    std::size_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) hash = (hash + std::bit_cast<std::uint32_t>(point[axis])) * 0x9E3779B97F4A7C15;
    return hash;
}

}  // namespace

bool Candidate::Shows(LayerMask layers, Vec3 eye) const {
    const float limit = view->drawDistance;
    return InMask(layers, layer) && (limit <= 0 || (bounds.Nearest(eye) - eye).LengthSquared() <= Square(limit));
}

ShadowReach ShadowMaps::Prepare(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                                FrameUniforms& frame) {
    if (!nearMap) {
        nearMap.emplace(kNearSide);
        farMap.emplace(kFarSide);
    }
    const Vec3 eye = camera.pose.position;
    RefreshFarMap(candidates, eye, layers, frame);

    const float distance = Environment::Current().nearShadowDistance;
    const Viewpoint sun = SunViewpoint(frame.toSun.XYZ(), camera.pose * (kForward * distance * kNearLead),
                                       distance * (1 - kNearLead), kNearSide);
    const std::array<Plane, 6> volume = sun.Planes();
    list.Begin(sun);
    for (const Candidate& candidate : candidates) {
        if (candidate.Shows(layers, eye) && MayBeInside(volume, candidate.bounds) && Casts(candidate)) {
            list.Add(*candidate.view, candidate.bounds);
        }
    }
    Paint(*nearMap, sun, frame);

    frame.worldToNearShadow = WorldToMap(sun);
    frame.worldToFarShadow = WorldToMap(farViewpoint);
    frame.skyLight.w = StepOff(sun, *nearMap);
    frame.groundLight.w = StepOff(farViewpoint, *farMap);
    BindTexture(kNearShadowUnit, nearMap->texture);
    BindTexture(kFarShadowUnit, farMap->texture);
    return {true, volume};
}

void ShadowMaps::RefreshFarMap(std::span<const Candidate> candidates, Vec3 eye, LayerMask layers,
                               const FrameUniforms& frame) {
    if (!farSignature || Distance(farCenter, eye) > kFarRefreshMetres) farCenter = eye;
    farViewpoint = SunViewpoint(frame.toSun.XYZ(), farCenter, kFarRadius, kFarSide);
    const std::array<Plane, 6> volume = farViewpoint.Planes();

    std::size_t signature = HashOf(farViewpoint.pose.position) + HashOf(frame.toSun.XYZ());
    list.Begin(farViewpoint);
    for (const Candidate& candidate : candidates) {
        const bool building = IsBuildingSized(candidate.bounds) && candidate.view->drawDistance <= 0;
        if (!building || !InMask(layers, candidate.layer) || !Casts(candidate)) continue;
        if (!dynamic_cast<const MeshView*>(candidate.view) || !MayBeInside(volume, candidate.bounds)) continue;
        list.Add(*candidate.view, candidate.bounds);
        signature += HashOf(candidate.bounds.min) ^ HashOf(candidate.bounds.Size());
    }
    if (std::exchange(farSignature, signature) != signature) Paint(*farMap, farViewpoint, frame);
}

void ShadowMaps::Paint(const DepthMap& map, const Viewpoint& sun, FrameUniforms frame) {
    frame.worldToClip = sun.WorldToClip();
    device.SetFrame(frame);
    map.BindAndClear();
    painter.PaintDepth(list);
}

}  // namespace Engine::Gl
