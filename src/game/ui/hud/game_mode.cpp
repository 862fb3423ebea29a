/*
 * Sets up the game scene and then answers calls that tune the cameras, run weapon trials and raise
 * parts of the HUD above popups. OnStart builds on the instance and the hidden garage that
 * OnCreate leaves behind. An offered weapon goes from GetFreeWeaponDataByID to the caller, and
 * ShowTimeTrial runs its countdown; OnTrialEnded then shows a popup for it or stores it for later.
 * The lifts, the trial widget and the ammo text keep their running tween in a handle, so that a
 * new request can stop it first.
 */
#include "game/ui/hud/game_mode.h"

#include "engine/physics/body.h"
#include "engine/rig/orbit_rig.h"
#include "engine/ui/ui.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/app/manager.h"
#include "game/core/quality/quality_control.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"
#include "game/hero/input/control_panels.h"
#include "game/hero/player/player.h"
#include "game/live/weapons/time_trial.h"
#include "game/live/weapons/weapon_popup.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/dialogue.h"
#include "game/ui/hud/weapon_select.h"
#include "game/ui/popups/tutorial_aids.h"
#include "game/vehicles/interaction/interaction_controller.h"

// The scene's start, the cameras, the free weapon and the lifts. The buttons are in game_mode_buttons.cpp.

namespace Veltrane {
namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

bool IsBought(int itemId) {
    return GameStoreControl::BoughtItemsCoins().contains(itemId) ||
           GameStoreControl::BoughtItemsGems().contains(itemId);
}

// EnableMoving restarts the heading's recentring, which begins after 0.5 seconds and takes 1.
// EnableDelay cancels both recentrings and switches them off, while Disable switches them off
// without cancelling. Another value leaves the rig as it is.
void SetRecentering(OrbitRig& rig, InteractingType interacting) {
    constexpr float kWaitSeconds = 0.5f, kRecenterSeconds = 1;
    if (interacting == InteractingType::EnableMoving || interacting == InteractingType::EnableDelay) {
        rig.headingRecentering.Cancel();
        rig.elevationRecentering.Cancel();
    }
    if (interacting == InteractingType::EnableMoving) {
        rig.headingRecentering.enabled = true;
        rig.headingRecentering.waitSeconds = kWaitSeconds;
        rig.headingRecentering.seconds = kRecenterSeconds;
    } else if (interacting == InteractingType::EnableDelay || interacting == InteractingType::Disable) {
        rig.elevationRecentering.enabled = rig.headingRecentering.enabled = false;
    }
}

}  // namespace

void GameMode::OnCreate() {
    *instance = this;
    garage->SetActive(false);
}

void GameMode::OnStart() {
    constexpr float kLowStaminaShare = 0.9f;
    Manager::Instance()->curSceneType = Manager::SceneType::GameMode;
    GameQualityControl::ChangeQuality(GameQualityLv::High, true);
    // Worked out once, as a limit for StaminaProcessing: with a maximum of 100, the button for
    // adding stamina shows from about 90 downwards.
    stamina = kLowStaminaShare * player->stats.stamina.Max;
    StartRoutine(DelaySpawnCarInGarage(_flyIntro ? _flyIntro->GetTime() : 0));
    ShowCameraMinimap_1(true);
    // Note the negation: these buttons are on only while the remote setting for the stamina popup
    // is off.
    SetAllActive(objButtonsUseStamina, !DataManager::Instance()->RemotePrefs().enable_popup_add_stamina);
    // Puts the trial widget into its closed state. No offer is needed, as closing returns before
    // the offer is read.
    ShowTimeTrial(std::nullopt, false, true);
    // The slot indices must be set before the next statement, which takes a copy of the first
    // offer; the copy would miss a later update.
    for (FreeWeaponData& offer : freeWeaponDatas) offer.UpdateSlotIndex();
    curFreeWeaponData = freeWeaponDatas.at(0);
    InputManager::Instance()->OnUserInteracting.Add(this, &GameMode::OnUserInteracting);
}

void GameMode::OnDestroy() {
    // Asks for an existing manager, as it may already be gone when the scene is torn down.
    if (const Ref<InputManager> input = InputManager::Existing())
        input->OnUserInteracting.Remove(this, &GameMode::OnUserInteracting);
}

Routine GameMode::DelaySpawnCarInGarage(float introSeconds) {
    constexpr float kAfterIntroSeconds = 3;
    // An intro of 10 seconds brings the garage after 13; without an intro it appears after 3.
    co_await Wait(introSeconds + kAfterIntroSeconds);
    garage->SetActive(true);
}

void GameMode::OnUserInteracting(GameActorControlsType controlsType, InteractingType interactingType) {
    constexpr float kOnFootDamping = 1, kFlightDamping = 0.2f;
    // Values outside the range from None to Mech are ignored, before they can change the body's
    // interpolation.
    if (controlsType < GameActorControlsType::None || controlsType > GameActorControlsType::Mech) return;
    player->rigidbody->interpolated = controlsType == GameActorControlsType::Character;
    if (controlsType == GameActorControlsType::Character) {
        // The Character controls also cover flight: a sub-control type above 0 gets the lower
        // damping.
        const bool onFoot = GameControlPopupManager::Instance()->curSubControlType <= 0;
        camCharacter->damping.y = onFoot ? kOnFootDamping : kFlightDamping;
        SetRecentering(*camCharacter, interactingType);
    } else if (controlsType == GameActorControlsType::Tank) {
        SetRecentering(*camVehicle_Tank, interactingType);
    } else if (controlsType == GameActorControlsType::Copter) {
        SetRecentering(*camVehicle_Helicopter, interactingType);
    }
}

void GameMode::StaminaProcessing() { objButtonAddStamina->SetActive(player->stats.stamina.Current <= stamina); }

bool GameMode::IsInVehicle() const {
    return std::ranges::any_of(vehicles, [](const Ref<SceneObject>& object) { return object->Active(); });
}

Ref<SceneObject> GameMode::GetRandomPrefab() const {
    return lstPolice.empty() ? nullptr : lstPolice[static_cast<size_t>(Random::Int(0, Count(lstPolice) - 1))];
}

// Unless the caller is only checking, a current offer that is not yet bought is handed over and
// cleared, so it is given out once. Otherwise the choice is a random one among all offers not yet
// bought, and the current offer stays where it is. The result is empty when everything has been
// bought.
std::optional<FreeWeaponData> GameMode::GetFreeWeaponDataByID(bool onlyChecking) {
    if (!onlyChecking && curFreeWeaponData && !IsBought(curFreeWeaponData->id))
        return std::exchange(curFreeWeaponData, std::nullopt);
    lstFreeWeaponCheck.clear();
    for (const FreeWeaponData& offer : freeWeaponDatas) lstFreeWeaponCheck.push_back(offer.id);
    Helper::Shuffle(lstFreeWeaponCheck);
    for (const int id : lstFreeWeaponCheck)
        if (!IsBought(id)) return *std::ranges::find(freeWeaponDatas, id, &FreeWeaponData::id);
    return std::nullopt;
}

void GameMode::ShowTimeTrial(const std::optional<FreeWeaponData>& freeWeaponData, bool value, bool isCancel) {
    constexpr int kTrialSeconds = 60;
    constexpr float kPopInSeconds = 0.5f, kPopOutSeconds = 0.3f;
    SceneObject& widget = timeTrial->Object();
    Manager::Instance()->isTrial = value;
    // A pop-out still running would otherwise go on shrinking the widget and hide the background
    // of a trial that has just opened.
    tweenTrial.Kill();
    if (!value) {
        if (isCancel) timeTrial->Cancel();
        tweenTrial = TweenScale(widget, {}, kPopOutSeconds).With(Ease::InBounce).InRealTime();
        tweenTrial.OnDone([trial = timeTrial] { trial->ShowBG(false); });
        return;
    }
    // Opening requires an offer: value() throws on an empty one.
    const FreeWeaponData offer = freeWeaponData.value();
    timeTrial->maxTime = kTrialSeconds;
    timeTrial->ShowBG(true);
    widget.SetLocalScale({});
    tweenTrial = TweenScale(widget, kOne, kPopInSeconds).With(Ease::OutBounce).InRealTime();
    timeTrial->Init(offer);
    // The offer is captured by value, since it has to last for the whole countdown, long after
    // this call has returned.
    timeTrial->Run(kTrialSeconds, [self = Self(this), offer, isCancel] { self->OnTrialEnded(offer, isCancel); });
}

void GameMode::OnTrialEnded(const FreeWeaponData& offer, bool isCancel) {
    const Ref<Manager> manager = Manager::Instance();
    if (isCancel) timeTrial->Cancel();
    ShowTimeTrial(offer, false, true);
    manager->isTrial = false;
    // A weapon that he came by during the trial is not offered to him again.
    if (IsBought(offer.id)) return;
    // No popup opens in this state. The offer becomes the current one again, and the next
    // GetFreeWeaponDataByID that is not just a check can hand it out.
    if (manager->IsSetInteracing()) {
        curFreeWeaponData = offer;
        return;
    }
    const auto resume = [manager](bool) {
        manager->ChangeTimeScale(false);
        manager->ResetTimeInter();
    };
    // Stays in force until the popup calls `resume`, which undoes it.
    manager->ChangeTimeScale(true);
    PopupWeaponBox::Show(FreeWeaponType::Video, offer, resume, true);
}

void GameMode::EnableHighlightMinimap(bool value) {
    SetLifted(minimapLift, minimapHighlightCanvas, minimapHighlightGraphicRaycaster, value, delayShowMinimap, {});
}

void GameMode::EnableHighlightWeapon(bool value) { LiftWeapon(value, delayShowMinimap); }

void GameMode::EnableHighlightWeapon(bool value, Vec3& position) {
    // The caller receives the canvas's position through the reference, and the lift starts without
    // the usual delay.
    position = weaponHighlightCanvas->Object().Position();
    LiftWeapon(value, 0);
}

void GameMode::LiftWeapon(bool value, float delay) {
    SetLifted(weaponLift, weaponHighlightCanvas, weaponHighlightGraphicRaycaster, value, delay,
              {this, &GameMode::AmmoHighlight});
    // The blinking renews itself for ever, so lowering the canvas has to end it explicitly.
    if (!value) StopAmmoHighlight();
}

// Shrinks the canvas to nothing, changes its sorting while it cannot be seen, and lets it grow
// back: 0.3 seconds each way after the delay. Lowering takes effect at once, without animation.
void GameMode::SetLifted(Lift& lift, const Ref<UiCanvas>& canvas, const Ref<UiHitTester>& tester, bool value,
                         float delay, Action onLifted) {
    constexpr float kScaleSeconds = 0.3f;
    const auto setOverPopups = [canvas, tester, dim = objManaHighlight2](bool over) {
        canvas->overrideSorting = over;
        tester->SetEnabled(!over);
        dim->SetActive(over);
    };
    lift.step.Kill();
    // A killed step may have left the canvas partly shrunk. Its scale is put back from the one
    // remembered at the first lift, which was measured before any shrinking.
    if (lift.normalScale) canvas->Object().SetLocalScale(*lift.normalScale);
    if (!value) return setOverPopups(false);

    if (!lift.normalScale) lift.normalScale = canvas->Object().LocalScale();
    lift.step = TweenScale(canvas->Object(), {}, kScaleSeconds).Delayed(delay).InRealTime();
    // `lift` is captured by reference because the second tween must go into the same handle, where
    // a later call can kill it. It must therefore outlive the tween; a local Lift would not do.
    lift.step.OnDone({this, [=, &lift] {
                          setOverPopups(true);
                          lift.step = TweenScale(canvas->Object(), *lift.normalScale, kScaleSeconds);
                          lift.step.With(Ease::OutBack).InRealTime();
                          onLifted();
                      }});
}

// Dips to half size and bounces back to a scale of 1, which takes 0.15 + 0.4 = 0.55 seconds;
// `onComplete` runs after the bounce.
void GameMode::EffectScaleIconWeapon(Action onComplete) {
    constexpr float kDipScale = 0.5f, kDipSeconds = 0.15f, kBounceSeconds = 0.4f;
    const Ref<SceneObject> element = weaponHighlightCanvas->Object();
    TweenScale(element, kOne * kDipScale, kDipSeconds).InRealTime().OnDone([=] {
        TweenScale(element, kOne, kBounceSeconds).With(Ease::OutBounce).InRealTime().OnDone(onComplete);
    });
}

// Fades the text in and then down to 0.4, and starts over, one round a second. Each new tween
// replaces the last in `tweenAmmo`, so StopAmmoHighlight can break the chain at either half.
void GameMode::AmmoHighlight() {
    constexpr float kFadeSeconds = 0.5f, kDimAlpha = 0.4f;
    tweenAmmo.Kill();
    tweenAmmo = TweenAlpha(txtAmmo, 1, kFadeSeconds).InRealTime().OnDone([self = Self(this)] {
        self->tweenAmmo = TweenAlpha(self->txtAmmo, kDimAlpha, kFadeSeconds).InRealTime();
        self->tweenAmmo.OnDone({self, &GameMode::AmmoHighlight});
    });
}

void GameMode::StopAmmoHighlight() {
    constexpr float kFadeSeconds = 0.1f;
    tweenAmmo.Kill();
    // The kill can leave the text at an alpha between the two ends, so it is brought back to full.
    TweenAlpha(txtAmmo, 1, kFadeSeconds).InRealTime();
}

void GameMode::ChangeWeaponIcon() {
    const Ref<GameHeroWeapon> weapon =
        CharacterInteractionController::Instance()->Player()->WeaponController()->CurrentWeapon();
    // Having no weapon at all counts as melee, and the null test must come first because the
    // others read the weapon.
    const bool melee =
        !weapon || weapon->Type == GameHeroWeaponTypes::None || weapon->Type == GameHeroWeaponTypes::Melee;
    SetAllActive(meleeIcons, melee);
    SetAllActive(weaponIcons, !melee);
}

void GameMode::RefreshWeaponAmmo() { _weaponSelect->OnPointerUp(true); }
void GameMode::ActiveFirstWeapon() { _weaponSelect->ActiveFirstWeapon(); }
void GameMode::SelectRifleWeapon() { _weaponSelect->ActiveRifleWeapon(); }
void GameMode::SelectWeaponByWeaponType(GameHeroWeaponTypes type) { _weaponSelect->SelectWeaponByWeaponType(type); }
void GameMode::ShowTutorialSelectWeapon(Action onComplete) { StartRoutine(TeachWeaponChoice(std::move(onComplete))); }

// A dialogue hides the carousel that the lesson points at, so the lesson waits for the story to finish talking.
Routine GameMode::TeachWeaponChoice(Action onComplete) {
    co_await Until([] { return !GameDialogPopupControl::AnyShowing(); });
    tutorialUseWeapon->Init(std::move(onComplete));
}

void GameMode::ShowCameraMinimap_1(bool value) {
    // The two cameras exclude each other: whichever value is passed, one is switched on and the
    // other off.
    objCameraMinimap_1->SetActive(value);
    objCameraMinimap_2->SetActive(!value);
}

}  // namespace Veltrane
