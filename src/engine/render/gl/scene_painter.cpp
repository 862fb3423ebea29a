#include "engine/render/gl/scene_painter.h"

#include "engine/render/builtin_textures.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/occlusion.h"
#include "engine/render/view.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"

namespace Engine::Gl {
namespace {

/// Wind and waves repeat after this long, which keeps the shaders' arithmetic precise.
constexpr float kWeatherPeriodSeconds = 1000;
/// The haze is complete just before the far plane, so that nothing is seen being cut off.
constexpr float kHazeBeforeFarPlane = 0.98f;
constexpr float kLatestHazeStart = 0.8f;  ///< As a share of its end.
/// Enough that a step of a few millimetres or a tenth of a degree gives the dither a new pattern.
constexpr float kPhasePerMetre = 1.37f, kPhasePerDegree = 0.017f;
/// What would span less than a pixel at most is left out: it could only flicker in and out.
constexpr float kLeastPixelsAcross = 1;

constexpr Vec4 With(Vec3 xyz, float w) { return {xyz.x, xyz.y, xyz.z, w}; }

constexpr Vec4 With(Color rgb, float w) { return ToVec4(rgb.WithAlpha(w)); }

const Environment& Studio() {
    static const Environment studio{.toSun = {-0.45f, 0.6f, -0.66f},
                                    .sunLight = {0.82f, 0.76f, 0.66f},
                                    .skyLight = {0.52f, 0.56f, 0.66f},
                                    .groundLight = {0.34f, 0.33f, 0.38f},
                                    .haze = false,
                                    .shadows = false};
    return studio;
}

FrameUniforms Describe(const Viewpoint& from, const Environment& environment) {
    const Quat turn = from.pose.rotation;
    const Vec3 toSun = (&environment == &Studio() ? turn * environment.toSun : environment.toSun).Normalized();
    const Vec2 spread = from.orthographic ? Vec2{} : from.halfSize;
    const float hazeEnd = std::min(environment.hazeEnd, from.farClip * kHazeBeforeFarPlane);
    const float hazeStart = std::min(environment.hazeStart, hazeEnd * kLatestHazeStart);
    const bool hazy = environment.haze && !from.orthographic;
    return {.worldToClip = from.WorldToClip(),
            .eye = With(from.pose.position, from.orthographic ? 0 : 1),
            .viewForward = With(turn * kForward, Wrap(Clock::Now(), kWeatherPeriodSeconds)),
            .viewRight = With(turn * kRight * spread.x, 0),
            .viewUp = With(turn * kUp * spread.y, 0),
            .toSun = With(toSun, Radians(environment.sky->properties.FloatOr(kRotationProperty))),
            .sunLight = With(environment.sunLight, environment.cloudCover),
            .skyLight = With(environment.skyLight, 0),
            .groundLight = With(environment.groundLight, 0),
            .zenithColor = With(environment.zenithColor, hazeStart),
            .horizonColor = With(environment.hazeColor, hazy ? 1 / (hazeEnd - hazeStart) : 0)};
}

/// The furthest over the ground that anything in the view's volume lies from its eye: as far as its far corners.
float FurthestSeen(const Viewpoint& from) { return from.farClip * Vec3{from.halfSize.x, from.halfSize.y, 1}.Length(); }

/// Steps the dither's phase by how far the eye has moved and turned since `before`, wrapped to one.
float DitherPhase(float phase, const Pose& before, const Pose& now) {
    const float step = Distance(before.position, now.position) * kPhasePerMetre +
                       AngleBetween(before.rotation, now.rotation) * kPhasePerDegree;
    return Wrap(phase + step, 1);
}

}  // namespace

float ScenePainter::DitherPhaseOf(const Camera& camera, const Pose& pose) {
    auto travel = std::ranges::find(travels, &camera, &Travel::camera);
    if (travel == travels.end()) travel = travels.insert(travel, {&camera, pose});
    travel->phase = DitherPhase(travel->phase, travel->pose, pose);
    travel->pose = pose;
    travel->painted = true;
    return travel->phase;
}

void ScenePainter::BeginFrame() {
    std::erase_if(travels, [](const Travel& travel) { return !travel.painted; });
    for (Travel& travel : travels) travel.painted = false;
    painter.BeginFrame();
    candidates.clear();
    for (const View* view : View::Active()) candidates.push_back({view, view->WorldBounds(), view->Object().Layer()});
}

void ScenePainter::Paint(const Camera& camera, const Stage& stage, std::optional<Color> blank, const Canvas* canvas) {
    const auto height = static_cast<float>(stage.size.height);
    const Viewpoint from = camera.ViewpointFor(static_cast<float>(stage.size.width) / height);
    const Environment& environment = camera.lighting == Lighting::Studio ? Studio() : Environment::Current();
    FrameUniforms frame = Describe(from, environment);
    frame.viewRight.w = DitherPhaseOf(camera, from.pose);
    // With no sky behind them, things fade into one flat colour.
    if (camera.backdrop != Backdrop::Sky && environment.haze)
        frame.zenithColor = With(environment.hazeColor, frame.zenithColor.w);

    Horizon horizon = Collect(from, camera.layers, height);
    if (!camera.target) list.AddDebugLines(height);

    const auto lit = [](const DrawList::MeshItem& item) { return item.material->shading != Shading::Unlit; };
    const bool shadowed = environment.shadows && std::ranges::any_of(list.meshes, lit);
    const ShadowReach shadows =
        shadowed ? shadowMaps.Prepare(candidates, from, camera.layers, list, horizon, frame) : ShadowReach{};

    device.SetFrame(frame);
    if (canvas)
        stage.BindOver(*canvas);
    else
        stage.Bind();
    if (camera.backdrop == Backdrop::Color) blank = camera.background;
    // The sky is drawn wherever no solid is, so nothing of the old picture is left under it.
    if (blank && camera.backdrop != Backdrop::Sky) Clear(*blank);
    ClearDepth();
    painter.PaintSolids(list, shadows);
    if (camera.backdrop == Backdrop::Sky) PaintSky();
    painter.PaintSeeThrough(list, shadows);
}

Horizon ScenePainter::Collect(const Viewpoint& from, LayerMask layers, float pictureHeight) {
    const Vec3 eye = from.pose.position;
    const std::array<Plane, 6> volume = from.Planes();
    Horizon horizon(eye, from.orthographic ? 0 : layers, FurthestSeen(from));
    std::vector<std::pair<float, const Candidate*>> inView;
    for (const Candidate& candidate : candidates) {
        if (candidate.view->IsShown() && candidate.Shows(layers, eye, candidate.view->Reach()) &&
            MayBeInside(volume, candidate.bounds) &&
            from.PixelsAcross(candidate.bounds, pictureHeight) >= kLeastPixelsAcross) {
            inView.emplace_back(horizon.GroundDistance(candidate.bounds), &candidate);
        }
    }
    std::ranges::sort(inView);
    list.Begin(from);
    for (const auto& [distance, candidate] : inView) {
        const MaterialPtr material = candidate->view->SharedMaterial();
        const bool showsThrough = material && !material->depthTest;
        if (showsThrough || !horizon.Hides(candidate->bounds)) list.Add(*candidate->view, candidate->bounds);
    }
    return horizon;
}

void ScenePainter::PaintFlat(std::span<const Ref<View>> views, const Bounds& bounds, const Stage& stage) {
    const Vec2 half = Screen::Size() / 2;
    const Bounds room = bounds.Grown(1);
    const Viewpoint from{{{half.x, half.y, room.min.z}}, true, half, 0, room.Size().z};
    list.Begin(from);
    for (const Ref<View>& view : views) list.Add(*view, view->WorldBounds());

    device.SetFrame(Describe(from, Studio()));
    stage.Bind();
    Clear(Colors::kClear);
    ClearDepth();
    painter.PaintSolids(list, {});
    painter.PaintSeeThrough(list, {});
}

// After the solids, so that only what shows of it is shaded.
void ScenePainter::PaintSky() {
    device.Use(kSkyShader, 0);
    device.Bind(kNoiseUnit, BuiltinTextures::CloudsAndWaves());
    Device::SetBlend(Blend::Opaque);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    device.DrawCover();
}

}  // namespace Engine::Gl
