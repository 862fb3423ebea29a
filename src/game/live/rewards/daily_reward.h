#pragma once

#include "game/core/reward_info.h"
#include "game/live/saved_state.h"
#include "game/live/weapons/free_weapon_data.h"
#include "game/ui/popups/base_popup.h"

namespace Veltrane {

/// The tile of one day.
class ItemDailyReward : public Component {
public:
    std::vector<int> itemID;        ///< Paid in place of the gems, for as long as the player lacks one of them.
    FreeWeaponData freeWeaponData;  ///< What the weapon popup shows if one of them is a weapon.
    Ref<UiText> txtDay, txtCurrency;
    Ref<SceneObject> objGem;
    std::vector<Ref<SceneObject>> objItem;
    Ref<SceneObject> objHighlight, objEffSelected, objTick;

    /// The tile shows the save document's slot `day`. If that can be claimed, the tile passes itself to `onClaimable`.
    void Init(int day, const RewardInfo& reward, Callback<void(Ref<ItemDailyReward>)> onClaimable);
    void UpdateUI();
    /// Whether the player owns every item of the day.
    bool CheckItemUnlocked() const;

    DailyRewardPrefs& Slot() const;
    const RewardInfo& Reward() const { return rewardInfo; }
    bool IsItem() const { return isItem; }

private:
    int id = 0;
    RewardInfo rewardInfo;
    Callback<void(Ref<ItemDailyReward>)> OnClickItemDailyReward;
    bool isItem = false;
};

/// The seven-day reward. Every way out of it resumes the game.
class PopupDailyReward : public SinglePopup<PopupDailyReward> {
public:
    std::vector<Ref<Veltrane::ItemDailyReward>> lstItemDailyReward;
    Ref<SceneObject> objButtonClaimNow, objButtonClaimVideo;
    Ref<SceneObject> objButtonClaim;  ///< Holds both; the opening animation's event pops it in.
    Ref<SceneObject> objClaimInCity;  ///< Optional; stands in for the buttons where the day's items cannot be given.
    Ref<AnimatorEventConfig> animatorEventConfig;

    static void Show();
    static void Dismiss() { DismissAndDestroy(); }

    void Init() override;
    void OnEvent(const std::string& name);
    void UpdateUI();
    void UpdateUI_Button();
    /// Whether a tile can be claimed here. Items need the store, which the menu lacks.
    bool HadReward() const;

    void ButtonClose();
    void ButtonClaimNow() { OnClaim(1); }
    void ButtonVideo();

private:
    void OnClickItemDailyReward(Ref<Veltrane::ItemDailyReward> tile) { ItemDailyReward = tile; }
    void OnClaim(int multiply);
    void ClaimItems();
    void ClaimCurrency(RewardInfo reward);
    void MarkClaimed(bool paidItems);
    Routine CloseShortly();

    Ref<Veltrane::ItemDailyReward> ItemDailyReward;  ///< The tile to be claimed.
    RoutineHandle closing;
};

}  // namespace Veltrane
