#pragma once

#include "engine/render/fwd.h"
#include "game/core/wiring/list_asset.h"
#include "game/quests/fwd.h"
#include "game/store/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

using GameMissionPoint = Pose;

class GameMissionForReward : public Asset {
public:
    SpritePtr icon;
    Color iconColor;
    std::string title;

    virtual void Award() = 0;
};

class GameSimpleReward : public GameMissionForReward {
public:
    int amount = 0;
    GameCharInfoType rewardType{};
    bool useVipMultiply = false;

    void Award() override;
};

/// A fight against one boss in a level of its own.
class GameMissionSetupBase : public Asset {
public:
    std::string missionId;  ///< Also the key of its count of wins in the preferences.
    std::string title, definition, objective;
    SpritePtr icon;
    std::string sceneName;
    GameMissionPoint startPosition, exitPosition;          ///< In the city.
    GameMissionPoint teleportPosition, bossSpawnPosition;  ///< In the level.
    Ref<GameBossControl> bossObject;
    Ref<GameMarkMiniMapSetup> m_MarkMapConfig;
    std::vector<Ref<GameMissionForReward>> m_RewardList;
    std::vector<GameMissionPoint> m_LevelPoints;  ///< The boss's way points.
    int CompleteCount = 0;

    const std::string& Title() const { return title; }
    const std::string& Definition() const { return definition; }
    const std::string& Objective() const { return objective; }
    const SpritePtr& Icon() const { return icon; }
    const std::string& SceneName() const { return sceneName; }
    const GameMissionPoint& StartPosition() const { return startPosition; }
    const GameMissionPoint& TeleportPosition() const { return teleportPosition; }
    const GameMissionPoint& ExitPosition() const { return exitPosition; }
    const GameMissionPoint& BossSpawnPosition() const { return bossSpawnPosition; }
    Ref<GameBossControl> BossObject() const { return bossObject; }
    Ref<GameMarkMiniMapSetup> MarkMapConfig() const { return m_MarkMapConfig; }

    void Load();
    void Save() const;
    void IncreaseComleteCount();

    // `missionId` is authored by hand, so there is nothing to derive, on request or around storing.
    void SetId() {}
    void BeforeStoring() {}
    void AfterRestoring() {}

private:
    void OnLoad() override { Load(); }
};

class GameSimpleMission : public GameMissionSetupBase {};

class GameMissionInList : public BaseListScriptable<Ref<GameMissionSetupBase>> {
public:
    /// Empty for an unknown id.
    Ref<GameMissionSetupBase> GetDefinition(std::string_view id) const;
};

/// Tells when the hero walks in.
class GameTriggerToPoint : public Component {
public:
    bool m_Once = true;  ///< Until `Reset`.
    Event<> m_OnCharacterEnter, m_OnTriggerReset;
    Ref<Collider> m_Collider;

    void Reset();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    bool triggered = false;
};

/// A mission with its place in the city.
struct GameMissionContainer {
    Ref<GameMissionSetupBase> mission;
    Ref<GameMarkMiniMap> markStartPoint;
    Ref<GameTriggerToPoint> startPointTrigger;
};

/// What the mission controller and the mission screens share.
class GameMissionControlVariables : public Asset {
public:
    Ref<GameMissionControl2> Instance;
    int m_SelectedMission = 0;
    Ref<GameMissionSetupBase> m_CurrentMission;
    Ref<GameBossControl> m_CurrentBoss;

    const GameMissionContainer& Item(int index) const { return m_Missions.at(index); }
    int Count() const { return Engine::Count(m_Missions); }
    void Add(GameMissionContainer slot) { m_Missions.push_back(std::move(slot)); }
    void Clear();
    void ResetStartTriggers() const;
    void SetActiveStartTriggers(bool shown) const;

private:
    std::vector<GameMissionContainer> m_Missions;
};

}  // namespace Veltrane
