/*
 * Runs the gems panel's single offer: a video in return for kFreeGems gems. Enabling the panel
 * clones the offer from a template and subscribes to its click. From then on each frame copies the
 * last known readiness to the button, while readiness itself is asked for only once per
 * m_DelayRewardCheck. A click asks for the video, and the gems are added in its callback.
 */
#include "game/store/popups/free_gems.h"

#include "engine/ui/ui.h"
#include "game/core/app/manager.h"
#include "game/core/keys.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/ads/help_offers.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/telemetry/telemetry.h"
#include "game/store/shop/store_elements.h"
#include "game/store/values/player_values.h"
#include "game/ui/popups/widgets.h"

namespace Veltrane {

void GameInappShow::SetActivationDelay(float seconds) const { m_Presenter->SetActivationDelay(seconds); }

void GameInappShow::SetCount(std::string text) const { m_CountLabel->text = std::move(text); }

void GameInappShow::SetBonusCount(std::string text) const { m_BonusLabel->text = std::move(text); }

void GameInappShow::SetActiveBonusLabel(bool value) const { m_BonusLabel->Object().SetActive(value); }

void GameInappShow::SetIcon(SpritePtr sprite) const {
    m_Icon->sprite = std::move(sprite);
    m_Icon->UseNativeSize();
}

void GameInappShow::SetPrice(std::string text) const { m_PriceLabel->text = std::move(text); }

void GameInappShow::SetActivePriceLabel(bool value) const { m_PriceLabel->Object().SetActive(value); }

// The button and both wrappers are optional, so each is tested; the wrappers are opposites, one
// shown while the other is hidden.
void GameInappShow::SetInteractable(bool value) const {
    if (m_BuyButton) m_BuyButton->interactable = value;
    if (m_ActiveWrapper) m_ActiveWrapper->SetActive(value);
    if (m_UnactiveWrapper) m_UnactiveWrapper->SetActive(!value);
}

void InappViewController::OnEnable() {
    // Clears the clones of an earlier enabling, so that offers do not pile up in the holder.
    m_RecordsHolder->DestroyChildren();
    m_RewardRecord = m_RewardViewObject->Object().Clone(m_RecordsHolder).Get<GameInappShow>();
    m_Records = {m_RewardRecord};
    GameInappShow& record = *m_RewardRecord;
    record.SetCount(Format(StringKeys::plus, kFreeGems));
    record.SetIcon(m_GemPacks->FreeGemsIcon);
    record.SetActiveBonusLabel(false);
    record.SetActivePriceLabel(false);
    record.OnBuyClick.Add(this, &InappViewController::ShowReward);
    record.SetActivationDelay(0);
    // Makes the check due on the next frame instead of after a leftover wait.
    m_LastCheckTime = 0;
}

void InappViewController::OnFrame() {
    if (Clock::RealNow() > m_LastCheckTime) {
        // Holds the time of the next check, not of the last: a check at 12.0 with a delay of 1
        // stores 13.0.
        m_LastCheckTime = Clock::RealNow() + m_DelayRewardCheck;
        Refresh();
    }
    m_RewardRecord->SetInteractable(m_RewardReady);
}

void InappViewController::Refresh() { m_RewardReady = RewardAvailable(); }

bool InappViewController::RewardAvailable() const {
    // The help offers ask an older ad layer, which has no source of ads; this video comes from the mediation.
    const Ref<GemHelperAdsControl> helper = GemHelperAdsControl::Instance();
    return (helper && helper->IsReady()) ||
           MediationAdsManager::Instance()->RewardedAvailable(AdUnitKeys::rewardedID());
}

void InappViewController::ShowReward() const {
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), [] {
        // The callback captures nothing, so it does not depend on the panel still being there;
        // true stands for gems.
        CharacterInfoControl::AddToBalance(true, kFreeGems);
        TelemetryManager::Instance()->LogEventRewarded("add_gem_shop");
    });
    PlayStoreSound(m_AudioClick);
}

}  // namespace Veltrane
