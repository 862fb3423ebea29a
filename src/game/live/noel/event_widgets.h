#pragma once

// The pieces of the winter event's screen.

#include "engine/ui/fwd.h"
#include "game/core/timing/timers.h"
#include "game/live/noel/event_data.h"

namespace Veltrane {

enum class ItemNoelRewardHighlightType : int { Previour, Current, Next };

/// The tile of one reward of the pass.
class ItemNoelReward : public Component {
public:
    Ref<UiImage> imgBG, imgIcon, imgTick, imgVideo, imgLock;
    SpritePtr sprBgPre, sprBgCurrent, sprBgNext;
    Ref<UiButton> btnClick;
    Ref<SceneObject> objHighlight;

    int id = 0;
    bool isVideo = false;
    PassNoelEventPrefs* DayNoelEventPrefs = nullptr;  ///< In the save document.
    NoelRewardData noelRewardData;

    void Init(int index, bool video, PassNoelEventPrefs& slot, const NoelRewardData& reward,
              Callback<void(Ref<ItemNoelReward>)> claimed);
    void UpdateUI();
    /// A reward that has been reached is unlocked by this.
    void UpdateUI_Highlight(ItemNoelRewardHighlightType type);
    void ButtonClick();

private:
    void OnCreate() override;

    Callback<void(Ref<ItemNoelReward>)> onClaimReward;
    Vec3 scaleSize = kOne;
    ItemNoelRewardHighlightType itemNoelRewardHighlightType = ItemNoelRewardHighlightType::Previour;
};

/// Bursts out of its place and then flies to a target, in real time.
class Bell : public Component {
public:
    float speed = 2;
    float durationMoveRandom = 1, minDurationMoveRandomDelay = 0.2f, maxDurationMoveRandomDelay = 0.8f;
    float innerRadius = 1, outerRadius = 3;
    float minTimeDelayMove = 0.5f, maxTimeDelayMove = 1;

    void Init(const Ref<SceneObject>& goal, Action arrived);
    void Reset() { Object().SetLocalPosition({}); }

private:
    void OnFrame() override;
    void SetOff();

    Ref<SceneObject> target;
    Action onComplete;
    bool isPlaying = false;
};

class BellGroup : public Component {
public:
    std::vector<Ref<Bell>> bells;
    Ref<SceneObject> target;

    /// `arrived` runs once, after the last bell.
    void Init(Action arrived);

private:
    void OnBellArrived();

    int underWay = 0;
    Action onComplete;
};

/// The row of one quest.
class ItemNoelQuestInfo : public Component {
public:
    Ref<UiText> txtQuestDes, txtProgress;
    Ref<SceneObject> objTick;
    Ref<BellGroup> _bellGroup;

    void Init(QuestNoelEventPrefs& progress, const DayNoelEventData& quest);
    void UpdateUI();
    bool IsGetBell() const { return questNoelEventPrefs && questNoelEventPrefs->Unlocked(); }
    /// Claims the quest's points.
    void GetBell(Action onComplete);

private:
    DayNoelEventData dayNoelEventData;
    QuestNoelEventPrefs* questNoelEventPrefs = nullptr;  ///< In the save document.
};

/// A numbered stage on the bar of points.
class ItemNoelProgress : public Component {
public:
    Ref<UiText> txtNoelProgress;
    Ref<SceneObject> objBGHighlight;

    void Init(int id);
    void UpdateUI_Highlight(bool on) { objBGHighlight->SetActive(on); }
};

/// The bar of points.
class StagePass : public Component {
public:
    std::vector<Ref<ItemNoelProgress>> lstItemNoelProgress;
    Ref<UiSlider> sldProgress;
    int maxProgressValue = GameNoelEventPrefs::kPointsToComplete;
    float durationUpdateValue = 0.5f, delayUpdateValue = 0.5f;
    Ref<UiText> txtNumberPoint;

    void Init() { UpdateUI(); }
    void UpdateUI();
    /// Glides to the current points.
    void Update_StageValue(Action onComplete = {});
    /// Lights that many stages.
    void UpdateUI_Highlight(int numberPoint);
};

/// Shows the days and hours left while it counts.
class TimeCoolDownNoel : public TimeCoolDownBase {
public:
    Ref<UiText> txtTime;

    void Run(int seconds, Action completed) override;

private:
    void StopTime() override;
    void UpdateUI_Time(int time) override;
};

}  // namespace Veltrane
