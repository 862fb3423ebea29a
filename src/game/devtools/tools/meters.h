#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/hero/actor/game_actor.h"

// Components to drop into a scene to measure or probe something.
namespace Veltrane {

/// Writes the frame rate into the text on its object.
class GameFPSCounter : public Component {
public:
    float fpsMeasurePeriod = 0.5f;    ///< Seconds of wall-clock time over which frames are counted.
    std::string display = "{0} FPS";  ///< "{0}" is the rate.

private:
    void OnStart() override { fpsNextPeriod = Clock::RealNow() + fpsMeasurePeriod; }
    void OnFrame() override;

    int fpsAccumulator = 0, currentFps = 0;
    float fpsNextPeriod = 0;
};

/// A target that is never hurt. From its first hit on it logs the damage of each window of `time` seconds.
class GameDPSMeter : public GameActor {
public:
    float time = 10;

    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;

private:
    void OnPhysicsStep() override;

    float curDmg = 0, timer = 0;
    bool TimerStarted = false;
};

/// In every frame, finds and logs the world point of a UI element as a camera sees it, and puts `player` there.
class GetUIWorldCoordinates : public Component {
public:
    Ref<UiRect> uiElement;
    Ref<Camera> mainCamera;
    Ref<SceneObject> player;

private:
    void OnFrame() override;
};

/// A sample of drawing between viewport points.
class Example : public Component {
public:
    TexturePtr bottomPanel;

    /// For the immediate-mode pass.
    void VPToScreenPtExample() const;
};

/// Cuts a sheet of icons apart and draws them in two rows at the bottom of the screen.
class FormationSwitches {
public:
    static constexpr const char* kSheetPath = "gfx/Formations_296x32";
    static constexpr int kIconSize = 32, kIconPitch = 33;

    /// The asset at `kSheetPath`: the active looks in the lower row and the inactive ones above.
    struct Sheet : Asset {
        TexturePtr texture;
    };

    int FormationCount = 0;
    TexturePtr baseFormations;
    std::vector<TexturePtr> inactiveBaseFormations, activeBaseFormations;

    /// Without the sheet it has no icons.
    void Init();
    void DrawIcons() const;
    Rect IconArea(int index, bool active) const;
};

class GUIController : public Component {
public:
    FormationSwitches formationHandler{.FormationCount = 9};

private:
    void OnStart() override { formationHandler.Init(); }
    void OnGui() override { formationHandler.DrawIcons(); }
};

}  // namespace Veltrane
