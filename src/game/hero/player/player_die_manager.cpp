/*
 * Carries the hero's death from the fatal blow to the wake-up. OnPlayerDie blocks the screen and
 * offers a revival four real seconds later; accepting revives him through OnRevival, while
 * declining starts DeathRoutine, which fades to black, revives him elsewhere and settles the fee.
 * currentRessurectInfo links the later steps: ChangeRessurectInfo fills it, RessurectPlayer uses
 * up the place and the weapon flag, and PayRessurectCost uses up the cost, so they have to run in
 * that order. deadEventTriggered stays set from the decline until the payment step is done, which
 * keeps a repeated decline from starting a second routine.
 */
#include "game/hero/player/player_die_manager.h"

#include "engine/anim/anim_player.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/graphics.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/core/wiring/game_event.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/ads/help_offers.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/quests/event_control.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/hud/panel_switcher.h"
#include "game/ui/popups/system_popups.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr float kBlockSeconds = 2, kOfferDelaySeconds = 4;

// Both answers to the offer end here, so a wanted hero starts again with the police neutral to him
// and to his friendly factions.
void CalmPolice() {
    const Ref<GameHeroFactionsControl> factions = GameHeroFactionsControl::Instance();
    factions->ChangePlayerRelations(GameHeroFaction::Police, GameHRelations::Neutral);
    factions->ChangeFriendlyFactionsRelation(GameHeroFaction::Police, GameHRelations::Neutral);
}

// The text must not be empty. In UTF-8 the bytes after the first of a character have the form
// 10xxxxxx, so they go first and the lead byte last: for C3 A9 the loop removes A9, stops at C3,
// and the final pop removes C3.
void DropLastCharacter(std::string& text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (text.size() > 1 && continuesCharacter(text.back())) text.pop_back();
    text.pop_back();
}

}  // namespace

Ref<Player> PlayerDieManager::player() { return PlayerManager::Instance()->Player; }

Ref<SceneObject> PlayerDieManager::GetSpecificRagdoll(GaDamageTypeCo lastDamageType) const {
    // The first entry for a damage type wins if the list holds duplicates.
    const auto changer = std::ranges::find(RagdolChangers, lastDamageType, &RagdolChanger::LastHitDamageType);
    return changer == RagdolChangers.end() ? nullptr : changer->ChangedRagdoll;
}

void PlayerDieManager::OnPlayerDie() {
    if (!Enabled()) return;  // A demo scene deals with deaths itself.
    GameMode::Instance()->ShowTimeTrial({}, false, true);
    PopupBlockOperation::Show(kBlockSeconds, {});
    StartRoutine(DelayCallback(kOfferDelaySeconds, {this, &PlayerDieManager::OfferRevival}));
}

// In real time: a panel that stopped the game in the frame of the death (a reward for the blow that killed the hero
// too) lies under the blocker, and the blocker goes only when the revival is offered.
Routine PlayerDieManager::DelayCallback(float time, Action callback) {
    co_await WaitReal(time);
    callback();
}

void PlayerDieManager::OfferRevival() {
    PopupBlockOperation::Dismiss();
    PopupRevival::Show({this, &PlayerDieManager::OnRevival}, {this, &PlayerDieManager::OnRevivalDeclined});
}

void PlayerDieManager::OnRevival() {
    // TakeKindOfDeath, which otherwise clears this flag, is not reached after an accepted revival.
    // Left set, it would make the next death count as a car accident.
    dieInCar = false;
    CalmPolice();
    player()->Resurrect(true);
}

void PlayerDieManager::OnRevivalDeclined() {
    // exchange returns the old value, so the first decline enters the block. A repeat before
    // DeathRoutine clears the flag gets just the ad below.
    if (!std::exchange(deadEventTriggered, true)) {
        // Must come before DeathRoutine starts, because the fade there adds to whatever alpha the
        // black screen has.
        ResetPanel();
        PlayerDiedEvent(Clock::Now());
        CharacterInteractionController::Instance()->SwitchInOutVehicleButtons(false, false, false);
        CalmPolice();
        StartRoutine(DeathRoutine());
    }
    Manager::Instance()->ShowInterstitialAdForce(AdUnitKeys::interstitialID(), "die");
}

void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->color = Colors::kClear;
    Links.DeadMessageText->text.clear();
}

Routine PlayerDieManager::DeathRoutine() {
    // Read before the death panel opens, since this is the panel to go back to at the end.
    const Ref<AnimPlayer> previousPanel = Links.MenuManager->GetCurrentPanel();
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    while (Links.BlackScreen->color.a < BlackScreenLevel) {
        // Real time keeps the fade going while game time stands still. With FadeSpeed 0.1 a tuned
        // frame adds 0.1, so a BlackScreenLevel of 1 takes about ten of them; the way back
        // subtracts 0.2 and takes about five.
        Links.BlackScreen->color.a += FadeSpeed * Clock::TunedFrames(Clock::RealDelta());
        co_await EndOfFrame();
    }

    // The hero still lies where he died, so this clears the enemies around that place and not
    // around the wake-up point.
    GameEntityControl::Instance()->ReturnToPoolAllEnemiesAroundPoint(player()->Object().Position(), ClearAroundRadius);
    GameSectorControl::Instance()->PlayerDieEvent();
    // Has to precede RessurectPlayer, which moves the hero: the nearest port is measured from the
    // place of death.
    ChangeRessurectInfo();
    RessurectPlayer();
    Links.DeadMessageText->text = DeadMessage;
    co_await WaitReal(WaitingTime);
    co_await EraseMessage();

    AskForPayment();
    // From here on a new death can run the whole sequence again, even while the screen is still
    // clearing.
    deadEventTriggered = false;
    while (Links.BlackScreen->color.a > 0) {
        Links.BlackScreen->color.a -= 2 * FadeSpeed * Clock::TunedFrames(Clock::RealDelta());
        co_await EndOfFrame();
    }

    Links.MenuManager->OpenPanel(previousPanel);
    GameControls2::SetControlsSubPanel(GameActorControlsType::Character, GameControls2::kOnFootPanel);
    co_await Wait(DeadEventDelay);
    if (OnPlayerDieEvent) OnPlayerDieEvent->Raise();
    // Taken before the check for quests, so that dieInCar is cleared even when there is no quest
    // control to tell.
    const DethType kind = TakeKindOfDeath();
    if (const Ref<GameEventControl> quests = GameEventControl::Existing()) quests->Event.PlayerDeadEvent(kind);
}

Routine PlayerDieManager::EraseMessage() {
    while (!Links.DeadMessageText->text.empty()) {
        DropLastCharacter(Links.DeadMessageText->text);
        // Erasing takes half the typing delay for a character: 0.1 s at the default 0.2, so ten
        // characters take one second.
        co_await WaitReal(TextTypingDelay / 2);
    }
}

void PlayerDieManager::AskForPayment() {
    const int cost = currentRessurectInfo.RessurectCost;
    // Help is offered from half the fee upwards. For a fee of 500, a hero with 249 is charged at
    // once and one with 250 gets the offer, whose answer goes to PayRessurectCost.
    if (cost == 0 || CharacterInfoControl::Money() < cost / 2) return PayRessurectCost(false);
    GemHelperAdsControl::Instance()->OfferAssistance(GameHelperAdsType::Ressurect,
                                                     {this, &PlayerDieManager::PayRessurectCost});
}

DethType PlayerDieManager::TakeKindOfDeath() {
    // A death in a car outranks the damage type, and reading the flag also resets it for the next
    // death.
    if (std::exchange(dieInCar, false)) return DethType::CarAccident;
    switch (player()->LastDamageType) {
        case GaDamageTypeCo::Water: return DethType::Drowing;
        case GaDamageTypeCo::Explosion: return DethType::Explosion;
        case GaDamageTypeCo::Collision: return DethType::Falling;
        case GaDamageTypeCo::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

void PlayerDieManager::ChangeRessurectInfo() {
    const Ref<Player> hero = player();
    // Water is tested first, so a hero who drowned after a police hit still wakes at a port.
    if (hero->LastDamageType == GaDamageTypeCo::Water) {
        const auto distance = [&](const Ref<SceneObject>& port) {
            return Distance(port->Position(), hero->Object().Position());
        };
        const auto nearest = std::ranges::min_element(Ports, {}, distance);
        // Without ports the place stays null, and RessurectPlayer falls back to the hospital
        // point. The price is the hospital's in either case.
        currentRessurectInfo = {nearest == Ports.end() ? nullptr : *nearest, HospitalRessurectCost,
                                LostWeaponAfterDead};
    } else if (hero->LastHitOwner && hero->LastHitOwner->Faction == GameHeroFaction::Police) {
        currentRessurectInfo = {PoliceRessurectPoint, PoliceRessurectCost, LostWeaponAfterDead};
    } else {
        // The ordinary death costs money but leaves him his weapon.
        currentRessurectInfo = {HospitalRessurectPoint, HospitalRessurectCost, false};
    }
}

void PlayerDieManager::RessurectPlayer() {
    const Ref<Player> hero = player();
    hero->Resurrect(true);
    if (std::exchange(currentRessurectInfo.WeaponLost, false)) hero->LostCurrentWeapon();

    // The place is taken out of the info, so a later wake-up cannot reuse it by accident.
    Ref<SceneObject> place = std::exchange(currentRessurectInfo.RessurectTransform, nullptr);
    if (!place) {
        Log::Error("Variable RessurectTransform is not assigned.");
        place = HospitalRessurectPoint;
    }
    hero->PlaceAt(place->Position(), place->Rotation());
    PlayerResurrectEvent(Clock::Now());
}

void PlayerDieManager::PayRessurectCost(bool answer) {
    // The cost is zeroed whatever the answer is, so a second call for the same death charges
    // nothing.
    const int cost = std::exchange(currentRessurectInfo.RessurectCost, 0);
    if (answer || cost == 0) return;
    // Money does not go below 0, so the fee takes at most what there is; the line says what it took.
    const int taken = CharacterInfoControl::AddToBalance(false, -cost);
    // A fall in money waits for the next full save, and a kill before it would give the fee back.
    DataManager::SavePaidState();
    if (const Ref<GameInGameLogControl> feed = GameInGameLogControl::Instance())
        feed->RegisterNewMessage(GameMessageType::NegativeMoney, std::to_string(taken));
}

}  // namespace Veltrane
