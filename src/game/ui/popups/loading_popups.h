#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/frame_time.h"
#include "game/ui/popups/base_popup.h"

// The screens that cover a scene load. They load nothing: each plays for a fixed game time and then calls back.

namespace Veltrane {

class PopupFirstLoading : public SinglePopup<PopupFirstLoading> {
public:
    float duration = 4;  ///< Until the slider is full.
    Ref<SceneObject> txtName, objLoading;
    Ref<UiImage> imgLoadingHighlight;
    Ref<UiText> txtLoading;
    Ref<UiSlider> sldLoading;

    // The transition: the second backdrop fades out; then the first grows while `imgBG` fades in.
    Ref<UiImage> sprBG1, sprBG2, imgBG;
    float durationFade = 2;
    float bgScaleValue = 2.5f;
    float durationScale = 1;
    float timeDelay = 1;

    /// `OnClose` runs once, at the end of the transition.
    static void Show(Action OnClose);
    void Init() override;

    /// With `forceLoadScene` there is no transition, and `onComplete` runs at once.
    void ExcuteSceneTransition(bool forceLoadScene, Action onComplete);
    /// Drops the title in from above the screen.
    void EffectName(Action onComplete);

private:
    Routine Excute();

    Action OnClose;
};

class PopupGameLoading : public SinglePopup<PopupGameLoading> {
public:
    float duration = 3;   ///< Until the bar is full.
    float duration2 = 1;  ///< From then until `OnClose`.
    Ref<UiImage> imgLoadingHighlight;
    Ref<UiText> txtLoading;
    Ref<UiImage> sldLoading;

    /// `OnClose` runs once; the popup stays open until its scene ends.
    static void Show(Action OnClose);
    void Init() override;

private:
    Routine Excute();

    Action OnClose;
};

/// Cycles a text through "Loading" to "Loading...".
class PopupFirstLoadingDelay : public Component {
public:
    Ref<UiText> txtLoading;

private:
    void OnStart() override;
};

/// Fills a bar in two real seconds whenever it is enabled.
class LoadingFake : public Component {
public:
    Ref<UiImage> imgLoadingBar;
    Ref<UiText> txtLoading;

private:
    void OnEnable() override;

    Tween tween;
};

/// A spinner.
class Loading : public Component {
public:
    float speed = 10;  ///< Degrees in a frame of the tuned rate, clockwise, on real time.

private:
    void OnFrame() override {
        Object().TurnLocal(Quat::Around(-kForward, speed * Clock::TunedFrames(Clock::RealDelta())));
    }
};

}  // namespace Veltrane
