#include "engine/render/gl/shadow_maps.h"

#include <bit>
#include <iterator>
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
constexpr float kFlatMetres = 0.35f;  ///< What is wide and no higher than this is ground, and shades nothing.
constexpr float kStepOffTexels = 1.2f;
/// How far the near map may move across the still map before that moves.
constexpr int kStillMarginTexels = 256, kStillSide = kNearSide + 2 * kStillMarginTexels;
/// The still map moves while the near map is still this far from its edge, so that the strips that it newly covers
/// can be drawn a piece a frame before the near map reaches them.
constexpr int kStillLeadTexels = 128;
/// The heights that the near and still maps hold, around the step of heights that the camera is in.
constexpr float kHeightStep = 100, kHeightsBelow = 150, kHeightsAbove = 250;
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

/// A rect of the sun's lattice over a band of world heights, whose depths are those heights, the highest nearest.
struct SunRect {
    Quat rotation;
    Vec2 middle, half;  ///< In the sun's frame.
    float floor = 0, ceiling = 0;

    SunRect(Quat rotation, float texel, float floor, const TexelRect& rect)
        : rotation(rotation),
          middle(Vec2{static_cast<float>(rect.x0 + rect.x1), static_cast<float>(rect.y0 + rect.y1)} * (texel / 2)),
          half(Vec2{static_cast<float>(rect.x1 - rect.x0), static_cast<float>(rect.y1 - rect.y0)} * (texel / 2)),
          floor(floor),
          ceiling(floor + kHeightsBelow + kHeightStep + kHeightsAbove) {}

    /// The box of the sun's frame that holds the rect's band of heights, for culling.
    Viewpoint Volume() const {
        const Vec3 up = rotation.Inverse() * kUp;
        // Heights fall with the distance from the sun.
        const float across = std::max(std::abs(up.z), kLowestSun), height = (floor + ceiling) / 2;
        const float reach = ((ceiling - floor) / 2 + std::abs(up.x) * half.x + std::abs(up.y) * half.y) / across;
        const float depth = (height - up.x * middle.x - up.y * middle.y) / (up.z < 0 ? -across : across);
        return {{rotation * Vec3{middle.x, middle.y, depth}, rotation}, true, half, -reach, reach};
    }

    Mat4 WorldToClip() const {
        const Vec3 across = rotation * kRight, along = rotation * kUp;
        const float depth = (ceiling - floor) / 2;
        Mat4 rows;
        rows.columns[0] = {across.x / half.x, across.y / half.x, across.z / half.x, -middle.x / half.x};
        rows.columns[1] = {along.x / half.y, along.y / half.y, along.z / half.y, -middle.y / half.y};
        rows.columns[2] = {0, -1 / depth, 0, (floor + ceiling) / 2 / depth};
        rows.columns[3] = {0, 0, 0, 1};
        return rows.Transposed();
    }
};

/// The near map of a level drawn at `renderScale` of the screen on each axis has that share of the whole map's side,
/// on the same texels: it reaches as much less far, and costs as many fewer pixels, as the level's picture. The
/// level's shorter reach for small things (`Environment::reachScale`) shortens it as much again, and with it how many
/// casters it draws.
int NearSide(float share) { return std::clamp(RoundInt(kNearSide * share), 1, kNearSide); }

/// The first texel of a near map of `side` texels of `texel` metres, for a camera at `eye`. Maps of any side reach
/// ahead of the camera and behind it in the same shares of their sides, so a smaller one lies within a larger one.
std::array<int, 2> NearCorner(const Pose& eye, Quat rotation, float texel, float wholeDistance, int side) {
    const float distance = wholeDistance * static_cast<float>(side) / kNearSide;
    const Vec3 middle = rotation.Inverse() * (eye * (kForward * distance * kNearLead));
    return {RoundInt(middle.x / texel) - side / 2, RoundInt(middle.y / texel) - side / 2};
}

float HeightFloor(float eyeHeight) { return std::floor(eyeHeight / kHeightStep) * kHeightStep - kHeightsBelow; }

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

Mat4 WorldToMap(const Mat4& worldToClip) { return Mat4::Compose(kOne / 2, {}, kOne / 2) * worldToClip; }

float StepOff(const Viewpoint& sun, const DepthMap& map) {
    return kStepOffTexels * 2 * sun.halfSize.x / static_cast<float>(map.side);
}

bool IsBuildingSized(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z}) >= kFarCasterMetres;
}

bool Casts(const Candidate& candidate) {
    return candidate.view->castShadows &&
           !(IsBuildingSized(candidate.bounds) && candidate.bounds.Size().y <= kFlatMetres);
}

}  // namespace

TexelRect TexelRect::Meet(const TexelRect& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

int Wrapped(int at, int side) { return (at % side + side) % side; }

std::vector<TexelRect> Uncovered(std::array<int, 2> from, std::array<int, 2> to, int side) {
    const TexelRect now{to[0], to[1], to[0] + side, to[1] + side};
    const TexelRect before{from[0], from[1], from[0] + side, from[1] + side};
    if (now.Meet(before).Empty()) return {now};
    std::vector<TexelRect> strips;
    const TexelRect across =
        to[0] > from[0] ? TexelRect{before.x1, now.y0, now.x1, now.y1} : TexelRect{now.x0, now.y0, before.x0, now.y1};
    const TexelRect kept = now.Meet(before);
    const TexelRect along = to[1] > from[1] ? TexelRect{kept.x0, before.y1, kept.x1, now.y1}
                                            : TexelRect{kept.x0, now.y0, kept.x1, before.y0};
    for (const TexelRect& strip : {across, along}) {
        if (!strip.Empty()) strips.push_back(strip);
    }
    return strips;
}

std::vector<TexelRect> WrappedPieces(const TexelRect& rect, int side) {
    const auto next = [&](int at, int end) { return std::min(end, at - Wrapped(at, side) + side); };
    std::vector<TexelRect> pieces;
    for (int x = rect.x0; x < rect.x1; x = next(x, rect.x1)) {
        for (int y = rect.y0; y < rect.y1; y = next(y, rect.y1))
            pieces.push_back({x, y, next(x, rect.x1), next(y, rect.y1)});
    }
    return pieces;
}

bool Candidate::Shows(LayerMask layers, Vec3 eye, float reach) const {
    return InMask(layers, layer) && (reach <= 0 || (bounds.Nearest(eye) - eye).LengthSquared() <= Square(reach));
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

ShadowReach ShadowMaps::Prepare(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                                const DrawList& seen, Horizon& horizon, FrameUniforms& frame) {
    if (!nearMap) {
        auto [far, near] = DepthMap::SideBySide(kFarSide, kNearSide);
        farMap.emplace(std::move(far));
        nearMap.emplace(std::move(near));
    }
    RefreshFarMap(candidates, camera.pose.position, layers, frame);

    const Environment& environment = Environment::Current();
    const Quat rotation = Quat::Facing(-frame.toSun.XYZ());
    const float texel = 2 * environment.nearShadowDistance * (1 - kNearLead) / kNearSide;
    // The still map is placed for the whole near map, which holds the smaller one of a lower level.
    PlaceStillMap(rotation, texel, HeightFloor(camera.pose.position.y),
                  NearCorner(camera.pose, rotation, texel, environment.nearShadowDistance, kNearSide));
    const int side = NearSide(environment.renderScale * environment.reachScale);
    const std::array<int, 2> corner = NearCorner(camera.pose, rotation, texel, environment.nearShadowDistance, side);
    const DepthMap nearPart = nearMap->Corner(side);
    const SunRect near(rotation, texel, still.floor, {corner[0], corner[1], corner[0] + side, corner[1] + side});
    const Viewpoint sun = near.Volume();
    SortNearCasters(candidates, camera, layers, sun);
    AddMovingCasters(camera, horizon, frame.toSun.XYZ(), LowestReceiver(seen));
    PaintNearMap(nearPart, corner, frame);

    frame.worldToNearShadow = WorldToMap(near.WorldToClip());
    frame.worldToFarShadow = WorldToMap(farViewpoint.WorldToClip());
    frame.skyLight.w = StepOff(sun, nearPart);
    frame.groundLight.w = StepOff(farViewpoint, *farMap);
    frame.nearShadowPlace = nearPart.Placement();
    frame.farShadowPlace = farMap->Placement();
    BindTexture(kShadowUnit, nearMap->Texture());
    return {true};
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

TexelRect ShadowMaps::StillWindow() const {
    return {still.origin[0], still.origin[1], still.origin[0] + kStillSide, still.origin[1] + kStillSide};
}

void ShadowMaps::PlaceStillMap(Quat rotation, float texel, float floor, std::array<int, 2> corner) {
    const std::array<int, 2> centred{corner[0] - kStillMarginTexels, corner[1] - kStillMarginTexels};
    still.left.reset();
    if (!still.map || still.rotation != rotation || still.texel != texel || still.floor != floor) {
        if (!still.map) still.map.emplace(kStillSide);
        still.rotation = rotation;
        still.texel = texel;
        still.floor = floor;
        still.origin = centred;
        still.signature.reset();
        return;
    }
    const auto fits = [](int offset) {
        return offset >= kStillLeadTexels && offset <= 2 * kStillMarginTexels - kStillLeadTexels;
    };
    if (fits(corner[0] - still.origin[0]) && fits(corner[1] - still.origin[1])) return;
    still.left = SunRect(rotation, texel, floor, StillWindow()).Volume().Planes();
    const std::vector<TexelRect> strips = Uncovered(still.origin, centred, kStillSide);
    still.origin = centred;
    std::vector<TexelRect> owed;
    for (const TexelRect& piece : still.owed) {
        if (const TexelRect kept = piece.Meet(StillWindow()); !kept.Empty()) owed.push_back(kept);
    }
    for (const TexelRect& strip : strips) std::ranges::copy(WrappedPieces(strip, kStillSide), std::back_inserter(owed));
    still.owed = std::move(owed);
}

void ShadowMaps::SortNearCasters(std::span<const Candidate> candidates, const Viewpoint& camera, LayerMask layers,
                                 const Viewpoint& sun) {
    const Vec3 eye = camera.pose.position;
    const std::array<Plane, 6> nearVolume = sun.Planes();
    const Viewpoint window = SunRect(still.rotation, still.texel, still.floor, StillWindow()).Volume();
    const std::array<Plane, 6> wide = window.Planes();
    // What the window may cover once it has moved is watched too, so that it has settled by then.
    Viewpoint watched = window;
    watched.halfSize += Vec2{1, 1} * (kWatchedMarginTexels * still.texel);
    const std::array<Plane, 6> watchedVolume = watched.Planes();
    stillness.BeginDraw();
    list.Begin(sun);
    list.JudgeDetailFrom(eye);
    stillCasters.clear();
    moving.clear();
    stillSignature = keptSignature = 0;
    for (const Candidate& candidate : candidates) {
        // What the still map keeps casts out to its whole draw distance at every level, so that the map need not be
        // drawn again as the camera brings it within the level's shorter reach and out again.
        const bool keeps = Stillness::Keeps(*candidate.view);
        const float reach = keeps ? candidate.view->drawDistance : candidate.view->Reach();
        if (!candidate.Shows(layers, eye, reach) || !Casts(candidate) || !MayBeInside(watchedVolume, candidate.bounds))
            continue;
        const std::optional<std::size_t> state = keeps ? stillness.SettledState(*candidate.view) : std::nullopt;
        const std::size_t mark = state ? Mixed(std::hash<const void*>{}(candidate.view), *state) : 0;
        if (state && still.left && MayBeInside(*still.left, candidate.bounds)) keptSignature += mark;
        if (!MayBeInside(wide, candidate.bounds)) continue;
        const bool near = MayBeInside(nearVolume, candidate.bounds);
        if (state) {
            stillCasters.push_back(&candidate);
            stillSignature += mark;
            if (near) AddSwaying(candidate);
        } else if (near) {
            moving.push_back({&candidate});
        }
    }
}

void ShadowMaps::AddMovingCasters(const Viewpoint& camera, Horizon& horizon, Vec3 toSun, float floor) {
    if (toSun.y < kLowestSun || !std::isfinite(floor)) {
        for (const Moving& caster : moving) list.Add(*caster.candidate->view, caster.candidate->bounds);
        return;
    }
    // Only a shadow that may fall on something in view is drawn: the skyline is built up from near to far.
    horizon.Restart();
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
        const MeshPtr stirring = item->mesh->Swaying(item->part);
        if (!stirring) continue;
        if (kept != item) *kept = std::move(*item);
        kept->mesh = stirring;
        kept->part = 0;
        ++kept;
    }
    list.meshes.erase(kept, list.meshes.end());
}

void ShadowMaps::PaintNearMap(const DepthMap& nearPart, std::array<int, 2> corner, const FrameUniforms& frame) {
    // What stands still before the window moved is unchanged when it is as it was there.
    const std::size_t before = still.left ? keptSignature : stillSignature;
    if (still.signature != before) {
        still.owed = WrappedPieces(StillWindow(), kStillSide);
    }
    still.signature = stillSignature;
    const int side = nearPart.side;
    const TexelRect nearRect{corner[0], corner[1], corner[0] + side, corner[1] + side};
    bool drewOne = false;
    std::erase_if(still.owed, [&](const TexelRect& piece) {
        if (drewOne && piece.Meet(nearRect).Empty()) return false;
        PaintStillPiece(piece, frame);
        drewOne = true;
        return true;
    });

    FrameUniforms near = frame;
    near.worldToClip = SunRect(still.rotation, still.texel, still.floor, nearRect).WorldToClip();
    device.SetFrame(near);
    CopyStill(nearPart, nearRect);
    nearPart.Bind();
    painter.PaintDepth(list);
}

// A blit between depth maps is copied by a software rasteriser on the calling thread; drawn, it is the work of the
// rasteriser's own threads.
void ShadowMaps::CopyStill(const DepthMap& into, const TexelRect& rect) {
    const std::array<int, 2> into0 = into.Origin(), from0 = still.map->Origin();
    const Program& program = device.Use(kDepthCopyShader, 0);
    BindTexture(kSurfaceUnit, still.map->Texture());
    Device::SetBlend(Blend::Opaque);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    for (const TexelRect& piece : WrappedPieces(rect, kStillSide)) {
        const int x = piece.x0 - rect.x0, y = piece.y0 - rect.y0;
        into.BindWithin(x, y, piece.x1 - piece.x0, piece.y1 - piece.y0);
        const Vec2 shift{static_cast<float>(from0[0] + Wrapped(piece.x0, kStillSide) - into0[0] - x),
                         static_cast<float>(from0[1] + Wrapped(piece.y0, kStillSide) - into0[1] - y)};
        SetUniform(program.uvTransform, {shift.x, shift.y, 0, 0});
        device.DrawCover();
    }
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_SCISSOR_TEST);
    BindTexture(kSurfaceUnit, 0);  // The still map is drawn into again later.
}

void ShadowMaps::PaintStillPiece(const TexelRect& piece, const FrameUniforms& frame) {
    const SunRect rect(still.rotation, still.texel, still.floor, piece);
    const Viewpoint volume = rect.Volume();
    const std::array<Plane, 6> planes = volume.Planes();
    stillList.Begin(volume);
    for (const Candidate* candidate : stillCasters) {
        if (MayBeInside(planes, candidate->bounds)) stillList.Add(*candidate->view, candidate->bounds);
    }
    FrameUniforms pieceFrame = frame;
    pieceFrame.worldToClip = rect.WorldToClip();
    device.SetFrame(pieceFrame);
    still.map->BindAndClear(Wrapped(piece.x0, kStillSide), Wrapped(piece.y0, kStillSide), piece.x1 - piece.x0,
                            piece.y1 - piece.y0);
    painter.PaintDepth(stillList, kStillOnly);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMaps::Paint(const DepthMap& map, const Viewpoint& sun, const DrawList& casters, FrameUniforms frame,
                       unsigned features) {
    frame.worldToClip = sun.WorldToClip();
    device.SetFrame(frame);
    map.BindAndClear();
    painter.PaintDepth(casters, features);
}

}  // namespace Engine::Gl
