#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/pointer.h"
#include "game/ui/effects/effect_config.h"

namespace Veltrane {

/// Shows the player the weapon carousel, in real time. It ends with a tap, or with a press and release of the carousel.
class TutorialUseWeapon : public Component {
public:
    Ref<WeaponSelect> weaponSelect;
    Ref<UiGroup> canvasGroup;
    Ref<UiRect> bgTutorial;
    float duration = 0.5f;  ///< In which the dim background closes in.
    float durationAlpha = 0.3f;
    SceneObjectConfig objButtonTapToContinue, objSwipe;
    ImageConfig imgHand;
    Ref<UiCanvas> canvasWeaponSelect;

    /// `onClose` runs once.
    void Init(Action onClose);
    void ButtonTapToContinue();
    void OnWeaponSelectState(WeaponSelectState state);

private:
    void ShowSwipe();
    void ShowHand();
    void ShowTapButton();
    void FadeOut(Action then);
    void Close() { std::exchange(onClose, nullptr)(); }

    Action onClose;
    Tween step;  ///< The running step of the opening.
};

inline namespace AllCompo {
inline namespace Training {

/// An overlay that passes touches on to the controls below it.
class GameClickableReverseCore : public Component,
                                 public PressHandler,
                                 public ClickHandler,
                                 public HoverHandler,
                                 public DragHandler {
public:
    Ref<UiHitTester> RootRaycaster;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { EndPress(); }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { EndDrag(); }

private:
    void OnDisable() override;
    void EndPress();
    void EndDrag();

    template <class Handler>
    std::vector<Ref<Handler>> PassOn(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) const;

    std::vector<Ref<PressHandler>> downPressedComponents;
    std::vector<Ref<DragHandler>> dragedComponents;  ///< Each once, however many drag events it got.
    PointerEvent downEventData, dragEventData;
};

}  // namespace Training
}  // namespace AllCompo

/// Drives the progress of a spreading ring, in real time.
class CircleHighlight : public Component {
public:
    Ref<View> m_Renderer;
    Ref<SpriteView> m_ControlSpriteRender;  ///< Optional: the ring takes its colour.
    float m_Speed = 1;                      ///< Rings a second.

private:
    void OnFrame() override;
};

}  // namespace Veltrane
