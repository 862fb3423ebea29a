#pragma once

#include "engine/ui/pointer.h"
#include "game/hero/fwd.h"

namespace Veltrane {

enum class AxisOption : int { Both, OnlyHorizontal, OnlyVertical };
enum class ControlStyle : int { Absolute, Relative, Swipe, Look };

/// The virtual axes of a control. Until they are registered, writing does nothing.
class AxisPair {
public:
    void Register(AxisOption option, const std::string& horizontal, const std::string& vertical);
    void Unregister();
    void Write(Vec2 value) const;

    bool UseX() const { return x.has_value(); }
    bool UseY() const { return y.has_value(); }

private:
    std::optional<std::string> x, y;
};

/// Hands a pad's value on to a control that others read by its path.
class CustomOnScreenStick : public Component {
public:
    float m_MovementRange = 50;
    std::string m_ControlPath;

    /// Ignores a value that is not a number.
    void CustomSendValueToControl(float x, float y) const;
    static Vec2 Read(const std::string& controlPath);
};

/// The movement stick. It gives nothing, a direction of length 2/3, or a whole one.
class Joystick : public Component, public PressHandler, public DragHandler {
public:
    Ref<UiRect> background, handle;  ///< Siblings with the same anchors.
    float handleRange = 1;
    float deadZone = 0;
    AxisOption axisOptions = AxisOption::Both;  ///< The ways that the handle moves.

    bool active = false;
    Event<> onPointerDown;
    bool DebugLog = false;
    int MovementRange = 100;      ///< The handle's offset at full deflection.
    bool StaticPosition = false;  ///< If not, the stick jumps under the finger.
    Curve InputModefaer = Curve::Straight({{0, 0}, {1, 1}});
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal", verticalAxisName = "Vertical";
    /// Where the background and the handle rest, in that order.
    Vec3 thumbStartPosition, baseStartPosition;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { LetGo(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool) override { Rest(); }

    void SendOffset(Vec2 offset) const;
    void Rest();
    void LetGo();

    AxisPair axes;
    /// The finger that came down on the stick and has not been lifted: switched off and on again under it, as the
    /// panels of two moves that share the stick switch it, the stick takes it up again.
    std::optional<int> finger;
};

/// The motion of one finger on a pad.
struct PadTouch {
    std::optional<int> pointer;
    Vec2 onDownPosition, previousTouchPos;
    float maxScreenSide = 1;

    void Begin(const PointerEvent& event, ControlStyle style);
    /// The pad's value now that the finger is at `position`.
    Vec2 Follow(Vec2 position, ControlStyle style);
};

/// A floating stick at the bottom right that can also be swiped.
class JoyPad : public Component, public PressHandler {
public:
    Ref<CustomOnScreenStick> customOnScreenStick;
    int MovementRange = 100;
    Ref<SceneObject> Thumb, Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal", VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0;  ///< The dead zone, as a share of `MovementRange`.
    float Multipler = 1;
    bool UsePad = true;

    void ResetJoypadPosition();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Reset(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool) override { Reset(); }

    Vec2 MoveThumb(Vec2 position);
    float StickValue(float offset) const;
    void Send(Vec2 value) const;
    void Reset();

    AxisPair axes;
    PadTouch touch;
    Ref<UiRect> thumbRect, baseRect;
    Vec2 thumbStart, baseStart;
};

/// The camera pad. In the `Look` style it gives the finger's motion in this frame as a share of the screen.
class TouchPad : public Component, public PressHandler {
public:
    Ref<CustomOnScreenStick> customOnScreenStick;
    float multiply = 50;  ///< Of the value handed on.
    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;
    std::string HorizontalAxisName = "Horizontal", VerticalAxisName = "Vertical";

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Send(Vec2 value) const;
    void LetGo();

    AxisPair axes;
    PadTouch touch;
    Vec2 lastInput;
};

namespace Controls {

/// A steering wheel that turns under the finger and eases back by itself.
class Wheel : public Component, public PressHandler, public DragHandler {
public:
    Ref<SceneObject> WheelImage;
    float MaxMinRotationAngle = 540;
    float WheelMoveSmoothness = 1;
    std::string horizontalAxisName = "Horizontal";

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    AxisPair axes;
    Vec2 startPosition;  ///< Anchored, so that it holds when the screen is resized.
    Vec2 centre;
    bool isSteering = false;
    float currWheelAngle = 0;  ///< Degrees clockwise.
    float angleOld = 0, angleNew = 0;
};

}  // namespace Controls
}  // namespace Veltrane
