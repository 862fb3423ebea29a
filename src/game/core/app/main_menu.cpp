/*
 * Runs the buttons of the title menu and fills the credits list. Play starts a background load of
 * the game scene and holds it until the loading popup calls back, so one method sets `async` and
 * another releases it. The offer to remove ads also works through a callback, which grants the
 * purchase and then hides the button.
 */
#include "game/core/app/main_menu.h"

#include "engine/ui/graphics.h"
#include "engine/ui/tweens.h"
#include "game/core/app/manager.h"
#include "game/core/audio/radio.h"
#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/outreach/reminders.h"
#include "game/live/rewards/daily_reward.h"
#include "game/live/rewards/lucky_spin.h"
#include "game/live/rewards/reward_popup.h"
#include "game/quests/screens/bonus_line.h"
#include "game/ui/popups/loading_popups.h"

namespace Veltrane {
namespace {
constexpr RewardInfo kNoAdsBonus{CurrencyType::gem, 500};
}

void GameMainMenu::OnStart() {
    RefreshRemoveAdsButton();
    DataManager& data = *DataManager::Instance();
    const bool veryFirstRun = data.DayPrefs().day == 0 && data.isNextDay;
    // The question comes first in the condition and uses up its single yes, so a very first run is
    // not asked for a rating on a later return to the menu either.
    if (Manager::Instance()->IsShowInappReview() && !veryFirstRun) IARManager::Instance()->ShowRate();
    imgBGDark->color = Colors::kBlack;
    TweenAlpha(imgBGDark, 0, durationFade);
    Manager::Instance()->ChangeSceneType(Manager::SceneType::MainMenu);
}

void GameMainMenu::RefreshRemoveAdsButton() {
    objRemoveAds->SetActive(!DataManager::Instance()->GameInfoPrefs().IsRemoveAllAds());
}

void GameMainMenu::ButtonDailyReward() { PopupDailyReward::Show(); }

void GameMainMenu::ButtonSpin() { PopupSpin::Show(); }

void GameMainMenu::ButtonNoAds() { PopupNoAds::Show({this, &GameMainMenu::GrantNoAds}, {}); }

// The refresh has to come last, since it reads the flag that `RemoveAllAds` sets.
void GameMainMenu::GrantNoAds() {
    Manager::Instance()->RemoveAllAds();
    PayReward(kNoAdsBonus);
    RefreshRemoveAdsButton();
}

void GameMainMenu::ButtonPlayGame() {
    if (async) return;  // A second load would be held for good.
    PopupGameLoading::Show({this, &GameMainMenu::EnterGame});
    async = Scenes::LoadInBackground(SceneKeys::GameMode);
    async->held = true;
}

// Needs the load that `ButtonPlayGame` stores in `async` just after it shows the popup.
void GameMainMenu::EnterGame() {
    async->held = false;
    Manager::Instance()->ChangeSceneType(Manager::SceneType::GameMode);
}

void GameCreditsControl::OnEnable() {
    // The list is built anew at each enabling, so rows left over would appear twice.
    m_Content->DestroyChildren();
    for (const GameRadioStationCore& station : m_StationList->m_Details) {
        // A station without tracks gets no heading.
        if (station.AudioClips.empty()) continue;
        const auto heading = m_StationViewObject->Clone(m_Content).Get<BonusInfoPrimitive>();
        heading->SetIcon(station.LogoSprite);
        heading->SetLabel(ToUpper(station.Name));
        for (const SoundPtr& clip : station.AudioClips)
            m_TrackViewObject->Clone(m_Content).Get<BonusInfoPrimitive>()->SetLabel(clip->Name());
    }
}

void GameCreditsControl::OnDisable() {
    if (m_Content && !IsDoomed()) m_Content->DestroyChildren();
}

}  // namespace Veltrane
