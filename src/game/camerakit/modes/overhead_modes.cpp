/*
 * Looks down on a pivot, either trailing a target or steered across a map, and animates a ground
 * marker. In a frame, `UpdateView` zooms and renews the angles, input then changes heading or
 * pivot, and `UpdateDir` comes last to turn and place the camera. Pitch is not steered but follows
 * from the zoom. The trailing mode moves `follow` in the physics step and reads it in
 * `PostUpdate`. In the map mode, drags, glides, keys and screen edges move the pivot through
 * `MovePivot`, which holds it to the map.
 */
#include "game/camerakit/modes/overhead_modes.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/frame_time.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/helpers/debug_shapes.h"
#include "game/camerakit/math/camera_math.h"

namespace Veltrane::inline Hero {
inline namespace GameMode2 {
namespace {

constexpr float kSnapRate = 50;  ///< Per second: at 50 frames a second or fewer it is immediate.

struct EdgePush {
    float direction = 0, strength = 0;
};

// Strength grows from 0 at the inner line of the border to 1 at the screen's edge, and past 1 for
// a pointer outside. With a border of 20, a pointer at 5 gives a direction of -1 and a strength of
// 0.75.
EdgePush PushAtEdge(float pointer, float screen, float border) {
    if (pointer <= border) return {-1, 1 - pointer / border};
    if (pointer >= screen - border) return {1, 1 - (screen - pointer) / border};
    return {};
}

}  // namespace

void OverheadCamMode::SetCameraTarget(Ref<SceneObject> target) {
    Target = target;
    if (Target) cameraTarget = Target->Position();
}

bool OverheadCamMode::RotateCamera(Vec2 delta) {
    if (!config->GetBool("EnableRotation") || !IsNonZero(delta)) return false;
    rotX += config->GetFloat("RotationSpeed") * delta.x * kRadiansPerStep;
    return true;
}

void OverheadCamMode::Zoom(float amount) {
    const float step = amount * config->GetFloat("ZoomSpeed");
    if (!config->GetBool("EnableZoom") || !IsNonZero(step)) return;
    ZoomBy(step);
    if (IsOrthoCamera())
        ViewCamera->orthographicSize =
            Clamp(ViewCamera->orthographicSize, config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"));
    // `ZoomBy` moves the camera without regard to these limits; they take effect when `UpdateDir`
    // places it by the clamped distance.
    targetDistance = Clamp(DistanceToPivot(), config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"));
}

void OverheadCamMode::UpdateView() {
    UpdateFOV();
    targetZoom = Slot<float>(GameInputTypeCore::Zoom).value_or(targetZoom);
    // The order matters: the pitch is derived from the zoom, and `UpdateYAngle` reads both angles
    // back from the camera, so a heading set before it would be lost.
    UpdateZoom();
    UpdateYAngle();
    UpdateXAngle(false);
}

void OverheadCamMode::UpdateZoom() {
    constexpr float kZoomRate = 20;
    if (!IsNonZero(targetZoom)) return;
    // A frame spends a share of what is left, 0.2 of it at 0.01 seconds, and the cap at 1 keeps a
    // long frame from overshooting. `targetZoom` shrinks even if `Zoom` refuses the step, so
    // refused input does not pile up.
    const float step = targetZoom * Saturate(kZoomRate * Clock::Delta());
    Zoom(step);
    targetZoom -= step;
}

void OverheadCamMode::UpdateYAngle() {
    SetAngles(Eye().Forward());
    const bool ortho = IsOrthoCamera();
    const float zoom = ortho ? ViewCamera->orthographicSize : targetDistance;
    const float nearest = config->GetFloat(ortho ? "OrthoMin" : "DistanceMin");
    const float farthest = config->GetFloat(ortho ? "OrthoMax" : "DistanceMax");
    // Limits that coincide would divide by 0, and count as fully zoomed out. With distances from 5
    // to 25, a zoom of 10 gives 0.25, and angles of 30 near and 70 far then give a pitch of 40.
    const float t = farthest == nearest ? 1 : (zoom - nearest) / (farthest - nearest);
    const float pitch = GameInterpolation::Lerp(config->GetFloat("AngleZoomMin"), config->GetFloat("AngleY"), t);
    rotY = Lerp(rotY, -Radians(pitch), Clock::Delta() * kSnapRate);
}

void OverheadCamMode::UpdateXAngle(bool force) {
    if (force || activateTimeout > 0 || !config->GetBool("EnableRotation"))
        rotX = -Radians(config->GetFloat("DefaultAngleX"));
}

void OverheadCamMode::UpdateDir() const {
    Eye().Face(ViewDirection());
    PlaceCamera();
}

void OverheadCamMode::UpdateCollision() const {
    if (collision) collision->ProcessCollision(cameraTarget, cameraTarget, Eye().Forward(), targetDistance);
}

void GameRPGCamMode2::Init() {
    InitWith<GameRPGSetup>();
    *GameDebugDraw::Enabled = true;
    follow.targetFilter.Reset(Target->Position());
    follow.MakeRing(dbgRing);
    config->TransitCallback = {this, &GameRPGCamMode2::OnTransitMode};
    config->TransitionStartCallback = {this, &GameRPGCamMode2::OnTransitStartMode};
}

void GameRPGCamMode2::OnTransitMode(const std::string&, float t) {
    targetDistance = Lerp(transitDistance, config->GetFloat("Distance"), t);
}

void GameRPGCamMode2::SnapToTarget() {
    // The distance goes first because the pitch is worked out from it. Pivot, followed point and
    // filter all start at the target, so no lag remains from before.
    targetDistance = config->GetFloat("Distance");
    cameraTarget = follow.targetPos = Target->Position();
    follow.targetFilter.Reset(cameraTarget);
    UpdateYAngle();
    UpdateXAngle(true);
    UpdateDir();
}

void GameRPGCamMode2::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    SnapToTarget();
    activateTimeout = kSettlingSeconds;
}

void GameRPGCamMode2::Reset() {
    activateTimeout = kBriefSettling;
    // A zoom still under way would otherwise carry on after the reset.
    targetZoom = 0;
    SnapToTarget();
}

void GameRPGCamMode2::FixedStepUpdate() {
    follow.targetFilter.AddSample(Target->Position());
    if (FollowPoint::HasDeadZone(*config)) {
        follow.UpdateRing(*config, Eye(), dbgRing);
        follow.FollowDeadZone(*config, Eye());
    } else {
        follow.SpringToward(follow.targetFilter.GetValue(), *config);
        // Without a dead zone the spring smooths only level movement; the height follows the
        // filter directly.
        follow.targetPos.y = follow.targetFilter.GetValue().y;
    }
    UpdateCollision();
    UpdateTargetDummy();
}

void GameRPGCamMode2::PostUpdate() {
    if (disableInput) return;
    if (InputManager) {
        UpdateView();
        RotateCamera(Slot<Vec2>(GameInputTypeCore::Rotate).value_or(Vec2{}));
        cameraTarget = follow.targetPos + InViewFrame(config->GetVector3("TargetOffset"));
        UpdateDir();
    }
    activateTimeout -= Clock::Delta();
}

void GameRTSCamMode2::Init() {
    InitWith<GameRTSSetup>();
    *GameDebugDraw::Enabled = true;
}

void GameRTSCamMode2::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    targetDistance = config->GetFloat("Distance");
    groundPlane = {kUp, config->GetFloat("GroundOffset")};
    SetCameraTarget(Target);
    UpdateYAngle();
    UpdateXAngle(true);
    // The angles set above do not reach the camera here, and the next `UpdateYAngle` reads the old
    // ones back from it. The settling time makes `UpdateXAngle` impose the default heading again
    // in those frames.
    activateTimeout = kSettlingSeconds;
}

void GameRTSCamMode2::Reset() {
    activateTimeout = kBriefSettling;
    targetZoom = 0;
    targetDistance = config->GetFloat("Distance");
    SetCameraTarget(Target);
}

Rect GameRTSCamMode2::Map() const {
    return Rect::Around(config->GetVector2("MapCenter"), config->GetVector2("MapSize"));
}

void GameRTSCamMode2::ClampWithinMapBounds(Vec3 currTarget, Vec3& point, bool border) const {
    if (config->GetBool("DisableHorizontal")) point.x = currTarget.x;
    if (config->GetBool("DisableVertical")) point.z = currTarget.z;
    // The soft border is open to drags and their glide, which spring back from it; keys and screen
    // edges stop at the map itself. The map's y is the world's z.
    const Rect area = Map().Grown(border ? config->GetFloat("SoftBorder") : 0);
    point.x = Clamp(point.x, area.x, area.Max().x);
    point.z = Clamp(point.z, area.y, area.Max().y);
}

void GameRTSCamMode2::MovePivot(Vec3 to, bool border) {
    ClampWithinMapBounds(cameraTarget, to, border);
    cameraTarget = to;
}

Vec3 GameRTSCamMode2::GroundUnder(Vec2 pointer) const {
    const Ray ray = ViewCamera->ScreenRay(pointer);
    // A ray that misses the plane, as one toward the sky may, gives a point at the camera's
    // distance along it.
    return ray.At(groundPlane.Intersect(ray).value_or(targetDistance));
}

// The point that was grabbed stays under the pointer.
void GameRTSCamMode2::DragCamera(Vec2 pointer) {
    if (!std::exchange(panning, true)) {
        panCameraTarget = cameraTarget;
        panCameraPos = Eye().Position();
        if (const std::optional<Vec3> ground = GameHeroInputCore::FindWaypointPosition(pointer))
            groundPlane = Plane::Through(*ground, kUp);
        panMousePosition = GroundUnder(pointer);
        dragVelocity = {};
        dragMeasuredFrom = cameraTarget;
        dragMeasuredFrames = 0;
        return;
    }
    // The ray has to start from where the camera stood at the grab; from its moved place the
    // pivot's own shift would be counted again. If the pointer grabbed the ground at x = 10 and is
    // now over 13, the pivot goes to 3 less than its x at the grab.
    Eye().SetPosition(panCameraPos);
    MovePivot(panCameraTarget - (GroundUnder(pointer) - panMousePosition).Flat(), true);
    dragSlowdown = 1;
    glideStepLeft = 0;
    MeasureDragPace();
}

// The pace is measured over a tuned frame or more, not over each frame: the smoothed pointer steps once a tuned frame,
// so a shorter frame may see no move at all.
void GameRTSCamMode2::MeasureDragPace() {
    // The slack lets a frame of just about one tuned frame count despite rounding. At half a tuned
    // frame each, two frames that together move the pivot by 0.4 give a pace of 0.4.
    constexpr float kWholeFrame = 0.999f;
    dragMeasuredFrames += Clock::TunedFrames(Clock::Delta());
    if (dragMeasuredFrames < kWholeFrame) return;
    dragVelocity = (cameraTarget - dragMeasuredFrom) / dragMeasuredFrames;
    dragMeasuredFrom = cameraTarget;
    dragMeasuredFrames = 0;
}

// The glide goes in steps of a tuned frame, as it was tuned, each slower than the last, and a frame takes the pivot
// through the share of each step that it spans: as far and as soon at any frame rate.
Vec3 GameRTSCamMode2::Glide(float frames) {
    constexpr float kSlowdownPerStep = 1 / Clock::kTunedFramesPerSecond;
    Vec3 move;
    while (frames > 0 && dragVelocity.LengthSquared() > kTiny) {
        if (glideStepLeft <= 0) {
            // The slowdown compounds: with 60 tuned frames a second the pace is multiplied by
            // 59/60, then by 58/60 and so on, so the glide dies out within about 60 steps.
            dragSlowdown = std::max(dragSlowdown - kSlowdownPerStep, 0.f);
            dragVelocity *= dragSlowdown;
            glideStepLeft = 1;
        }
        // A frame of 2.5 steps takes two whole ones and half of the third; the next frame uses up
        // the other half before the pace drops again.
        const float part = std::min(frames, glideStepLeft);
        move += dragVelocity * part;
        glideStepLeft -= part;
        frames -= part;
    }
    return move;
}

void GameRTSCamMode2::UpdateDragMomentum() {
    constexpr float kGlideScale = 100, kSpringBackSpeed = 40;
    if (dragVelocity.LengthSquared() > kTiny) {
        const Vec3 glide = Glide(Clock::TunedFrames(Clock::Delta())) / Clock::kTunedFramesPerSecond;
        MovePivot(cameraTarget + glide * (config->GetFloat("DragMomentum") * kGlideScale), true);
    }
    const Rect map = Map();
    const Vec3 inside{Clamp(cameraTarget.x, map.x, map.Max().x), cameraTarget.y,
                      Clamp(cameraTarget.z, map.y, map.Max().y)};
    const float border = config->GetFloat("SoftBorder");
    // A wider border springs back more softly: with a border of 8 and a frame of 0.02 seconds the
    // pivot goes a tenth of the way. Without a border it is set inside at once, which also avoids
    // the division.
    cameraTarget = border > 0 ? Mix(cameraTarget, inside, Clock::Delta() * kSpringBackSpeed / border) : inside;
}

// The move keys and stick are held, so the pivot moves by a speed, as far in a second at any frame rate.
void GameRTSCamMode2::MoveCamera(Vec2 move) {
    constexpr float kPerTunedFrame = 0.1f;
    if (!IsNonZero(move)) return;
    const float reach =
        config->GetFloat("MoveSpeed") * kPerTunedFrame * Clock::TunedFrames(Clock::Delta()) * GetZoomFactor();
    MovePivot(cameraTarget + InViewFrame({move.x, 0, move.y}) * reach, false);
}

void GameRTSCamMode2::MoveCameraByScreenBorder(Vec2 pointer) {
    const float border = config->GetFloat("ScreenBorderOffset");
    const EdgePush across = PushAtEdge(pointer.x, Screen::Size().x, border),
                   along = PushAtEdge(pointer.y, Screen::Size().y, border);
    const Vec3 direction = Vec3{across.direction, 0, along.direction}.Normalized();
    if (direction.IsZero()) return;
    // In a corner the upper or lower edge sets the strength, and the normalized direction keeps
    // the diagonal from being faster.
    const float strength = Saturate(along.direction != 0 ? along.strength : across.strength);
    const float reach = strength * Clock::Delta() * config->GetFloat("ScreenBorderSpeed") * GetZoomFactor();
    // The goal is made afresh from the pivot in each frame, so the share of the way to it is a share of the speed:
    // the one of 60 frames a second, so that the pivot goes as far in a second at any frame rate.
    const float share = Saturate(kSnapRate / Clock::kTunedFramesPerSecond);
    MovePivot(cameraTarget + InViewFrame(direction) * (reach * share), false);
}

void GameRTSCamMode2::MoveByInput() {
    if (config->GetBool("DraggingMove")) {
        const std::optional<Vec2> pan = Slot<Vec2>(GameInputTypeCore::Pan);
        pan ? DragCamera(*pan) : UpdateDragMomentum();
        // `DragCamera` tells the first call of a drag by the old value of `panning`, so this must
        // come after it.
        panning = pan.has_value();
    }
    if (panning) return;
    if (config->GetBool("KeyMove")) MoveCamera(Slot<Vec2>(GameInputTypeCore::Move).value_or(Vec2{}));
    if (config->GetBool("ScreenBorderMove")) MoveCameraByScreenBorder(Input::MousePosition());
}

void GameRTSCamMode2::PostUpdate() {
    if (disableInput) return;
    if (InputManager) {
        if (Target && config->GetBool("FollowTargetY")) cameraTarget.y = Target->Position().y;
        UpdateView();
        if (const auto turn = Slot<Vec2>(GameInputTypeCore::Rotate))
            RotateCamera(*turn);
        else
            MoveByInput();
        UpdateDir();
    }
    activateTimeout -= Clock::Delta();
}

}  // namespace GameMode2

inline namespace GameExtras {
namespace {
RunStatic<Ref<GameRTSProjectorCore>> marker;
}

Ref<GameRTSProjectorCore> GameRTSProjectorCore::Instance() { return *marker; }

void GameRTSProjectorCore::OnCreate() {
    *marker = this;
    projector = Get<DecalView>();
}

void GameRTSProjectorCore::Enable() { projector->SetEnabled(true); }
void GameRTSProjectorCore::Disable() { projector->SetEnabled(false); }

void GameRTSProjectorCore::Project(Vec3 pos, Color color) {
    projector->OwnMaterial().color = color;
    Enable();
    projector->fieldOfView = FovMax;
    timeout = AnimTimeout;
    Object().SetPosition(pos + kUp * Distance);
}

void GameRTSProjectorCore::OnFrame() {
    timeout -= Clock::Delta();
    const float left = timeout / AnimTimeout;
    // `left` runs from 1 to 0, and the doubled halves take the view from `FovMax` to `FovMin`
    // twice: the mix is 0.5 at a `left` of 0.75, jumps back to 1 at 0.5 and is 0.5 again at 0.25.
    // Once the time is up the view rests at `FovMax`, and the projector stays enabled.
    projector->fieldOfView = timeout > 0 ? Mix(FovMin, FovMax, 2 * (left > 0.5f ? left - 0.5f : left)) : FovMax;
}

}  // namespace GameExtras
}  // namespace Veltrane::inline Hero
