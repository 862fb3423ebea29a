#pragma once

#include "engine/ui/fwd.h"
#include "game/quests/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// The countdown of the one timed quest that may be running.
class GameQuestTimerControl : public Component {
public:
    static constexpr int kOrder = -40;

    Ref<UiText> TimerText;
    Ref<GameQuest> currentQwest;

    /// Fails when the scene has none.
    static Ref<GameQuestTimerControl> Instance();
    static Ref<GameQuestTimerControl> Existing() { return *instance; }

    void StartCountdown(float timerValue, const Ref<GameQuest>& qwest);
    void EndCountdown();
    void AddAdditionalTime(float value) { currentTimerValue += value; }
    /// `procent` is a share: 0.5 adds half the time that the quest began with.
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    /// Ends the countdown if it is that quest's.
    void QwestCanceled(const Ref<GameQuest>& qwest);
    float SecondsLeft() const { return currentTimerValue; }

private:
    void OnCreate() override { *instance = this; }
    void OnPhysicsStep() override;
    void WriteTime();

    static inline RunStatic<Ref<GameQuestTimerControl>> instance;
    bool countdown = false;
    float currentTimerValue = 0, maxTimerValue = 0;
    int displayedMin = 0, displayedSec = 0;
};

/// Chooses the scene's branch of quests, and the goods that its offers sell.
class GameStartousQuest : public Component {
public:
    static constexpr int kOrder = -40;

    float probability = 0;  ///< That a period ends in an attempt to start; below 0 counts as 1.
    float timeBeforQuestRun = 0;
    float timerTime = 0;
    /// Each is named like its root quest and holds the branch's authoring nodes. Only the first two are chosen from.
    std::vector<Ref<SceneObject>> spontaneousQuestBranches;
    Ref<SceneObject> spontaneousQuestBranche;
    std::vector<Ref<SceneObject>> bunchOfWeaponRewards, bunchOfVehicleRewards;  ///< The objects of items.
    Ref<HeroGameItemCore> rewardItemWeapon, rewardItemCar;
    Ref<SceneObject> questCar;
    float discountValue = 0.3f;

    /// Fails when the scene has none.
    static Ref<GameStartousQuest> Instance();

    /// Drops the chosen branch if one of its offers has nothing left to sell.
    void RandomiseTheRewards();
    void DeactivateSpontatiousQuestInCaseIfItemIsBought();
    /// One that is not bought yet; empty when all are.
    static Ref<HeroGameItemCore> takeRandomItemFromArray(const std::vector<Ref<HeroGameItemCore>>& items);
    static std::vector<Ref<HeroGameItemCore>> takeAGameItemArray(const std::vector<Ref<SceneObject>>& transforms);
    /// Puts the car that is on offer there, for a test drive.
    void SummonCar(Vec3 position);
    void HideTheCar();

private:
    void OnCreate() override { *instance = this; }
    void OnStart() override;
    Ref<HeroGameItemCore> ChooseReward(bool car) const;

    static inline RunStatic<Ref<GameStartousQuest>> instance;
};

/// Tries the spontaneous start once a period, and destroys its object when that has been done.
class GameQuestTimerCore : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    float probability = 0, timeBeforQuestRun = 0, timerTime = 0;
};

}  // namespace Veltrane
