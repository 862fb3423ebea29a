#pragma once

#include <array>
#include <optional>

#include "engine/physics/physics.h"
#include "game/hero/fwd.h"

namespace Veltrane {

enum class WallObstacleTypeGame : int { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// All zero means no obstacle.
struct WallObstacleCore {
    WallObstacleTypeGame Type = WallObstacleTypeGame::None;
    Vec3 WallPoint;  ///< On its top, where a vault ends.
    Vec3 WallNormal;
    float Height = 0;    ///< From the start of the downward probe to the top.
    float Distance = 0;  ///< From the start of the forward probe to the face.
};

namespace WallObstacleHelperGame {

constexpr float HeightObstacleLow = 1, HeightObstacleMid = 1.5f, HeightObstacleHigh = 3, HeightCharacter = 2;

WallObstacleCore FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask);
/// `None` also where there is no room to stand on `wall`.
WallObstacleTypeGame GetType(Vec3 ground, Vec3 wall);

/// Where a climber goes round an overhang, as a shop's awning: out under its edge, up past it and in onto its top.
using WayRound = std::array<Vec3, 3>;

/// A climber on a wall, standing at `feet`, `height` tall and `radius` thick, facing `forward`. `lastWallNormal` is
/// the face of the last wall he touched, zero before he has touched one. A face is climbable while its normal points
/// up or down less than `climbable`.
struct Climber {
    Vec3 feet, forward, lastWallNormal;
    float height = 0, radius = 0, climbable = 0;
};

/// The way round the overhang just over the climber's head, out from the face of the wall he climbs: a pull or a spell
/// may have turned him along the wall or away from it. None if nothing that stops him lies overhead, if no climbable
/// face lies within reach toward his last wall or ahead of him, or if the overhang reaches out too far or leaves no
/// room to stand on it.
std::optional<WayRound> FindWayRound(const Climber& climber, const Physics::Filter& solids);

/// The way up over the top edge of the face that the climber faces, from where he hangs too low on it to cling to it,
/// as under a sign: straight up to over the edge, in over it and down onto the nearest spot past it whose top bears him
/// across his width, with room to stand there. `onFace` is a point of the face. None if the face's top lies higher than
/// he is tall over his feet, or no such spot lies near past its edge.
std::optional<WayRound> FindWayOnTop(const Climber& climber, Vec3 onFace, const Physics::Filter& solids);

}  // namespace WallObstacleHelperGame

/// Two rays ahead of the hero that tell a wall, and its top edge. They are cast as by a climber standing upright on his
/// heading: a spell cast in the air turns him to look along its aim, and rays pitched with him would find the ground or
/// start inside the wall, and send a pull-up through it.
class ClimbingSensors : public Component {
public:
    struct Reading {
        bool hasWall = false;
        bool shouldClimbToTop = false;
    };

    float RaycastLength = 1;
    bool DrawDebug = false;
    Ref<SceneObject> TopPoint, BottomPoint;
    Ref<SceneObject> playerTransform;
    LayerMask HookLayerMask = 0;
    int maxNoWallTick = 10;  ///< Checks for which a lost wall still counts.
    float disableTime = 1;

    Reading CheckWall();
    /// What the rays see from where he is now, without the grace that a wall lost a moment ago gets.
    Reading Look() const;
    /// A point of the climber's own space, with him standing upright on his heading.
    Vec3 UprightPoint(Vec3 local) const;
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    void OnGizmos(bool selected) override;
    Pose Upright() const;
    Ray SensorRay(const SceneObject& origin) const;

    bool prevHasWall = false;
    int timer = 0;
    bool disabled = false;
    float lastCheckTime = 0;
};

/// Moves and turns objects over whole physics steps.
class GameTweenerCore : public Component {
public:
    using OnFinish = Action;

    /// Made under the camera root at first use.
    static Ref<GameTweenerCore> Instance();

    void MoveTo(Ref<SceneObject> transform, Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(Ref<SceneObject> transform, Quat rotation, float time, OnFinish onFinish = {});

private:
    struct TweenPos {
        Vec3 StartPos, TargetPos;
    };
    struct TweenRot {
        Quat StartRot, TargetRot;
    };
    struct Tween {
        Ref<SceneObject> transform;
        std::variant<TweenPos, TweenRot> way;
        float Time = 0;
        OnFinish callback;
        float Timeout = 0;
        bool finished = false;

        void Advance();
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    std::vector<Tween> tweens;
};

/// Lifts a body over steps that its lower ray meets and its upper ray clears.
class StairClimb : public Component {
public:
    Ref<SceneObject> stepRayUpper, stepRayLower;
    float stepHeight = 0.3f;
    float stepSmooth = 2;  ///< Metres a second.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace Veltrane
