/*
 * Trades experience for levels: a gain is posted to the player's values, then spent a threshold at
 * a time while enough is left. The threshold is derived from the stored level, so it must be
 * refreshed after each level-up and before the next comparison.
 */
#include "game/store/values/level_control.h"

#include "game/core/save/data_manager.h"
#include "game/hero/player/game_manager.h"
#include "game/quests/event_control.h"
#include "game/store/values/player_values.h"

namespace Veltrane {

using Values = CharacterInfoControl;

void GameLvControl::OnCreate() {
    *instance = this;
    UpdateThreshold();
}

void GameLvControl::UpdateThreshold() { ExpForNextLevel = CalculateExpForLvl(Values::Level(), ExpForFirstLevel); }

// Compounds the growth and drops the fraction at each step: from 1000 with a growth of 0.1, level
// 1 gives 1100 and level 2 gives 1210.
int GameLvControl::CalculateExpForLvl(int lvl, int exp) const {
    for (int step = 0; step < lvl; ++step) {
        const auto before = static_cast<float>(exp);
        exp = static_cast<int>(before + PercenOfExpForNextLevel * before);
    }
    return exp;
}

void GameLvControl::AddExperience(int exp, bool useVIPmult) {
    Values::Instance()->ChangeInfoValue(GameCharInfoType::Experience, exp, useVIPmult);
    bool leveledUp = false;
    while (Values::Experience() >= ExpForNextLevel) {
        leveledUp = true;
        // Taken before the threshold moves. With 2500 at level 1, 1400 is left at level 2, then
        // 190 at level 3.
        const int leftover = Values::Experience() - ExpForNextLevel;
        LevelUp();
        UpdateThreshold();
        Values::SetExperience(0);
        // No VIP flag here: the leftover already had its bonus when it was first added.
        Values::Instance()->ChangeInfoValue(GameCharInfoType::Experience, leftover);
    }
    // The level and its point are stored at once, while the fall in experience that paid for them waits for a full
    // save: both go to the disk together.
    if (leveledUp) DataManager::SavePaidState();
}

void GameLvControl::LevelUp() {
    Values::SetUpgradePoints(Values::UpgradePoints() + 1);
    Values::SetLevel(Values::Level() + 1);
    if (const Ref<GameEventControl> quests = GameEventControl::Existing()) quests->Event.GetLevelEvent(Values::Level());
    OnLevelUpAction();
    if (*GameManager::ShowDebugs) Log::Info("new lvl: {}", Values::Level());
}

}  // namespace Veltrane
