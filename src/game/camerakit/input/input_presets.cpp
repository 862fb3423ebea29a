/*
 * Fills the input slots from keys, mouse, pad and touch controls. A preset's `UpdateInput` runs
 * its readers in order, and these fetch values by name through the wrapper, which asks the touch
 * controls or the input map according to `Mobile`. Some writes go through in any case, others only
 * when the value is not zero, so that an idle device leaves the slot as the one read before it had
 * it. The custom preset reads no device and takes values pushed straight into the slot array.
 */
#include "game/camerakit/input/input_presets.h"

#include "engine/input/named_input.h"
#include "engine/scene/frame_time.h"
#include "game/camerakit/helpers/platform.h"
#include "game/camerakit/input/mobile_managers.h"
#include "game/camerakit/math/camera_math.h"

namespace Veltrane::inline Hero {
inline namespace Input20 {
namespace {

using Slot = GameInputTypeCore;
using Wrapper = GameInputWrapperCore;

GameMobileManagers& Touch() { return *GameMobileManagers::Instance(); }
// Picks a preset's touch or desktop branch. Where a named value comes from hangs on the wrapper's
// `Mobile`, a separate flag.
bool IsMobile() { return GameInputControl::Instance()->MobileInput; }

/// Writes a value unless it is zero, and says whether it did.
template <class T>
bool SetIfAny(GameInputSlots& inputs, Slot slot, T value) {
    if (IsNonZero(value)) GameHeroInputCore::SetInput(inputs, slot, value);
    return IsNonZero(value);
}

// One name can serve an analogue trigger and a plain button: an axis at 0.5 does not count, at
// 0.51 it does.
bool IsPulled(std::string_view trigger) { return Wrapper::GetAxis(trigger) > 0.5f || Wrapper::GetButton(trigger); }

}  // namespace

float Wrapper::GetAxis(std::string_view key) { return *Mobile ? Touch().GetAxis(key) : InputMap::Axis(key); }
float Wrapper::GetHeldAxis(std::string_view key) {
    const bool dragged = *Mobile && Touch().TryGetControl(key).As<Mobile::GameCamPopup>();
    // The camera panel has already multiplied its value by the frame's length in `Smooth`, so
    // scaling it here would count the time twice. A stick held at 0.5 gives 1 a frame at 30 frames
    // a second, as much as two frames at 60.
    return GetAxis(key) * (dragged ? 1 : Clock::TunedFrames(Clock::Delta()));
}
bool Wrapper::GetButton(std::string_view key) { return *Mobile ? Touch().GetButton(key) : InputMap::Held(key); }
bool Wrapper::GetButtonDown(std::string_view buttonName) {
    return *Mobile ? Touch().GetButtonDown(buttonName) : InputMap::Pressed(buttonName);
}
bool Wrapper::GetButtonUp(std::string_view buttonName) {
    return *Mobile ? Touch().GetButtonUp(buttonName) : InputMap::Released(buttonName);
}
float Wrapper::GetZoom(std::string_view key) { return *Mobile ? Touch().GetZoom(key) : 0; }
float Wrapper::GetRotation(std::string_view key) { return *Mobile ? Touch().GetRotation(key) : 0; }
Vec2 Wrapper::GetPan(std::string_view key) { return *Mobile ? Touch().GetPan(key) : Vec2{}; }

Vec2 DeviceInput::RightStick() { return {Wrapper::GetHeldAxis("Horizontal_R"), Wrapper::GetHeldAxis("Vertical_R")}; }
Vec2 DeviceInput::MouseMotion() { return {Wrapper::GetAxis("Mouse X"), Wrapper::GetAxis("Mouse Y")}; }

Vec2 DeviceInput::Pad() { return FilterPad({Wrapper::GetAxis("Horizontal"), Wrapper::GetAxis("Vertical")}); }

bool DeviceInput::ReadPinchAndTwist(GameInputSlots& inputs) {
    SetIfAny(inputs, Slot::Zoom, Wrapper::GetZoom("Zoom"));
    // A pinch alone gives false, so in `ReadTouches` the right stick may still turn the view in
    // that frame; a twist keeps it out.
    return SetIfAny(inputs, Slot::Rotate, Vec2{Wrapper::GetRotation("Rotate"), 0});
}

void GameFPSInputCore::UpdateInput(GameInputSlots& inputs) {
    SetInput(inputs, Slot::Rotate,
             !IsNonZero(RightStick()) && GameCursorLockingCore::IsLocked() ? MouseMotion() : RightStick());
    SetInput(inputs, Slot::Move, Pad());
    SetInput(inputs, Slot::Aim, AlwaysAim || IsPulled("Aim"));
    SetInput(inputs, Slot::Fire, IsPulled("Fire"));
    SetInput(inputs, Slot::Crouch, Input::Held(Key::C) || Wrapper::GetButton("Crouch"));
    SetInput(inputs, Slot::Walk, Wrapper::GetButton("Walk"));
    SetInput(inputs, Slot::Jump, Wrapper::GetButton("Jump"));
    SetInput(inputs, Slot::Sprint, Wrapper::GetButton("Sprint"));
}

void GameOrbitInputCore::UpdateInput(GameInputSlots& inputs) {
    mouseFilter.AddSampleOver(Input::MousePosition(), Clock::RealDelta());
    IsMobile() ? ReadTouches(inputs) : ReadDesktop(inputs);
}

void GameOrbitInputCore::ReadTouches(GameInputSlots& inputs) {
    // `GetPan` has to come first, since it settles whether `GetZoom` and `GetRotation` answer or
    // give 0. A pan that is not zero ends the read here.
    if (SetIfAny(inputs, Slot::Pan, Wrapper::GetPan("Pan")) || ReadPinchAndTwist(inputs)) return;
    SetIfAny(inputs, Slot::Rotate, RightStick());
}

void GameOrbitInputCore::ReadDesktop(GameInputSlots& inputs) {
    if (Wrapper::GetButton("Pan"))
        SetInput(inputs, Slot::Pan,
                 GameInputControl::Instance()->FilterInput ? mouseFilter.GetValue() : Input::MousePosition());
    SetIfAny(inputs, Slot::Zoom, Wrapper::GetAxis("Mouse ScrollWheel"));
    SetIfAny(inputs, Slot::Rotate, RightStick());
    if (Input::Held(Key::MouseRight)) SetInput(inputs, Slot::Rotate, MouseMotion());

    doubleClickTimeout += Clock::Delta();
    // `std::exchange` runs only on a press, so the timer holds the time since the previous press.
    // If the limit were 0.3 seconds, presses at 1.0 and 1.2 would make a double click, and at 1.0
    // and 1.5 would not.
    const bool doubleClick =
        Input::Pressed(Key::MouseMiddle) && std::exchange(doubleClickTimeout, 0) < GameInputControl::DoubleClickTimeout;
    SetInput(inputs, Slot::Reset, doubleClick || Input::Held(Key::R));
    SetInput(inputs, Slot::Move, Pad());
}

void OverheadInput::ReadMouseTurnAndZoom(GameInputSlots& inputs) const {
    constexpr float kKeyZoom = 0.1f;
    if (Wrapper::GetButton("RotatePan")) {
        // The size of the number picks the mouse axis and its sign the way to turn: `Vertical_D`
        // is -2, so a motion of y = 3 becomes a turn of -3.
        const int direction = static_cast<int>(MouseRotateDirection);
        const float motion = std::abs(direction) == 1 ? MouseMotion().x : MouseMotion().y;
        SetInput(inputs, Slot::Rotate, Vec2{direction < 0 ? -motion : motion, 0});
    }
    // The keys stand in only in a frame without wheel movement. `ZoomIn` alone at 1 gives 0.1;
    // both keys at 1 cancel out and nothing is written.
    if (!SetIfAny(inputs, Slot::Zoom, Wrapper::GetAxis("Mouse ScrollWheel")))
        SetIfAny(inputs, Slot::Zoom, kKeyZoom * Wrapper::GetAxis("ZoomIn") - kKeyZoom * Wrapper::GetAxis("ZoomOut"));
}

void OverheadInput::ReadKeyTurn(GameInputSlots& inputs) {
    if (SetIfAny(inputs, Slot::Rotate, RightStick())) return;
    // Left alone gives 1, right alone -1, and both together 0, which writes nothing. The frame
    // time is applied below because a button, unlike `RightStick`, comes without it.
    const float keys = static_cast<float>(Wrapper::GetButton("RotateLeft") - Wrapper::GetButton("RotateRight"));
    SetIfAny(inputs, Slot::Rotate, Vec2{keys * Clock::TunedFrames(Clock::Delta()), 0});
}

void OverheadInput::ReadResetAndJump(GameInputSlots& inputs) {
    SetInput(inputs, Slot::Reset, Input::Held(Key::R));
    doubleClickTimeout += Clock::Delta();
    SetInput(inputs, Slot::Jump, Wrapper::GetButton("Jump"));
}

void OverheadInput::WriteWaypoint(GameInputSlots& inputs) {
    const Vec2 pointer = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
    if (const std::optional<Vec3> point = FindWaypointPosition(pointer)) SetInput(inputs, Slot::WaypointPos, *point);
}

void RPGInput::UpdateInput(GameInputSlots& inputs) {
    mouseFilter.AddSampleOver(Input::MousePosition(), Clock::RealDelta());
    ReadMouseTurnAndZoom(inputs);
    if (IsMobile())
        ReadPinchAndTwist(inputs);
    else
        ReadKeyTurn(inputs);
    ReadResetAndJump(inputs);
    // With the waypoint method the target is written in each frame the button is held, so it
    // follows a drag. `RTSInput` writes it only on release.
    if (MoveOption == GameMoveMethodCore::Stick)
        SetInput(inputs, Slot::Move, Pad());
    else if (Wrapper::GetButton("Waypoint"))
        WriteWaypoint(inputs);
}

void RTSInput::ReadMousePan(GameInputSlots& inputs) {
    constexpr float kPanDelaySeconds = 0.01f;
    const bool filtered = GameInputControl::Instance()->FilterInput;
    if (filtered) mouseFilter.AddSampleOver(Input::MousePosition(), Clock::RealDelta());
    // Letting go sets the timer back, so each hold waits anew. At 250 frames a second it reads
    // 0.004, 0.008, then 0.012, and panning starts in the third frame; at 60 the first frame is
    // already long enough.
    panTimeout = Wrapper::GetButton("Pan") ? panTimeout + Clock::Delta() : 0;
    if (panTimeout > kPanDelaySeconds)
        SetInput(inputs, Slot::Pan, filtered ? mouseFilter.GetValue() : Input::MousePosition());
}

void RTSInput::UpdateInput(GameInputSlots& inputs) {
    ReadMouseTurnAndZoom(inputs);
    if (!IsMobile()) {
        ReadMousePan(inputs);
        ReadKeyTurn(inputs);
    } else if (!SetIfAny(inputs, Slot::Pan, Wrapper::GetPan("Pan"))) {
        ReadPinchAndTwist(inputs);
    }
    ReadResetAndJump(inputs);
    SetInput(inputs, Slot::Move, Pad());
    if (Wrapper::GetButtonUp("Waypoint")) WriteWaypoint(inputs);
}

void GameCustomInputCore::Write(GameInputTypeCore type, GameInputValue value) {
    GameInputTest& slot = GameInputControl::Instance()->GetInputArray().at(static_cast<size_t>(type));
    slot.Valid = true;
    slot.Value = value;
}

void GameCustomInputCore::OnWaypoint(Vec3) {
    if (const std::optional<Vec3> point = FindWaypointPosition(Input::MousePosition()))
        Write(Slot::WaypointPos, *point);
}

}  // namespace Input20

void GameTestCustomInput::OnFrame() {
    const Ref<GameInputControl> slots = GameInputControl::Instance();
    // Custom values stay valid until cleared, so this must come before the writes below; otherwise
    // a pan would outlast the button that made it.
    slots->ResetInputArray();
    if (!slots->GetInputPresetCurrent().As<GameCustomInputCore>()) return;
    GameCustomInputCore::OnZoom(InputMap::Axis("Mouse ScrollWheel"));
    if (Input::Released(Key::MouseLeft)) GameCustomInputCore::OnWaypoint({});
    if (Input::Held(Key::MouseLeft)) GameCustomInputCore::OnPan(Input::MousePosition());
}

}  // namespace Veltrane::inline Hero
