/*
 * Holds the motions that offer popups share, and hands rewarded videos and their reports to the
 * manager singletons. The opening is a chain in which each step starts the next from its
 * completion callback, in real time, so it plays on while the game clock is stopped.
 */
#include "game/live/offers/offer_popup.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"
#include "game/core/app/manager.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/telemetry/telemetry.h"

namespace Veltrane {
namespace {
constexpr float kFadeSeconds = 0.3f, kDropSeconds = 0.3f;
constexpr float kButtonDelay = 0.1f, kRewardButtonSeconds = 0.25f, kCloseButtonSeconds = 0.2f;
}  // namespace

void PlayRewardedVideo(Action watched) {
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), std::move(watched));
}

void ReportRewarded(const std::string& place) { TelemetryManager::Instance()->LogEventRewarded(place); }

Tween PopIn(const Ref<SceneObject>& object, float seconds, Ease ease) {
    object->SetLocalScale({});
    object->SetActive(true);
    return TweenScale(object, kOne, seconds).With(ease).InRealTime();
}

Tween FadeIn(const Ref<UiGroup>& group, float seconds) {
    group->alpha = 0;
    return TweenAlpha(group, 1, seconds).InRealTime();
}

void DropInLayout::PlayDropIn() {
    FadeIn(cvGroup, kFadeSeconds);
    rectButtonReward->SetActive(false);
    rectClose->SetActive(false);
    rectReward->SetLocalPosition(rectTop->LocalPosition());

    const auto showClose = [close = rectClose] { PopIn(close, kCloseButtonSeconds).Delayed(kButtonDelay); };
    const auto showButtons = [button = rectButtonReward, showClose] {
        PopIn(button, kRewardButtonSeconds).Delayed(kButtonDelay).OnDone(showClose);
    };
    TweenLocalPosition(rectReward, rewardPos, kDropSeconds).InRealTime().OnDone(showButtons);
}

void DropInLayout::FadeOut(Action faded) { TweenAlpha(cvGroup, 0, kFadeSeconds).InRealTime().OnDone(std::move(faded)); }

}  // namespace Veltrane
