/*
 * Drives the HUD buttons for skill charges and for flight. SkillValidate shows how many charges
 * are left and offers a video when there are none. The flight buttons share one countdown,
 * measured from the `preTimeUseFly` kept in Manager, so it carries on when a button is hidden or
 * another takes over.
 */
#include "game/hero/powers/skill_buttons.h"

#include "engine/ui/graphics.h"
#include "game/core/app/manager.h"
#include "game/core/core.h"
#include "game/core/save/data_manager.h"
#include "game/hero/input/buttons.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/telemetry/telemetry.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {

GameInfoPrefs& Saved() { return DataManager::Instance()->GameInfoPrefs(); }

// The reward is given inside the ad's callback, not when the button is pressed, and is logged
// after it has been given.
void ForVideo(const char* placement, Action reward) {
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), [placement, reward] {
        reward();
        TelemetryManager::Instance()->LogEventRewarded(placement);
    });
}

}  // namespace

// Events only report changes, so the saved count is shown once by hand after subscribing.
void SkillValidate::OnEnable() {
    Server::Get<SkillEvent>().AddListener(this, &SkillValidate::Show);
    const bool fireball = skillType == SkillType::Skill_1_FireBall;
    Show(skillType, fireball ? Saved().numberSkill_1_FireBall : Saved().numberSkill_2_Lightning);
}

void SkillValidate::OnDisable() { Server::Get<SkillEvent>().RemoveListener(this, &SkillValidate::Show); }

// The event serves both skills, so each button drops the other's. At a count of 0 or less the
// video offer replaces the number.
void SkillValidate::Show(SkillType type, int count) {
    if (type != skillType) return;
    txtNumber->text = Format(StringKeys::times, count, Manager::Instance()->numberSkill);
    objVideo->SetActive(count <= 0);
    objNumberSkill->SetActive(count > 0);
}

void SkillValidate::ButtonVideoAddSkill() {
    ForVideo("skill_when_fly",
             [type = skillType] { Saved().ResetSkillNumber(type, Manager::Instance()->numberSkill); });
}

void FlightButton::OnCreate() { maxTime = DataManager::Instance()->RemotePrefs().time_refresh_ads_when_use_fly; }

// Only the remaining time is run: with a `maxTime` of 300 and 120 seconds flown, it starts at 180.
void FlightButton::RunCountdown(Action onEnd) {
    imgCoolDown->Object().SetActive(true);
    timeCoolDownBase->maxTime = maxTime;
    const int flown = Helper::GetSecondFromTime(Manager::Instance()->preTimeUseFly, Calendar::Local());
    timeCoolDownBase->Run(maxTime - flown, std::move(onEnd));
}

void FlightButton::PressFly() {
    btnHandler->SetDownState(flyName);
    const Ref<GameMode> game = GameMode::Instance();
    for (const Ref<SceneObject>& highlight : {game->objHighlightSkill_1, game->objHighlightSkill_2})
        if (highlight) highlight->SetActive(false);
}

void ButtonFlyRewardController::OnStart() { canUseSkill = false; }

void ButtonFlyRewardController::OnEnable() {
    btnHandler->onButtonDown.Add(this, &ButtonFlyRewardController::OnButtonDown);
    UpdateUI();
}

void ButtonFlyRewardController::OnDisable() {
    if (btnHandler) btnHandler->onButtonDown.Remove(this, &ButtonFlyRewardController::OnButtonDown);
}

// Before the first flight there is no background and no countdown, and the start time is put a day
// back, 86,400 seconds ago.
void ButtonFlyRewardController::UpdateUI() {
    const bool first = Saved().firstTimeUseFlySkill;
    bg->SetActive(!first && !canUseSkill);
    if (first) Manager::Instance()->preTimeUseFly = Calendar::Local() - Duration::OfDays(1);
    if (!first && canUseSkill)
        RunCountdown({this, &ButtonFlyRewardController::OnTimeUp});
    else
        imgCoolDown->Object().SetActive(false);
}

void ButtonFlyRewardController::OnTimeUp() {
    SetCanNotUseSkill();
    UpdateUI();
}

void ButtonFlyRewardController::OnButtonDown() {
    if (Saved().firstTimeUseFlySkill) {
        Manager::Instance()->ChangeTimeScale(false);
        Saved().SetFirstTimeUseSkill();
    }
    // The start time is stamped only when `canUseSkill` turns from false to true, so pressing
    // again in flight does not extend it.
    if (!std::exchange(canUseSkill, true)) Manager::Instance()->preTimeUseFly = Calendar::Local();
}

void ButtonFlyRewardController::ButtonClick() { ForVideo("fly_on", {this, &ButtonFlyRewardController::PressFly}); }

// When the time runs out it presses the same fly button that the player would.
void ButtonFlyOff::UpdateUI() { RunCountdown({this, &ButtonFlyOff::PressFly}); }

}  // namespace Veltrane
