#pragma once

#include "game/core/reward_info.h"
#include "game/ui/popups/base_popup.h"

namespace Engine {
class ClipPlayer;
}

namespace Veltrane {

/// The prize wheel: one free spin a day, and then one for each video. The wheel's motion does not depend on the prize.
class PopupSpin : public SinglePopup<PopupSpin> {
public:
    Ref<SceneObject> objFreeSpin, objVideo;
    std::vector<Ref<SceneObject>> objHighlights;  ///< One per segment, in the order of the rewards.
    Ref<ClipPlayer> anim;
    std::string intro, takeOff, spin, idle, done;  ///< The wheel's clips.

    std::vector<RewardInfo> lstRewardInfo = {{CurrencyType::coin, 500}, {CurrencyType::coin, 500},
                                             {CurrencyType::coin, 500}, {CurrencyType::gem, 250},
                                             {CurrencyType::gem, 500},  {CurrencyType::coin, 1000}};
    /// Pairs of a reward's index and its weight.
    std::vector<std::array<float, 2>> lstRandom = {{0, 24}, {1, 24}, {2, 24}, {3, 10}, {4, 5}, {5, 11}};

    static void Show(Action onClose = {});
    /// A turn was taken and its prize not yet claimed; the wheel offers it when it next opens.
    static bool PrizeOwed();
    void Init() override;
    void ButtonSpin();
    void ButtonSpinVideo();
    void ButtonClose();

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI_Button(bool active);
    void SetAnimation(const std::string& animName, bool loop = false);
    void Complete(const std::string& clip);
    void OnSpin();
    Routine ClaimReward();
    Ref<SceneObject> GetRewardHighlight(int index) const;
    void HideAllHighlight();

    Action onClose;
    bool isAcceptSpin = false;
};

/// One segment of a wheel.
class ItemSpin : public Component {
public:
    Ref<UiText> txtAmount;
    Ref<UiImage> imgIcon;
    Ref<SceneObject> objSelect;
    int id = 0, index = 0;
    RewardInfo rewardInfo;

    void Init(int segment, const RewardInfo& reward);
    void UpdateUI();
    void ShowHighlight(bool isShow) { objSelect->SetActive(isShow); }
};

class CoolDownTimeSpin : public Component {};

}  // namespace Veltrane
