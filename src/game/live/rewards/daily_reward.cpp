/*
 * Opens one slot of a seven-day reward on each new day and pays it out as items or gems. The slots
 * live in the save document; the tiles only draw them, and a tile whose slot can be claimed hands
 * itself to the popup as the one to claim. From there OnClaim either gives the items at once or
 * opens PopupReward, whose claim action pays the currency. Both paths end in MarkClaimed, which
 * records the claim, saves it and lets go of the tile.
 */
#include "game/live/rewards/daily_reward.h"

#include "engine/storage/archive.h"
#include "engine/ui/graphics.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/small_components.h"
#include "game/live/rewards/reward_popup.h"
#include "game/live/weapons/weapon_popup.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {
namespace {

// One entry for each day, looked up by the slot's index from 0, so the seventh day pays 600.
constexpr std::array<int, GameDailyRewardPrefs::kDays> kGemsByDay = {300, 300, 300, 300, 300, 300, 600};
constexpr float kButtonsSeconds = 0.35f, kLingerSeconds = 0.5f, kBlockSeconds = 2;

std::vector<DailyRewardPrefs>& Slots() { return DataManager::Instance()->GameDailyRewardPrefs().lstDailyRewardPrefs; }

}  // namespace

void DailyRewardPrefs::Fields(Archive& field) {
    field("itemState", itemState);
    field("isItem", isItem);
}

void GameDailyRewardPrefs::Fields(Archive& field) { field("lstDailyRewardPrefs", lstDailyRewardPrefs); }

void GameDailyRewardPrefs::OnLoad() {
    // Only ever lengthens the list: a new or short save gains the slots it lacks, and a longer one
    // keeps its extras.
    lstDailyRewardPrefs.resize(std::max(Count(lstDailyRewardPrefs), kDays));
    if (!DataManager::Instance()->isNextDay) return;
    // Opens the first slot not yet claimed. With days 1 and 2 claimed that is day 3, and if day 3
    // was left unclaimed yesterday it is found again, so missed days neither pile up nor skip a
    // reward. Once all are claimed, nothing opens.
    const auto next = std::ranges::find_if_not(lstDailyRewardPrefs, &DailyRewardPrefs::IsClaim);
    if (next != lstDailyRewardPrefs.end()) next->SetCanClaim();
}

bool GameDailyRewardPrefs::HadReward() const {
    return std::ranges::any_of(lstDailyRewardPrefs, &DailyRewardPrefs::CanClaim);
}

void ItemDailyReward::Init(int day, const RewardInfo& reward, Callback<void(Ref<ItemDailyReward>)> onClaimable) {
    id = day;
    rewardInfo = reward;
    OnClickItemDailyReward = std::move(onClaimable);
    // Has to come last, since it reads the slot through `id` and may call the callback set above.
    UpdateUI();
}

DailyRewardPrefs& ItemDailyReward::Slot() const { return Slots().at(id); }

bool ItemDailyReward::CheckItemUnlocked() const {
    // True for an empty list as well, which is how a day without items comes to pay gems.
    return std::ranges::all_of(itemID, [](int item) { return Manager::Instance()->CheckItemUnlocked(item); });
}

void ItemDailyReward::UpdateUI() {
    const DailyRewardPrefs& slot = Slot();
    isItem = !CheckItemUnlocked();
    // A claimed tile shows what was paid then, as recorded in its slot. Going by current ownership
    // would turn an item day into a gem day as soon as its items were given.
    const bool showsItems = slot.IsClaim() ? slot.isItem : isItem;
    objGem->SetActive(!showsItems);
    for (const Ref<SceneObject>& picture : objItem) picture->SetActive(showsItems);
    txtDay->text = Format("天数 {0}", id + 1);

    objTick->SetActive(slot.IsClaim());
    objHighlight->SetActive(slot.CanClaim());
    objEffSelected->SetActive(slot.CanClaim());
    if (slot.CanClaim()) OnClickItemDailyReward(this);
    if (slot.IsClaim() || isItem) return;
    const bool gems = rewardInfo.rewardType == CurrencyType::gem;
    txtCurrency->text =
        Format(gems ? "钻石：<color=#F9AB01>+{0}</color>" : "金币：<color=#F9AB01>+{0}</color>", rewardInfo.number);
}

void PopupDailyReward::Show() {
    Fetch();
    Open();
}

void PopupDailyReward::Init() {
    BasePopup::Init();
    // Stays hidden until the opening animation raises its event, whatever name that event carries.
    objButtonClaim->SetActive(false);
    objButtonClaim->SetLocalScale({});
    animatorEventConfig->onEvent = {this, &PopupDailyReward::OnEvent};
    UpdateUI();
}

void PopupDailyReward::OnEvent(const std::string&) { PopIn(objButtonClaim, kButtonsSeconds, Ease::OutQuad); }

void PopupDailyReward::UpdateUI() {
    for (int day = 0; day < Count(lstItemDailyReward); ++day) {
        // The qualified name is needed because a member of the popup is also called
        // ItemDailyReward.
        Veltrane::ItemDailyReward& tile = *lstItemDailyReward[day];
        const bool hasSlot = day < Count(Slots());
        // A tile without a slot must not be initialised, as its lookup in the list would throw; it
        // is hidden instead.
        if (hasSlot)
            tile.Init(day, {CurrencyType::gem, kGemsByDay.at(day)}, {this, &PopupDailyReward::OnClickItemDailyReward});
        tile.Object().SetActive(hasSlot);
    }
    // Comes after the tiles, because their callbacks choose the tile that decides which buttons
    // show.
    UpdateUI_Button();
}

void PopupDailyReward::UpdateUI_Button() {
    objButtonClaimNow->SetActive(HadReward());
    objButtonClaimVideo->SetActive(HadReward());
    if (objClaimInCity) objClaimInCity->SetActive(ItemDailyReward && !HadReward());
}

bool PopupDailyReward::HadReward() const {
    // Gems can be claimed anywhere, items only in a scene that has the store.
    return ItemDailyReward && (!ItemDailyReward->IsItem() || Scenes::FindFirst<GameStoreControl>());
}

void PopupDailyReward::ButtonClose() {
    // Only the back key can get here during a claim, which has to finish and take its blocker away.
    if (closing || PopupReward::Instance()) return;
    Dismiss();
    Manager::Instance()->ChangeTimeScale(false);
}

void PopupDailyReward::ButtonVideo() {
    PlayRewardedVideo({this, [self = Self(this)] {
                           self->OnClaim(2);
                           ReportRewarded("daily_gift_x2");
                       }});
}

void PopupDailyReward::OnClaim(int multiply) {
    if (!HadReward()) return;
    // The multiplier applies to currency only; items are given once.
    if (ItemDailyReward->IsItem()) return ClaimItems();
    RewardInfo reward = ItemDailyReward->Reward();
    // Works on a copy, so the tile keeps its own amount: 300 becomes 600 after a video. Nothing is
    // paid until the player claims it in PopupReward.
    reward.number *= multiply;
    PopupReward::Show({reward}, {this, [self = Self(this), reward] { self->ClaimCurrency(reward); }});
}

void PopupDailyReward::ClaimItems() {
    bool weaponShown = false;
    for (const int id : ItemDailyReward->itemID) {
        const Ref<HeroGameItemCore> item = HeroItemsControl::Instance()->GetItem(id);
        GameStoreControl::Instance()->Give(item, false);
        const auto weaponItem = item.As<HeroGameItemHeroWeapon>();
        if (!weaponItem || !weaponItem->Weapon) continue;
        weaponShown = true;
        Manager::Instance()->ChangeTimeScale(true);
        // With a weapon on show the game stays paused until its popup closes, so this callback
        // resumes it in place of the last line of ClaimItems.
        const auto resume = [](bool) {
            Manager::Instance()->ChangeTimeScale(false);
            Manager::Instance()->ShowPopupEventNoel();
        };
        PopupWeaponBox::Show(FreeWeaponType::Claim, ItemDailyReward->freeWeaponData, resume, true);
    }
    // Must follow the loop, which still reads the tile that MarkClaimed lets go of.
    MarkClaimed(true);
    Dismiss();
    if (!weaponShown) Manager::Instance()->ChangeTimeScale(false);
}

void PopupDailyReward::ClaimCurrency(RewardInfo reward) {
    PayReward(reward);
    MarkClaimed(false);
    // The handle makes ButtonClose ignore the back key while the routine runs.
    closing = StartRoutine(CloseShortly());
}

void PopupDailyReward::MarkClaimed(bool paidItems) {
    ItemDailyReward->Slot().Claim(paidItems);
    DataManager::SavePaidState();
    // Empties the member before the redraw, so HadReward is false and the buttons go away. The
    // tile does not register itself again, since its slot is now claimed.
    std::exchange(ItemDailyReward, {})->UpdateUI();
    UpdateUI_Button();
}

Routine PopupDailyReward::CloseShortly() {
    PopupBlockOperation::Show(kBlockSeconds, {});
    // Leaves the new tick visible for half a second. The wait is in real time because the game may
    // be paused.
    co_await WaitReal(kLingerSeconds);
    PopupBlockOperation::Dismiss();
    Dismiss();
    Manager::Instance()->ChangeTimeScale(false);
}

}  // namespace Veltrane
