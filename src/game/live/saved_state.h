#pragma once

// The sections of the save document that the rewards, offers and live services keep.

#include "game/core/save/save_sections.h"
#include "game/live/fwd.h"

namespace Veltrane {

/// The last values received from the remote configuration. Times are seconds. The field names are the remote keys.
struct RemotePrefs : BasePrefs {
    int time_show_inter_quest_start = 45;
    int time_show_inter_quest_passed = 90;
    int time_show_inter_interval = 120;
    int time_show_inter_default = 60;
    int time_delay_first_ads = 30;
    int time_refresh_ads_when_use_fly = 90;
    int time_refresh_weapon_box = 60;
    int count_times_interstitial_config = 3;
    int count_times_rewarded_config = 1;
    bool enable_popup_add_stamina = true;
    bool disable_inter_interval_when_interacing = true;
    std::vector<std::string> open_ads_ids;
    bool turn_on_collapsible = false;
    bool turn_on_collapsible_multiple_times = false;
    int time_delay_show_max_banner = 30;
    int time_delay_show_collapsible_banner = 60;
    std::vector<std::string> ads_collapsible_banner_ids;
    std::vector<std::string> ads_native_banner_ids;
    bool turn_on_native_banner = false;
    int time_delay_show_default_banner = 60;
    int time_delay_show_native_banner = 60;
    std::vector<std::string> open_ads_interstitial_ids;
    int percent_show_open_ads_inter = 0;

    /// Sets the ads' gap clock, gives empty lists their built-in ids and repairs unusable times.
    void OnLoad() override;
    void Fields(Archive& field);
    /// Takes over the active remote values. A key that the service does not hold keeps its saved value.
    void CopyRemoteValues();

private:
    template <class Visitor>
    void Visit(Visitor& field);
};

enum class TaskNotificationType : int { AddAmmo, Task_1, Task_2, Task_3 };

struct TaskNotificationData {
    static constexpr int kNoWeapon = -1;

    TaskNotificationType taskNotificationType = TaskNotificationType::AddAmmo;
    bool isNewTask = true;
    int weaponNameList = kNoWeapon;  ///< The number of a `GameWeaponNameInList`.

    void Fields(Archive& field);
};

/// The tasks that wait on the HUD, at most one of a kind.
struct TaskNotificationPrefs : BasePrefs {
    std::vector<TaskNotificationData> lstTaskNotificationData;

    void OnLoad() override {}
    void Fields(Archive& field);

    /// False when there is one of that kind. An `AddAmmo` task belongs to the hero's current weapon.
    bool AddTask(TaskNotificationType type);
    bool RemoveTask(TaskNotificationType type);
    void ClearAllTask() { lstTaskNotificationData.clear(); }
    bool CheckHadTask() const { return !lstTaskNotificationData.empty(); }
    std::vector<TaskNotificationData> GetListNewTask() const;
    /// The first task; with none, a placeholder and a log line.
    TaskNotificationData GetSingleTask() const;
};

enum class ItemState : int { LOCKED, CAN_CLAIM, CLAIMED };

/// One day of the daily reward.
struct DailyRewardPrefs {
    ItemState itemState = ItemState::LOCKED;
    bool isItem = true;  ///< Once claimed: whether it paid items.

    bool Locked() const { return itemState == ItemState::LOCKED; }
    bool CanClaim() const { return itemState == ItemState::CAN_CLAIM; }
    bool IsClaim() const { return itemState == ItemState::CLAIMED; }
    void SetCanClaim() { itemState = ItemState::CAN_CLAIM; }
    void Claim(bool paidItems) { *this = {ItemState::CLAIMED, paidItems}; }

    void Fields(Archive& field);
};

struct GameDailyRewardPrefs : BasePrefs {
    static constexpr int kDays = 7;

    std::vector<DailyRewardPrefs> lstDailyRewardPrefs;

    /// On a new day, unlocks the next slot unless one is still waiting.
    void OnLoad() override;
    void Fields(Archive& field);

    bool HadReward() const;
};

/// One reward of the winter event's pass.
struct PassNoelEventPrefs {
    ItemState itemState = ItemState::LOCKED;

    void Unlock() { itemState = ItemState::CAN_CLAIM; }
    void Claim() { itemState = ItemState::CLAIMED; }
    bool Locked() const { return itemState == ItemState::LOCKED; }
    bool Unlocked() const { return itemState == ItemState::CAN_CLAIM; }
    bool Claimed() const { return itemState == ItemState::CLAIMED; }

    void Fields(Archive& field);
};

/// One quest of the event. It has the states of a pass reward, and is unlocked by reaching its target.
struct QuestNoelEventPrefs : PassNoelEventPrefs {
    int times = 0;

    void AddTime(int maxTimes);
    void Fields(Archive& field);
};

struct DayQuestNoelEventPrefs {
    std::vector<QuestNoelEventPrefs> lstQuest;

    int GetAllProgressPoint() const;
    void Fields(Archive& field);
};

enum class QuestNoelType : int {
    HuntSantaClauses,
    KillMonster,
    FindReindeerDrawn,
    DestroyCar,
    KillPeople,
    WatchAdvertisement,
    KickToDeathMonster,
    Fly,
    DriveTank,
    DriveCar,
};

/// Progress in the winter event.
struct GameNoelEventPrefs : BasePrefs {
    static constexpr int kPassLength = 7, kPointsPerQuest = 50, kPointsToComplete = 700;

    std::vector<DayQuestNoelEventPrefs> lstDayQuest;
    std::vector<PassNoelEventPrefs> lstPreePass, lstVideoPass;
    int dayAll = -1;
    int numberDayNexted = 0;  ///< Days skipped ahead.

    void OnLoad() override;
    void Fields(Archive& field);

    /// It grows past the event's last day.
    int GetDay() const { return dayAll + numberDayNexted; }
    /// None outside the event's days.
    std::span<QuestNoelEventPrefs> GetDataQuestOfDay();
    /// Outside the event's days, the first day's and a log line.
    const NoelEventDataGroup& GetNoelEventDataGroup() const;
    int GetProgressPoint() const;
    bool CheckEventNoelComplete() const { return GetProgressPoint() >= kPointsToComplete; }
    bool CanClaimPoint();

    /// Counts a step of that day's quest of that kind, if it has one, and tells the player.
    void SetTimesQuest(QuestNoelType questNoelType, int day);
    void SetQuest_SantaClauses() { SetTimesQuest(QuestNoelType::HuntSantaClauses, GetDay()); }
    void SetQuest_KillMonster() { SetTimesQuest(QuestNoelType::KillMonster, GetDay()); }
    void SetQuest_FindReindeerDrawn() { SetTimesQuest(QuestNoelType::FindReindeerDrawn, GetDay()); }
    void SetQuest_DestroyCar() { SetTimesQuest(QuestNoelType::DestroyCar, GetDay()); }
    void SetQuest_DriveCar() { SetTimesQuest(QuestNoelType::DriveCar, GetDay()); }
    void SetQuest_DriveTank() { SetTimesQuest(QuestNoelType::DriveTank, GetDay()); }
    void SetQuest_KillPeople() { SetTimesQuest(QuestNoelType::KillPeople, GetDay()); }
    void SetQuest_WatchAdvertisement() { SetTimesQuest(QuestNoelType::WatchAdvertisement, GetDay()); }
    void SetQuest_KickToDeathMonster() { SetTimesQuest(QuestNoelType::KickToDeathMonster, GetDay()); }
    void SetQuest_Fly() { SetTimesQuest(QuestNoelType::Fly, GetDay()); }

    /// Makes all of today's quests claimable.
    void SkipQuest();
    /// After the last day comes the first.
    void SetNextDay();
};

}  // namespace Veltrane
