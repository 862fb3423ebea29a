/*
 * Carries out the buttons of the cheat panel by calling the same controllers and stats that the
 * game uses. The hero and the mini-map are looked up once at the start, so that has to run before
 * a button that needs them.
 */
#include "game/devtools/cheats/cheat_control.h"

#include "engine/physics/physics.h"
#include "game/hero/player/player.h"
#include "game/quests/event_control.h"
#include "game/quests/quest.h"
#include "game/store/values/level_control.h"
#include "game/store/values/player_values.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr float kTeleportProbeHeight = 1000;

}  // namespace

void CheatControl::OnStart() {
    player = CharacterInteractionController::Instance()->Player();
    miniMap = GameCoreMiniMap::Instance();
}

void CheatControl::AddExperience() { GameLvControl::Instance()->AddExperience(expForAdd, false); }

void CheatControl::AddHealth() {
    player->Health->Setup(static_cast<float>(healthForAdd), static_cast<float>(healthForAdd));
}

void CheatControl::ResetStamina() { player->stats.stamina.Setup(); }

// The flag picks the currency: false for money, true for gems.
void CheatControl::AddMoney() { CharacterInfoControl::AddToBalance(false, moneyForAdd); }

void CheatControl::AddGems() { CharacterInfoControl::AddToBalance(true, GemsForAdd); }

void CheatControl::CompleteTask() {
    // Without a marked quest the button does nothing.
    const Ref<GameQuest> quest = GameEventControl::Instance()->MarkedQwest;
    if (quest) quest->MoveToTask(quest->GetCurrentTask()->NextTask);
}

void CheatControl::Teleport() {
    // The ray starts 1000 above the mark and goes straight down, so a roof over the mark can be
    // what it meets. If it meets nothing, the player stays put.
    const std::optional<CastHit> ground =
        Physics::CastRay(miniMap->UserMark->Position() + kUp * kTeleportProbeHeight, -kUp);
    const Ref<CharacterInteractionController> interaction = CharacterInteractionController::Instance();
    if (ground && interaction) interaction->TeleportPlayerToPosition(ground->point);
}

}  // namespace Veltrane
