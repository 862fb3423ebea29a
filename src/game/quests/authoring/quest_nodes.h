#pragma once

#include "game/quests/quest.h"

// Quests are authored as a tree of objects: a quest's children are its tasks and its follow-ups. The makers turn the
// tree into the quest list. An empty point reference means the node's own position.
namespace Veltrane::inline AllCompo::inline Qwest {

/// As it stands it makes a plain task, which takes nothing from it but its links.
class GameHeroTaskNode : public Component {
public:
    using Nodes = std::vector<Ref<GameHeroTaskNode>>;
    using TaskPtr = std::shared_ptr<GameBaseGameTask>;

    std::string TaskText;
    Ref<GameHeroTaskNode> PrevTask, NextTask;  ///< Of the same quest.
    float AdditionalTimer = 0;
    std::string DialogData, EndDialogData;
    bool IsDebug = false;

    virtual TaskPtr ToPo();
    /// `tasks` and `nodes` correspond by position.
    virtual void ProceedTaskLinks(GameBaseGameTask& task, const TaskList& tasks, const Nodes& nodes) const;
    void ToPoBase(GameBaseGameTask& task) const;
    /// Null for an empty link. Fails for a node that is not among `nodes`.
    GameBaseGameTask* GetBaseTask(const Ref<GameHeroTaskNode>& node, const TaskList& tasks, const Nodes& nodes) const;

protected:
    template <class T>
    std::shared_ptr<T> Make() const {
        auto task = std::make_shared<T>();
        ToPoBase(*task);
        return task;
    }
    Vec3 PositionOf(const Ref<SceneObject>& point) const { return (point ? *point : Object()).Position(); }
};

class GameReachPointGameTaskNode : public GameHeroTaskNode {
public:
    Ref<SceneObject> PointPosition;
    float AdditionalPointRadius = 0;

    TaskPtr ToPo() override;
    void OnGizmos(bool selected) override;

protected:
    template <class T>
    TaskPtr MakePointTask() const;
};

class GameReachPointGameTaskNodeBuyItem : public GameReachPointGameTaskNode {
public:
    TaskPtr ToPo() override;
};

class GameFinishDrivingAndBuyingGameQuestNode : public GameReachPointGameTaskNode {
public:
    TaskPtr ToPo() override;
};

/// Base of the nodes that ask for a vehicle.
class VehicleTaskNode : public GameHeroTaskNode {
public:
    GameHeroVehicleList VehicleName = GameHeroVehicleList::None;
    GameHeroGameHeroVehicleType VehicleType = GameHeroGameHeroVehicleType::Any;
};

class GameDriveToPointGameTaskNode : public VehicleTaskNode {
public:
    Ref<SceneObject> PointPosition;
    float PointRadius = 2;

    TaskPtr ToPo() override;
    void OnGizmos(bool selected) override;

protected:
    template <class T>
    std::shared_ptr<T> MakeDrivingTask() const;
};

class GameDriveToPointGameTaskNodeBuyItem : public GameDriveToPointGameTaskNode {
public:
    TaskPtr ToPo() override;
};

class GameLeaveACarAtPointGameTaskNode : public GameDriveToPointGameTaskNode {
public:
    float LeaveRange = 10;
    std::string AtPointDialog;

    TaskPtr ToPo() override;
};

class GameStealAVehicleGameTaskNode : public VehicleTaskNode {
public:
    int MarksCount = 0;
    std::string MarksType;

    TaskPtr ToPo() override;
};

/// The vehicle is the one on offer, whatever the node asks for.
class GameUseAVehicleGameTaskNode : public GameStealAVehicleGameTaskNode {
public:
    Ref<SceneObject> carSpawnPointPosition;

    TaskPtr ToPo() override;
};

class GameCollectItemGameTaskNode : public GameHeroTaskNode {
public:
    GameQuestPickupType QwestPickupType{};
    int ItemCount = 0;
    GameHeroFaction TagetFaction{};
    std::string MarksTypeNPC = "Kill", MarksTypePickUp = "Pickup";
    int MarksCount = 2;

    TaskPtr ToPo() override;
};

class GameMassacareBuyItemGameNode : public GameHeroTaskNode {
public:
    int RequiredVictimsCount = 50;
    std::string MarksTypeNPC = "Kill";
    int MarksCount = 5;

    TaskPtr ToPo() override;

protected:
    template <class T>
    std::shared_ptr<T> MakeMassacre() const;
};

class GameMassacreGameTaskNode : public GameMassacareBuyItemGameNode {
public:
    int WeaponItemID = 0;

    TaskPtr ToPo() override;
};

class GameComboTGameaskNode : public GameHeroTaskNode {
public:
    bool WeaponDependent = true;
    GameWeaponNameInList RequiredWeapon = GameWeaponNameInList::Any;
    int RequiredComboCount = 10;

    TaskPtr ToPo() override;
};

class GameCounterGameTaskNode : public GameHeroTaskNode {
public:
    int Counts = 0;
    Ref<GameHeroTaskNode> ReturnTask;

    TaskPtr ToPo() override;
    void ProceedTaskLinks(GameBaseGameTask& task, const TaskList& tasks, const Nodes& nodes) const override;
};

class GameBuyGameItemGameTaskNode : public GameHeroTaskNode {
public:
    int ItemID = 0, AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    TaskPtr ToPo() override;
};

class GameTeleportCharToPositionTaskNode : public GameHeroTaskNode {
public:
    Vec3 m_TargetPositon;
    Quat m_TargetRotation;
    bool m_LoadPositionFromTargetTransform = false;
    Ref<SceneObject> m_TargetPoint;

    TaskPtr ToPo() override;
    void UpdatePostions();
};

class GameQuestNode : public Component {
public:
    std::string QwestTitle;
    GameHeroUniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    Ref<SceneObject> MMMark;  ///< Its start mark, among the quest manager's.
    std::string StartDialog, EndDialog;
    Ref<SceneObject> StartPosition;
    float AdditionalPointRadius = 0;
    bool IsDebug = false;

    /// The quest with its tasks, inactive ones included, but without name or follow-ups.
    std::shared_ptr<GameQuest> ToPo() const;
    virtual std::shared_ptr<GameQuest> GetTask(const TaskList& tasks, int markid) const;

    void OnGizmos(bool selected) override;
};

class QuestNodeBuyItem : public GameQuestNode {
public:
    GameBuyItemRewardCore BuyItemReward;

    std::shared_ptr<GameQuest> GetTask(const TaskList& tasks, int markid) const override;
};

/// Converts the quests below its first child. Inactive ones are left out with all that follows them.
class QwestMakerNew : public Component {
public:
    QuestList list;

    void Rebuild();
    /// Appends the follow-ups below `node`, depth first. `quest` is null above the roots.
    static void QwestNodeBypass(QuestList& list, const SceneObject& node, GameQuest* quest);
};

/// Does the same below a quest manager and keeps nothing: it tells whether the tree converts.
class GameQuestMaker : public Component {
public:
    void Rebuild() const;
};

}  // namespace Veltrane::inline AllCompo::inline Qwest
