/*
 * Shows what an achievement or a quest has paid, and the panel that offers an item for sale. Each
 * way in first checks that there is something to show, then replaces the lines with clones of
 * templates and ends in `Present`, which pauses the game and opens the panel; `Confirm` undoes
 * both. Rewards are not paid here, but the buy button does make its purchase, through a copy of
 * the offer.
 */
#include "game/quests/screens/completion_panels.h"

#include "engine/ui/graphics.h"
#include "engine/ui/widgets/controls.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/audio/point_audio.h"
#include "game/core/util/helper.h"
#include "game/quests/quest_timers.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/player_values.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr int kMoneyPerCarGem = 500, kMoneyPerWeaponGem = 2000;

// Amount and bonus are added into one number: 500 with a bonus of 50 gives 550, where the feed
// would show the two apart.
std::string WithVipExtra(GameCharInfoType kind, int amount) {
    return StringsUtility::FormatNumber(amount + CharacterInfoControl::Instance()->GetVipAmount(kind, amount));
}

}  // namespace

void BonusInfoPrimitive::SetIcon(SpritePtr sprite) { m_Icon->sprite = std::move(sprite); }
void BonusInfoPrimitive::SetLabel(std::string text) { m_Label->text = std::move(text); }

// `timeWasFreezed` records that this screen holds the pause. Letting go without holding it does
// nothing, so a second `Confirm` cannot resume a game that something else has paused.
void PauseHolder::Pause(bool pause) {
    if (pause && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
    if (!pause && timeWasFreezed) GameplayUtils::ResumeGame();
    timeWasFreezed = pause;
}

void PauseHolder::OnFrame() {
    // Takes the pause again if the game was resumed meanwhile; while it is still paused,
    // `PauseGame` is not called.
    if (timeWasFreezed) Pause(true);
}

// The clone belongs to `m_RewardContent`, so the returned reference must not be kept past the next
// `DestroyChildren`.
BonusInfoPrimitive& RewardPanel::AddLine(const Ref<BonusInfoPrimitive>& lineTemplate) const {
    return *lineTemplate->Object().Clone(m_RewardContent).Get<BonusInfoPrimitive>();
}

void RewardPanel::AddItemLine(const HeroGameItemCore& item) const {
    AddLine(m_InfoPrimitiveItemObject).SetIcon(item.ShopVariables.ItemIcon);
}

void RewardPanel::FillReward(const GameHeroUniversalReward& reward) {
    m_RewardContent->DestroyChildren();
    if (reward.MoneyReward > 0)
        AddLine(reward.RewardInGems ? m_InfoPrimitiveGemObject : m_InfoPrimitiveMoneyObject)
            .SetLabel(WithVipExtra(reward.RewardInGems ? GameCharInfoType::Gems : GameCharInfoType::Money,
                                   reward.MoneyReward));
    if (reward.ExperienceReward > 0)
        AddLine(m_InfoPrimitiveEXPObject).SetLabel(WithVipExtra(GameCharInfoType::Experience, reward.ExperienceReward));
    // An unknown id adds no line. Relation changes have no line at all.
    if (const Ref<HeroGameItemCore> item = HeroItemsControl::Find(reward.ItemRewardID)) AddItemLine(*item);
}

void RewardPanel::Present() {
    Pause(true);
    ActivatePanel(true);
    GamePointAudioControl::Instance()->PlaySoundAtPoint(CharacterInteractionController::Instance()->GetPlayerPosition(),
                                                        GameTypeOfSoundCore::GetAchievment);
}

void RewardPanel::Confirm() {
    Pause(false);
    ActivatePanel(false);
}

void GameAchievmentCompleteShowManager::Show(const SpritePtr& achievIcon, const std::string& achievmentName,
                                             const GameHeroUniversalReward& reward) {
    if (!reward.IsHaveReward()) return;
    if (achievIcon) m_AchieveIcon->sprite = achievIcon;
    // Without an icon the old sprite stays in the image, so the image is hidden.
    ActivateIcon(achievIcon != nullptr);
    m_AchieveName->text = achievmentName;
    FillReward(reward);
    Present();
}

void GameAchievmentCompleteShowManager::ActivateIcon(bool shown) const { m_AchieveIcon->Object().SetActive(shown); }

void GameQuestCompleteShowManager::Show(const GameHeroUniversalReward& reward) {
    if (!reward.IsHaveReward()) return;
    // Rewards and sales share this panel, and `Confirm` leaves the button alone. Without this, an
    // offer that was closed unbought could still be accepted from a reward screen.
    ClearBuyButton();
    FillReward(reward);
    Present();
}

GameBuyItemRewardCore& GameQuestCompleteShowManager::ChangeBuyItemRewardPrice(GameBuyItemRewardCore& reward) {
    const GameStoreVariables& listing = reward.OfferedItem()->ShopVariables;
    // `discountValue` is the share left to pay, and rounding comes before the gem conversion. At
    // 0.3, a car listed at 9 gems gives 2.7, rounded to 3, then 3 * 500 = 1500 money; a weapon
    // gives 3 * 2000 = 6000. The offer must have an item.
    reward.price = RoundInt(static_cast<float>(listing.price) * GameStartousQuest::Instance()->discountValue);
    if (listing.gemPrice) reward.price *= reward.rewardIsACarNotAWeapon ? kMoneyPerCarGem : kMoneyPerWeaponGem;
    return reward;
}

void GameQuestCompleteShowManager::ShowBuyItemPanel(const std::string& headerMessage, GameBuyItemRewardCore& reward) {
    // Has to come first: the price and the lines below read the offered item without testing it.
    if (!reward.IsHaveBuyReward()) return;
    ChangeBuyItemRewardPrice(reward);
    const Ref<HeroGameItemCore> item = HeroItemsControl::Find(reward.takeRewardId());
    ClearBuyButton();
    m_RewardContent->DestroyChildren();
    AddLine(m_InfoPrimitiveMessage).SetLabel(headerMessage);
    AddItemLine(*item);
    BonusInfoPrimitive& verdict = AddLine(m_InfoPrimitiveMessage);
    // Ownership is tested before money, so an owned item is never called too expensive. The button
    // appears only in the last case.
    if (GameStoreControl::Instance()->BoughtAlredy(item)) {
        verdict.SetLabel("Looks like you have bought it already");
    } else if (CharacterInfoControl::Money() < reward.price) {
        verdict.SetLabel("You have not enough money, man!");
    } else {
        verdict.SetLabel("The price is " + StringsUtility::FormatNumber(reward.price) + ". Wanna buy it?");
        buyButton->Object().SetActive(true);
        // The handler keeps a copy, so the player pays the price that was shown even if the
        // caller's offer changes later. The item is still looked up at the click.
        buyButton->clicked.Add(this, [offer = reward] { offer.BuyItem(); });
        // Removes both handlers and hides the button after a click, so one showing sells at most
        // once.
        buyButton->clicked.Add(this, &GameQuestCompleteShowManager::ClearBuyButton);
    }
    Present();
}

void GameQuestCompleteShowManager::ClearBuyButton() {
    buyButton->clicked.RemoveAllOf(*this);
    buyButton->Object().SetActive(false);
}

}  // namespace Veltrane
