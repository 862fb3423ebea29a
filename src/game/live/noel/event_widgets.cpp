/*
 * Draws the winter event's screen from the save document and the event's data. Tiles and quest
 * rows keep pointers into the saved lists, so those lists must not be resized while the widgets
 * are in use. Claiming a quest saves the claim first and then sends its bells flying; the group's
 * callback, run by the last bell to arrive, lets the caller go on, for example to move the bar.
 */
#include "game/live/noel/event_widgets.h"

#include "engine/ui/ui.h"
#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"

namespace Veltrane {
namespace {

constexpr float kBellReach = 0.1f;

int EventPoints() { return DataManager::Instance()->GameNoelEventPrefs().GetProgressPoint(); }

}  // namespace

// Keeps the icon's first scale, because `UpdateUI` overwrites it. With a reward scale of 0.5 each
// update gives half the first size, not half of the last.
void ItemNoelReward::OnCreate() { scaleSize = imgIcon->Object().LocalScale(); }

void ItemNoelReward::Init(int index, bool video, PassNoelEventPrefs& slot, const NoelRewardData& reward,
                          Callback<void(Ref<ItemNoelReward>)> claimed) {
    id = index;
    isVideo = video;
    DayNoelEventPrefs = &slot;
    noelRewardData = reward;
    onClaimReward = std::move(claimed);
    UpdateUI();
}

void ItemNoelReward::UpdateUI() {
    imgIcon->sprite = noelRewardData.sprIcon;
    imgIcon->UseNativeSize();
    imgIcon->Object().SetLocalScale((scaleSize * noelRewardData.localScale).WithZ(1));
    imgIcon->Object().SetLocalAngles({0, 0, noelRewardData.rotation});

    const bool claimed = DayNoelEventPrefs->Claimed();
    imgVideo->Object().SetActive(isVideo && !claimed);
    imgLock->Object().SetActive(isVideo && !claimed);
    imgTick->Object().SetActive(claimed);
    // An unclaimed tile keeps its highlight as it is; `UpdateUI_Highlight` decides that.
    if (claimed) objHighlight->SetActive(false);
}

void ItemNoelReward::UpdateUI_Highlight(ItemNoelRewardHighlightType type) {
    PassNoelEventPrefs& slot = *DayNoelEventPrefs;
    itemNoelRewardHighlightType = type;
    // This writes to the save document and has to come first, since the background, the button and
    // the highlight below follow the slot's state, not `type`.
    if (type != ItemNoelRewardHighlightType::Next && slot.Locked()) slot.Unlock();
    imgBG->sprite = slot.Unlocked() ? sprBgCurrent : slot.Claimed() ? sprBgPre : sprBgNext;
    btnClick->interactable = slot.Unlocked();
    objHighlight->SetActive(slot.Unlocked());
}

void ItemNoelReward::ButtonClick() {
    if (DayNoelEventPrefs && DayNoelEventPrefs->Unlocked()) onClaimReward(this);
}

void Bell::Init(const Ref<SceneObject>& goal, Action arrived) {
    target = goal;
    onComplete = std::move(arrived);
    // Ends what an earlier flight left running on this object, so its `SetOff` cannot start the
    // new flight too soon.
    Tween::KillAllOn(Object());
    isPlaying = false;
    Object().SetActive(true);
    Reset();
    const float delay = Random::Float(minDurationMoveRandomDelay, maxDurationMoveRandomDelay);
    const Vec2 burst = Helper::GetRandomPos(innerRadius, outerRadius);
    TweenLocalPosition(Object(), {burst.x, burst.y, 0}, durationMoveRandom)
        .Delayed(delay)
        .InRealTime()
        .OnDone({this, &Bell::SetOff});
}

void Bell::SetOff() {
    // The flight starts from the tween's callback, so until then `OnFrame` leaves the bell where
    // the burst took it.
    Tween::Start(Object(), Random::Float(minTimeDelayMove, maxTimeDelayMove))
        .InRealTime()
        .OnBegin({this, [self = Self(this)] { self->isPlaying = true; }});
}

void Bell::OnFrame() {
    if (!isPlaying) return;
    Object().SetPosition(Approach(Object().Position(), target->Position(), speed * Clock::RealDelta()));
    if (Distance(Object().Position(), target->Position()) > kBellReach) return;
    // Cleared before the callback, so one flight reports one arrival.
    isPlaying = false;
    Object().SetActive(false);
    onComplete();
}

void BellGroup::Init(Action arrived) {
    onComplete = std::move(arrived);
    // The count is complete before the first bell starts. The group needs at least one bell,
    // because only an arrival can run `onComplete`: with three, the count goes 2, 1, 0 and the
    // third runs it.
    underWay = Count(bells);
    for (const Ref<Bell>& bell : bells) bell->Init(target, {this, &BellGroup::OnBellArrived});
}

void BellGroup::OnBellArrived() {
    if (--underWay == 0) onComplete();
}

void ItemNoelQuestInfo::Init(QuestNoelEventPrefs& progress, const DayNoelEventData& quest) {
    questNoelEventPrefs = &progress;
    dayNoelEventData = quest;
    UpdateUI();
}

void ItemNoelQuestInfo::UpdateUI() {
    txtQuestDes->text = dayNoelEventData.description;
    txtProgress->text = Format(StringKeys::times, questNoelEventPrefs->times, dayNoelEventData.times);
    objTick->SetActive(questNoelEventPrefs->Claimed());
}

void ItemNoelQuestInfo::GetBell(Action onComplete) {
    // The claim does not wait for the bells, so the points already count while they fly.
    questNoelEventPrefs->Claim();
    _bellGroup->Init(std::move(onComplete));
    objTick->SetActive(true);
}

void ItemNoelProgress::Init(int id) { txtNoelProgress->text = std::to_string(id + 1); }

void StagePass::UpdateUI() {
    sldProgress->SetMin(0);
    sldProgress->SetMax(static_cast<float>(maxProgressValue));
    sldProgress->SetValue(static_cast<float>(EventPoints()));
    for (int i = 0; i < Count(lstItemNoelProgress); ++i) lstItemNoelProgress[i]->Init(i);
    // Read back from the slider, so the label shows the value that the bar holds.
    txtNumberPoint->text = Format("{}", sldProgress->Value());
}

void StagePass::Update_StageValue(Action onComplete) {
    const auto paced = [this](Tween tween) { return tween.Delayed(delayUpdateValue).With(Ease::Linear).InRealTime(); };
    // `shown` is read before the glide begins. If the bar stands at 20 and the points are 30, the
    // label counts from 20 to 30 alongside the bar, with the same delay, pace and duration.
    const int shown = static_cast<int>(sldProgress->Value()), points = EventPoints();
    paced(TweenValue(sldProgress, static_cast<float>(points), durationUpdateValue)).OnDone(std::move(onComplete));
    paced(TweenInt(txtNumberPoint, shown, points, durationUpdateValue,
                   [label = txtNumberPoint](int value) { label->text = std::to_string(value); }));
}

void StagePass::UpdateUI_Highlight(int numberPoint) {
    // `numberPoint` counts stages, not points: 3 lights the stages at 0, 1 and 2, which are
    // labelled 1 to 3.
    for (int i = 0; i < Count(lstItemNoelProgress); ++i) lstItemNoelProgress[i]->UpdateUI_Highlight(i < numberPoint);
}

void TimeCoolDownNoel::Run(int seconds, Action completed) {
    txtTime->Object().SetActive(true);
    TimeCoolDownBase::Run(seconds, std::move(completed));
}

// Hides the label again, which is why `Run` shows it each time.
void TimeCoolDownNoel::StopTime() { txtTime->Object().SetActive(false); }

void TimeCoolDownNoel::UpdateUI_Time(int time) { txtTime->text = Helper::FormatTimer_ToDay(time); }

}  // namespace Veltrane
