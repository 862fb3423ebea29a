#pragma once

#include <map>
#include <memory>

#include "engine/ui/fwd.h"
#include "game/quests/game_events.h"
#include "game/ui/fwd.h"

namespace Veltrane {

class GameQuestData;

/// What the profile remembers of quests. Every call reads or writes the profile.
namespace GameQuestProfile {

enum class GameQuestProfileInList : int { QwestStatus, QwestArrow, QwestAdvancePaid };

/// The names of the completed quests.
std::map<std::string, bool> QwestStatus();
void SetQwestStatus(const std::map<std::string, bool>& completed);
bool IsCompleted(const std::string& questName);
/// Whether the screen marker of the marked quest is shown.
bool QwestArrow();
void SetQwestArrow(bool shown);
/// Whether the money that a quest hands over to buy something with has been paid. It is paid once for the quest.
bool IsAdvancePaid(const std::string& questName);
void SetAdvancePaid(const std::string& questName);

}  // namespace GameQuestProfile

}  // namespace Veltrane

namespace Veltrane::inline AllCompo::inline Qwest {

/// The scene's quests and achievements, and the bus through which they hear of the world.
///
/// A quest is listed, then offered (it has a start trigger), then active, then done. Only the names of completed quests
/// outlive the scene.
class GameEventControl : public Component {
public:
    /// After the scene's services, to which it subscribes, and before anything that reports an event.
    static constexpr int kOrder = -40;

    /// Hands each report to the current task of every active quest (of the timed one alone while that runs), and then
    /// to the achievements. Both are walked as snapshots, so a listener may start and end quests.
    class GameEvent final : public GameIEventCore {
    public:
        explicit GameEvent(GameEventControl* manager) : manager(manager) {}

        void PlayerDeadEvent(DethType kind = DethType::None) override;
        void NpcKilledEvent(Vec3 position, GameHeroFaction npcFaction, Actor victim, Actor killer) override;
        void PickedQwestItemEvent(Vec3 position, GameQuestPickupType pickupType, Task relatedTask) override;
        void PointReachedEvent(Vec3 position, Task task) override;
        void PointReachedByVehicleEvent(Vec3 position, Task task, Vehicle vehicle) override;
        void GetIntoVehicleEvent(Vehicle vehicle) override;
        void GetOutVehicleEvent(Vehicle vehicle) override;
        void PickUpCollectionEvent(const std::string& collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(Vehicle vehicle) override;
        void BuyItemEvent(const Ref<HeroGameItemCore>& item) override;

    private:
        using Report = std::function<void(GameIEventCore&)>;

        void TellTasks(const Report& report) const;
        void TellAchievements(const Report& report) const;
        void TellAll(const Report& report) const;

        Ref<GameEventControl> manager;
    };

    GameEvent Event{this};
    std::string SerializedQwests;  ///< The quest list as JSON; none is an empty list.

    std::vector<std::shared_ptr<GameQuest>> allQwests;
    std::vector<Ref<GameQuest>> availableQwests;
    std::vector<Ref<GameQuest>> ActiveQwests;  ///< In order of starting.
    Ref<GameQuest> MarkedQwest;                ///< The one that the arrow and the markers follow.
    Ref<GameQuest> CurrentTimeQwest;
    bool MassacreTaskActive = false;

    Ref<GameMarkMiniMap> MMMark;             ///< Follows the marked quest's target.
    Ref<SceneObject> MapMarksListTransform;  ///< Its children are the start marks, by `MMMarkId`.
    Ref<SceneObject> directionArrow;         ///< Hides itself without a target; it is shown again from here.
    std::vector<Ref<GameQuestPick>> questPickUps;
    Ref<GameQuestInStart> QwestStartPrefab;
    Ref<GameQuestPoint> QwestPointPrefab;
    Ref<GameQuestVehiclePoint> QwestVehiclePointPrefab;
    Ref<GameMissionControl2> MissionManager;  ///< Optional.
    Ref<GameStartousQuest> startSpontaniousQuest;

    std::vector<Ref<GameModeAchievement>> allAchievements, activeAchievements;
    bool AchievmentsReset = false;  ///< Wipes their progress at every start.

    Ref<GameQuestData> gameQuestTested;  ///< For the developer's buttons.
    Ref<UiText> txtQuestName;

    /// Fails when the scene has none.
    static Ref<GameEventControl> Instance();
    static Ref<GameEventControl> Existing() { return *instance; }

    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const;
    bool HadActiveQuest() const { return !ActiveQwests.empty(); }
    /// While a timed quest runs, the others hear no events.
    bool Hears(const Ref<GameQuest>& qwest) const { return !TimeQwestActive() || CurrentTimeQwest == qwest; }
    /// Empty without a marked quest or a target.
    Ref<SceneObject> MarkedTarget() const;

    /// Does nothing unless the quest is on offer and no timed quest runs.
    void StartQwest(Ref<GameQuest> qwest);
    /// Offers it again. Its countdown is the caller's to end.
    void QwestFailed(Ref<GameQuest> qwest);
    /// Records it and offers what follows; during another quest's countdown, once that is over.
    void QwestResolved(Ref<GameQuest> qwest);
    void PlaceQuestOnMap(Ref<GameQuest> quest);
    void GenerateQwestStartPoint(Ref<GameQuest> qwest);
    void ToggleQwestMark(Ref<GameQuest> qwest, bool toggle);
    void RefreshQwestArrow();

    /// Starts the chosen branch, or offers what is left of it. False while a boss mission runs.
    bool StartSpontaiousQuestMethod();
    bool IsSpontanious(const std::string& questName) const;

    /// Saves the collectibles too.
    void SaveAchievements();
    void LoadAchievements();

    void ButtonNextQuest() { StepTestedQuest(1); }
    void ButtonPreQuest() { StepTestedQuest(-1); }
    void ButtonStartQuest();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveAchievements(); }

    void CollectAchievements();
    void MoveMarkOff(const Ref<GameQuest>& qwest);
    void EndTimedQuest();
    void ResolveWaitingQuests();
    void OfferUnfinished(const GameQuest& completed);
    void StepTestedQuest(int step);

    static inline RunStatic<Ref<GameEventControl>> instance;
    std::vector<Ref<GameQuest>> nextQuests;     ///< What the quest being resolved puts on offer.
    std::vector<Ref<GameQuest>> waitingQwests;  ///< Ended, and paid, during another's countdown.
};

}  // namespace Veltrane::inline AllCompo::inline Qwest
