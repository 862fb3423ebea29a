#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

enum class GameQualityLv : int { Low, Mid, High, Ultra };

/// The display and density settings, all kept in the profile.
class GameQualityControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;
    static constexpr int LowQualityLevelIndex = 6, MidQualityLevelIndex = 7, HighQualityLevelIndex = 8,
                         UltraQualityLevelIndex = 9;
    static constexpr int LowQualityClipPlane = 180, MidQualityClipPlane = 250, HighQualityClipPlane = 450,
                         UltraQualityClipPlane = 650;
    static constexpr int MinFarClipPlane = 180, MaxFarClipPlane = 650;
    static constexpr int MinCountVehicles = 3, MaxCountVehicles = 10, MinCountPedestrians = 3, MaxCountPedestrians = 10;

    /// The settings widgets listen to it; nothing raises it.
    static inline RunStatic<Event<>> updateQuality;
    static inline RunStatic<int> m_ShaderLod{900};

    /// Fails when the scene has none.
    static Ref<GameQualityControl> Instance();

    static int QualityLevel();
    static void SetQualityLevel(int index);
    static GameQualityLv QualityLvl();
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);

    static int CountVehicles();
    static int CountPedestrians();
    /// These store the clamped count and hand the count as given to the traffic, if there is any.
    static void SetCountVehicles(int count);
    static void SetCountPedestrians(int count);
    /// Sets both counts to 4, whatever the level.
    static void ChangeTrafficDensity(GameQualityLv level);

    /// All levels draw alike, so these four change nothing.
    static void ChangeQuality(GameQualityLv level, bool setNow);
    static void ChangeQuality(int /*index*/, bool /*setNow*/) {}
    static void SetQuality(int /*level*/, int /*farClip*/, bool /*change*/) {}
    static void ChangeFog(bool /*disable*/) {}

    /// Sets the live camera's far clip plane, and stores it.
    void ChangeCameraCliping(float farClip);
    static void ApplyShaderLOD();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Above a slider that sets the far clip plane.
class GameQualitySlider : public Component {
public:
    bool ApplyNow = false;  ///< Clear, it only stores the value.

    void ChangeValue(float value);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateSlider(); }
    void OnDestroy() override;
    void SetLimits();
    void UpdateSlider();

    Ref<UiSlider> slider;
    bool showingStored = false;
};

class GameQualityBtn : public Component {
public:
    bool ApplyNow = false;
    GameQualityLv QualityLvl = GameQualityLv::Low;
    Ref<SceneObject> OnStateObject;  ///< Shown while this is the current level.

    void SetQualityLvl() { GameQualityControl::ChangeQuality(QualityLvl, ApplyNow); }

private:
    void OnCreate() override;
    void OnEnable() override { UpdateButtonState(); }
    void OnDestroy() override;
    void UpdateButtonState();
};

/// Shows a panel for a few seconds around a piece of slow work.
class GameWaitingPopupManager : public Component {
public:
    Ref<SceneObject> PanelWaiting;

    static Ref<GameWaitingPopupManager> Instance();
    void StartWaiting(Action callback);

private:
    void OnCreate() override;
    Routine WaitAround(Action callback);
};

}  // namespace Veltrane
