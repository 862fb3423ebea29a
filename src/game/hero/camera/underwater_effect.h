#pragma once

#include "engine/render/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Tints the view while the live camera is below a water surface.
class GameUnderwaterEff : public SingletonNormal<GameUnderwaterEff> {
public:
    Color FogColor;
    float startDistance = 100;  ///< Where haze begins above water; below it, at a quarter of that.
    float sightDistance = 45;   ///< Where it is complete below water.

    /// The height of the surface. It is forgotten in the first frame that finds the camera above it.
    void SetDepth(float waterHeight) { depth = waterHeight; }
    bool IsOn() const { return effectEnabled; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void EnableEffect();
    void DisableEffect();

    Color noramalColor;
    float normalEndDistance = 0;
    Ref<Camera> gameCamera;
    float depth = -1000;
    bool effectEnabled = false;
};

}  // namespace Veltrane
