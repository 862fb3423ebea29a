#pragma once

#include "game/ui/popups/base_popup.h"

namespace Veltrane {

/// A toast: one line that slides in, stays about two seconds and closes by itself, all in real time.
class PopupNotification : public SinglePopup<PopupNotification> {
public:
    Ref<UiText> txtContent;
    Ref<UiRect> bgNoti;
    float timeDelay = 2.5f;
    Ref<UiRect> point_1, point_2, point_3;  ///< Where the panel starts, stays and leaves to.

    static void Show(std::string content);
    void Init() override;
    void ButtonOk() { Dismiss(); }

private:
    void OnDisable() override { StopRoutines(); }
    void Slide();

    std::string content;
    Tween slide;
};

/// Stops all input during a scripted step. It stays until `Dismiss`.
class PopupBlockOperation : public SinglePopup<PopupBlockOperation> {
public:
    /// `onComplete`, if there is one, runs after `time` game seconds.
    static void Show(float time = 0, Action onComplete = {});
    void Init() override;

private:
    float time = 0;
    Action onComplete;
};

class PopupRating : public SinglePopup<PopupRating> {
public:
    std::vector<Ref<SceneObject>> objStars;  ///< The lit ones.
    Ref<SceneObject> objButton;              ///< Hidden until a star is chosen.

    static void Show(Action onRate);
    void Init() override;
    /// Lights the first `starNumber` stars.
    void ButtonClickToStar(int starNumber);
    void ButtonRate();
    void ButtonClose() { Dismiss(); }

private:
    void LightStars(int count);

    Action onRate;
};

/// One row of the choice of graphics quality.
class ItemQuality : public Component {
public:
    Ref<SceneObject> objTickOn;
    Ref<UiText> txtQualityName;

    void Init(Ref<Veltrane::PopupPause> popup, QualityType type, Action onClick);
    void UpdateUI();
    void Active() { objTickOn->SetActive(true); }
    void InActive() { objTickOn->SetActive(false); }
    void ButtonClick() { OnClick(); }

private:
    Ref<Veltrane::PopupPause> PopupPause;
    QualityType qualityType{};
    Action OnClick;
};

/// Whoever shows it pauses the game, and resumes it in both callbacks.
class PopupPause : public SinglePopup<PopupPause> {
public:
    Ref<ItemQuality> itemQuality_Low, itemQuality_Medium, itemQuality_High;

    /// `onYes` leaves for the menu.
    static void Show(Action onYes, Action onClose);
    void Init() override;
    void ButtonYes();
    void ButtonClose();
    void OnClickQualityLow();
    void OnClickQualityMedium();
    void OnClickQualityHigh();

private:
    void ChooseQuality(QualityType type, const Ref<ItemQuality>& chosen);

    Action onYes, onClose;
};

}  // namespace Veltrane
