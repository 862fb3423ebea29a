/*
 * Converts a tree of authored scene nodes into quests and their tasks. QwestNodeBypass walks the
 * scene objects, GameQuestNode::ToPo turns a quest node and its direct task children into a
 * GameQuest, and each task node's ToPo builds the matching task. Tasks are created first and
 * linked afterwards, because nodes may point at one another in any order. The link step depends on
 * two parallel lists, nodes and tasks, in which equal positions belong together.
 */
#include "game/quests/authoring/quest_nodes.h"

#include "engine/render/debug_draw.h"
#include "game/quests/event_control.h"
#include "game/quests/tasks/task_kinds.h"

namespace Veltrane {
namespace {

using TaskPtr = GameHeroTaskNode::TaskPtr;

// Size of the sphere drawn for reach points and quest starts. It is a marker only and does not
// reflect AdditionalPointRadius; drive points are drawn with their real PointRadius.
constexpr float kMarkerRadius = 2;

// Only the maker's first child is taken as the container; further children are ignored. Without a
// child the error is logged and the list comes back empty.
QuestList ConvertContainerOf(const SceneObject& maker) {
    QuestList list;
    if (maker.ChildCount() == 0)
        Log::Error("QwestContainer not found");
    else
        QwestMakerNew::QwestNodeBypass(list, maker.Child(0), nullptr);
    return list;
}

}  // namespace

TaskPtr GameHeroTaskNode::ToPo() { return std::make_shared<GameBaseGameTask>(); }

void GameHeroTaskNode::ToPoBase(GameBaseGameTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

// Call it only when the tasks of all the quest's nodes exist, and with the task made from this
// very node. The links are plain pointers, so the task list has to keep their targets alive.
void GameHeroTaskNode::ProceedTaskLinks(GameBaseGameTask& task, const TaskList& tasks, const Nodes& nodes) const {
    task.NextTask = GetBaseTask(NextTask, tasks, nodes);
    task.PrevTask = GetBaseTask(PrevTask, tasks, nodes);
}

GameBaseGameTask* GameHeroTaskNode::GetBaseTask(const Ref<GameHeroTaskNode>& node, const TaskList& tasks,
                                                const Nodes& nodes) const {
    // An unset reference is valid and means no link, for example after the last task.
    if (!node) return nullptr;
    // The position in nodes is the position in tasks: the node at index 2 yields the task at index
    // 2. A node that is not a direct child of the same quest is missing from the list, and the
    // conversion fails.
    const int index = IndexOf(nodes, node);
    if (index < 0)
        Fail(Format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", Object().Name(), Id().slot,
                    NextTask ? NextTask->Object().Name() : "", NextTask.Id().slot, Object().Parent()->Name()));
    return tasks.at(index).get();
}

// Shared by the three point nodes below, which differ only in the class of task they create.
template <class T>
TaskPtr GameReachPointGameTaskNode::MakePointTask() const {
    const auto task = Make<T>();
    task->PointPosition = PositionOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

TaskPtr GameReachPointGameTaskNode::ToPo() { return MakePointTask<GameReachPointGameTask>(); }
TaskPtr GameReachPointGameTaskNodeBuyItem::ToPo() { return MakePointTask<GameReachPointGameTaskBuyTask>(); }
TaskPtr GameFinishDrivingAndBuyingGameQuestNode::ToPo() { return MakePointTask<FinishDrivingBuyTask>(); }

void GameReachPointGameTaskNode::OnGizmos(bool) {
    if (IsDebug) DebugDraw::Sphere(PositionOf(PointPosition), kMarkerRadius, Colors::kYellow.WithAlpha(0.5f));
}

// Returns the concrete type rather than a TaskPtr, so that GameLeaveACarAtPointGameTaskNode can
// add its own fields to the result.
template <class T>
std::shared_ptr<T> GameDriveToPointGameTaskNode::MakeDrivingTask() const {
    auto task = Make<T>();
    task->PointPosition = PositionOf(PointPosition);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->PointRadius = PointRadius;
    return task;
}

TaskPtr GameDriveToPointGameTaskNode::ToPo() {
    Log::Error(Object().Name());
    return MakeDrivingTask<GameDriveToPointGameTask>();
}

TaskPtr GameDriveToPointGameTaskNodeBuyItem::ToPo() { return MakeDrivingTask<GameDriveToPointBuyCarGameTask>(); }

TaskPtr GameLeaveACarAtPointGameTaskNode::ToPo() {
    const auto task = MakeDrivingTask<GameLeaveACarAtPointGameTask>();
    task->Range = LeaveRange;
    task->AtPointDialog = AtPointDialog;
    return task;
}

void GameDriveToPointGameTaskNode::OnGizmos(bool) {
    if (IsDebug) DebugDraw::Sphere(PositionOf(PointPosition), PointRadius, Colors::kYellow);
}

TaskPtr GameStealAVehicleGameTaskNode::ToPo() {
    const auto task = Make<GameStealAVehicleGameTask>();
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

TaskPtr GameUseAVehicleGameTaskNode::ToPo() {
    const auto task = Make<GameCheckAVehicleGameTast>();
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    task->carSpawnPoint = PositionOf(carSpawnPointPosition);
    return task;
}

TaskPtr GameCollectItemGameTaskNode::ToPo() {
    const auto task = Make<GameCollectItemsGameTask>();
    task->PickupType = QwestPickupType;
    task->InitialCountToCollect = ItemCount;
    task->TargetFaction = TagetFaction;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    task->MarksCount = MarksCount;
    return task;
}

// Holds what both massacre tasks have in common. The concrete return type lets
// GameMassacreGameTaskNode set WeaponItemID afterwards.
template <class T>
std::shared_ptr<T> GameMassacareBuyItemGameNode::MakeMassacre() const {
    auto task = Make<T>();
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksCount = MarksCount;
    return task;
}

TaskPtr GameMassacareBuyItemGameNode::ToPo() { return MakeMassacre<GameMassacreGameTaskBuyItem>(); }

TaskPtr GameMassacreGameTaskNode::ToPo() {
    const auto task = MakeMassacre<GameMassacreGameTask>();
    task->WeaponItemID = WeaponItemID;
    return task;
}

TaskPtr GameComboTGameaskNode::ToPo() {
    const auto task = Make<GameComboGameTask>();
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

// ReturnTask is left to ProceedTaskLinks, since the task it refers to may not have been created
// yet.
TaskPtr GameCounterGameTaskNode::ToPo() {
    const auto task = Make<GameCounterGameTask>();
    task->TaskChecksCount = Counts;
    return task;
}

void GameCounterGameTaskNode::ProceedTaskLinks(GameBaseGameTask& task, const TaskList& tasks,
                                               const Nodes& nodes) const {
    // Without the base call NextTask and PrevTask would stay unset for counter tasks.
    GameHeroTaskNode::ProceedTaskLinks(task, tasks, nodes);
    // The cast to a reference throws if the task is not a GameCounterGameTask, so nodes and tasks
    // that got out of step are noticed here.
    dynamic_cast<GameCounterGameTask&>(task).ReturnTask = GetBaseTask(ReturnTask, tasks, nodes);
}

TaskPtr GameBuyGameItemGameTaskNode::ToPo() {
    const auto task = Make<GameBuyGameItemGameTask>();
    task->ItemID = ItemID;
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->InGems = InGems;
    return task;
}

TaskPtr GameTeleportCharToPositionTaskNode::ToPo() {
    // With the flag set, the target is read anew at each conversion and m_TargetPoint must be
    // assigned. Otherwise the stored position and rotation are used as they are.
    if (m_LoadPositionFromTargetTransform) UpdatePostions();
    const auto task = Make<GameTeleportCharToPositionGameTask>();
    task->targetPosition = m_TargetPositon;
    task->targetRotarion = m_TargetRotation;
    return task;
}

void GameTeleportCharToPositionTaskNode::UpdatePostions() {
    m_TargetPositon = m_TargetPoint->Position();
    m_TargetRotation = m_TargetPoint->Rotation();
}

std::shared_ptr<GameQuest> GameQuestNode::ToPo() const {
    TaskList tasks;
    GameHeroTaskNode::Nodes nodes;
    for (const SceneObject* child : Object().Children()) {
        const Ref<GameHeroTaskNode> node = child->Get<GameHeroTaskNode>();
        // Children without a task node, such as nested quests, are passed over. Both lists grow
        // only together, which keeps their positions equal.
        if (!node) continue;
        tasks.push_back(node->ToPo());
        nodes.push_back(node);
    }
    // A second pass, because NextTask may refer to a node further down whose task did not exist
    // during the first.
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);
    // The id is the position of MMMark among its siblings; -1 stands for none, as no position is
    // negative.
    return GetTask(tasks, MMMark ? MMMark->IndexInParent() : -1);
}

// Sets all that comes from the node's own fields. Name, ParentQwest and QwestTree depend on the
// place in the scene and are added by QwestNodeBypass.
std::shared_ptr<GameQuest> GameQuestNode::GetTask(const TaskList& tasks, int markid) const {
    auto quest = std::make_shared<GameQuest>(tasks);
    quest->QwestTitle = QwestTitle;
    quest->Rewards = Rewards;
    quest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest->TimerValue = TimerValue;
    quest->RepeatableQuest = RepeatableQuest;
    quest->StartDialog = StartDialog;
    quest->EndDialog = EndDialog;
    quest->MMMarkId = markid;
    // Without a StartPosition the quest starts where the node itself stands. OnGizmos uses the
    // same fallback, so the marker and the quest agree.
    quest->StartPosition = (StartPosition ? *StartPosition : Object()).Position();
    quest->AdditionalStartPointRadius = AdditionalPointRadius;
    return quest;
}

void GameQuestNode::OnGizmos(bool) {
    if (IsDebug)
        DebugDraw::Sphere((StartPosition ? *StartPosition : Object()).Position(), kMarkerRadius,
                          Colors::kGreen.WithAlpha(0.5f));
}

std::shared_ptr<GameQuest> QuestNodeBuyItem::GetTask(const TaskList& tasks, int markid) const {
    // The qualified name is needed, since a plain GetTask would call itself without end. The base
    // quest is temporary; the new object is constructed from it.
    auto quest = std::make_shared<GameQuestBuyItem>(*GameQuestNode::GetTask(tasks, markid));
    quest->TasksList = tasks;
    quest->buyItemReward = BuyItemReward;
    return quest;
}

void QwestMakerNew::Rebuild() {
    list.clear();  // A conversion that fails leaves no stale list.
    list = ConvertContainerOf(Object());
}

// Walks depth first, so a parent comes before its descendants: A with a child A1, followed by B,
// gives A, A1, B, with A1 also in A's QwestTree. A null quest marks the top level, whose quests
// get no parent.
void QwestMakerNew::QwestNodeBypass(QuestList& list, const SceneObject& node, GameQuest* quest) {
    for (const SceneObject* child : node.Children()) {
        const Ref<GameQuestNode> questNode = child->Get<GameQuestNode>();
        // Skipping a child also skips everything below it, so an inactive quest node takes its
        // follow-ups out of the list.
        if (!questNode || !child->ActiveSelf()) continue;
        const std::shared_ptr<GameQuest> converted = questNode->ToPo();
        converted->Name = child->Name();
        converted->ParentQwest = quest;
        // ParentQwest is a plain pointer, so it is this list that keeps the parents alive for
        // their children.
        list.push_back(converted);
        if (quest) quest->QwestTree.push_back(converted);
        QwestNodeBypass(list, *child, converted.get());
    }
}

// Requires a GameEventControl above this object. The converted list is not kept, so the conversion
// shows only through what it logs or fails on.
void GameQuestMaker::Rebuild() const {
    if (!Object().GetAbove<GameEventControl>(Search::All)) return Log::Error("GameEventManager not found");
    ConvertContainerOf(Object());
}

}  // namespace Veltrane
