#pragma once

#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline Test10 {

/// Lets the kit draw the view: it ticks the current mode, blends between modes, lays the effects over the result and
/// opens the live window. The game has none; there the rigs draw the view.
class KitHost : public Component {
public:
    static constexpr int kOrder = CamManager::kOrder + 1;

    void SwitchTo(GameCamType type);

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnGui() override;

    // Modes read their angles back from the camera, so during a blend they are given their own pose back.
    Pose unblended;
    Ref<GameCamModeCore2> blendedMode;
};

/// Binds the kit's input names to keys and mouse, and copies them, or the kit's touch controls, to the virtual layer,
/// which third-person input and the chasing modes read.
class KitKeys : public Component {
public:
    static constexpr int kOrder = CamManager::kOrder - 1;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace Veltrane::inline Hero::inline Test10
