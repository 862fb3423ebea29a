#pragma once

#include "game/camerakit/fwd.h"
#include "game/hero/input/game_input_control.h"

namespace Veltrane::inline Hero {
inline namespace Input20 {

enum class GameMousePanRotDirectionCore : int { Horizontal_R = 1, Horizontal_L = -1, Vertical_U = 2, Vertical_D = -2 };
enum class GameMoveMethodCore : int { Waypoint, Stick };

/// Input by name: from the kit's touch controls while `Mobile` is set, else from keys and mouse.
struct GameInputWrapperCore {
    static inline RunStatic<bool> Mobile;

    static float GetAxis(std::string_view key);
    /// A held axis (keys, a stick) as this frame's share of what it gives in a second, the same as its value at 60
    /// frames a second. A finger dragged over a camera panel, like the mouse, already gives this frame's amount.
    static float GetHeldAxis(std::string_view key);
    static bool GetButton(std::string_view key);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);
    static float GetZoom(std::string_view key);
    static float GetRotation(std::string_view key);
    static Vec2 GetPan(std::string_view key);
};

/// What the presets that read the devices share.
class DeviceInput : public GameHeroInputCore {
protected:
    /// This frame's turn, by `GetHeldAxis`.
    static Vec2 RightStick();
    static Vec2 MouseMotion();
    /// The movement axes, filtered. Call it once a frame.
    Vec2 Pad();
    /// Writes a pinch and a twist, and says whether there was a twist.
    static bool ReadPinchAndTwist(GameInputSlots& inputs);
};

class GameFPSInputCore : public DeviceInput {
public:
    bool AlwaysAim = false;

    GameInputPreset PresetType() const override { return GameInputPreset::FPS; }
    void UpdateInput(GameInputSlots& inputs) override;
};

class GameOrbitInputCore : public DeviceInput {
public:
    GameInputPreset PresetType() const override { return GameInputPreset::Orbit; }
    void UpdateInput(GameInputSlots& inputs) override;

private:
    static void ReadTouches(GameInputSlots& inputs);
    void ReadDesktop(GameInputSlots& inputs);
};

/// What the presets for the two views from above share.
class OverheadInput : public DeviceInput {
public:
    GameMousePanRotDirectionCore MouseRotateDirection{};  ///< Unset counts as `Vertical_U`.

protected:
    void ReadMouseTurnAndZoom(GameInputSlots& inputs) const;
    static void ReadKeyTurn(GameInputSlots& inputs);
    void ReadResetAndJump(GameInputSlots& inputs);
    static void WriteWaypoint(GameInputSlots& inputs);
};

class RPGInput : public OverheadInput {
public:
    GameMoveMethodCore MoveOption = GameMoveMethodCore::Waypoint;

    GameInputPreset PresetType() const override { return GameInputPreset::RPG; }
    void UpdateInput(GameInputSlots& inputs) override;
};

class RTSInput : public OverheadInput {
public:
    GameInputPreset PresetType() const override { return GameInputPreset::RTS; }
    void UpdateInput(GameInputSlots& inputs) override;

private:
    void ReadMousePan(GameInputSlots& inputs);

    float panTimeout = 0;
};

/// For code that makes input itself. What it writes stays valid until the slots are cleared, and goes into disabled
/// slots too.
class GameCustomInputCore : public GameHeroInputCore {
public:
    GameInputPreset PresetType() const override { return GameInputPreset::Custom; }
    void UpdateInput(GameInputSlots&) override {}

    static void OnPan(Vec2 pos) { Write(GameInputTypeCore::Pan, pos); }
    static void OnZoom(float delta) { Write(GameInputTypeCore::Zoom, delta); }
    static void OnRotate(Vec2 rot) { Write(GameInputTypeCore::Rotate, rot); }
    static void OnMove(Vec2 axis) { Write(GameInputTypeCore::Move, axis); }
    static void OnAim(bool aim) { Write(GameInputTypeCore::Aim, aim); }
    static void OnFire(bool fire) { Write(GameInputTypeCore::Fire, fire); }
    static void OnCrouch(bool val) { Write(GameInputTypeCore::Crouch, val); }
    static void OnWalk(bool val) { Write(GameInputTypeCore::Walk, val); }
    static void OnSprint(bool val) { Write(GameInputTypeCore::Sprint, val); }
    static void OnJump(bool val) { Write(GameInputTypeCore::Jump, val); }
    static void OnDie(bool val) { Write(GameInputTypeCore::Die, val); }
    /// Takes the point under the pointer, whatever it is given.
    static void OnWaypoint(Vec3 mousePos);

private:
    void OnCreate() override { SetResetInputArray(false); }
    static void Write(GameInputTypeCore type, GameInputValue value);
};

}  // namespace Input20

inline namespace GameExamp {

/// An example of feeding the custom preset: the wheel zooms, and the left button pans and sets waypoints.
class GameTestCustomInput : public Component {
    void OnFrame() override;
};

}  // namespace GameExamp
}  // namespace Veltrane::inline Hero
