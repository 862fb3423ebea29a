/*
 * Fills the tabs of the money shop and pays out coins or gems for watched videos. PopupShopCoin
 * picks a tab, the tab deals its packs to its cells, and a click on a cell comes back to the tab's
 * OnBuy, which asks for a rewarded video and leaves the payout to a claim in the reward popup.
 * PopupOutOfCoin is set up the same way, through Fetch and then Open, and its button runs whatever
 * its opener passed in.
 */
#include "game/store/popups/coin_shop.h"

#include "engine/ui/ui.h"
#include "game/core/app/manager.h"
#include "game/core/keys.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/rewards/reward_popup.h"
#include "game/store/values/player_values.h"

namespace Veltrane {

void CoinPackCell::Init(int index, ShopCoinData pack, OnClick clicked) {
    id = index;
    shopCoinData = std::move(pack);
    onClick = std::move(clicked);
    objButtonVideo->SetActive(true);
    txtName->text = shopCoinData.name;
    ShowAmount(Format(StringKeys::x, shopCoinData.reward));
}

void ItemGold::ShowAmount(std::string amount) const { txtGoldNumber->text = std::move(amount); }

// A gem cell also writes its price label; a gold cell leaves txtPrice as it is.
void ItemGem::ShowAmount(std::string amount) const {
    txtNumber->text = std::move(amount);
    txtPrice->text = StringKeys::Free;
}

void CoinPackTab::Fill(const std::vector<Ref<CoinPackCell>>& cells) {
    bg->SetActive(true);
    for (int i = 0; i < Count(cells); ++i) {
        // Spare cells are switched off: with 6 cells and 4 packs, cells 4 and 5 go dark.
        cells[i]->Object().SetActive(i < Count(packs));
        if (i < Count(packs)) cells[i]->Init(i, packs[i], {this, &CoinPackTab::OnBuy});
    }
}

// The reward is owed even if the shop is gone by the time the video ends.
void CoinPackTab::OnBuy(const ShopCoinData& pack) const {
    const RewardInfo reward{inGems ? CurrencyType::gem : CurrencyType::coin, pack.reward};
    // Copies the flag and the reward instead of holding the tab, so the payout needs nothing that
    // closes with the shop.
    const auto claim = [inGems = inGems, reward] { CharacterInfoControl::AddToBalance(inGems, reward.number); };
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(),
                                        [=] { PopupReward::Show({reward}, claim, {}, false); });
}

void PopupShopCoin::Show(ShopCoinType shopCoinType, Action onClose) {
    // Set before Open because Init reads it to choose the first tab.
    Fetch().shopCoinType = shopCoinType;
    Fetch().onClose = std::move(onClose);
    Open();
}

void PopupShopCoin::Init() {
    BasePopup::Init();
    SwitchTab(shopCoinType);
}

void PopupShopCoin::SwitchTab(ShopCoinType type) {
    shopCoinType = type;
    // The type is kept even when it is neither tab, but then the highlights and bodies stay as
    // they were.
    if (type != ShopCoinType::Gold && type != ShopCoinType::Gem) return;
    const bool gems = type == ShopCoinType::Gem;
    objButtonGold->SetActive(!gems);
    objButtonGem->SetActive(gems);
    gems ? shopGold->Hide() : shopGold->Show();
    gems ? shopGem->Show() : shopGem->Hide();
}

void PopupShopCoin::ButtonGold() {
    if (shopCoinType != ShopCoinType::Gold) SwitchTab(ShopCoinType::Gold);
}

void PopupShopCoin::ButtonGem() {
    if (shopCoinType != ShopCoinType::Gem) SwitchTab(ShopCoinType::Gem);
}

void PopupShopCoin::ButtonClose() {
    Dismiss();
    onClose();
}

void PopupOutOfCoin::Show(ShopCoinType shopCoinType, int number, Action onGoToShop) {
    PopupOutOfCoin& popup = Fetch();
    popup.shopCoinType = shopCoinType;
    popup.number = number;
    popup.onGoToShop = std::move(onGoToShop);
    Open();
}

void PopupOutOfCoin::Init() {
    BasePopup::Init();
    if (shopCoinType != ShopCoinType::Gold && shopCoinType != ShopCoinType::Gem) return;
    const bool gems = shopCoinType == ShopCoinType::Gem;
    txtName->text = gems ? LocalizeKeys::NotEnoughGem : LocalizeKeys::NotEnoughGold;
    txtDes->text = Format(gems ? LocalizeKeys::youLackGem : LocalizeKeys::youLackGold, number);
}

void PopupOutOfCoin::ButtonGoToShop() {
    Dismiss();
    onGoToShop();
}

}  // namespace Veltrane
