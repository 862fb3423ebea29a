/*
 * Shows and hides the controls for helicopters, tanks and mechs, and keeps the ammunition counters
 * current. Each panel stores itself in a slot for its type when created, and Instance() reads that
 * slot. Opening a helicopter or mech panel enables the sticks at once and the exit button after a
 * delay. The counters read the saved number when enabled and then follow change events until
 * disabled.
 */
#include "game/vehicles/armed/control_panels.h"

#include "engine/ui/graphics.h"
#include "game/core/save/data_manager.h"
#include "game/core/wiring/event_hub.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

template <class Panel>
RunStatic<Ref<Panel>> instance;

/// A panel that has never been opened has not been created either, so it is looked for.
template <class Panel>
Ref<Panel> Registered(std::string_view name) {
    // The search runs while the slot is empty; a panel it finds is kept for later calls, and
    // finding none is a failure.
    if (!*instance<Panel>) *instance<Panel> = Scenes::FindFirst<Panel>(Search::All);
    if (!*instance<Panel>) Fail(Format("{} is not initialized", name));
    return *instance<Panel>;
}

}  // namespace

void ArmedVehiclePanel::DefferedGetOutButtonActivate() { GetOutButton->SetActive(true); }

void ArmedVehiclePanel::ShowGetOutButtonAfter(float seconds) {
    CallAfter(seconds, {this, &ArmedVehiclePanel::DefferedGetOutButtonActivate});
}

void ArmedVehiclePanel::HideGetOutButton() {
    // Cancelled first, or a delayed call from an earlier opening would bring the button back after
    // it was hidden.
    CancelCalls();
    GetOutButton->SetActive(false);
}

Ref<GameHeroHelicopterManagerPopup> GameHeroHelicopterManagerPopup::Instance() {
    return Registered<GameHeroHelicopterManagerPopup>("HelicopterControlPanel");
}

void GameHeroHelicopterManagerPopup::OnCreate() { *instance<GameHeroHelicopterManagerPopup> = this; }

void GameHeroHelicopterManagerPopup::OnOpen() {
    // Has to come before the delayed call, because it hides the button and cancels pending calls.
    SetComponentActiveStatus(true);
    ShowGetOutButtonAfter(GetInAnimationLength);
}

void GameHeroHelicopterManagerPopup::SetComponentActiveStatus(bool status) {
    HideGetOutButton();
    EnableSticks(status);
}

Ref<GameTankManagerPopup> GameTankManagerPopup::Instance() {
    return Registered<GameTankManagerPopup>("TankControlPanel");
}

void GameTankManagerPopup::OnCreate() { *instance<GameTankManagerPopup> = this; }

Ref<GameMechManagerPopup> GameMechManagerPopup::Instance() {
    return Registered<GameMechManagerPopup>("MechControlPanel");
}

void GameMechManagerPopup::OnCreate() { *instance<GameMechManagerPopup> = this; }

void GameMechManagerPopup::OnOpen() {
    EnableSticks(true);
    // The wait matches the getting-in animation, so the hero cannot be told to leave before he is
    // seated.
    ShowGetOutButtonAfter(GetInAnimationLength);
}

void GameMechManagerPopup::OnClose() {
    EnableSticks(false);
    HideGetOutButton();
    ShowRotationButtons(false);
}

void GameMechManagerPopup::ShowRotationButtons(bool shown) const {
    RotateLeft->SetActive(shown);
    RotateRight->SetActive(shown);
}

void ShotCounter::Show(int number, int fullStock) const {
    txtBulletNumber->text = Format("{0}/{1}", number, fullStock);
    // At 0 the text reads, say, 0/20 and the video button appears; any positive number hides it.
    objButtonVideo->SetActive(number <= 0);
}

void BulletHelicopterValidate::OnEnable() {
    Server::Get<OnBulletHelicopterChanged>().AddListener(this, &BulletHelicopterValidate::OnBulletChanged);
    // The event reports changes alone, so the present number is fetched once here.
    OnBulletChanged(DataManager::Instance()->GameInfoPrefs().numberBulletHelicopter);
}

void BulletHelicopterValidate::OnDisable() {
    // Mirrors OnEnable: without it, enabling again would add a second listener.
    Server::Get<OnBulletHelicopterChanged>().RemoveListener(this, &BulletHelicopterValidate::OnBulletChanged);
}

void BulletHelicopterValidate::OnBulletChanged(int number) {
    Show(number, GameMode::Instance()->numberBulletHelicopter);
}

void BulletTankValidate::OnEnable() {
    // The event needs its namespace here, because the method of the same name hides it inside the
    // class.
    Server::Get<Veltrane::OnBulletTankChanged>().AddListener(this, &BulletTankValidate::OnBulletTankChanged);
    OnBulletTankChanged(DataManager::Instance()->GameInfoPrefs().numberBulletTank);
}

void BulletTankValidate::OnDisable() {
    Server::Get<Veltrane::OnBulletTankChanged>().RemoveListener(this, &BulletTankValidate::OnBulletTankChanged);
}

void BulletTankValidate::OnBulletTankChanged(int number) { Show(number, GameMode::Instance()->numberBulletTank); }

}  // namespace Veltrane
