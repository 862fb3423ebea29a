#pragma once

#include "engine/ui/pointer.h"

namespace Engine {

/// What a control, and everything below it, is tinted by.
struct ControlColors {
    Color normal;
    Color pressed{0.78f, 0.78f, 0.78f};
    Color disabled{0.8f, 0.8f, 0.8f};  ///< It also turns grey, unless this is `normal`.
    float multiplier = 1;
    float fadeSeconds = 0.1f;  ///< Real time.
};

/// The base of what can be pressed. It needs a graphic that catches pointers, on its object or below.
class UiControl : public UiElement, public PressHandler {
public:
    bool interactable = true;
    ControlColors colors;

    /// Its own flag and those of all groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return fingers > 0; }

    /// These two are called even while it is not interactable.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Shape(UiScope& scope) const override;

private:
    int fingers = 0;
    float releaseTime = -kInfinity;
};

class UiButton : public UiControl, public ClickHandler {
public:
    /// All listeners run, in order, even if the first hides the button.
    Event<> clicked;

    /// Raises `clicked` if the button is live and interactable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

class UiToggle : public UiControl, public ClickHandler {
public:
    Ref<SceneObject> onLook, offLook;  ///< Each is shown in its state; both are optional.
    Event<bool> changed;               ///< By a click or by code, but only when the state differs.

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowState(); }
    void ShowState() const;

    bool on = false;
};

/// A value in a range, shown from left to right. Without a graphic that catches pointers it is a plain bar.
class UiSlider : public UiControl, public DragHandler {
public:
    Ref<UiRect> fill;    ///< Optional: anchored over the value's share of its parent's width.
    Ref<UiRect> handle;  ///< Optional: anchored at that share of its parent's width.
    bool wholeNumbers = false;
    Event<float> changed;  ///< By a finger or by code, but only when the value differs. Listeners may set it again.

    float Value() const { return value; }
    float Min() const { return min; }
    float Max() const { return max; }
    /// Each of these clamps the value at once.
    void SetValue(float newValue);
    void SetMin(float newMin);
    void SetMax(float newMax);
    /// 0 at the minimum, 1 at the maximum.
    float Share() const { return Fraction(min, max, value); }

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue() const;

    float value = 0, min = 0, max = 1;
};

}  // namespace Engine
