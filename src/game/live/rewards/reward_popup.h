#pragma once

#include "game/core/reward_info.h"
#include "game/live/fwd.h"
#include "game/live/offers/offer_popup.h"

namespace Veltrane {

/// Adds a reward to the player's money or gems.
void PayReward(const RewardInfo& reward);

/// One line of the reward popup.
class ItemReward : public Component {
public:
    Ref<SceneObject> objIconCoin, objIconGem;
    Ref<UiText> txtNumber;

    void Init(const RewardInfo& reward);
    void UpdateUI();
    void SetDefault();

private:
    RewardInfo rewardInfo;
};

/// Presents an amount of coins or gems, and tells its caller whether it was claimed. It pays nothing.
class PopupCoinReward : public OfferPopup<PopupCoinReward>, public DropInLayout {
public:
    Ref<SceneObject> objGold, objGem;
    Ref<UiText> txtGold, txtGem;

    static void Show(bool isGem, int number, Callback<void(bool)> onAddGem);
    void Init() override;
    void ButtonClaim();
    void ButtonClose();

private:
    void OnCreate() override;
    void Answer(bool claimed);

    bool isGem = false;
    int number = 0;
    Callback<void(bool)> onAddGem;
};

}  // namespace Veltrane

namespace Quenfel::Framework {

/// Announces a gain of currency. It pays nothing: the claim action does, and undoes any pause of the caller's.
class PopupReward : public Veltrane::OfferPopup<PopupReward> {
public:
    std::vector<Ref<Veltrane::ItemReward>> itemRewards;  ///< Rewards beyond these are not shown.
    Ref<SceneObject> objButtonClaim, objButtonOk, objButtonX2Reward;
    Ref<UiGroup> group;

    /// While it is open, this replaces the lines and the actions.
    static void Show(std::vector<Veltrane::RewardInfo> rewardInfo, Action claimCallBack, Action x2RewardCallBack = {},
                     bool isShowButtonOk = false);
    static void Dissmiss() { Dismiss(); }

    void Init() override;
    void UpdateUI();
    void ButtonClaim() { Answer(claimCallBack); }
    void ButtonVideoX2Reward() { Answer(x2RewardCallBack); }

private:
    void Answer(Action action);

    std::vector<Veltrane::RewardInfo> rewardInfo;
    Action claimCallBack, x2RewardCallBack;
    bool isShowButtonOk = false;
};

}  // namespace Quenfel::Framework
