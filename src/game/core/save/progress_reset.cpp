/*
 * Resets progress in two ways: one empties the whole preference store and has the objects that
 * hold progress in memory start again from it, the other clears chosen values by name and through
 * the classes that own them.
 */
#include "engine/storage/preferences.h"
#include "game/combat/factions/factions_control.h"
#include "game/core/save/base_profile.h"
#include "game/core/save/data_manager.h"
#include "game/quests/event_control.h"
#include "game/store/equip/garage.h"
#include "game/store/equip/loadout.h"
#include "game/store/property/server_time.h"
#include "game/store/shop/store_control.h"
#include "game/store/stats/stats_control.h"
#include "game/store/values/player_values.h"

namespace Veltrane::BaseProfile {
namespace {

// The enumerator names are the stored keys, so a value saved under a name that has left the enum
// stays.
template <class Keys>
void ClearValuesNamedBy() {
    for (const EnumEntry& key : EnumEntries<Keys>()) ClearValue(std::string(key.name));
}

}  // namespace

// The save document, the player's values and the bought items are also held in memory, and would be written back at
// the next save.
void ClearProfile() {
    // Must come first: LoadData reads the document again and gives defaults only once the stored
    // one is gone.
    Preferences::DeleteAll();
    GameStoreControl::StoredBIChanged();
    if (const Ref<DataManager> data = DataManager::Existing()) data->LoadData();
    if (const Ref<CharacterInfoControl> values = CharacterInfoControl::Existing()) values->InitInfoDictionary();
}

// Goes by a list, so new progress survives until it is added here.
void ClearBaseProfileWithoutSystemSettings() {
    ClearValuesNamedBy<GameStatsListCore>();
    ClearValuesNamedBy<GameWeaponNameInList>();
    ClearValuesNamedBy<GameQuestProfile::GameQuestProfileInList>();
    ClearValue("SkipTraining");

    GameStoreControl::ClearBI();
    GameCharrStoreProfile::ClearLoadout();
    GameHeroFactionsControl::ClearPlayerRelations();
    CharacterInfoControl::ClearPlayerInfo();
    GarageManager::ClearGarageInfo();
    DataMaster::DeleteAllPropertys();
}

}  // namespace Veltrane::BaseProfile
