#pragma once

#include "engine/ui/pointer.h"
#include "game/hero/input/game_controls.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// Presses virtual buttons by name. Hiding it releases the one that it holds.
class ButtonHandler : public Component {
public:
    Event<> onButtonDown, onButtonUp;
    bool notUseButtonDown = false, notUseButtonUp = false;

    void SetDownState(std::string name);
    void SetUpState(std::string name);
    static void SetAxisPositiveState(std::string_view name);
    static void SetAxisNeutralState(std::string_view name);
    static void SetAxisNegativeState(std::string_view name);

private:
    void OnDisable() override;

    std::string downedStateName;
};

/// An axis that buttons set.
class ControlBtnController : public Component {
public:
    bool active = false;
    std::string AxisName = "Vertical";

    void SetAxis(float value) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Clicks the UI button on its object when a virtual button goes down.
class GameInputBtn2 : public Component {
public:
    std::string InputButtonName;

private:
    void OnFrame() override;
};

/// While it is held, the camera does not recentre.
class ButtonInteractingEvent : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};

class ButtonOnDown : public Component, public PressHandler {
public:
    Event<> OnDownEvents;

    void OnPointerDown(const PointerEvent&) override { OnDownEvents(); }
};

class ButtonOnUp : public Component, public PressHandler {
public:
    Event<> OnUpEvents;

    void OnPointerUp(const PointerEvent&) override { OnUpEvents(); }
};

/// What the silk button's events are bound to.
class ButtonInputManager : public Component {
public:
    void ButtonSilk_Down() { (*GameInputManager::onButtonSilk)(ButtonInputType::OnButtonDown); }
    void ButtonSilk() { (*GameInputManager::onButtonSilk)(ButtonInputType::OnButton); }
    void ButtonSilk_Up() { (*GameInputManager::onButtonSilk)(ButtonInputType::OnButtonUp); }

    /// Punches come through "Fire": these two have no effect.
    void Punch_Down() {}
    void Punch_Up() {}
};

/// A ring that grows and fades once, and then hides itself.
class ButtonFadeEffect : public Component {
public:
    float maxFadeValue = 0.45f;
    float durationFade_1 = 0.1f, durationFade_2 = 0.15f;
    float scaleValue = 1.7f;

    bool IsPlaying() const { return bool(fade); }
    /// Small and clear.
    void Reset();
    void Excute(float delay, Action onComplete = {});

private:
    void OnCreate() override;

    void FadeOut();
    void Finish();

    Ref<UiGroup> group;
    Action whenDone;
    Tween growth, fade;
};

/// Flashes a button and sends rings out from it when it is pressed.
class ButtonEffectGameControl : public Component {
public:
    Ref<UIButtonGameControl> button;  ///< The one on its object when not set.
    std::vector<Ref<ButtonFadeEffect>> buttonFadeEfects;
    float delay = 0.1f;
    Ref<UiImage> imgBgHighlight;
    float durationHighlight_1 = 0.05f, durationHighlight_2 = 0.1f;

private:
    void OnStart() override;
    void OnButtonDown();
    void FadeHighlightOut();

    Tween highlight;
};

}  // namespace Veltrane
