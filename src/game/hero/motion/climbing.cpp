#include "game/hero/motion/climbing.h"

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane {
namespace {

constexpr float kFaceProbeHeight = 0.5f, kTopProbeDepth = 0.25f;
/// The normal of a face that is steep enough to vault points less upward than this.
constexpr float kSteepFace = 0.2f;
/// After a gap this long, a wall seen before no longer counts.
constexpr float kForgetWallSeconds = 0.5f;
constexpr float kLowerStepRay = 0.1f, kUpperStepRay = 0.2f;
/// A vault needs room on the top for a body this thick: a low wall against a front, or a top found by a probe that
/// started inside a building, has none, and the vault would leave him inside the building.
constexpr float kBodyRoom = 0.3f;

RunStatic<Ref<GameTweenerCore>> tweener;

/// An overhang stops a climber when it lies this close over his head. He goes round one that stands out this far from
/// the wall at most, sought this finely.
constexpr float kOverheadReach = 0.1f, kWidestOverhang = 2, kOverhangStep = 0.1f;
/// Metres kept between him and the overhang's edge as he goes round it.
constexpr float kOverhangMargin = 0.1f;
/// How far beyond his body the face of the wall he climbs is sought.
constexpr float kWallReach = 0.5f;

using WallObstacleHelperGame::Climber;
using WallObstacleHelperGame::WayRound;

bool IsClimbable(const Climber& climber, Vec3 normal) { return std::abs(normal.y) < climber.climbable; }

/// The flat normal of the face of the wall he climbs, beside his middle: toward the last wall he touched, or else
/// ahead.
std::optional<Vec3> FaceOfHisWall(const Climber& climber, const Physics::Filter& solids) {
    const Vec3 middle = climber.feet + kUp * (climber.height / 2);
    for (const Vec3 toward : {-climber.lastWallNormal.Flat(), climber.forward.Flat()}) {
        if (toward.IsZero()) continue;
        const auto wall = Physics::CastRay(middle, toward.Normalized(), climber.radius + kWallReach, solids);
        if (wall && IsClimbable(climber, wall->normal) && !wall->normal.Flat().IsZero())
            return wall->normal.Flat().Normalized();
    }
    return {};
}

/// The way round the overhang over his head, going `out` from the wall, to where there is room to stand on it.
std::optional<WayRound> WayRoundGoingOut(const Climber& climber, Vec3 out, const Physics::Filter& solids) {
    const Vec3 feet = climber.feet;
    const float height = climber.height, radius = climber.radius;
    const float above = height + kWidestOverhang;
    const auto topAt = [&](float reach) {
        return Physics::CastRay(feet + out * reach + kUp * above, -kUp, above, solids);
    };
    const auto nearTop = topAt(radius);
    if (!nearTop || nearTop->point.y < feet.y + height) return {};
    Vec3 rim = nearTop->point;  // The top just within the edge, which he comes up past.
    for (float edge = radius + kOverhangStep; edge <= kWidestOverhang; edge += kOverhangStep) {
        if (const auto top = topAt(edge); top && top->point.y >= feet.y + height - kOverheadReach) {
            rim = top->point;
            continue;
        }
        const auto underside = Physics::CastRay(rim.WithY(feet.y), kUp, rim.y - feet.y, solids);
        const float below = (underside ? underside->point.y : feet.y + height) - height - kOverhangMargin;
        const auto standing = topAt((edge - kOverhangStep) / 2);
        if (!standing || Physics::CastRay(standing->point, kUp, height, solids)) return {};
        const Vec3 outside = feet + out * (edge + radius + kOverhangMargin);
        return WayRound{outside.WithY(std::min(feet.y, below)), outside.WithY(rim.y + kOverhangMargin),
                        standing->point + kUp * kOverhangMargin};
    }
    return {};
}

/// How far past the top edge of a face a spot to stand on is sought, and how finely.
constexpr float kDeepestFooting = 1.5f, kFootingStep = 0.05f;
/// Tops under his feet that differ by more than this do not bear him: they are an edge and what lies past it.
constexpr float kFirmFooting = 0.2f;

/// The top of what lies under `spot`, between `over` and `under` metres up.
std::optional<Vec3> TopUnder(Vec3 spot, float over, float under, const Physics::Filter& solids) {
    const auto top = Physics::CastRay(spot.WithY(over), -kUp, over - under, solids);
    return top ? std::optional(top->point) : std::nullopt;
}

/// Whether `point` lies within a solid, where a cast from it would miss that solid.
bool WithinSolid(Vec3 point, const Physics::Filter& solids) {
    constexpr float kPoint = 0.01f;
    return Physics::AnyInSphere(point, kPoint, solids);
}

/// Whether the tops about `top`, across the climber's width, lie at its height: he would stand on it, not on an edge.
bool BearsHim(const Climber& climber, Vec3 top, Vec3 in, const Physics::Filter& solids) {
    const Vec3 side = Cross(kUp, in);
    const float over = top.y + climber.height, under = top.y - kFirmFooting;
    return std::ranges::all_of(std::array{in, -in, side, -side}, [&](Vec3 toward) {
        const auto beside = TopUnder(top + toward * (climber.radius / 2), over, under, solids);
        return beside && std::abs(beside->y - top.y) <= kFirmFooting;
    });
}

bool RoomToStand(const Climber& climber, Vec3 top, const Physics::Filter& solids) {
    const Vec3 low = top + kUp * (climber.radius + kOverhangMargin),
               high = top + kUp * (climber.height - climber.radius);
    return Physics::InCapsule(low, high, climber.radius, solids).empty();
}

}  // namespace

std::optional<WayRound> WallObstacleHelperGame::FindWayOnTop(const Climber& climber, Vec3 onFace,
                                                             const Physics::Filter& solids) {
    const Vec3 in = climber.forward.Flat().Normalized();
    const Vec3 feet = climber.feet;
    const float toFace = Dot(onFace - feet, in), reach = feet.y + climber.height;
    // Sought from just over his reach down to a drop of half his height: a face that goes on up past his reach is
    // found from within.
    const float over = reach + kOverhangMargin, under = feet.y - climber.height / 2;
    float rim = under;  // The highest top yet, which he goes over on the way in.
    for (float depth = kFootingStep; depth <= kDeepestFooting; depth += kFootingStep) {
        const Vec3 spot = feet + in * (toFace + depth);
        if (WithinSolid(spot.WithY(over), solids)) return {};
        const std::optional<Vec3> top = TopUnder(spot, over, under, solids);
        if (!top) continue;
        if (top->y > reach) return {};
        rim = std::max(rim, top->y);
        if (depth < climber.radius || !BearsHim(climber, *top, in, solids) || !RoomToStand(climber, *top, solids))
            continue;
        const float overRim = rim + kOverhangMargin;
        return WayRound{feet.WithY(std::max(feet.y, overRim)), spot.WithY(overRim), *top + kUp * kOverhangMargin};
    }
    return {};
}

std::optional<WayRound> WallObstacleHelperGame::FindWayRound(const Climber& climber, const Physics::Filter& solids) {
    const Vec3 head = climber.feet + kUp * (climber.height - climber.radius);
    const auto overhead = Physics::CastRay(head, kUp, climber.radius + kOverheadReach, solids);
    if (!overhead || IsClimbable(climber, overhead->normal)) return {};
    const std::optional<Vec3> out = FaceOfHisWall(climber, solids);
    if (!out) return {};
    return WayRoundGoingOut(climber, *out, solids);
}

WallObstacleCore WallObstacleHelperGame::FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight,
                                                      LayerMask layerMask) {
    const std::vector<CastHit> hits =
        Physics::CastRayAll(pos + kUp * kFaceProbeHeight, dir, maxDistance, Physics::Solids(layerMask));
    const auto face = std::ranges::find_if(hits, [](const CastHit& hit) { return hit.normal.y < kSteepFace; });
    if (face == hits.end()) return {};
    const auto top =
        Physics::CastRay(face->point + dir * kTopProbeDepth + kUp * maxHeight, -kUp, maxHeight, Physics::Solids());
    if (!top) return {};
    const Vec3 body = top->point + kUp * (kBodyRoom + kNoLength);
    if (!Physics::InSphere(body, kBodyRoom, Physics::Solids(layerMask)).empty()) return {};
    return {GetType(pos, top->point), top->point, face->normal, top->distance, face->distance};
}

WallObstacleTypeGame WallObstacleHelperGame::GetType(Vec3 ground, Vec3 wall) {
    const auto ceiling = Physics::CastRay(wall, kUp, HeightCharacter, Physics::Solids());
    const float height = wall.y - ground.y;
    if (ceiling || height >= HeightObstacleHigh) return WallObstacleTypeGame::None;
    if (height < HeightObstacleLow) return WallObstacleTypeGame::ObstacleLow;
    return height < HeightObstacleMid ? WallObstacleTypeGame::ObstacleMedium : WallObstacleTypeGame::ObstacleHigh;
}

ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    if (disabled || Clock::Now() - lastCheckTime > kForgetWallSeconds) prevHasWall = false;
    if (disabled) return {};

    Reading reading = Look();
    if (!reading.hasWall && prevHasWall) {
        reading.hasWall = timer < maxNoWallTick;
        timer = reading.hasWall ? timer + 1 : 0;
    }
    prevHasWall = reading.hasWall;
    lastCheckTime = Clock::Now();
    return reading;
}

ClimbingSensors::Reading ClimbingSensors::Look() const {
    const auto sees = [this](const SceneObject& from) {
        return Physics::CastRay(SensorRay(from), RaycastLength, HookLayerMask).has_value();
    };
    const bool top = sees(*TopPoint), bottom = sees(*BottomPoint);
    return {.hasWall = top && bottom, .shouldClimbToTop = bottom && !top};
}

Vec3 ClimbingSensors::UprightPoint(Vec3 local) const { return Upright() * (playerTransform->WorldScale() * local); }

Pose ClimbingSensors::Upright() const {
    return {playerTransform->Position(), Quat::FromYaw(playerTransform->Angles().y)};
}

Ray ClimbingSensors::SensorRay(const SceneObject& origin) const {
    return {UprightPoint(playerTransform->ToLocal(origin.Position())), Upright().rotation * kForward};
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter(disableTime, {this, &ClimbingSensors::EnableSensors});
}

void ClimbingSensors::OnGizmos(bool) {
    if (!DrawDebug) return;
    for (const Ref<SceneObject>& origin : {TopPoint, BottomPoint}) {
        const Ray ray = SensorRay(*origin);
        DebugDraw::Line(ray.origin, ray.origin + ray.direction * RaycastLength);
    }
}

Ref<GameTweenerCore> GameTweenerCore::Instance() {
    if (!*tweener) *tweener = GameCamInstance::CreateInstance<GameTweenerCore>("Tweener");
    return *tweener;
}

void GameTweenerCore::OnCreate() { *tweener = this; }

void GameTweenerCore::MoveTo(Ref<SceneObject> transform, Vec3 targetPos, float time, OnFinish onFinish) {
    tweens.push_back({transform, TweenPos{transform->Position(), targetPos}, time, std::move(onFinish)});
}

void GameTweenerCore::RotateTo(Ref<SceneObject> transform, Quat rotation, float time, OnFinish onFinish) {
    tweens.push_back({transform, TweenRot{transform->Rotation(), rotation}, time, std::move(onFinish)});
}

void GameTweenerCore::Tween::Advance() {
    Timeout += Clock::Delta();
    finished = Time <= Timeout || !transform;
    if (!transform) return;
    const float t = finished ? 1 : Timeout / Time;
    if (const TweenPos* move = std::get_if<TweenPos>(&way))
        transform->SetPosition(Lerp(move->StartPos, move->TargetPos, t));
    if (const TweenRot* turn = std::get_if<TweenRot>(&way))
        transform->SetRotation(Slerp(turn->StartRot, turn->TargetRot, t));
}

void GameTweenerCore::OnPhysicsStep() {
    // By index: a callback may add tweens.
    for (size_t i = 0; i < tweens.size(); ++i) {
        tweens[i].Advance();
        if (tweens[i].finished) std::exchange(tweens[i].callback, nullptr)();
    }
    std::erase_if(tweens, [](const Tween& tween) { return tween.finished; });
}

void StairClimb::OnCreate() {
    stepRayUpper->SetPosition(stepRayUpper->Position().WithY(Object().Position().y + stepHeight));
}

void StairClimb::OnPhysicsStep() {
    for (const Vec3 local : {kForward, Vec3{1.5f, 0, 1}, Vec3{-1.5f, 0, 1}}) {
        const Vec3 direction = Object().DirectionToWorld(local);
        if (Physics::CastRay(stepRayLower->Position(), direction, kLowerStepRay, Physics::Solids()) &&
            !Physics::CastRay(stepRayUpper->Position(), direction, kUpperStepRay, Physics::Solids()))
            Object().Move(kUp * stepSmooth * Clock::Delta());
    }
}

}  // namespace Veltrane
