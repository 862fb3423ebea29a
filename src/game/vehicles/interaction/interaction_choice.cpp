/*
 * Picks the vehicle that the hero is offered, shows the matching buttons, and handles presses of
 * the get-in button. GameHeroSensor fills nearestVehicles from trigger contacts. A timer driven by
 * the physics step prunes that list, sets LastDrivableVehicle and passes the result to
 * SwitchInOutVehicleButtons. Presses arrive in GetInValidate, which starts the entry and credits
 * quests and ammunition. A saved free entry is spent later, in SpendFreeEntry, when he is seated.
 */
#include "engine/ui/graphics.h"
#include "engine/ui/widgets/controls.h"
#include "game/combat/npc/voice.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/core/wiring/event_hub.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/telemetry/telemetry.h"
#include "game/quests/event_control.h"
#include "game/quests/metro/metro.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

using Kind = GameHeroGameHeroVehicleType;

RunStatic<Ref<CharacterInteractionController>> instance;

GameInfoPrefs& Saved() { return DataManager::Instance()->GameInfoPrefs(); }

Kind ChosenKind() {
    // With no vehicle chosen the kind is None, which matches no quest and no ammunition below.
    const Ref<GameHeroDrivableVehicle> vehicle = CharacterInteractionController::Instance()->LastDrivableVehicle;
    return vehicle ? vehicle->GetVehicleType() : Kind::None;
}

void MarkSeasonalQuest(Kind kind) {
    GameNoelEventPrefs& season = DataManager::Instance()->GameNoelEventPrefs();
    if (kind == Kind::Tank) season.SetQuest_DriveTank();
    if (kind == Kind::Car) season.SetQuest_DriveCar();
}

}  // namespace

Ref<CharacterInteractionController> CharacterInteractionController::Instance() {
    // Serves callers that come before OnCreate has run. A failed search is not remembered, so the
    // next call searches again.
    if (!*instance) *instance = Scenes::FindFirst<CharacterInteractionController>();
    return *instance;
}

void CharacterInteractionController::OnCreate() {
    // The first controller wins; a later one does not replace it.
    if (!*instance) *instance = this;
}

Ref<Player> CharacterInteractionController::Player() const { return PlayerManager::Instance()->Player; }

Ref<HeroAnimController> CharacterInteractionController::animationController() const {
    return PlayerManager::Instance()->AnimationController;
}

bool CharacterInteractionController::IsPlayerInMetro() const {
    // Existence is asked first, so a scene without a metro simply gives false.
    return GameMetroControl::InstanceExists() && GameMetroControl::Instance()->InMetro;
}

bool CharacterInteractionController::InteractionsAllowed() const {
    // A scene without quest control blocks nothing.
    const Ref<GameEventControl> quests = GameEventControl::Existing();
    return !(quests && quests->MassacreTaskActive) && !PlayerManager::Instance()->WeaponIsRecharging();
}

bool CharacterInteractionController::IsDrivingAVehicle() const {
    // LastDrivableVehicle alone proves nothing, as it is also set for a vehicle merely on offer or
    // already left. The controller makes the difference.
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

Vec3 CharacterInteractionController::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Object().Position();
    const Ref<SceneObject> hips = Player()->GetRagdollHips();
    return (hips ? *hips : Player()->Object()).Position();
}

Ref<Body> CharacterInteractionController::PlayerBody() const {
    return IsDrivingAVehicle() ? LastDrivableVehicle->MainRigidbody() : Player()->MainRigidbody();
}

void CharacterInteractionController::NewNearestVehicle(const Ref<GameHeroDrivableVehicle>& vehicle) {
    // The sensor reports the same vehicle again for as long as contact lasts. ChooseNearestVehicle
    // relies on single entries when it tests for a size of 1.
    if (!Has(nearestVehicles, vehicle)) nearestVehicles.push_back(vehicle);
}

bool CharacterInteractionController::IsAbleToInteractWithVehicle() const {
    // LastDrivableVehicle must be set before this is called.
    return LastDrivableVehicle->IsAbleToEnter();
}

void CharacterInteractionController::SlowUpdate() {
    // While he is in a vehicle the choice rests, or LastDrivableVehicle could switch to a passing
    // car.
    if (!inVehicle) ChooseNearestVehicle();
}

void CharacterInteractionController::ChooseNearestVehicle() {
    using Candidate = Ref<GameHeroDrivableVehicle>;
    // Drops vehicles that are gone and those switched off. The null test has to come first.
    std::erase_if(nearestVehicles, [](const Candidate& vehicle) { return !vehicle || !vehicle->Object().Active(); });
    // When interactions are merely forbidden the list is kept, so the offer can return as soon as
    // they are allowed.
    if (nearestVehicles.empty() || !InteractionsAllowed()) return SwitchInOutVehicleButtons(false, false, false);

    const Vec3 hero = Player()->Object().Position();
    const auto distanceOf = [&](const Candidate& vehicle) { return Distance(hero, vehicle->Object().Position()); };
    const auto isFar = [&](const Candidate& vehicle) { return distanceOf(vehicle) >= distanceForDisableGetIn; };
    const Candidate first = nearestVehicles.front();
    if (nearestVehicles.size() == 1 && first->IsAbleToEnter()) {
        // At 5.9 m the vehicle is offered. At 6 m it is dropped and the button goes; the sensor
        // can add it again while contact lasts.
        if (isFar(first))
            nearestVehicles.clear();
        else
            LastDrivableVehicle = first;
        return SwitchInOutVehicleButtons(!nearestVehicles.empty(), false, false);
    }

    // On his way to a door, the target must not change because other vehicles are near.
    if (Player()->MoveToCar) return;
    for (const Candidate& vehicle : nearestVehicles) {
        if (isFar(vehicle) || distanceOf(vehicle) > distanceOf(first) || !vehicle->IsAbleToEnter()) continue;
        LastDrivableVehicle = vehicle;
        SwitchInOutVehicleButtons(true, false, false);
    }
    std::erase_if(nearestVehicles, isFar);
}

void CharacterInteractionController::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (Player()->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) return Log::Warning("GetOutButton or GetInButton is not set");
    // Stored before any wait, because InVehicleButton reads it only when its wait is over. Several
    // requests in a row thus end with the latest one, whereas the get-out button uses the value
    // passed with its own request.
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType(), false);
    const bool video = NeedsVideo();
    // ResetGetInOutButtons sets outFromCar, so the timer's requests are delayed too until
    // OutVehicleButton clears it.
    if (wait || outFromCar) {
        StartRoutine(InVehicleButton(video));
        StartRoutine(OutVehicleButton(vehicleOut));
        return;
    }
    GetInVehicleButton->Object().SetActive(vehicleIn);
    GetOutVehicleButton->Object().SetActive(vehicleOut);
    GetInVideo->SetActive(vehicleIn && video);
}

// More than a query, despite the const: it also calls SetVideoVehicle on the vehicle. A tank with
// 2 free entries left needs no video, one with 0 does, and kinds without a free count need it
// whenever the first test passes.
bool CharacterInteractionController::NeedsVideo() const {
    if (!LastDrivableVehicle || !LastDrivableVehicle->updateDestroyVehicleWhenPlayerTooFar) return false;
    LastDrivableVehicle->SetVideoVehicle();
    switch (LastDrivableVehicle->GetVehicleType()) {
        case Kind::Tank: return Saved().freeGetInTank <= 0;
        case Kind::Copter: return Saved().freeGetInHelicopter <= 0;
        default: return true;
    }
}

Routine CharacterInteractionController::InVehicleButton(bool isVideo) {
    co_await Wait(waitingTimeForVehicleButtons);
    GetInVehicleButton->Object().SetActive(currentStateForGetInButton);
    GetInVideo->SetActive(isVideo);
}

Routine CharacterInteractionController::OutVehicleButton(bool key) {
    co_await Wait(waitingTimeForVehicleButtons);
    GetOutVehicleButton->Object().SetActive(key);
    // From here on, changes to the buttons take effect at once again.
    outFromCar = false;
}

void CharacterInteractionController::SwitchSpriteOnGetInButton(Kind vehicleType, bool) const {
    // A kind that is not in the table, such as None, leaves the present icon in place.
    const std::pair<Kind, const SpritePtr&> icons[] = {
        {Kind::Car, GetInSprites.Car},         {Kind::Motorbike, GetInSprites.Motorbike},
        {Kind::Bicycle, GetInSprites.Bicycle}, {Kind::Tank, GetInSprites.Tank},
        {Kind::Copter, GetInSprites.Copter},   {Kind::Boat, GetInSprites.Boat},
        {Kind::Mech, GetInSprites.Mech}};
    for (const auto& [kind, icon] : icons)
        if (kind == vehicleType) m_EnterButtonIcon->sprite = icon;
}

void CharacterInteractionController::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    // Set after the call above, whose own wait argument already delays it. The flag is for the
    // requests that follow, since clearing inVehicle lets the timer choose vehicles again.
    outFromCar = true;
    inVehicle = sitInVehicle = false;
}

void GameHeroSensor::OnTriggerEnter(Collider& other) {
    // Searches upwards, since the collider touched may sit on a child of the talking object.
    const Ref<GameTalkingObj> talker = other.Object().GetAbove<GameTalkingObj>();
    if (talker && talker->IsGreetingAvaible()) talker->TalkPhraseOfType(GameTalkingObj::PhraseType::Greeting);
}

void GameHeroSensor::OnTriggerStay(Collider& other) {
    CharacterInteractionController& interaction = *CharacterInteractionController::Instance();
    if (const Ref<GameHeroDrivableVehicle> vehicle = other.Object().GetAbove<GameHeroDrivableVehicle>())
        interaction.Player()->MoveToCar ? interaction.AddObstacle(vehicle) : interaction.NewNearestVehicle(vehicle);
    if (const Ref<GameMetro> metro = other.Object().GetAbove<GameMetro>(); metro && !interaction.Player()->IsFlying()) {
        interaction.GetInMetroButton->Object().SetActive(true);
        GameMetroControl::Instance()->CurrentMetro = metro;
    }
}

void CharacterInteractionController::SpendFreeEntry(const GameHeroDrivableVehicle& seatedIn) {
    // The booking is cleared by whichever seat he reaches. Booked for a tank but seated in a car,
    // he spends nothing, and the old booking cannot take effect later.
    const Ref<GameHeroDrivableVehicle> booked = std::exchange(freeEntryFor, nullptr);
    if (booked.Ptr() != &seatedIn) return;
    const Kind kind = seatedIn.GetVehicleType();
    // The count is tested again here, so it does not drop below zero.
    if (kind == Kind::Tank && Saved().freeGetInTank > 0) Saved().SubFreeGetInTank();
    if (kind == Kind::Copter && Saved().freeGetInHelicopter > 0) Saved().SubFreeGetInHelicopter();
}

void GetInValidate::ButtonGetInDefault() {
    // The quest counts only if the entry was accepted.
    if (playerInteractionsManager->GetIntoVehicle(true)) MarkSeasonalQuest(ChosenKind());
}

void GetInValidate::ButtonGetInVideo() {
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), {this, &GetInValidate::OnVideoWatched});
}

void GetInValidate::OnVideoWatched() {
    // Called without a free entry, so the saved count stays as it is: the video has paid for this
    // one.
    playerInteractionsManager->GetIntoVehicle();
    const Kind kind = ChosenKind();
    if (kind == Kind::Tank) {
        // The number is set, not added: with 3 saved and 20 in GameMode, he ends with 20, not 23.
        // It is saved before the event goes out, so listeners that read the saved value find the
        // new one.
        Saved().numberBulletTank = GameMode::Instance()->numberBulletTank;
        Server::Get<OnBulletTankChanged>().Dispatch(Saved().numberBulletTank);
    } else if (kind == Kind::Copter) {
        Saved().numberBulletHelicopter = GameMode::Instance()->numberBulletHelicopter;
        Server::Get<OnBulletHelicopterChanged>().Dispatch(Saved().numberBulletHelicopter);
    }
    MarkSeasonalQuest(kind);
    TelemetryManager::Instance()->LogEventRewarded("get_in");
}

}  // namespace Veltrane
