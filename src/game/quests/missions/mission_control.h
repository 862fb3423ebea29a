#pragma once

#include "game/core/fwd.h"
#include "game/quests/missions/mission_setup.h"

namespace Veltrane {

enum class GameMissionStateCore : int { Inactive, TimedTransition, StartUp, Preplay, Playing, End };

}  // namespace Veltrane

namespace Veltrane::inline GameMission {

/// Takes the hero to a boss's level and back. It speaks to the screens only through its channels and `m_Variables`.
class GameMissionControl2 : public Component {
public:
    Ref<GameEvent> OnMissionSelected, OnMissionStarted, OnMissionComplete, OnMissionDefeate, OnMissionEnded;
    Ref<GameMissionInList> m_MissionsConfigs;
    Ref<GameMissionControlVariables> m_Variables;
    Ref<SceneObject> m_TeleportPlatform;  ///< Carries the hero until the level has loaded.
    Ref<SceneObject> m_PlayerPosition;    ///< While this is missing or off, the hero in play is asked.
    Ref<GameMarkMiniMap> m_MarkObject;    ///< A template that is switched off, so that it can be given its look.
    Ref<GameTriggerToPoint> m_TriggerPointObject;
    Ref<SceneObject> m_TriggerHolder, m_MarkHolder;

    GameMissionStateCore State() const { return m_State; }
    bool MissionInactive() const { return m_State == GameMissionStateCore::Inactive; }

    void PlayerStartMissionTriggerHandler(int missionIndex);
    void UserConfirmMission();
    void UserRejectMission() { StartRoutine(Rearm()); }
    /// Loses a fight that is under way and not yet won.
    void UserDieHadler();
    void MissionDefeatHandler() { MissionDefeat(); }
    void MissionDefeat();
    void MissionCompleteHandler() { MissionComplete(); }
    void MissionComplete();
    void SetTimedTransition(GameMissionStateCore nextState, float seconds);

    void LoadLevelMission();
    void LoadBoss();
    void UnloadBoss();
    void UnloadLevelMission();
    void LazyLoadItems();
    void LazyUnLoadItems();
    void ActivateTeleportPlatform(bool shown) const { m_TeleportPlatform->SetActive(shown); }
    void TeleportPlayerToMission();
    void TeleportPlayerToCity() { StartRoutine(Teleport(Mission().ExitPosition())); }

private:
    void OnEnable() override { Scenes::Loaded().Add(this, &GameMissionControl2::NoteLoadedScene); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Scenes::Loaded().Remove(this, &GameMissionControl2::NoteLoadedScene); }

    GameMissionSetupBase& Mission() const { return *m_Variables->m_CurrentMission; }
    void PlaceStartPoint(int missionIndex);
    void NoteLoadedScene(const std::string& name);
    Vec3 HeroPosition() const;
    Routine Rearm();
    Routine Win();
    static Routine Teleport(GameMissionPoint to);

    Ref<Scene> m_CurrenScene;
    GameMissionStateCore m_State = GameMissionStateCore::Inactive, m_NextState = GameMissionStateCore::Inactive;
    float m_TransitionTime = 0;
    RoutineHandle winSequence;
};

}  // namespace Veltrane::inline GameMission
