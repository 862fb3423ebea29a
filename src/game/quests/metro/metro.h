#pragma once

#include "game/core/timing/timers.h"
#include "game/quests/fwd.h"
#include "game/ui/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane::inline AllCompo {

/// A station. Its trigger takes the hero into the metro once he has walked far enough down inside it.
class GameMetro : public Component {
public:
    static constexpr float MetroHight = -2;

    Ref<SceneObject> EnterPoint;  ///< Where a traveller arrives.
    Ref<GameCutsceneControl> MainEnterCutsceneManager, MainExitCutsceneManager;
    Ref<GameMetroMarkMiniMap> MetroMark;

    void EnterInMetro(Action callback);
    void ExitFromMetro();
    void ExitMetroCallback();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Fast travel between the stations.
class GameMetroControl : public Component {
public:
    static constexpr int kOrder = -40;
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7, SlowUpdateProcTime = 2;

    bool InMetro = false;  ///< From the start of the way down to the end of the way up.
    Ref<GameMetro> CurrentMetro, TerminusMetro;
    std::vector<Ref<GameMetro>> Metros;
    Ref<GameMetroPopup> MetroPanel;
    Ref<SceneObject> getInButton;

    /// Fails when the scene has none.
    static Ref<GameMetroControl> Instance();
    static bool InstanceExists() { return static_cast<bool>(*instance); }

    void RegisterMetro(const Ref<GameMetro>& station);
    void GetInMetro();
    void SetTerminus(const Ref<GameMetro>& station) { TerminusMetro = station; }
    void TakeTheSubway();
    /// Back up where he went down.
    void ExitMetro();
    /// Shakes off one or two stars.
    void ChangePoliceRelationOnEnter();
    void CheckDistance();
    void SlowUpdate() { CheckDistance(); }

private:
    void OnCreate() override { *instance = this; }
    void OnStart() override;
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }

    void OpenMap();

    static inline RunStatic<Ref<GameMetroControl>> instance;
    Ref<SceneObject> player;
    GameSlowUpdateCore slowUpdate{{this, &GameMetroControl::SlowUpdate}, SlowUpdateProcTime};
};

/// The full map, on which the hero chooses where to ride. The game is paused while it is shown.
class GameMetroPopup : public Component {
public:
    /// How the chosen station's mark pulses.
    struct AnimationSetup {
        float Scale = 2;
        Color StartColor, EndColor;
        float timePerFrame = 2;
    };

    float MetroMapMarkDefaultScale = 0, MetroMapMarkScale = 0;
    Color m_DefaultColor;
    Ref<AnimPlayer> MetroPaneleAnimator;
    Ref<GameMenuPopupManager> MenuManager;
    AnimationSetup AnimationSettings;

    static Ref<GameMetroPopup> Instance() { return *instance; }

    /// Not for a dead hero.
    void Open();
    void CheckSelected();
    void AnimateMetro();

private:
    void OnCreate() override { *instance = this; }
    void OnEnable() override;
    void OnFrame() override { AnimateMetro(); }
    void OnDisable() override;

    static inline RunStatic<Ref<GameMetroPopup>> instance;
    Ref<GameMetroControl> manager;
    Ref<GameMetro> animatedMetro;
    float timer = 0;
};

}  // namespace Veltrane::inline AllCompo
