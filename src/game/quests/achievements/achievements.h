#pragma once

#include "engine/render/fwd.h"
#include "game/quests/game_events.h"
#include "game/quests/rewards.h"
#include "game/ui/hud/hud_widgets.h"

namespace Veltrane {

/// A goal that counts across runs. It lies below the quest manager, which initialises, loads and saves it and passes
/// it the world's events.
class GameModeAchievement : public Component, public GameIEventCore {
public:
    struct SaveLoadAchievmentStruct {
        bool isDone = false;
        int achiveCounter = 0, achiveTarget = 0;

        void Fields(Archive& field);
    };

    std::string achievementName = "NoNameAchievment";  ///< Also its key in the profile.
    std::string achievementDiscription = "NoNameAchievment";
    SpritePtr achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    GameHeroUniversalReward Rewards;

    virtual void Init() { achiveParams = {false, 0, Target()}; }
    virtual void SaveAchiev();
    /// An unreadable record is replaced by the fresh one.
    virtual void LoadAchiev();
    /// The first call pays, saves and shows the panel; later ones do nothing.
    virtual void AchievComplite();

    void BuyItemEvent(const Ref<HeroGameItemCore>&) final {}

protected:
    /// 0 shows no progress bar.
    virtual int Target() const { return 0; }
    void Reach(int counter);
    void CountOne() { Reach(achiveParams.achiveCounter + 1); }
};

class KillAchievement : public GameModeAchievement {
public:
    void NpcKilledEvent(Vec3 position, GameHeroFaction npcFaction, Actor victim, Actor killer) override;

private:
    int Target() const override { return 10; }
};

class GameDieAchievement : public GameModeAchievement {
public:
    void PlayerDeadEvent(DethType) override { CountOne(); }

private:
    int Target() const override { return 5; }
};

class GetLevellAchievement : public GameModeAchievement {
public:
    void GetLevelEvent(int level) override { Reach(level); }

private:
    int Target() const override { return 5; }
};

class GetStoreAchievement : public GameModeAchievement {
public:
    void GetShopEvent() override { CountOne(); }

private:
    int Target() const override { return 3; }
};

class GameDrownTankAchievement : public GameModeAchievement {
public:
    void VehicleDrawingEvent(Vehicle vehicle) override;
};

/// Ten minutes at the wheel of a taxi, in any number of rides. Its counter is brought up to date when it is saved.
class TaxiDriverAchievement : public GameModeAchievement {
public:
    static constexpr int StartTime = 600;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Vehicle vehicle) override;
    void GetOutVehicleEvent(Vehicle) override { isTimerOn = false; }
    void PlayerDeadEvent(DethType) override { isTimerOn = false; }

private:
    int Target() const override { return StartTime; }
    void OnLateFrame() override;
    void OnDestroy() override { isTimerOn = false; }

    float timeLeft = StartTime;
    bool isTimerOn = false;
};

class CarThiefAchievement : public GameModeAchievement {
public:
    std::vector<GameHeroVehicleList> carsYouNeed;                   ///< The models still to be taken.
    const std::vector<GameHeroVehicleList>* vehicleList = nullptr;  ///< The same list, from `Init` on.

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Vehicle vehicle) override;

private:
    int Target() const override { return Count(carsYouNeed); }
    std::string ListKey() const { return achievementName + "CarsList"; }
};

class SuicideAchievment : public GameModeAchievement {
public:
    using DethType = Veltrane::DethType;

    std::vector<DethType> deathYouNeed;                ///< The deaths still to be died.
    const std::vector<DethType>* DeathList = nullptr;  ///< The same list, from `Init` on.

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType kind) override;

private:
    int Target() const override { return Count(deathYouNeed); }
    std::string ListKey() const { return achievementName + "deathYouNeed"; }
};

/// A whole set of collectibles. Its counts come from their manager.
class GetGameCollectionAchievement : public GameModeAchievement {
public:
    CollectionTypes collectionType{};

    void Init() override;
    void PickUpCollectionEvent(const std::string& collectionName) override;

private:
    void TakeCounts();
    void CountFind(CollectionTypes type);
};

class GetThrenwickCollectionAchievement : public GetGameCollectionAchievement {};
class GetOlvessaCollectionAchievement : public GetGameCollectionAchievement {};

/// The number of achievements still open, for a badge.
class GameModeAchievmentCount : public CountScriptable {
public:
    bool NeedShow() override { return GetCount() > 0; }
    std::string GetValue() override { return std::to_string(GetCount()); }
    static int GetCount();
};

}  // namespace Veltrane
