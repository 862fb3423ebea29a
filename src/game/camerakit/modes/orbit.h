#pragma once

#include "game/camerakit/modes/mode.h"

namespace Veltrane::inline Hero::inline GameMode2 {

/// Circles, zooms and pans around a pivot, which a reset glides to the point under the pointer.
class GameOrbitCamMode2 : public GameCamModeCore2 {
public:
    GameCamType Type() const override { return GameCamType::Orbit; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(Ref<SceneObject> target) override;
    void PostUpdate() override;

    void RotateCamera(Vec2 delta);
    void ZoomCamera(float amount);
    /// The first call of a gesture only notes the pointer.
    void PanCamera(Vec2 pointer);
    void PanCameraWithMove(Vec2 move);
    void PanCameraDelta(Vec3 delta);
    void ResetCamera(Vec2 screenPoint);

private:
    void CentreOnTarget(float glideSeconds, Vec2 turn);
    void LimitElevation();
    void InterpolateTarget();

    Vec2 lastPanPosition;
    bool panValid = false;
    Vec3 newTarget;
    float interpolateTime = 0;  ///< Below 0 there is no glide.
};

}  // namespace Veltrane::inline Hero::inline GameMode2
