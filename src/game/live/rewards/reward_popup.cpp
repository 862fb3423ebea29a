/*
 * Adds currency to the player's balance, and holds two popups that present such gains without
 * paying them. Each Show stores its arguments in the single popup and then opens it, and Init
 * draws from those fields. A button's answer goes through TakeAnswer first, then closes the popup
 * and runs the caller's callback, which is where any payment is made.
 */
#include "game/live/rewards/reward_popup.h"

#include "engine/ui/graphics.h"
#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/store/values/player_values.h"

namespace Veltrane {

void PayReward(const RewardInfo& reward) {
    CharacterInfoControl::AddToBalance(reward.rewardType == CurrencyType::gem, reward.number);
    // Saves on every call, so a caller paying coins and gems separately saves twice.
    DataManager::SavePaidState();
}

void ItemReward::Init(const RewardInfo& reward) {
    rewardInfo = reward;
    UpdateUI();
}

void ItemReward::UpdateUI() {
    const bool coins = rewardInfo.rewardType == CurrencyType::coin;
    txtNumber->text = Format(coins ? LocalizeKeys::gold : LocalizeKeys::gem, rewardInfo.number);
    objIconCoin->SetActive(coins);
    objIconGem->SetActive(!coins);
}

void ItemReward::SetDefault() {
    Object().SetLocalPosition({});
    Object().SetLocalScale(kOne);
}

void PopupCoinReward::Show(bool isGem, int number, Callback<void(bool)> onAddGem) {
    PopupCoinReward& popup = Fetch();
    popup.isGem = isGem;
    popup.number = number;
    popup.onAddGem = std::move(onAddGem);
    // Opens only after the fields are set, because Init reads them.
    Open();
}

void PopupCoinReward::OnCreate() {
    BasePopup::OnCreate();
    NoteRestingPlace();
}

void PopupCoinReward::Init() {
    OfferPopup::Init();
    objGem->SetActive(isGem);
    objGold->SetActive(!isGem);
    (isGem ? txtGem : txtGold)->text = Format(isGem ? LocalizeKeys::gem : LocalizeKeys::gold, number);
    PlayDropIn();
}

void PopupCoinReward::ButtonClaim() {
    if (TakeAnswer()) Answer(true);
}

void PopupCoinReward::ButtonClose() {
    // The answer is taken before the fade starts, but the caller hears of it only when the fade
    // has ended.
    if (TakeAnswer()) FadeOut({this, [self = Self(this)] { self->Answer(false); }});
}

void PopupCoinReward::Answer(bool claimed) {
    // Closes first, so that a popup opened by the callback is not dismissed with this one.
    Dismiss();
    onAddGem(claimed);
}

}  // namespace Veltrane

namespace Quenfel::Framework {
namespace {
constexpr float kOpeningSeconds = 0.5f;
// Line k starts at 0.5 + 0.2 * k seconds: the third at 0.9, reaching full width at 1.05.
constexpr float kLineSeconds = 0.15f, kFirstLineDelay = 0.5f, kDelayPerLine = 0.2f;
}  // namespace

void PopupReward::Show(std::vector<Veltrane::RewardInfo> rewardInfo, Action claimCallBack, Action x2RewardCallBack,
                       bool isShowButtonOk) {
    PopupReward& popup = Fetch();
    popup.rewardInfo = std::move(rewardInfo);
    popup.claimCallBack = std::move(claimCallBack);
    popup.x2RewardCallBack = std::move(x2RewardCallBack);
    popup.isShowButtonOk = isShowButtonOk;
    Open();
}

void PopupReward::Init() {
    OfferPopup::Init();
    Veltrane::FadeIn(group, kOpeningSeconds);
    UpdateUI();
}

void PopupReward::UpdateUI() {
    objButtonClaim->SetActive(false);
    // Doubling is offered only if the caller gave an action for it, and the OK button replaces
    // both other buttons.
    objButtonX2Reward->SetActive(x2RewardCallBack && !isShowButtonOk);
    objButtonOk->SetActive(isShowButtonOk);
    if (!isShowButtonOk) Veltrane::PopIn(objButtonClaim, kOpeningSeconds);

    for (int k = 0; k < Count(itemRewards); ++k) {
        SceneObject& line = itemRewards[k]->Object();
        line.SetActive(k < Count(rewardInfo));
        // Also guards the index below, as there may be more lines than rewards.
        if (!line.ActiveSelf()) continue;
        itemRewards[k]->Init(rewardInfo[k]);
        // Flattens the line to zero width, and the tween then opens it along that axis alone.
        line.SetLocalScale(line.LocalScale().WithX(0));
        const float delay = kFirstLineDelay + kDelayPerLine * static_cast<float>(k);
        TweenScaleAxis(line, 0, 1, kLineSeconds).Delayed(delay).InRealTime();
    }
}

// Takes the action by value, so it can open this popup again and replace the stored callbacks
// while it is still running.
void PopupReward::Answer(Action action) {
    if (!TakeAnswer()) return;
    Dissmiss();
    action();
}

}  // namespace Quenfel::Framework
