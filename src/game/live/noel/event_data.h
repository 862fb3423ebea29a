#pragma once

#include "engine/render/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/live/saved_state.h"
#include "game/live/weapons/free_weapon_data.h"

namespace Veltrane {

/// One quest of the winter event.
struct DayNoelEventData {
    std::string description;
    int times = 0;
    QuestNoelType questNoelType = QuestNoelType::HuntSantaClauses;
};

/// The quests of one day.
struct NoelEventDataGroup {
    std::vector<DayNoelEventData> lstDayNoelEventData;
};

class NoelEventData : public Asset {
public:
    static constexpr const char* kPath = "DB/NoelEventData";

    Moment timeEndNoelEvent = Moment::Of(2023, 12, 26);  ///< Not in effect: the event does not end.
    std::vector<NoelEventDataGroup> lstNoelEventData;

    bool HasDay(int day) const { return day >= 0 && day < Count(lstNoelEventData); }
    /// Null, with a log line, for a day that the event lacks.
    const NoelEventDataGroup* GetData(int day) const;
};

enum class RewarDataType : int { Weapon, Vehicle, Gold, Gem, Skin };

struct NoelRewardData {
    int id = 0;
    SpritePtr sprIcon;
    float localScale = 1;
    float rotation = 0;
    int number = 0;
    RewarDataType rewarDataType = RewarDataType::Weapon;
    FreeWeaponData freeWeaponData;
};

class NoelEventRewardData : public Asset {
public:
    std::vector<NoelRewardData> lstNoelReward;
};

/// Holds the event's data for the run.
class DataConnector : public SingletonDontDestroy<DataConnector> {
public:
    const Veltrane::NoelEventData& NoelEventData();

private:
    void OnCreate() override;

    Ref<Veltrane::NoelEventData> noelEventData;
};

}  // namespace Veltrane
