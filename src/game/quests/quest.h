#pragma once

#include "game/quests/rewards.h"
#include "game/quests/tasks/task.h"
#include "game/ui/fwd.h"

namespace Veltrane {

using TaskList = std::vector<std::shared_ptr<GameBaseGameTask>>;
using QuestList = std::vector<std::shared_ptr<GameQuest>>;

}  // namespace Veltrane

namespace Veltrane::inline AllCompo::inline Qwest {

/// A chain of tasks with a reward. One object serves every play of the quest within a scene.
class GameQuest : public Record, public Entity {
public:
    static constexpr size_t MinCharDialogLength = 2;

    std::string Name;  ///< Unique; the profile knows completed quests by it.
    std::string QwestTitle;
    GameHeroUniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;          ///< Seconds; above 0 the quest is timed.
    bool RepeatableQuest = false;  ///< It is offered again in place of its follow-ups, and never recorded.
    int MMMarkId = 0;              ///< Which of the manager's start marks is its own; -1 for none.
    Ref<GameMarkMiniMap> MarkForMiniMap;
    TaskList TasksList;  ///< The first one starts; the order of the rest comes from their links.
    GameQuest* ParentQwest = nullptr;
    QuestList QwestTree;  ///< Offered once it is completed.
    Vec3 StartPosition;
    Ref<SceneObject> tfApplyPosition;
    float AdditionalStartPointRadius = 0;
    std::string StartDialog, EndDialog;  ///< JSON.

    GameQuest() = default;
    explicit GameQuest(TaskList tasks);

    bool IsTimeQwest() const { return TimerValue > 0; }
    Ref<GameBaseGameTask> GetCurrentTask() const { return currentTask; }
    Ref<SceneObject> GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }
    std::string GetQwestStatus() const { return QwestTitle + ": " + currentTask->TaskStatus(); }

    void Init();
    /// Ends the current task and starts `task`; with none, the quest is done and pays.
    void MoveToTask(const Ref<GameBaseGameTask>& task);
    /// Skips a text that is too short to be a dialogue.
    static void StartSelectedDialog(const std::string& dialog);

    // For authoring.
    void InitParent();
    void ApplyPosition();

    void Fields(Archive& field) override;

private:
    void Complete();
    void ShowCompletion() const;

    Ref<GameBaseGameTask> currentTask;
};

/// A quest that ends in an offer, if its last task is one of the buy variants.
class GameQuestBuyItem : public GameQuest {
public:
    GameBuyItemRewardCore buyItemReward;

    GameQuestBuyItem() = default;
    explicit GameQuestBuyItem(TaskList tasks) : GameQuest(std::move(tasks)) {}
    /// Takes the quest's settings, but neither its name, its tasks nor its relatives.
    explicit GameQuestBuyItem(const GameQuest& quest);

    /// Hides the base's: other tasks end the quest without the offer.
    void MoveToTask(const Ref<GameBaseGameTask>& task);

    void Fields(Archive& field) override;
};

}  // namespace Veltrane::inline AllCompo::inline Qwest

namespace Veltrane {

/// The quest list: every quest, a parent before its follow-ups.
struct QuestData_Model {
    QuestList lstQuest;

    /// Fails on a text that is no quest list.
    static QuestData_Model Parse(std::string_view text);
    /// The older form: a bare array of quests.
    static QuestData_Model ParseBareList(std::string_view text);
    std::string ToText() const;

    void Fields(Archive& field) { field("lstQuest", lstQuest); }
};

}  // namespace Veltrane
