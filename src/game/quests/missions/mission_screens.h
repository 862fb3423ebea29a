/*
 * Declares the mission screens: windows that present a mission, a reward line, the boss's health
 * bar and the manager that switches them. The manager holds references to its views and shares the
 * current mission and boss with the controller through m_Manager. MissionSelectedHandler must find
 * a current mission there, and MissionStartHandler a boss as well.
 */
#pragma once

#include "game/hero/fwd.h"
#include "game/quests/missions/mission_setup.h"
#include "game/quests/screens/completion_panels.h"

namespace Veltrane::inline GameMission::inline UI {

/// A window that presents a mission.
class GameDefeatMissionShow : public Component {
public:
    Ref<UiImage> m_Icon;
    Ref<UiText> m_TitleLabel, m_DefinitionLabel, m_ObjectiveLabel;

    void SetIcon(SpritePtr sprite);
    void SetTitle(std::string text);
    void SetDefinition(std::string text);
    void SetObjective(std::string text);
    void Present(const GameMissionSetupBase& mission);
};

/// The same, with the rewards.
class GameStartMissionShow : public GameDefeatMissionShow {
public:
    Ref<SceneObject> m_RewardHolder;

    Ref<SceneObject> GetRewardHolder() const { return m_RewardHolder; }
};

class GameRewardShow : public BonusInfoPrimitive {
public:
    using BonusInfoPrimitive::SetIcon;
    // The using-declaration above keeps the base's one-argument SetIcon visible; this overload
    // would hide it otherwise, and its own body calls it.
    void SetIcon(SpritePtr sprite, Color color);
};

/// The boss's health bar, which shakes at every wound.
class GameBossShow : public BonusInfoPrimitive {
public:
    Ref<UiSlider> m_Slider;
    Ref<SceneObject> m_Holder;  ///< What shakes.
    // Power multiplies the curve offsets and speed is progress per second: with speed 2 a shake
    // from 0 to 1 takes half a second.
    float m_ShakePower = 1, m_ShakeSpeed = 1;
    Curve m_OffsetX, m_OffsetY;  ///< Over the shake's progress, 0 to 1.

    void SetSliderValue(float value);

private:
    // A shake cut short when the bar was hidden does not resume when it is shown again.
    void OnEnable() override { m_TimerShake = 1; }
    void OnFrame() override;

    // Progress of the shake: 0 at a wound, 1 or more at rest.
    float m_TimerShake = 1;
};

/// Switches the mission screens in answer to the controller's five events and to their own buttons.
class GameMissionShowManager : public PauseHolder {
public:
    Ref<GameMissionControlVariables> m_Manager;
    Ref<GameStartMissionShow> m_StartMissionView;
    Ref<GameDefeatMissionShow> m_DefeatMissionView;
    Ref<SceneObject> m_WaitPanel, m_CompletePanel;
    Ref<GameBossShow> m_BossHpBar;
    Ref<GameRewardShow> m_RewardViewObject;
    std::vector<Ref<SceneObject>> m_EnabledOnStart, m_DisabledOnStart;  ///< Shown, and hidden, during the fight.

    void MissionSelectedHandler();
    void MissionStartHandler();
    void MissionCompleteHandler();
    void MissionDefeatHandler();
    void MissionEndHandler();

    void Confirm();
    void Reject();
    // A restart goes back through the start window, so the player has to confirm again.
    void ConfirmRestartMission() { MissionSelectedHandler(); }
    void RejectRestartMission();

    void ActivateStartWindow(bool shown) const { m_StartMissionView->Object().SetActive(shown); }
    void ActivateWaitPanel(bool shown) const { m_WaitPanel->SetActive(shown); }
    void ActivateDefeatMissionPanel(bool shown) const { m_DefeatMissionView->Object().SetActive(shown); }
    void ActiveCompletePanel(bool shown) const { m_CompletePanel->SetActive(shown); }
    void ActivateBossHpBar(bool shown) const { m_BossHpBar->Object().SetActive(shown); }
    void SetActiveEnabledObjects(bool shown) const;
    void SetActiveDisabledObjects(bool shown) const;

private:
    void HideWindows() const;
    void ShowFight(bool shown) const;
    void ShowBossHealth(float damage, Ref<GameActor> owner);
};

}  // namespace Veltrane::inline GameMission::inline UI
