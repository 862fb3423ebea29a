/*
 * Turns fingers on the screen into values of named virtual axes, for a movement stick, a floating
 * pad, a camera pad and a steering wheel. Each control registers its axes when enabled and removes
 * them when disabled. In between, pointer events set its state, and drags, frames or physics steps
 * write the value through an AxisPair. The two pads share PadTouch for the finger's motion and can
 * also pass a value to a CustomOnScreenStick.
 */
#include "game/hero/input/sticks.h"

#include "engine/input/named_input.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/player/game_manager.h"

namespace Veltrane {
namespace {

/// A stick pushed no further than this gives the light length; beyond it, a whole direction.
constexpr float kStrongPush = 0.5f, kLightLength = 1 / 1.5f;
// JoyPad hands on the direction alone, at this length, however far the stick is pushed.
constexpr float kForwardedLength = 0.25f;
/// A wheel angle that changes more than this in one drag has crossed the vertical.
constexpr float kAngleJump = 90;
// In degrees. Easing by a fraction each step only creeps towards zero, so below this the angle is
// set to zero outright.
constexpr float kWheelAtRest = 0.05f;

Vec3 OnScreen(Vec2 point) { return {point.x, point.y, 0}; }

float LongerScreenSide() { return float(std::max(Screen::Width(), Screen::Height())); }

}  // namespace

void AxisPair::Register(AxisOption option, const std::string& horizontal, const std::string& vertical) {
    // A name is kept only for an axis in use; Write, UseX and UseY go by that.
    if (option != AxisOption::OnlyVertical) VirtualInput::AddAxis(x.emplace(horizontal));
    if (option != AxisOption::OnlyHorizontal) VirtualInput::AddAxis(y.emplace(vertical));
}

void AxisPair::Unregister() {
    if (x) VirtualInput::RemoveAxis(*x);
    if (y) VirtualInput::RemoveAxis(*y);
    x = y = std::nullopt;
}

void AxisPair::Write(Vec2 value) const {
    if (x) VirtualInput::SetAxis(*x, value.x);
    if (y) VirtualInput::SetAxis(*y, value.y);
}

void CustomOnScreenStick::CustomSendValueToControl(float x, float y) const {
    if (std::isnan(x) || std::isnan(y)) return;
    VirtualInput::SetAxis(m_ControlPath + "/x", x);
    VirtualInput::SetAxis(m_ControlPath + "/y", y);
}

Vec2 CustomOnScreenStick::Read(const std::string& controlPath) {
    return {VirtualInput::Axis(controlPath + "/x"), VirtualInput::Axis(controlPath + "/y")};
}

// The movement stick.

void Joystick::OnEnable() {
    axes.Register(axesToUse, horizontalAxisName, verticalAxisName);
    active = true;
    // OnDisable leaves the finger set, so one that is still down resumes its drag here, and one
    // lifted in the meantime is forgotten.
    const std::optional<PointerEvent> held = finger ? UiPointers::Find(*finger) : std::nullopt;
    if (held)
        OnDrag(*held);
    else
        finger.reset();
}

void Joystick::OnDisable() {
    // Zero has to be written while the axes are still registered.
    Rest();
    axes.Unregister();
    active = false;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    finger = event.id;
    OnDrag(event);
    if (!StaticPosition) {
        background->Object().SetPosition(OnScreen(event.position));
        handle->Object().SetPosition(OnScreen(event.position));
    }
    onPointerDown();
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 radius = background->Size() / 2, reached = background->FromScreen(event.position);
    Vec2 input{reached.x / radius.x, reached.y / radius.y};
    if (axisOptions == AxisOption::OnlyHorizontal) input.y = 0;
    if (axisOptions == AxisOption::OnlyVertical) input.x = 0;
    // The dead zone is a plain threshold: with 0.2, a push of 0.3 stays 0.3.
    input = input.Length() > deadZone ? LimitLength(input, 1) : Vec2{};

    const Vec2 offset = input * radius * handleRange;
    handle->SetAnchoredPosition(background->AnchoredPosition() + offset);
    SendOffset(offset);
}

void Joystick::SendOffset(Vec2 offset) const {
    const auto shape = [this](float along) {
        const float share = Clamp(along / float(MovementRange), -1.f, 1.f);
        return Sign(share) * InputModefaer.At(std::abs(share));
    };
    const Vec2 shaped{shape(offset.x), shape(offset.y)};
    // The curve only decides which of two lengths is sent. With MovementRange 100 and the straight
    // curve, an offset of 50 along one axis gives 0.5, which is not above kStrongPush, and so
    // length 2/3; an offset of 60 gives length 1.
    const Vec2 value = shaped.Normalized() * (shaped.Length() > kStrongPush ? 1 : kLightLength);
    if (DebugLog && *GameManager::ShowDebugs)
        Log::Info("Stick ({}, {}) gives ({}, {})", offset.x, offset.y, value.x, value.y);
    axes.Write(value);
}

void Joystick::LetGo() {
    finger.reset();
    Rest();
}

// Unlike LetGo, this keeps the finger, so a drag can go on after a change of focus.
void Joystick::Rest() {
    if (background) background->SetAnchoredPosition(thumbStartPosition.XY());
    if (handle) handle->SetAnchoredPosition(baseStartPosition.XY());
    SendOffset({});
}

// Pads.

void PadTouch::Begin(const PointerEvent& event, ControlStyle style) {
    pointer = event.id;
    maxScreenSide = LongerScreenSide();
    if (style != ControlStyle::Absolute) onDownPosition = previousTouchPos = event.position;
}

// Call it once a frame, as it moves previousTouchPos on. Swipe and Look measure from the last
// position, the other styles from onDownPosition. Look gives a share of the longer screen side, so
// 96 pixels of 1920 give 0.05; the others give a bare direction.
Vec2 PadTouch::Follow(Vec2 position, ControlStyle style) {
    if (style == ControlStyle::Swipe || style == ControlStyle::Look) onDownPosition = previousTouchPos;
    previousTouchPos = position;
    const Vec2 moved = position - onDownPosition;
    return style == ControlStyle::Look ? moved / maxScreenSide : moved.Normalized();
}

void JoyPad::OnCreate() {
    // ResetJoypadPosition calls this too, and a second pass would take a moved thumb for its rest
    // position.
    if (thumbRect) return;
    thumbRect = Thumb->Get<UiRect>();
    baseRect = Base->Get<UiRect>();
    thumbStart = thumbRect->AnchoredPosition();
    baseStart = baseRect->AnchoredPosition();
}

void JoyPad::OnEnable() { axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName); }

void JoyPad::OnStart() {
    if (touch.onDownPosition == Vec2{}) touch.onDownPosition = touch.previousTouchPos = Thumb->Position().XY();
}

void JoyPad::OnDisable() {
    Reset();
    axes.Unregister();
}

void JoyPad::OnPointerDown(const PointerEvent& event) {
    touch.Begin(event, PadControlStyle);
    Thumb->SetPosition(OnScreen(event.position));
    Base->SetPosition(OnScreen(event.position));
}

void JoyPad::OnFrame() {
    if (!touch.pointer || (!UseJoy && !UsePad)) return;
    const Vec2 position = UiPointers::Find(*touch.pointer).value_or(PointerEvent{}).position;
    const Vec2 deflection = MoveThumb(position);
    Vec2 value = UsePad ? touch.Follow(position, PadControlStyle) : Vec2{};
    // The stick speaks when the pad gives nothing, as with Swipe while the finger is held still.
    if (UseJoy && value == Vec2{}) value = {StickValue(deflection.x), StickValue(deflection.y)};
    Send(value);
}

Vec2 JoyPad::MoveThumb(Vec2 position) {
    const Vec3 base = Base->Position();
    Thumb->SetPosition({axes.UseX() ? position.x : base.x, axes.UseY() ? position.y : base.y, 0});
    const Vec2 thumb = Thumb->LocalPosition().XY(), deflection = thumb - Base->LocalPosition().XY();

    const float range = float(MovementRange);
    // The base is dragged along once the thumb is further away than the range: with range 100 and
    // a deflection of 150 it moves 50. The clamp takes the bottom right corner as the origin and
    // keeps the base a full range from the screen edges.
    const Vec2 trailing = thumb + LimitLength(-deflection, range), screen = Screen::Size();
    Base->SetLocalPosition(
        {Clamp(trailing.x, range - screen.x, -range), Clamp(trailing.y, range, screen.y - range), 0});
    return deflection;
}

float JoyPad::StickValue(float offset) const {
    const float range = float(MovementRange), limit = JoySensitivityLimit;
    if (limit >= 1 || limit < 0 || range <= 0) return 0;
    // Rescales so that the value grows from 0 at the edge of the dead zone. With range 100, limit
    // 0.2 and sensitivity 1, an offset of 60 is 40 beyond it; 40 / 0.8 is 50, which gives 0.5.
    const float beyond = Clamp(std::abs(offset) - range * limit, 0.f, (1 - limit) * range) / (1 - limit);
    return Sign(offset) * beyond / range * JoySensitivity;
}

void JoyPad::Send(Vec2 value) const {
    axes.Write(value * Multipler);
    const Vec2 forwarded = value.Normalized() * kForwardedLength;
    if (customOnScreenStick) customOnScreenStick->CustomSendValueToControl(forwarded.x, forwarded.y);
}

void JoyPad::ResetJoypadPosition() {
    if (!Thumb || !Base) return;
    OnCreate();
    thumbRect->SetAnchoredPosition(thumbStart);
    baseRect->SetAnchoredPosition(baseStart);
}

void JoyPad::Reset() {
    ResetJoypadPosition();
    touch.pointer.reset();
    Send({});
}

void TouchPad::OnEnable() { axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName); }

void TouchPad::OnDisable() {
    // A finger that is lifted while the pad is off would leave the camera turning.
    if (touch.pointer) LetGo();
    axes.Unregister();
}

void TouchPad::OnPointerDown(const PointerEvent& event) {
    touch.Begin(event, ControlType);
    lastInput = event.position;
    InputManager::Instance()->SetMouseDown();
}

void TouchPad::OnPointerUp(const PointerEvent&) { LetGo(); }

void TouchPad::OnFrame() {
    if (!touch.pointer) return;
    // If the finger is not found, the last position stands, and Look then gives no motion.
    if (const std::optional<PointerEvent> finger = UiPointers::Find(*touch.pointer)) lastInput = finger->position;
    Send(touch.Follow(lastInput, ControlType) * Sensitivity);
}

void TouchPad::Send(Vec2 value) const {
    axes.Write(value);
    if (customOnScreenStick) customOnScreenStick->CustomSendValueToControl(value.x * multiply, value.y * multiply);
}

void TouchPad::LetGo() {
    touch.pointer.reset();
    Send({});
    if (const Ref<InputManager> input = InputManager::Existing()) input->SetMouseUp();
}

// The steering wheel.

namespace Controls {

void Wheel::OnEnable() {
    axes.Register(AxisOption::OnlyHorizontal, horizontalAxisName, {});
    isSteering = false;
}

void Wheel::OnDisable() { axes.Unregister(); }

void Wheel::OnStart() { startPosition = WheelImage->Get<UiRect>()->AnchoredPosition(); }

void Wheel::OnPointerDown(const PointerEvent& event) {
    const Vec2 size = WheelImage->Get<UiRect>()->Size(), home = WheelImage->Position().XY();
    const float radius = std::min(size.x, size.y) / 2 * WheelImage->WorldScale().x;
    // Moves the wheel so that its rim is under the finger: with radius 100, the wheel at (0, 0)
    // and the finger at (30, 40), the centre becomes (-30, -40).
    centre = event.position - (event.position - home).Normalized() * radius;
    WheelImage->SetPosition(OnScreen(centre));
    OnDrag(event);
}

void Wheel::OnDrag(const PointerEvent& event) {
    const Vec2 spoke = event.position - centre;
    if (spoke == Vec2{}) return;
    angleOld = std::exchange(angleNew, Degrees(std::atan(spoke.y / spoke.x)));
    // The first drag of a hold has no earlier angle to compare with, so it turns the wheel by
    // nothing.
    if (!std::exchange(isSteering, true)) angleOld = angleNew;

    const float clockwise = angleOld - angleNew;
    // The arctangent of y / x repeats every half turn, so a small move from 88 to -88 degrees
    // reads as 176. Such a jump is dropped, and the next drag counts from the new angle.
    if (std::abs(clockwise) <= kAngleJump) currWheelAngle += clockwise;
    currWheelAngle = Clamp(currWheelAngle, -MaxMinRotationAngle, MaxMinRotationAngle);
    axes.Write({currWheelAngle / MaxMinRotationAngle, 0});
}

// The angle is kept, and OnPhysicsStep eases it back to zero.
void Wheel::OnPointerUp(const PointerEvent&) {
    isSteering = false;
    WheelImage->Get<UiRect>()->SetAnchoredPosition(startPosition);
}

void Wheel::OnPhysicsStep() {
    if (!isSteering && currWheelAngle != 0) {
        currWheelAngle = Lerp(currWheelAngle, 0.f, Clock::Delta() * WheelMoveSmoothness);
        // Home at last, so that keys and other controls can have the axis.
        if (std::abs(currWheelAngle) < kWheelAtRest) currWheelAngle = 0;
        axes.Write({currWheelAngle / MaxMinRotationAngle, 0});
    }
    WheelImage->SetLocalAngles({0, 0, -currWheelAngle});
}

}  // namespace Controls
}  // namespace Veltrane
