/*
 * Carries the hero from a station's trigger, through a cutscene, to a map where he picks a
 * destination, and up again at a station. GameMetroControl holds the state that the stations and
 * the popup share: CurrentMetro is where he is, TerminusMetro where he wants to go, and InMetro
 * blocks a second descent until a cutscene callback clears it. The popup pauses the game when
 * enabled and undoes its changes to the map when disabled.
 */
#include "game/quests/metro/metro.h"

#include "engine/physics/collider.h"
#include "engine/render/view.h"
#include "engine/scene/frame_time.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/factions/relations.h"
#include "game/core/app/manager.h"
#include "game/hero/player/player.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/ads/older_ad_layer.h"
#include "game/quests/cutscenes/cutscene.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/panel_switcher.h"
#include "game/ui/map/map_marks.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

// How fast the chosen mark eases towards its target colour and size; at 8 against 2 the colour
// follows four times as quickly.
constexpr float kPulseColorRate = 8, kPulseScaleRate = 2;

Ref<Player> TheHero() { return CharacterInteractionController::Instance()->Player(); }

}  // namespace

void GameMetro::OnStart() {
    GameMetroControl::Instance()->RegisterMetro(this);
    if (!MetroMark) MetroMark = Object().GetBelow<GameMetroMarkMiniMap>();
}

// The height is tested only at the moment of entering, so the trigger has to lie low enough. With
// the station at y = 10, a hero at 7.5 gives -2.5, below MetroHight, and goes in; at 8.5 he gives
// -1.5 and does not. Several of his colliders may enter, and the InMetro check in GetInMetro
// absorbs the repeats.
void GameMetro::OnTriggerEnter(Collider& other) {
    const Ref<Player> hero = TheHero();
    if (!other.Object().IsWithin(hero->Object()) || hero->IsFlying() ||
        CharacterInteractionController::Instance()->inVehicle)
        return;
    if (hero->Object().Position().y - Object().Position().y < MetroHight) GameMetroControl::Instance()->GetInMetro();
}

void GameMetro::EnterInMetro(Action callback) {
    GameMetroControl::Instance()->CurrentMetro = this;
    MainEnterCutsceneManager->Init(std::move(callback), {this, &GameMetro::ExitMetroCallback});
}

// Also used for the arrival of a ride: this station becomes the current one and the chosen
// destination is forgotten, so the next trip starts without one.
void GameMetro::ExitFromMetro() {
    const Ref<GameMetroControl> metro = GameMetroControl::Instance();
    metro->CurrentMetro = this;
    metro->TerminusMetro = nullptr;
    CharacterInteractionController::Instance()->TeleportPlayerToPosition(*EnterPoint);
    // The same action serves as both callbacks, so InMetro is cleared whichever of them the
    // cutscene calls.
    const Action leave{this, &GameMetro::ExitMetroCallback};
    MainExitCutsceneManager->Init(leave, leave);
}

void GameMetro::ExitMetroCallback() { GameMetroControl::Instance()->InMetro = false; }

Ref<GameMetroControl> GameMetroControl::Instance() {
    if (!*instance) Fail("Metro Manager not find");
    return *instance;
}

void GameMetroControl::OnStart() { player = TheHero()->Object(); }

void GameMetroControl::RegisterMetro(const Ref<GameMetro>& station) {
    if (!Has(Metros, station)) Metros.push_back(station);
}

// Only hides the button, and is reached through SlowUpdate, so the button may outlast the 7 units
// by up to about one interval.
void GameMetroControl::CheckDistance() {
    if (player && CurrentMetro &&
        Distance(player->Position(), CurrentMetro->Object().Position()) > DistanceToDisableButton)
        getInButton->SetActive(false);
}

// InMetro is set before the cutscene starts, so a trigger hit during the way down cannot start it
// again.
void GameMetroControl::GetInMetro() {
    if (InMetro || !CurrentMetro) return;
    InMetro = true;
    CurrentMetro->EnterInMetro({this, &GameMetroControl::OpenMap});
}

void GameMetroControl::OpenMap() {
    ChangePoliceRelationOnEnter();
    GameCoreMiniMap::Instance()->ChangeMapSize(true);
    GameModeAdControl_Old::ShowFullscreenAd();
    MetroPanel->Open();
}

// With no stars, or more than two, nothing changes.
void GameMetroControl::ChangePoliceRelationOnEnter() {
    const Ref<GameHeroFactionsControl> factions = GameHeroFactionsControl::Instance();
    const auto relation = [&] { return factions->GetPlayerRelationsValue(GameHeroFaction::Police); };
    const int attention = GameCharRelations::StarsOf(relation());
    if (attention < 1 || attention > MaxCopStarsToLostAttention) return;
    // The relation is read afresh on each pass, and the amount is capped at what is missing to
    // zero. At minus one and a half star weights, the first pass asks for a whole weight and the
    // second for the remaining half, not for a second whole one.
    for (int star = 0; star < MaxCopStarsToLostAttention; ++star)
        factions->ChangePlayerRelations(GameHeroFaction::Police,
                                        std::min(GameCharRelations::OneStarWeight, -relation()));
}

void GameMetroControl::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    GameUIGame::Instance()->Resume();
    TerminusMetro->ExitFromMetro();
}

// Relies on CurrentMetro, which EnterInMetro sets on the way down.
void GameMetroControl::ExitMetro() { CurrentMetro->ExitFromMetro(); }

void GameMetroPopup::Open() {
    if (!TheHero()->Dead) MenuManager->OpenPanel(MetroPaneleAnimator);
}

void GameMetroPopup::OnEnable() {
    manager = GameMetroControl::Instance();
    GameUIGame::Instance()->Pause();
    for (const Ref<GameMetro>& station : manager->Metros)
        if (station->MetroMark) station->MetroMark->IconScale = MetroMapMarkScale;
    CheckSelected();
    Manager::Instance()->ShowInterstitialAdDefault(AdUnitKeys::interstitialID(), "pause_metro");
}

void GameMetroPopup::OnDisable() {
    if (!manager || Object().ActiveSelf()) return;  // The scene is being taken down.
    GameUIGame::Instance()->Resume();
    for (const Ref<GameMetro>& station : manager->Metros) {
        if (!station->MetroMark) continue;
        station->MetroMark->IconScale = MetroMapMarkDefaultScale;
        station->MetroMark->drawedIconSprite->color = m_DefaultColor;
    }
    GameCoreMiniMap::Instance()->ChangeMapSize(false);
}

// The current station is tested first, so it keeps its own look even if it is also chosen as the
// destination. The manager is set in OnEnable, so a call while the popup is inactive must stop at
// the first line.
void GameMetroPopup::CheckSelected() {
    if (!Object().Active()) return;
    for (const Ref<GameMetro>& station : manager->Metros) {
        if (station == manager->CurrentMetro)
            station->MetroMark->SetCurrent();
        else if (station == manager->TerminusMetro)
            station->MetroMark->Select();
        else
            station->MetroMark->DisableSelected();
    }
}

void GameMetroPopup::AnimateMetro() {
    if (!manager->TerminusMetro) return;
    if (!animatedMetro) animatedMetro = manager->TerminusMetro;
    GameMetroMarkMiniMap& mark = *animatedMetro->MetroMark;
    // After a new choice, the old mark gets its size back and this frame ends; the next frame
    // adopts the new station. The timer is kept, so the new mark joins the pulse midway.
    if (animatedMetro != manager->TerminusMetro) {
        mark.IconScale = MetroMapMarkScale;
        animatedMetro = nullptr;
        return;
    }
    // The map pauses play: the pulse keeps the pace, on real time, that it was tuned to a frame at a time.
    const float seconds = Clock::RealDelta();
    timer += Clock::kStep * Clock::TunedFrames(seconds);
    // With timePerFrame at 2, the mark eases towards StartColor and double size while the timer is
    // below 1, then towards EndColor and normal size until it passes 2 and restarts.
    const bool isSwelling = timer < AnimationSettings.timePerFrame / 2;
    Color& color = mark.drawedIconSprite->color;
    color = Lerp(color, isSwelling ? AnimationSettings.StartColor : AnimationSettings.EndColor,
                 Clock::EaseShare(kPulseColorRate * Clock::kStep, seconds));
    mark.IconScale = Lerp(mark.IconScale, MetroMapMarkScale * (isSwelling ? AnimationSettings.Scale : 1),
                          Clock::EaseShare(kPulseScaleRate * Clock::kStep, seconds));
    if (timer > AnimationSettings.timePerFrame) timer = 0;
}

}  // namespace Veltrane
