#pragma once

#include "game/quests/quest.h"

namespace Veltrane {

struct QuestConfig {
    std::string questName;
};

/// A quest list that is being edited.
class GameQuestData : public Asset {
public:
    QuestData_Model QuestDataModel;
    std::string questDataText;
    std::string questDataTextOld;  ///< A bare array of quests.

    /// Afterwards each quest's parent is the one before it in the list.
    void Load();
    void LoadFromDataOld();
    /// Replaces the file. Fails when it cannot be written.
    void Save(const std::string& path = "assets/MissionData.json") const;
};

/// A list that is put together from others. It is never written itself.
class GameQuestData2 : public GameQuestData {
public:
    Ref<GameQuestData2> gameDataTest;
    std::string questName, questParentName, questChildrenName;
    Ref<GameQuestData> questMain, questMainOfQuestConfig;
    Ref<GameQuestData2> questCurrent;
    std::vector<QuestConfig> lstQuestConfig;
    std::string questPath = "assets/MissionData2.json";

    void Save() const {}
    /// Appends `gameDataTest`'s quest called `questName`.
    void ButtonAddQuestByName();
    /// Makes `questChildrenName` the only follow-up of `questParentName`.
    void AddChildrenToParent();
    /// Drops all follow-ups.
    void ButtonClear();
    void InitParent() { QuestDataModel.lstQuest.at(0)->InitParent(); }
    void ClearRepeatableQuest();
    /// Gives `questCurrent` the records of `questMain` that this list names, linked as they are here.
    void GetAllNewQuest();
    /// Replaces the list by a chain of the quests of `questMainOfQuestConfig` that `lstQuestConfig` names.
    void ApplyQuestConfig();
};

}  // namespace Veltrane
