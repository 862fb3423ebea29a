/*
 * Shows the offers of weapons, vehicles and outfits and carries out the player's answer. The
 * static `Show` methods fill the popup's fields and then open it, since `Init` reads them to
 * choose the button face and start the reveal. A taken weapon flies to the HUD with the popup
 * still open, then the popup closes, the weapon is equipped and a claim animation may play before
 * the callback hears of it. Vehicles and outfits close and answer straight away.
 */
#include "game/live/weapons/weapon_popup.h"

#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/outreach/reminders.h"
#include "game/live/telemetry/telemetry.h"
#include "game/live/weapons/claim_cutscene.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/items/skins.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

constexpr int kMaxAttackSpeed = 30, kMaxRounds = 50;
constexpr int kWeaponWithoutReview = 7023732;

GameInfoUpdatePrefs_1& Firsts() { return DataManager::Instance()->GameInfoUpdatePrefs_1(); }

// Converting a float too big for an int is undefined, so the value is capped first. An attack
// delay of 0 gives an infinite rate, which becomes 1000000000; a delay of 0.3 gives 3.33, cut to
// 3.
int Whole(float value) { return static_cast<int>(std::min(value, 1e9f)); }

}  // namespace

void PopupWeaponBox::Show(FreeWeaponType freeWeaponType, const FreeWeaponData& freeWeaponData,
                          Callback<void(bool)> onCloseAndClaimReward, bool claimHasAnimation) {
    PopupWeaponBox& popup = Fetch();
    popup.freeWeaponType = freeWeaponType;
    popup.freeWeaponData = freeWeaponData;
    popup.onCloseAndClaimReward = std::move(onCloseAndClaimReward);
    popup.claimHasAnimation = claimHasAnimation;
    Open();
}

// The game stays paused until the answer arrives, which for a taken weapon is after the flight and
// the claim animation. Time is resumed before `answered` runs, so what that starts counts from a
// running clock. The first offers are free trials until one is taken; later ones ask for a video.
void PopupWeaponBox::ShowPaused(const FreeWeaponData& offer, Callback<void(bool)> answered) {
    Manager::Instance()->ChangeTimeScale(true);
    const auto resume = [answered](bool taken) {
        Manager::Instance()->ChangeTimeScale(false);
        answered(taken);
        if (!taken) return;
        // The one free trial is spent: a kill from here on must not hand it out again.
        Firsts().SetTrialWeaponComplete();
        DataManager::SavePaidState();
    };
    Show(Firsts().firstTrialWeaponComplete ? FreeWeaponType::Video : FreeWeaponType::Trial, offer, resume, true);
}

// The icon's place is noted once, at creation, before a flight can have moved it.
void PopupWeaponBox::OnCreate() {
    BasePopup::OnCreate();
    NoteIconPlace();
}

void PopupWeaponBox::Init() {
    OfferPopup::Init();
    // A reveal or flight from an earlier showing would otherwise go on moving the widgets of this
    // one.
    StopRoutines();
    UpdateUI();
    DelayUpdateUI_Effect();
}

void PopupWeaponBox::UpdateUI() {
    objVideo->SetActive(freeWeaponType == FreeWeaponType::Video);
    objClaim->SetActive(freeWeaponType == FreeWeaponType::Claim);
    objTrial->SetActive(freeWeaponType == FreeWeaponType::Trial);
    ShowModel();
}

void PopupWeaponBox::DelayUpdateUI_Effect() {
    const auto item = OfferedItem().As<HeroGameItemHeroWeapon>();
    // The values start at 0, so a missing item shows empty bars and a melee weapon shows 0 rounds.
    Stat damage{0, Whole(*HeroGameItemHeroWeapon::maxDamage)}, speed{0, kMaxAttackSpeed}, rounds{0, kMaxRounds};
    if (item && item->Weapon) {
        damage.value = std::min(Whole(item->Weapon->Damage), damage.max);
        speed.value = Whole(1 / item->Weapon->AttackDelay);
        if (const auto firearm = item->Weapon.As<GameRangedWeapon>())
            rounds.value = std::min(firearm->AmmoCartridgeCapacity, kMaxRounds);
    }
    std::vector stats{damage, speed};
    // Damage and speed are there in any case, and the rest is filled with `rounds` up to the
    // number of bars: three bars give one rounds entry, two bars give none.
    stats.resize(std::max(stats.size(), itemStats.size()), rounds);
    StartRoutine(Reveal(item ? item->ShopVariables.Name : "", std::move(stats)));
}

// The telemetry counts the press, whether or not the video is watched to its end.
void PopupWeaponBox::ButtonVideo() {
    AnswerByVideo(&PopupWeaponBox::OnWatched);
    TelemetryManager& telemetry = *TelemetryManager::Instance();
    telemetry.LogEvent_WeaponBoxClickVideo();
    if (freeWeaponData.objPrefab)
        telemetry.LogEvent_WeaponBoxClickVideoWeaponName(ToLower(freeWeaponData.objPrefab->Name()));
}

void PopupWeaponBox::OnWatched() {
    // Given before the flight starts, so the player owns the weapon even if the animation is cut
    // short.
    GameStoreControl::Instance()->Give(OfferedItem(), true);
    ReportRewarded("weapon_box");
    OnClaim(&PopupWeaponBox::FinishKeeping);
}

void PopupWeaponBox::ButtonClaim() {
    if (!TakeAnswer()) return;
    GameStoreControl::Instance()->Give(OfferedItem(), true);
    OnClaim(&PopupWeaponBox::AfterGiftLanded);
}

// No `Give` here: the weapon is merely equipped as temporary once the icon has landed.
void PopupWeaponBox::ButtonTrial() {
    if (TakeAnswer()) OnClaim(&PopupWeaponBox::FinishTrial);
}

void PopupWeaponBox::ButtonClose() {
    if (!TakeAnswer()) return;
    Dismiss();
    onCloseAndClaimReward(false);
    Manager::Instance()->ShowInterstitialAdDefault(AdUnitKeys::interstitialID(), "weapon_box_popup_close");
}

// The popup runs the flight as its own routine, so it must not be dismissed before the icon lands;
// that is why the `landed` methods call `Dismiss` and the buttons that lead here do not.
void PopupWeaponBox::OnClaim(void (PopupWeaponBox::*landed)()) { StartRoutine(FlyToHud({this, landed})); }

// The lesson on choosing a weapon comes before the popup closes, and is skipped if it is done or
// the claim has no animation. Its flag is set when the lesson ends, so one that is broken off can
// come again.
void PopupWeaponBox::AfterGiftLanded() {
    if (!claimHasAnimation || Firsts().isTutorialSelectWeaponComplete) return FinishKeeping();
    GameMode::Instance()->ShowTutorialSelectWeapon({this, [self = Self(this)] {
                                                        Firsts().SetTutorialSelectWeaponComplete();
                                                        self->FinishKeeping();
                                                    }});
}

void PopupWeaponBox::FinishKeeping() {
    Dismiss();
    // The callback is copied into the lambda because a later `Show` may replace the popup's field
    // before the claim animation ends.
    ExcuteAnimationClaimed([answer = onCloseAndClaimReward] { answer(true); }, false);
}

void PopupWeaponBox::FinishTrial() {
    Dismiss();
    FreeWeaponData offer = freeWeaponData;
    // Runs after the claim animation, so the animation does not use up trial time. The offer is
    // copied for the same reason as the callback.
    const auto startTrial = [answer = onCloseAndClaimReward, offer] {
        GameMode::Instance()->ShowTimeTrial(offer, true, true);
        answer(true);
    };
    ExcuteAnimationClaimed(startTrial, true);
}

// Equips before selecting, so that the chosen slot already holds the new weapon. `onComplete` runs
// on both paths: at once without an animation, otherwise when it ends.
void PopupWeaponBox::ExcuteAnimationClaimed(Action onComplete, bool temporary) {
    EquipWeapon(temporary);
    GameMode& hud = *GameMode::Instance();
    hud.SelectWeaponByWeaponType(freeWeaponData.weaponTypes);
    if (!hud.IsClaimWeaponHaveAnimation() || !claimHasAnimation) return onComplete();
    hud.player->PlayerClaimWeapon->Init([onComplete, id = freeWeaponData.id] {
        if (Manager::Instance()->IsShowInappReview() && id != kWeaponWithoutReview) IARManager::Instance()->ShowRate();
        onComplete();
    });
}

void PopupWeaponBox::EquipWeapon(bool temporary) {
    const auto item = OfferedItem().As<HeroGameItemHeroWeapon>();
    if (!item || !item->Weapon)
        return Log::Error("Cant find gameitem: {}", freeWeaponData.objPrefab ? freeWeaponData.objPrefab->Name() : "");
    const int slot = SlotOfWeaponType(item->Weapon->Type).value_or(0);
    // A slot above the melee one means a weapon that takes ammo, so it gets some before it is
    // equipped; a melee weapon gets none.
    if (slot > SlotOfWeaponType(GameHeroWeaponTypes::Melee))
        GameAmmoController::Instance()->AddAmmo(item->Weapon->AmmoType);
    GameStuffControl::Instance()->EquipWeapon(item, slot, true, temporary);
}

void PopupVehicle::Show(FreeVehicleType freeWeaponType, const FreeWeaponData& freeWeaponData,
                        Callback<void(bool)> onCloseAndClaimReward) {
    PopupVehicle& popup = Fetch();
    popup.freeWeaponType = freeWeaponType;
    popup.freeWeaponData = freeWeaponData;
    popup.onCloseAndClaimReward = std::move(onCloseAndClaimReward);
    Open();
}

void PopupVehicle::OnCreate() {
    BasePopup::OnCreate();
    NoteIconPlace();
}

void PopupVehicle::Init() {
    OfferPopup::Init();
    StopRoutines();
    objVideo->SetActive(freeWeaponType == FreeVehicleType::Video);
    objClaim->SetActive(freeWeaponType == FreeVehicleType::Claim);
    ShowModel();

    const auto item = OfferedItem().As<HeroGameItemVehicleCore>();
    // Both figures are cut to whole numbers and the value is held to the maximum: 250.7 against
    // 200 shows 200 of 200. A missing item shows 0 under an empty name.
    const auto stat = [](float value, float max) { return Stat{std::min(Whole(value), Whole(max)), Whole(max)}; };
    StartRoutine(Reveal(item ? item->ShopVariables.Name : "",
                        {stat(item ? item->Speed : 0, *HeroGameItemVehicleCore::maxSpeed),
                         stat(item ? item->Accelation : 0, *HeroGameItemVehicleCore::maxAcceleration)}));
}

void PopupVehicle::ButtonClaim() {
    if (TakeAnswer()) Give();
}

// Unlike a weapon, a vehicle is neither flown to the HUD nor equipped; it is handed over before
// the popup closes, and then the caller is told.
void PopupVehicle::Give() {
    GameStoreControl::Instance()->Give(OfferedItem(), true);
    Dismiss();
    onCloseAndClaimReward(true);
}

void PopupVehicle::ButtonClose() {
    if (!TakeAnswer()) return;
    Dismiss();
    onCloseAndClaimReward(false);
}

void PopupSkin::Show(FreeSkinType freeWeaponType, const FreeWeaponData& freeWeaponData,
                     Callback<void(bool)> onCloseAndClaimReward) {
    PopupSkin& popup = Fetch();
    popup.freeWeaponType = freeWeaponType;
    popup.freeWeaponData = freeWeaponData;
    popup.onCloseAndClaimReward = std::move(onCloseAndClaimReward);
    Open();
}

void PopupSkin::OnCreate() {
    BasePopup::OnCreate();
    NoteIconPlace();
}

void PopupSkin::Init() {
    OfferPopup::Init();
    StopRoutines();
    objVideo->SetActive(freeWeaponType == FreeSkinType::Video);
    objClaim->SetActive(freeWeaponType == FreeSkinType::Claim);
    ShowModel();
    const auto item = OfferedItem().As<GameItemSkinConfig>();
    // With no stats the bars stay hidden, though `Reveal` still goes through their waits before
    // the buttons appear.
    StartRoutine(Reveal(item ? item->ShopVariables.Name : "", {}));
}

// Does nothing if `TakeAnswer` refuses, so the callback is not run for a refused press. The method
// hands nothing over itself and just passes on whether the outfit was taken.
void PopupSkin::Answer(bool taken) {
    if (!TakeAnswer()) return;
    Dismiss();
    onCloseAndClaimReward(taken);
}

}  // namespace Veltrane
