#pragma once

#include "engine/ui/fwd.h"
#include "game/camerakit/fwd.h"
#include "game/hero/fwd.h"
#include "game/hero/input/input_filters.h"
#include "game/quests/fwd.h"
#include "game/ui/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane::inline AllCompo {

/// One thing that goes on during a frame of a cutscene.
class GameCutscene : public Component {
public:
    std::string Name;
    bool IsMainAction = false;
    bool IsPlaying = false;

    virtual void Init(const Ref<GameCutsceneControl>& manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }
    /// A step that ends by itself passes true, which tells the player of it.
    void EndScene(bool isCheck);

protected:
    /// Undoes what the step did, before the next frame can begin.
    virtual void CleanUp() {}

    Ref<GameCutsceneControl> mainManager;
};

/// Plays frames one after another; the steps of a frame run side by side.
class GameCutsceneControl : public Component {
public:
    struct Frame {
        std::string Name;
        std::vector<Ref<GameCutscene>> Scenes;
        float Time = 10;             ///< A frame that takes longer stops the whole cutscene as forced.
        bool EndMainAction = false;  ///< It ends with its first main step, rather than with its last step.
    };

    std::vector<Frame> Scenes;

    /// `forcedCallback` runs instead of `cb` after an overrun, and at any death of the hero from now on.
    void Init(Action cb, Action forcedCallback);
    int CurrentIndex() const { return sceneIndex; }
    bool Inited() const { return init; }

    void CheckFrame(const GameCutscene& step);
    void StartMove();
    void StopFrame();
    void StopScene();
    void StopAllFrame();

private:
    void OnFrame() override;

    Action callback, fCallback;
    int sceneIndex = 0;
    bool init = false;
    float timer = 0;
};

/// Walks the hero along the navigation mesh.
class CutscenePlayerMoveToPoint : public GameCutscene {
public:
    float MoveSpeed = 1;
    Ref<SceneObject> EndPosition;
    float DistanceToPoint = 0.5f;

    void StartScene() override;

private:
    static constexpr float kCheckSeconds = 0.25f;
    static constexpr int kFilterSamples = 10;

    void OnFrame() override;
    void CleanUp() override;
    Routine Walk();

    Ref<Player> player;
    GameInputFilterCore velocityFilter{kFilterSamples, 1};
    RoutineHandle walk;
    bool hasControl = false;
};

/// Fades the cutscene panel's image from one colour to another, ever faster.
class GameModeAnimatePopup : public GameCutscene {
public:
    Color StartColor, EndColor, CurrentColor;
    float TimeOut = 0;
    float Speed = 1;

    void StartScene() override;

private:
    void OnFrame() override;
    void CleanUp() override;

    float timer = 0;
    Ref<UiImage> img;
};

/// Holds the camera at a place, looking at the hero. It never ends by itself.
class CustscenCameraControl : public GameCutscene {
public:
    Ref<SceneObject> CameraMode;  ///< A pool template with a camera mode.
    Ref<SceneObject> Target, CameraPosition;

    void StartScene() override;

private:
    void OnLateFrame() override;
    void CleanUp() override;
    bool NextFrameHasCamera() const;

    Ref<SceneObject> cameraMode;
    bool isChangeMode = false;
};

/// Swaps the HUD for the cutscene panel and back.
class GameCutscenePopup : public Component {
public:
    Ref<AnimPlayer> CutsceneAnimator, mainAnimator;
    Ref<GameMenuPopupManager> MenuManager;

    static Ref<GameCutscenePopup> Instance() { return *instance; }

    void Open() const;
    void Close() const;

private:
    void OnCreate() override { *instance = this; }

    static inline RunStatic<Ref<GameCutscenePopup>> instance;
};

}  // namespace Veltrane::inline AllCompo
