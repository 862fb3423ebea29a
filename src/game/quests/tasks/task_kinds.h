#pragma once

#include "game/combat/combos/combo_control.h"
#include "game/quests/tasks/task.h"

namespace Veltrane::inline AllCompo::inline Qwest {

/// Base of the tasks that put a pooled trigger at `PointPosition`.
class PointTask : public GameBaseGameTask {
public:
    void Finished() override;

protected:
    void HoldPoint(const Ref<SceneObject>& taken);
    void ReturnPoint();

    Ref<SceneObject> point;
};

/// Reach the point on foot.
class GameReachPointGameTask : public PointTask {
public:
    float AdditionalPointRadius = 0;

    void TaskStart() override;
    void PointReachedEvent(Vec3 position, Task task) override;
    void Fields(Archive& field) override;
};

class GameReachPointGameTaskBuyTask : public GameReachPointGameTask {
protected:
    void MoveOn() override { MoveOnToOffer(); }
};

/// Ends a test drive: as the last task, it takes the borrowed car away.
class FinishDrivingBuyTask : public GameReachPointGameTask {
protected:
    void MoveOn() override;
};

/// Which vehicles a task accepts.
struct VehicleCheck {
    GameHeroVehicleList SpecificVehicleName = GameHeroVehicleList::None;
    GameHeroGameHeroVehicleType VehicleType = GameHeroGameHeroVehicleType::Car;

    bool PassesModel(const GameHeroDrivableVehicle& vehicle) const;
    bool Passes(const GameHeroDrivableVehicle& vehicle) const;
};

/// Base of the tasks that are played at the wheel: one that starts on foot, or sees the hero die, falls back.
class DrivingTask : public PointTask, public VehicleCheck {
public:
    float PointRadius = 0;

    void PlayerDeadEvent(DethType) override { FallBack(); }

protected:
    void PlaceVehiclePoint();
};

class GameDriveToPointGameTask : public DrivingTask {
public:
    void TaskStart() override;
    void PointReachedByVehicleEvent(Vec3 position, Task task, Vehicle vehicle) override;
    void GetOutVehicleEvent(Vehicle) override { FallBack(); }
    void Fields(Archive& field) override;
};

class GameDriveToPointBuyCarGameTask : public GameDriveToPointGameTask {
protected:
    void MoveOn() override { MoveOnToOffer(); }
};

/// Get out of the vehicle near the point. The vehicle is then taken away.
class GameLeaveACarAtPointGameTask : public DrivingTask {
public:
    float Range = 0;
    std::string AtPointDialog;

    void TaskStart() override;
    void PointReachedByVehicleEvent(Vec3 position, Task task, Vehicle vehicle) override;
    void GetOutVehicleEvent(Vehicle vehicle) override;
    void Fields(Archive& field) override;
};

/// Base of the tasks that hang markers over the nearest things to look for.
class SearchTask : public GameBaseGameTask {
public:
    void Finished() override;

protected:
    /// Made on first use.
    SceneObject& SearchObject();

private:
    Ref<SceneObject> searchGo;
};

class GameStealAVehicleGameTask : public SearchTask, public VehicleCheck {
public:
    int countVisualMarks = 0;
    std::string markVisualType;

    void TaskStart() override;
    void GetIntoVehicleEvent(Vehicle vehicle) override;
    void Fields(Archive& field) override;
};

/// Get into the car that is on offer, which is brought for the purpose.
class GameCheckAVehicleGameTast : public SearchTask {
public:
    int countVisualMarks = 0;
    std::string markVisualType;
    Vec3 carSpawnPoint;

    void TaskStart() override;
    void GetIntoVehicleEvent(Vehicle vehicle) override;
    void Fields(Archive& field) override;

private:
    Ref<GameHeroDrivableVehicle> questVehicleFromTaskname;  ///< The car that was summoned for it.
    std::optional<GameHeroVehicleList> neededVehicleName;
};

/// Members of a faction drop an item when they die; collect enough of those.
class GameCollectItemsGameTask : public SearchTask {
public:
    int InitialCountToCollect = 0;
    GameQuestPickupType PickupType{};
    GameHeroFaction TargetFaction{};
    int MarksCount = 0;
    std::string MarksTypeNPC, MarksTypePickUp;

    void TaskStart() override;
    void NpcKilledEvent(Vec3 position, GameHeroFaction npcFaction, Actor victim, Actor killer) override;
    void PickedQwestItemEvent(Vec3 position, GameQuestPickupType pickupType, Task relatedTask) override;
    void PlayerDeadEvent(DethType kind) override;
    std::string TaskStatus() const override;
    void Fields(Archive& field) override;

private:
    int itemsCollected = 0;
};

/// Kill enough of anybody, with a weapon that is lent for the purpose. The police then forget it.
class GameMassacreGameTask : public SearchTask {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    std::string MarksTypeNPC;
    int MarksCount = 0;

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    void Fields(Archive& field) override;

private:
    void LendWeapon();
    void TakeWeaponBack();
    void CountKill(Ref<GameActor> victim);

    int currVictimsCount = 0;
    std::optional<int> lentSlot;
};

/// The lent weapon is the one that is on offer.
class GameMassacreGameTaskBuyItem : public GameMassacreGameTask {
public:
    void TaskStart() override;
};

class GameComboGameTask : public GameBaseGameTask {
public:
    bool WeaponDependent = true;
    GameWeaponNameInList RequiredWeapon = GameWeaponNameInList::Any;
    int RequiredComboCount = 10;

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    void Fields(Archive& field) override;

private:
    GameComboControl::ComboDelegate& Reports() const;
    void OnCombo(const GameComboControl::ComboInfo& combo);

    int maxComboAchieved = 0;
};

/// Sends the chain back to `ReturnTask` until it has come by `TaskChecksCount` times.
class GameCounterGameTask : public GameBaseGameTask {
public:
    int TaskChecksCount = 0;
    GameBaseGameTask* ReturnTask = nullptr;

    void Init(const Ref<GameQuest>& qwest) override;
    void TaskStart() override;
    void Fields(Archive& field) override;

private:
    int checkedCount = 0;
};

/// Buy an item in the store, which guides the player to it.
class GameBuyGameItemGameTask : public GameBaseGameTask {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    void TaskStart() override;
    void Finished() override;
    void BuyItemEvent(const Ref<HeroGameItemCore>& item) override;
    void Fields(Archive& field) override;
};

class GameTeleportCharToPositionGameTask : public GameBaseGameTask {
public:
    Vec3 targetPosition;
    Quat targetRotarion;

    void TaskStart() override;
    void Fields(Archive& field) override;
};

}  // namespace Veltrane::inline AllCompo::inline Qwest
