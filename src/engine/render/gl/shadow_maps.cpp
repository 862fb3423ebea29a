#include "engine/render/gl/shadow_maps.h"

#include <bit>
#include <typeinfo>

#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"
#include "engine/render/view.h"
#include "engine/scene/scene_object.h"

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
/// How far the near map may move across the still map, or toward the sun, before that is drawn again.
constexpr int kStillMarginTexels = 256;
/// How far beyond the still map what stands still is watched.
constexpr int kWatchedMarginTexels = 2 * kStillMarginTexels;
/// A view with a shorter draw distance comes and goes as the camera moves, and is drawn with each frame instead.
constexpr float kStillDrawDistance = 80;
/// A view unseen for this many draws is forgotten.
constexpr int kForgetDraws = 600;
/// With the sun lower than this, shadows reach too far to be worth following.
constexpr float kLowestSun = 0.1f;

std::size_t Mixed(std::size_t hash, std::size_t value) { return (hash + value) * 0x9E3779B97F4A7C15; }

std::size_t HashOf(Vec3 point) {
    std::size_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) hash = Mixed(hash, std::bit_cast<std::uint32_t>(point[axis]));
    return hash;
}

/// Where a map around `center` lies in the sun's frame, moved by whole texels across, so that the edges of shadows
/// do not crawl as the camera moves.
Vec3 SunFrameMiddle(Quat rotation, Vec3 center, float texel) {
    const Vec3 local = rotation.Inverse() * center;
    return {std::round(local.x / texel) * texel, std::round(local.y / texel) * texel, local.z};
}

/// Sees `reach` metres toward the sun and away from it.
Viewpoint SunViewpoint(Quat rotation, Vec3 middle, float halfSize, float reach) {
    return {{rotation * middle, rotation}, true, {halfSize, halfSize}, -reach, reach};
}

/// The near map's depths also cover how far it may move toward the sun within the still map.
float NearReach(float radius, float texel) { return radius + kCasterReach + kStillMarginTexels * texel; }

/// The box around a caster and the shadow that it throws down to `floor`.
Bounds ShadowReachOf(const Bounds& caster, Vec3 toSun, float floor) {
    const Vec3 drop = toSun * (std::max(caster.max.y - floor, 0.f) / toSun.y);
    Bounds reach = caster;
    reach.Include(Bounds{caster.min - drop, caster.max - drop});
    return reach;
}

/// The bottom of the lowest thing seen that shows shadows.
float LowestReceiver(const DrawList& seen) {
    float lowest = kInfinity;
    for (const DrawList::MeshItem& item : seen.meshes) {
        if (item.view && item.view->receiveShadows) lowest = std::min(lowest, item.bounds.min.y);
    }
    return lowest;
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

}  // namespace

bool Candidate::Shows(LayerMask layers, Vec3 eye) const {
    const float limit = view->drawDistance;
    return InMask(layers, layer) && (limit <= 0 || (bounds.Nearest(eye) - eye).LengthSquared() <= Square(limit));
}

bool Stillness::Keeps(const View& view) {
    const float limit = view.drawDistance;
    return typeid(view) == typeid(MeshView) && (limit <= 0 || limit >= kStillDrawDistance);
}

std::size_t Stillness::StateOf(const View& view) {
    const auto& shown = static_cast<const MeshView&>(view);
    std::size_t hash = Mixed(std::hash<const void*>{}(shown.mesh.get()), shown.mesh ? shown.mesh->Revision() : 0);
    const Mat4 world = shown.Object().WorldMatrix();
    const float* matrix = world.Data();
    for (int at = 0; at < 16; ++at) hash = Mixed(hash, std::bit_cast<std::uint32_t>(matrix[at]));
    for (const MaterialPtr& material : shown.materials) hash = Mixed(hash, std::hash<const void*>{}(material.get()));
    return hash;
}

void Stillness::BeginDraw() {
    if (++draws % kForgetDraws != 0) return;
    std::erase_if(tracks, [&](const auto& entry) { return entry.second.seenAt < draws - kForgetDraws; });
}

std::optional<std::size_t> Stillness::SettledState(const View& view) {
    const std::size_t state = StateOf(view);
    Track& track = tracks[&view];
    track.sameDraws = track.seenAt > 0 && track.state == state ? track.sameDraws + 1 : 1;
    track.state = state;
    track.seenAt = draws;
    return track.sameDraws >= kSettleDraws ? std::optional(state) : std::nullopt;
}

MeshPtr SwayingTriangles(const Mesh& mesh, int part) {
    const MeshPart range = mesh.Part(part);
    const std::size_t end = std::min<std::size_t>(range.firstIndex + range.indexCount, mesh.indices.size());
    const auto valid = [&](std::uint32_t index) { return index < mesh.vertices.size(); };
    const auto sways = [&](std::uint32_t index) { return mesh.vertices[index].finish.sway > 0; };
    auto stirring = std::make_shared<Mesh>();
    std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    for (std::size_t at = range.firstIndex; at + 3 <= end; at += 3) {
        const std::span<const std::uint32_t> corners(&mesh.indices[at], 3);
        if (!std::ranges::all_of(corners, valid) || std::ranges::none_of(corners, sways)) continue;
        for (const std::uint32_t corner : corners) {
            const auto [slot, added] =
                renumbered.try_emplace(corner, static_cast<std::uint32_t>(stirring->vertices.size()));
            if (added) stirring->vertices.push_back(mesh.vertices[corner]);
            stirring->indices.push_back(slot->second);
        }
    }
    return stirring->indices.empty() ? nullptr : stirring;
}

ShadowReach ShadowMaps::Prepare(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                                const DrawList& seen, FrameUniforms& frame) {
    if (!nearMap) {
        nearMap.emplace(kNearSide);
        farMap.emplace(kFarSide);
    }
    RefreshFarMap(candidates, camera.pose.position, layers, frame);

    const float distance = Environment::Current().nearShadowDistance, radius = distance * (1 - kNearLead);
    const Quat rotation = Quat::Facing(-frame.toSun.XYZ());
    const float texel = 2 * radius / kNearSide;
    const Vec3 middle = SunFrameMiddle(rotation, camera.pose * (kForward * distance * kNearLead), texel);
    PlaceStillMap(rotation, texel, middle);
    const Viewpoint sun = SunViewpoint(rotation, middle.WithZ(still.middle.z), radius, NearReach(radius, texel));
    const std::array<Plane, 6> volume = sun.Planes();
    SortNearCasters(candidates, camera, layers, volume, sun);
    AddMovingCasters(camera, layers, frame.toSun.XYZ(), LowestReceiver(seen));
    PaintNearMap(sun, frame);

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
    const Quat rotation = Quat::Facing(-frame.toSun.XYZ());
    const float texel = 2 * kFarRadius / kFarSide;
    farViewpoint =
        SunViewpoint(rotation, SunFrameMiddle(rotation, farCenter, texel), kFarRadius, kFarRadius + kCasterReach);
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
    if (std::exchange(farSignature, signature) != signature) Paint(*farMap, farViewpoint, list, frame);
}

std::array<int, 2> ShadowMaps::StillCorner(const Viewpoint& near) const {
    const Vec3 at = WorldToMap(still.viewpoint).Point(near.pose.position);
    const auto side = static_cast<float>(still.map->side), half = static_cast<float>(kNearSide) / 2;
    return {RoundInt(at.x * side - half), RoundInt(at.y * side - half)};
}

void ShadowMaps::PlaceStillMap(Quat rotation, float texel, Vec3 middle) {
    const float margin = kStillMarginTexels * texel, radius = texel * kNearSide / 2;
    if (still.map && still.rotation == rotation && still.texel == texel &&
        std::abs(middle.z - still.middle.z) <= margin) {
        const auto [x, y] = StillCorner(SunViewpoint(rotation, middle.WithZ(still.middle.z), radius, 0));
        const auto fits = [](int at) { return at >= 0 && at <= 2 * kStillMarginTexels; };
        if (fits(x) && fits(y)) return;
    }
    if (!still.map) still.map.emplace(kNearSide + 2 * kStillMarginTexels);
    still.rotation = rotation;
    still.texel = texel;
    still.middle = middle;
    still.viewpoint = SunViewpoint(rotation, middle, radius + margin, NearReach(radius, texel));
    still.signature.reset();
}

void ShadowMaps::SortNearCasters(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                                 const std::array<Plane, 6>& nearVolume, const Viewpoint& sun) {
    const Vec3 eye = camera.pose.position;
    const std::array<Plane, 6> wide = still.viewpoint.Planes();
    // What the still map may cover once it has moved is watched too, so that it has settled by then.
    Viewpoint watched = still.viewpoint;
    watched.halfSize += Vec2{1, 1} * (kWatchedMarginTexels * still.texel);
    const std::array<Plane, 6> watchedVolume = watched.Planes();
    stillness.BeginDraw();
    list.Begin(sun);
    stillCasters.clear();
    moving.clear();
    stillSignature = 0;
    for (const Candidate& candidate : candidates) {
        if (!candidate.Shows(layers, eye) || !Casts(candidate) || !MayBeInside(watchedVolume, candidate.bounds))
            continue;
        const std::optional<std::size_t> state =
            Stillness::Keeps(*candidate.view) ? stillness.SettledState(*candidate.view) : std::nullopt;
        if (!MayBeInside(wide, candidate.bounds)) continue;
        const bool near = MayBeInside(nearVolume, candidate.bounds);
        if (state) {
            stillCasters.push_back(&candidate);
            stillSignature += Mixed(std::hash<const void*>{}(candidate.view), *state);
            if (near) AddSwaying(candidate);
        } else if (near) {
            moving.push_back({&candidate});
        }
    }
}

void ShadowMaps::AddMovingCasters(const Viewpoint& camera, LayerMask layers, Vec3 toSun, float floor) {
    if (toSun.y < kLowestSun || !std::isfinite(floor)) {
        for (const Moving& caster : moving) list.Add(*caster.candidate->view, caster.candidate->bounds);
        return;
    }
    // Only a shadow that may fall on something in view is drawn: the skyline is built up from near to far.
    Horizon horizon(camera.pose.position, camera.orthographic ? 0 : layers);
    for (Moving& caster : moving) {
        caster.reach = ShadowReachOf(caster.candidate->bounds, toSun, floor);
        caster.distance = horizon.GroundDistance(caster.reach);
    }
    std::ranges::sort(moving, {}, &Moving::distance);
    const std::array<Plane, 6> view = camera.Planes();
    for (const Moving& caster : moving) {
        if (MayBeInside(view, caster.reach) && !horizon.Hides(caster.reach))
            list.Add(*caster.candidate->view, caster.candidate->bounds);
    }
}

void ShadowMaps::AddSwaying(const Candidate& candidate) {
    const std::size_t first = list.meshes.size();
    list.Add(*candidate.view, candidate.bounds);
    auto kept = list.meshes.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto item = kept; item != list.meshes.end(); ++item) {
        const MeshPtr& stirring = SwayingOf(item->mesh, item->part);
        if (!stirring) continue;
        if (kept != item) *kept = std::move(*item);
        kept->mesh = stirring;
        kept->part = 0;
        ++kept;
    }
    list.meshes.erase(kept, list.meshes.end());
}

const MeshPtr& ShadowMaps::SwayingOf(const MeshPtr& mesh, int part) {
    SwayingParts& entry = swaying[mesh.get()];
    if (entry.owner.lock() != mesh || entry.revision != mesh->Revision()) {
        entry = {mesh, mesh->Revision(), {}};
        for (int index = 0; index < mesh->PartCount(); ++index) entry.parts.push_back(SwayingTriangles(*mesh, index));
    }
    return entry.parts[static_cast<std::size_t>(part)];
}

void ShadowMaps::PaintNearMap(const Viewpoint& sun, const FrameUniforms& frame) {
    if (still.signature != stillSignature) {
        stillList.Begin(still.viewpoint);
        for (const Candidate* candidate : stillCasters) stillList.Add(*candidate->view, candidate->bounds);
        Paint(*still.map, still.viewpoint, stillList, frame, kStillOnly);
        still.signature = stillSignature;
        std::erase_if(swaying, [](const auto& entry) { return entry.second.owner.expired(); });
    }
    FrameUniforms near = frame;
    near.worldToClip = sun.WorldToClip();
    device.SetFrame(near);
    const auto [x, y] = StillCorner(sun);
    nearMap->BindAsCopyOf(*still.map, x, y);
    painter.PaintDepth(list);
}

void ShadowMaps::Paint(const DepthMap& map, const Viewpoint& sun, const DrawList& casters, FrameUniforms frame,
                       unsigned features) {
    frame.worldToClip = sun.WorldToClip();
    device.SetFrame(frame);
    map.BindAndClear();
    painter.PaintDepth(casters, features);
}

}  // namespace Engine::Gl
