#pragma once

#include "game/camerakit/modes/follow_point.h"
#include "game/camerakit/modes/mode.h"

namespace Veltrane::inline Hero {
inline namespace GameMode2 {

/// What the two views from above share: zoom, an elevation that follows it, and a heading that the player may turn.
class OverheadCamMode : public AngledCamMode {
public:
    void SetCameraTarget(Ref<SceneObject> target) override;

    /// False if it did not turn.
    bool RotateCamera(Vec2 delta);
    void Zoom(float amount);

protected:
    static constexpr float kSettlingSeconds = 2;

    /// Field of view, zoom and both angles, from this frame's input.
    void UpdateView();
    void UpdateYAngle();
    void UpdateXAngle(bool force);
    void UpdateDir() const;
    /// Only for what the collision does on the side: fading and the near plane.
    void UpdateCollision() const;

    float targetZoom = 0;  ///< Zoom input still to be applied.

private:
    void UpdateZoom();
};

/// Follows a character from above.
class GameRPGCamMode2 : public OverheadCamMode {
public:
    bool dbgRing = false;
    FollowPoint follow;

    GameCamType Type() const override { return GameCamType::RPG; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    void OnDestroy() override { follow.DestroyRing(); }
    void OnTransitStartMode(const std::string&, const std::string&) { transitDistance = targetDistance; }
    void OnTransitMode(const std::string& newMode, float t);
    void SnapToTarget();

    float transitDistance = 0;
};

/// Roams over a bounded map by drag, keys and the screen's edges.
class GameRTSCamMode2 : public OverheadCamMode {
public:
    GameCamType Type() const override { return GameCamType::RTS; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override { UpdateCollision(); }
    void PostUpdate() override;

    void DragCamera(Vec2 pointer);
    void UpdateDragMomentum();
    void MoveCamera(Vec2 move);
    void MoveCameraByScreenBorder(Vec2 pointer);
    /// With `border` the point may lie as far outside the map as "SoftBorder".
    void ClampWithinMapBounds(Vec3 currTarget, Vec3& point, bool border) const;
    bool IsInMapBounds(Vec3 point) const { return Map().Contains(point.XZ()); }

private:
    Rect Map() const;
    Vec3 GroundUnder(Vec2 pointer) const;
    void MovePivot(Vec3 to, bool border);
    void MeasureDragPace();
    /// How far the glide after a drag takes the pivot in `frames` tuned frames, in tuned frames' moves.
    Vec3 Glide(float frames);
    void MoveByInput();

    Plane groundPlane;
    bool panning = false;
    Vec3 panMousePosition, panCameraTarget, panCameraPos;
    Vec3 dragVelocity;        ///< The drag's pace, a tuned frame's move, that the pivot glides on with once let go.
    float dragSlowdown = 0;   ///< The share of its pace that the glide keeps in its current step.
    float glideStepLeft = 0;  ///< The share of the glide's current step, a tuned frame, still to go.
    Vec3 dragMeasuredFrom;    ///< Where the pivot was when the pace was last measured.
    float dragMeasuredFrames = 0;  ///< Tuned frames since then.
};

}  // namespace GameMode2

inline namespace GameExtras {

/// Marks a point on the ground with a decal that shrinks twice.
class GameRTSProjectorCore : public Component {
public:
    float AnimTimeout = 0;
    float Distance = 0;  ///< How far above the point it hangs.
    float FovMax = 0, FovMin = 0;

    static Ref<GameRTSProjectorCore> Instance();

    void Enable();
    void Disable();
    void Project(Vec3 pos, Color color);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<DecalView> projector;
    float timeout = 0;
};

}  // namespace GameExtras
}  // namespace Veltrane::inline Hero
