#pragma once

#include "engine/ui/widgets/controls.h"
#include "game/ui/fwd.h"

namespace Quenfel::Framework {

/// A button that shrinks a little while it is pressed.
class ShrinkingButton : public UiButton {
public:
    bool isScale = true;
    float duration = 0.1f;
    /// Raised on every press, also while the button is not interactable.
    Event<> onButtonDown;

protected:
    void NoteLook(float pressedShare, Color pressedColor);
    void Shrink() { ScaleTo(vec3Scale); }
    void Restore() { ScaleTo(vec3Default); }

private:
    void ScaleTo(Vec3 scale);

    Vec3 vec3Default = kOne, vec3Scale = kOne;
};

/// The button of screens and popups.
class UIButton : public ShrinkingButton {
public:
    bool isAudio = true;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

/// The button of the on-screen game controls: silent, and it reports its release too.
class UIButtonGameControl : public ShrinkingButton {
public:
    Event<> onButtonUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

}  // namespace Quenfel::Framework

namespace Veltrane {

/// Beside a button: lets the back key click it while it is the most recently enabled of its kind. One press clicks at
/// most one button, and none that a finger could not reach.
class GameBackBtn : public Component {
public:
    Ref<UiButton> GetButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Those that are covered, or on a closing popup, do not count.
    static Ref<UiButton> Newest();

    static inline RunStatic<std::vector<Ref<UiButton>>> s_Buttons;
    static inline RunStatic<int64_t> answeredFrame{-1};
    Ref<UiButton> _button;
};

/// A back button that closes its own panel and shows the titles again.
class ObjBack : public Component {
public:
    Ref<SceneObject> titles;  ///< Optional.

    void ButtonBack();
};

/// Beside a button: clicks it again and again, in real time, while it is held.
class GameButtonRepeat : public Component, public PressHandler {
public:
    float m_repeatDelay = 1;
    Curve m_RepeatRetriggerIntervalCurve;  ///< Seconds to the next click, over the time held.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override { m_button = Get<UiButton>(); }
    void OnFrame() override;

    Ref<UiButton> m_button;
    std::optional<PointerEvent> m_pointerData;
    float m_lastTrigger = 0;
    float repeatActivetime = 0;  ///< It grows only in frames that click.
};

}  // namespace Veltrane
