/*
 * Fills the level and VIP screens and carries out their purchases. RankScreen draws the panel from
 * two things its subclasses supply, the offer for the next rank and the text of a row, and redraws
 * it on each change of money or gems while enabled. Upgrade checks rank and price again before it
 * pays, then calls SetupViews, since a change of rank alone does not trigger a redraw.
 */
#include "game/store/values/rank_screens.h"

#include "engine/ui/ui.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"
#include "game/store/items/items.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/level_control.h"
#include "game/store/values/player_values.h"

namespace Veltrane {
namespace {

using Kind = GameCharInfoType;
// OnEnable and OnDisable both walk this list, which keeps the subscriptions and their removal
// matched.
constexpr Kind kCurrencies[] = {Kind::Money, Kind::Gems};

}  // namespace

void GameGameItemshow::SetIcon(SpritePtr sprite) const { m_Icon->sprite = std::move(sprite); }

void GameGameItemshow::SetIconColor(Color color) const { m_Icon->color = color; }

void GameVipLvShow::SetVipLevel(std::string_view text) const { m_VipLevelLabel->text = ToUpper(text); }

void GameVipLvShow::SetMoneyBonus(std::string text) const { m_MoneyBonusLabel->text = std::move(text); }

void GameVipLvShow::SetExpBonus(std::string text) const { m_ExpBonusLabel->text = std::move(text); }

// CharacterInfoControl must exist by now, as it is used at once. Both managers are set before
// SetupViews, which draws nothing without them.
void RankScreen::OnEnable() {
    m_PlayerInfoManager = CharacterInfoControl::Instance();
    m_ShopManager = GameStoreControl::Instance();
    for (const Kind currency : kCurrencies) {
        m_PlayerInfoManager->AddOnValueChangedEvent(currency, {this, &RankScreen::OnBalanceChanged});
    }
    SetupViews();
}

void RankScreen::OnDisable() {
    // Null when the screen was never enabled, in which case there is nothing to unsubscribe.
    if (!m_PlayerInfoManager) return;
    for (const Kind currency : kCurrencies) {
        m_PlayerInfoManager->RemoveOnValueChangedEvent(currency, {this, &RankScreen::OnBalanceChanged});
    }
}

int RankScreen::Rank() const { return m_PlayerInfoManager->GetInfoValue(kind); }

int RankScreen::TopRank() const { return m_PlayerInfoManager->GetMaxValue(kind); }

void RankScreen::SetupViews() {
    if (!HasManagers()) return;
    const int rank = Rank();
    const bool atTop = rank == TopRank();
    m_VipMaxPanel->SetActive(atTop);
    m_VipRaisePanel->SetActive(!atTop);
    m_UpgradeButtonHolder->SetActive(!atTop);
    // There is no next rank to price beyond this point, and OfferFor must not be asked for one.
    if (atTop) return;

    const Offer offer = OfferFor(rank + 1);
    m_UpgradeCostLabel->text =
        StringsUtility::FormatNumber(offer.price) + " " + (offer.inGems ? m_GemIconId : m_MoneyIconId);
    m_UpgradeButton->interactable = offer.affordable;

    FillRow(*m_CurrentVipView, rank);
    FillRow(*m_NextVipView, rank + 1);
    ShowUnlocks(offer.unlocks);
    // With a top rank of 5, rank 3 still shows a third row for rank 5, while rank 4 hides it.
    const bool hasAfterNext = rank + 2 <= TopRank();
    m_AfterNextVipView->Object().SetActive(hasAfterNext);
    if (hasAfterNext) FillRow(*m_AfterNextVipView, rank + 2);
}

// The old icons are destroyed first, or each redraw would add another set. When nothing is
// unlocked they stay in place under the hidden holder.
void RankScreen::ShowUnlocks(const std::vector<Ref<GameStoreItem>>& cells) const {
    m_NextVipView->ActivateUnlockItem(!cells.empty());
    if (cells.empty()) return;
    const Ref<SceneObject> content = m_NextVipView->GetUnlockItemsContent();
    content->DestroyChildren();
    for (const Ref<GameStoreItem>& cell : cells) {
        m_GameItemViewObject->Object().Clone(content).Get<GameGameItemshow>()->SetIcon(
            cell->GameItem->ShopVariables.ItemIcon);
    }
}

GameLvShowManager::GameLvShowManager() : RankScreen(Kind::LvL) {}

// The level manager comes first because the base method already draws, and HasManagers here
// requires it.
void GameLvShowManager::OnEnable() {
    m_LevelManager = GameLvControl::Instance();
    RankScreen::OnEnable();
}

bool GameLvShowManager::CanBuyUpgarde(int cost) const { return CharacterInfoControl::Balance(m_InGemCost) >= cost; }

// The price covers the whole threshold, whatever experience the player already has: 1100 points at
// 2 each cost 2200.
RankScreen::Offer GameLvShowManager::OfferFor(int nextRank) const {
    const int cost = GetUpgradeCost(m_LevelManager->ExpForNextLevel);
    Offer offer{cost, m_InGemCost, CanBuyUpgarde(cost)};
    m_ShopManager->GetShopItemsByLevel(offer.unlocks, nextRank);
    return offer;
}

void GameLvShowManager::FillRow(const GameVipLvShow& row, int rank) const {
    row.SetVipLevel(std::to_string(rank));
    // The point belongs to the rank on sale, so the other rows leave this label as it was.
    if (m_NextVipView == &row) row.SetMoneyBonus("SP: <color=orange>+1</color>");
}

void GameLvShowManager::Upgrade() {
    if (!HasManagers() || Rank() >= TopRank()) return;
    // Both are fixed before the purchase, because AddExperience raises the threshold they come
    // from.
    const int experience = m_LevelManager->ExpForNextLevel, cost = GetUpgradeCost(experience);
    if (!CanBuyUpgarde(cost)) return;
    // Paying first means the save inside AddExperience already finds the lower balance. The
    // payment also triggers a redraw, still with the old rank.
    m_PlayerInfoManager->ChangeInfoValue(m_InGemCost ? Kind::Gems : Kind::Money, -cost);
    // A full threshold always earns a level, and experience already held carries over: 300 held
    // plus 1100 bought at a threshold of 1100 leaves 300. The bought points get no VIP bonus.
    m_LevelManager->AddExperience(experience, false);
    DataManager::SavePaidState();
    SetupViews();
}

GameVipShowManager::GameVipShowManager() : RankScreen(Kind::VipLvL) {}

RankScreen::Offer GameVipShowManager::OfferFor(int nextRank) const {
    // The list is indexed by rank, so it needs an entry for each rank up to the top one; a missing
    // entry makes at() throw.
    const Ref<HeroGameItemBonus> item = m_VipsGameItems.at(nextRank);
    Offer offer{item->ShopVariables.price, item->ShopVariables.gemPrice, m_ShopManager->EnoughMoneyToBuyItem(item)};
    m_ShopManager->GetShopItemsByVip(offer.unlocks, nextRank);
    return offer;
}

// Bonuses are worked out for the row's rank, not the player's: rank 2 shows 20% for money and 40%
// for experience.
void GameVipShowManager::FillRow(const GameVipLvShow& row, int rank) const {
    row.SetVipLevel(std::to_string(rank));
    row.SetMoneyBonus(
        Format("MONEY BONUS: <color=orange>+{}%</color>", m_PlayerInfoManager->GetVipMult(Kind::Money, rank)));
    row.SetExpBonus(
        Format("EXP BONUS: <color=orange>+{}%</color>", m_PlayerInfoManager->GetVipMult(Kind::Experience, rank)));
}

// Payment and its effects are left to Buy. The redraw afterwards reads rank and balance anew.
void GameVipShowManager::Upgrade() {
    if (!HasManagers() || Rank() >= TopRank()) return;
    const Ref<HeroGameItemBonus> item = m_VipsGameItems.at(Rank() + 1);
    if (!m_ShopManager->EnoughMoneyToBuyItem(item)) return;
    m_ShopManager->Buy(item);
    SetupViews();
}

}  // namespace Veltrane
