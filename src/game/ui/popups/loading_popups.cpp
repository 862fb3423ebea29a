/*
 * Plays the loading screens as timed sequences of tweens and waits, with no link to real loading
 * progress. `Show` stores the callback and opens the popup, `Init` starts the routines, and
 * `Excute` runs the callback after its waits. The first loading screen puts a backdrop transition
 * between the wait and the callback.
 */
#include "game/ui/popups/loading_popups.h"

#include "engine/ui/ui.h"
#include "game/core/keys.h"

namespace Veltrane {
namespace {

void LoadingHighlight(const Ref<UiImage>& highlight) {
    constexpr float kFadeSeconds = 0.6f;
    TweenAlpha(highlight, 0, kFadeSeconds).OnDone([highlight] {
        TweenAlpha(highlight, 1, kFadeSeconds).OnDone([highlight] { LoadingHighlight(highlight); });
    });
}

Routine CycleLoadingText(Ref<UiText> label) {
    constexpr int kSteps = 4;
    constexpr float kStepSeconds = 0.3f;
    // The steps run 0, 1, 2, 3 and then 0 again, so a round takes 1.2 seconds. The loop has no end
    // of its own.
    for (int step = 0;; step = (step + 1) % kSteps) {
        label->text = Terms::Text(Format("Content/loading_{}", step));
        co_await Wait(kStepSeconds);
    }
}

}  // namespace

void PopupFirstLoading::Show(Action OnClose) {
    Fetch().OnClose = std::move(OnClose);
    Open();
}

void PopupFirstLoading::Init() {
    BasePopup::Init();
    objLoading->SetActive(true);
    StartRoutine(Excute());
    StartRoutine(CycleLoadingText(txtLoading));
}

Routine PopupFirstLoading::Excute() {
    constexpr float kLingerSeconds = 3.5f;
    sldLoading->SetValue(0);
    TweenValue(sldLoading, 1, duration).With(Ease::Linear).OnDone([light = imgLoadingHighlight] {
        LoadingHighlight(light);
    });
    // With the defaults the slider is full at 4 seconds and the transition starts at 7.5. That
    // takes 2 for the fade, 1 of delay and 1 of growth, so `OnClose` runs at about 11.5 seconds.
    co_await Wait(duration + kLingerSeconds);
    // The member is emptied before the callback runs, so a callback that shows this popup again
    // can store a new one without losing it.
    ExcuteSceneTransition(false, [self = Self(this)] { std::exchange(self->OnClose, nullptr)(); });
}

void PopupFirstLoading::ExcuteSceneTransition(bool forceLoadScene, Action onComplete) {
    if (forceLoadScene) return onComplete();
    TweenAlpha(sprBG2, 0, durationFade).OnDone([self = Self(this), onComplete] {
        TweenScale(self->sprBG1->Object(), kOne * self->bgScaleValue, self->durationScale).Delayed(self->timeDelay);
        // Only this tween carries `onComplete`; the growth beside it has the same delay and
        // length, so both end together.
        TweenAlpha(self->imgBG, 1, self->durationScale).Delayed(self->timeDelay).OnDone(onComplete);
    });
}

void PopupFirstLoading::EffectName(Action onComplete) {
    constexpr float kDelaySeconds = 1, kDropSeconds = 0.5f;
    // The resting place has to be read before the text is moved. With a home height of 200 and a
    // screen height of 1080 the text waits at 1280, then drops back to 200, passing it slightly
    // before it settles.
    const Vec3 home = txtName->LocalPosition();
    txtName->SetLocalPosition(home + kUp * Screen::Size().y);
    TweenLocalPositionAxis(txtName, 1, home.y, kDropSeconds)
        .With(Ease::OutBack)
        .Delayed(kDelaySeconds)
        .OnDone(std::move(onComplete));
}

void PopupGameLoading::Show(Action OnClose) {
    Fetch().OnClose = std::move(OnClose);
    Open();
}

void PopupGameLoading::Init() {
    BasePopup::Init();
    StartRoutine(Excute());
}

Routine PopupGameLoading::Excute() {
    TweenInt(txtLoading, 0, 100, duration,
             [label = txtLoading](int percent) { label->text = Format(StringKeys::percent, percent); });
    sldLoading->SetFillAmount(0);
    TweenFill(sldLoading, 1, duration).With(Ease::Linear).OnDone([light = imgLoadingHighlight] {
        LoadingHighlight(light);
    });
    // With the defaults this is 4 seconds: 3 until the bar is full and 1 more with the highlight
    // pulsing.
    co_await Wait(duration + duration2);
    std::exchange(OnClose, nullptr)();
}

void PopupFirstLoadingDelay::OnStart() { StartRoutine(CycleLoadingText(txtLoading)); }

void LoadingFake::OnEnable() {
    constexpr float kFillSeconds = 2;
    // Enabling again during a fill restarts it; the old tween would otherwise keep writing to the
    // same bar and text.
    tween.Kill();
    imgLoadingBar->SetFillAmount(0);
    tween = TweenFloat(this, 0, 1, kFillSeconds, [this](float fill) {
                imgLoadingBar->SetFillAmount(fill);
                txtLoading->text = std::to_string(RoundInt(fill * 100));
            }).InRealTime();
}

}  // namespace Veltrane
