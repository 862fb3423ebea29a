/*
 * Reads, edits and writes quest lists for authoring. The lists hold shared pointers, so a quest
 * taken from one list into another stays the same object, and a change to its links or flags shows
 * in both. Quests are found by name, and follow-ups are linked in both directions through
 * MakeOnlyFollowUp.
 */
#include "game/quests/authoring/quest_data.h"

#include "engine/storage/files.h"

namespace Veltrane {
namespace {

using QuestPtr = std::shared_ptr<GameQuest>;

QuestPtr FirstNamed(const QuestList& quests, const std::string& name) {
    const auto found = std::ranges::find(quests, name, &GameQuest::Name);
    return found == quests.end() ? nullptr : *found;
}

// The parent owns the child through QwestTree, while ParentQwest is a plain pointer back, so the
// two do not keep each other alive.
void MakeOnlyFollowUp(GameQuest& parent, const QuestPtr& child) {
    parent.QwestTree = {child};
    child->ParentQwest = &parent;
}

void LinkIfFound(const QuestPtr& parent, const QuestPtr& child) {
    if (!parent || !child) return Log::Info("Cant find Quest");
    MakeOnlyFollowUp(*parent, child);
    Log::Info("Add Quest Success");
}

void InitParents(const QuestList& quests) {
    for (const QuestPtr& quest : quests) quest->InitParent();
}

}  // namespace

void GameQuestData::Load() {
    QuestDataModel = QuestData_Model::Parse(questDataText);
    InitParents(QuestDataModel.lstQuest);
    GameQuest* previous = nullptr;
    // Overrides the parents that InitParents has set: for quests A, B and C they become null, A
    // and B.
    for (const QuestPtr& quest : QuestDataModel.lstQuest) quest->ParentQwest = std::exchange(previous, quest.get());
}

void GameQuestData::LoadFromDataOld() {
    QuestDataModel = QuestData_Model::ParseBareList(questDataTextOld);
    InitParents(QuestDataModel.lstQuest);
}

void GameQuestData::Save(const std::string& path) const {
    if (const std::optional<std::string> error = Files::Write(path, QuestDataModel.ToText())) Fail(*error);
}

void GameQuestData2::ButtonAddQuestByName() {
    if (QuestPtr quest = FirstNamed(gameDataTest->QuestDataModel.lstQuest, questName))
        QuestDataModel.lstQuest.push_back(std::move(quest));
}

void GameQuestData2::AddChildrenToParent() {
    QuestPtr parent, child;
    // The loop runs to the end, so of several quests with the same name the last one counts. If
    // both names are equal, no child is found and nothing is linked.
    for (const QuestPtr& quest : QuestDataModel.lstQuest) {
        if (quest->Name == questParentName)
            parent = quest;
        else if (quest->Name == questChildrenName)
            child = quest;
    }
    LinkIfFound(parent, child);
}

void GameQuestData2::ButtonClear() {
    for (const QuestPtr& quest : QuestDataModel.lstQuest) {
        quest->QwestTree.clear();
        Log::Info(quest->Name);
    }
}

void GameQuestData2::ClearRepeatableQuest() {
    for (const QuestPtr& quest : QuestDataModel.lstQuest) quest->RepeatableQuest = false;
}

void GameQuestData2::GetAllNewQuest() {
    QuestList picked;
    for (const QuestPtr& quest : QuestDataModel.lstQuest)
        for (const QuestPtr& record : questMain->QuestDataModel.lstQuest)
            if (record->Name == quest->Name) picked.push_back(record);
    // Linking waits until all records are picked, since a follow-up may stand later in the list.
    // Only the first entry of each QwestTree is carried over.
    for (const QuestPtr& quest : QuestDataModel.lstQuest)
        if (!quest->QwestTree.empty())
            LinkIfFound(FirstNamed(picked, quest->Name), FirstNamed(picked, quest->QwestTree.front()->Name));
    // Built aside and moved in last, so no list changes while the loops read it.
    questCurrent->QuestDataModel.lstQuest = std::move(picked);
}

void GameQuestData2::ApplyQuestConfig() {
    QuestList chain;
    for (const QuestConfig& config : lstQuestConfig) {
        const QuestPtr quest = FirstNamed(questMainOfQuestConfig->QuestDataModel.lstQuest, config.questName);
        if (!quest) continue;
        quest->QwestTree.clear();
        chain.push_back(quest);
    }
    // Names A, B and C give the links A to B and B to C. The first quest keeps its RepeatableQuest
    // flag; the later ones lose it. In a configuration of two or more names, an unknown one ends
    // the method before the list is replaced.
    for (size_t i = 1; i < lstQuestConfig.size(); ++i) {
        const QuestPtr earlier = FirstNamed(chain, lstQuestConfig[i - 1].questName);
        const QuestPtr later = FirstNamed(chain, lstQuestConfig[i].questName);
        if (!earlier || !later) return Log::Info("Cant find current Quest");
        MakeOnlyFollowUp(*earlier, later);
        later->RepeatableQuest = false;
    }
    QuestDataModel = {std::move(chain)};
    Log::Info("{}", QuestDataModel.lstQuest.size());
}

}  // namespace Veltrane
