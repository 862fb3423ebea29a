#pragma once

#include "game/ui/effects/motion_effects.h"

namespace Quenfel::Framework {

/// An on/off switch shown by a tick. Bind its button to `OnClick`.
class ToggleCustom : public Component {
public:
    Ref<SceneObject> objTick;
    Action onChanged;

    /// Sets the state without raising `onChanged`.
    void Init(bool on);
    bool IsOn() const { return isOn; }
    /// Raises `onChanged`, also for the same state.
    void SetIsOn(bool on);
    void UpdateUI() { objTick->SetActive(isOn); }
    void OnClick();

private:
    bool isOn = false;
};

class SwapSprite : public Component {
public:
    Ref<SceneObject> objOn, objOff;

    void ChangeSprite(bool isOn);
};

/// A settings button that folds a column of buttons out and in again. They all share one parent.
class SettingDropDown : public Component {
public:
    float duration = 0.5f;
    Ref<SwapSprite> swapSpriteButtonSetting;
    std::vector<Ref<Veltrane::ObjAwakePosition>> objButtonChildrens;
    bool isOn = false;

    void ButtonSetting();
    void UpdateUI();

private:
    void OnEnable() override;

    bool acceptUpdate = false;  ///< False hides the children without moving them.
    std::vector<Tween> moves;
};

/// Slides one of two objects onto the other, in game time, and then puts it back.
class SwapGroupEffect : public Component {
public:
    Ref<SceneObject> obj_1, obj_2;
    float duration = 0.25f;

    /// `isOn` moves the second object, otherwise the first moves.
    void Swap(bool isOn, Action onComplete);

private:
    void OnCreate() override;

    Vec3 positionObj_1, positionObj_2;
};

}  // namespace Quenfel::Framework

namespace Veltrane {

/// A row of tabs whose colour and scale ease, in real time, toward the selected or the normal look.
class TabViewController : public Component {
public:
    struct ObserveImage {
        Ref<UiImage> buttonImage;
        Ref<SceneObject> transformImage;
        Ref<SceneObject> observeObject;  ///< The page that the tab stands for.
    };

    float m_AnimationDurationScale = 5;  ///< Per second.
    Color m_ColorNormal, m_ColorSelect;
    Vec3 m_ScaleNormal = kOne, m_ScaleSelect = kOne;
    std::vector<ObserveImage> m_Images;
    Ref<SceneObject> m_AnimationBlocker;  ///< Optional: the easing rests while it is active.
    bool m_AutoControlTabs = true;        ///< A tab is selected while its page is active; if not, `m_CurrentTab` is.
    int m_CurrentTab = 0;

    void Clear() { m_Images.clear(); }
    void AddTabObserver(Ref<UiImage> image, Ref<SceneObject> tr, Ref<SceneObject> observobject);
    void DeselectAll();

private:
    void OnEnable() override { DeselectAll(); }
    void OnFrame() override;
};

inline namespace GameCheckUI {

/// How a panel comes in.
class GamePresentationSetup : public Asset {
public:
    enum class MoveAxis : int { X, Y };
    struct Configuration {
        Curve alphaCurve;
        float animationSpeed = 0;  ///< Progress per second.
        MoveAxis axis = MoveAxis::X;
        float deltaPosition = 0;  ///< Where the slide starts.
    };

    Configuration config;

    void IncreaseAnimationProgress(float& progress, float delta) const { progress += config.animationSpeed * delta; }
    void DecreaseAnimationProgress(float& progress, float delta) const { progress -= config.animationSpeed * delta; }
    float EvaluateAnimation(float value) const { return config.alphaCurve.At(value); }
    float DeltaPosition() const { return config.deltaPosition; }
    MoveAxis Axis() const { return config.axis; }
};

/// Fades and slides a panel in, in real time, whenever it is enabled. The panel ends on its parent's pivot.
class GamePresentationUICompo : public Component {
public:
    Ref<UiGroup> m_AnimationTarget;  ///< The one on its own object when not set.
    Ref<GamePresentationSetup> m_Config;
    float m_Delay = 0;  ///< Enabling clears it, so set it afterwards.

    void SetActivationDelay(float value) { m_Delay = value; }
    void SetAnimationProgress(float value);

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_AnimationProgress = 0;
};

}  // namespace GameCheckUI
}  // namespace Veltrane
