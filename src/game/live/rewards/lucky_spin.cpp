#include "game/live/rewards/lucky_spin.h"

#include "engine/anim/clip_player.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics.h"
#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"
#include "game/core/wiring/event_hub.h"
#include "game/live/dots.h"
#include "game/live/rewards/reward_popup.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {
namespace {
constexpr float kHighlightSeconds = 2;

/// A turn that was paid for, by the day's free spin or by a video, and whose prize has not been claimed yet. It is
/// written with the turn's price, so a game killed before the claim offers the same prize when the wheel next opens.
constexpr const char* kOwedSpinKey = "spinOwed";
constexpr int kNothingOwed = -1, kTurnTaken = -2;  ///< Otherwise the index of the prize drawn.

int OwedSpin() { return Preferences::GetInt(kOwedSpinKey, kNothingOwed); }

void Owe(int owed) {
    Preferences::SetInt(kOwedSpinKey, owed);
    DataManager::SavePaidState();
}

}  // namespace

bool PopupSpin::PrizeOwed() { return OwedSpin() != kNothingOwed; }

void PopupSpin::Show(Action onClose) {
    Fetch().onClose = std::move(onClose);
    Open();
}

void PopupSpin::OnEnable() {
    BasePopup::OnEnable();
    anim->completed.Add(this, &PopupSpin::Complete);
}

void PopupSpin::OnDisable() {
    if (anim) anim->completed.Remove(this, &PopupSpin::Complete);
}

void PopupSpin::Init() {
    BasePopup::Init();
    isAcceptSpin = false;
    SetAnimation(intro);
    if (!PrizeOwed()) return UpdateUI_Button(true);
    // The game stopped between a turn and its claim: that turn's prize, without another spin.
    UpdateUI_Button(false);
    PopupBlockOperation::Show(0, {});
    StartRoutine(ClaimReward());
}

void PopupSpin::UpdateUI_Button(bool active) {
    const bool free = DataManager::Instance()->GameInfoPrefs().isFreeSpin;
    objFreeSpin->SetActive(active && free);
    objVideo->SetActive(active && !free);
}

void PopupSpin::SetAnimation(const std::string& animName, bool loop) {
    anim->repeat = loop ? ClipPlayer::Repeat::Loop : ClipPlayer::Repeat::Once;
    anim->Replay(animName);
}

void PopupSpin::Complete(const std::string& clip) {
    if (clip == intro) {
        SetAnimation(takeOff);
    } else if (clip == takeOff) {
        SetAnimation(idle);
        isAcceptSpin = true;
    } else if (clip == spin) {
        SetAnimation(done);
    } else if (clip == done) {
        StartRoutine(ClaimReward());
    }
}

void PopupSpin::ButtonSpin() {
    if (!isAcceptSpin) return;
    DataManager::Instance()->GameInfoPrefs().SetFreeSpin();
    OnSpin();
}

void PopupSpin::ButtonSpinVideo() {
    if (!isAcceptSpin) return;
    PlayRewardedVideo({this, [self = Self(this)] {
                           self->OnSpin();
                           ReportRewarded("free_spin");
                       }});
}

void PopupSpin::ButtonClose() {
    // The back key gets past the input blocker, and closing mid-spin would leave that up for good.
    if (!objFreeSpin->ActiveSelf() && !objVideo->ActiveSelf()) return;
    Dismiss();
    onClose();
}

void PopupSpin::OnSpin() {
    PopupBlockOperation::Show(0, {});
    SetAnimation(spin);
    UpdateUI_Button(false);
    isAcceptSpin = false;
    Owe(kTurnTaken);
}

Routine PopupSpin::ClaimReward() {
    int index = OwedSpin();
    if (index >= Count(lstRewardInfo)) {
        // Damage: the turn was paid for, so its prize is drawn again.
        Log::Warning(
            "PopupSpin: the value with key = {} cannot be used and a prize is drawn again. {} names none of "
            "the {} prizes.",
            kOwedSpinKey, index, lstRewardInfo.size());
        Preferences::KeepAsRead();
        index = kTurnTaken;
    }
    if (index < 0) Owe(index = Helper::RandomSystem(lstRandom));
    const bool listed = index >= 0 && index < Count(lstRewardInfo);
    if (!listed) Log::Error("Cant find spin reward: {}//{}", index, lstRewardInfo.size());
    const RewardInfo reward = lstRewardInfo.at(listed ? index : 0);
    GetRewardHighlight(index)->SetActive(true);

    co_await WaitReal(kHighlightSeconds);
    PopupBlockOperation::Dismiss();
    PopupReward::Show({reward}, [self = Self(this), reward] {
        Preferences::Delete(kOwedSpinKey);
        PayReward(reward);
        Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::spin);
        if (self) self->SetAnimation(self->takeOff);
    });
    UpdateUI_Button(true);
    HideAllHighlight();
}

Ref<SceneObject> PopupSpin::GetRewardHighlight(int index) const {
    if (index >= 0 && index < Count(objHighlights)) return objHighlights[index];
    Log::Error("out of highlight");
    return objHighlights.at(0);
}

void PopupSpin::HideAllHighlight() {
    for (const Ref<SceneObject>& highlight : objHighlights) highlight->SetActive(false);
}

void ItemSpin::Init(int segment, const RewardInfo& reward) {
    id = segment;
    rewardInfo = reward;
    UpdateUI();
}

void ItemSpin::UpdateUI() { txtAmount->text = Format(StringKeys::x, rewardInfo.number); }

}  // namespace Veltrane
