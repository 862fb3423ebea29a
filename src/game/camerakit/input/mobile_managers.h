#pragma once

#include "game/camerakit/input/touch_controls.h"

namespace Veltrane::inline Hero::inline Input20::Mobile {

enum class Layout : int { Empty, FPS, Orbit, RPG, RTS, ThirdPerson };
enum class ControlPriority : int { Pan, ZoomRotate };

/// Runs and draws the kit's touch controls, and answers for them by input key. It has none until a layout is loaded.
/// A key that no control of the right kind has answers false or zero.
class GameMobileManagers : public Component {
public:
    static constexpr int kOrder = -65;  ///< Before the input slots are filled.

    ControlPriority controlPriority = ControlPriority::Pan;
    int LeftPanelIndex = 0, RightPanelIndex = 0;

    /// Made under the camera root on first use.
    static Ref<GameMobileManagers> Instance();
    void Init();

    /// By rising `Priority`.
    std::vector<Ref<GameBaseManagerCore>> GetControls() const;
    Ref<GameBaseManagerCore> TryGetControl(std::string_view key) const;

    bool GetButton(std::string_view key) const;
    bool GetButtonDown(std::string_view buttonName) const;
    bool GetButtonUp(std::string_view buttonName) const;
    float GetAxis(std::string_view key) const;
    /// These two are 0 while the last `GetPan` found a pan going on.
    float GetZoom(std::string_view key) const;
    float GetRotation(std::string_view key) const;
    Vec2 GetPan(std::string_view key);

    Button& CreateButton(std::string btnName);
    GameZoomCore& CreateZoom(std::string btnName);
    GameRotateCore& CreateRotation(std::string btnName);
    GamePan& CreatePan(std::string btnName);
    /// A stick or a camera panel, in place of whatever is on that side; empty for other types.
    Ref<GameBaseManagerCore> CreateMasterControl(std::string axis0, std::string axis1, GameControlTypeCore type,
                                                 GameControlSideCore side);
    Ref<GameBaseManagerCore> DeserializeMasterControl(GameControlTypeCore type);
    /// Removed controls answer until the end of the frame.
    void RemoveMasterControl(GameControlSideCore side) const;
    static void RemoveControl(GameBaseManagerCore& control) { control.Destroy(); }
    static void DuplicateBasicValues(GameBaseManagerCore& target, const GameBaseManagerCore& source);
    static void DuplicateButtonValues(Button& target, const Button& source);

    /// Maps "0", "1" ... to the controls' records.
    ControlRecord Serialize() const;
    /// Replaces the controls. A record that lacks a key fails and changes nothing.
    void Deserialize(const ControlRecord& dic);
    void LoadLayout(Layout layout);

private:
    void OnCreate() override { Init(); }
    void OnFrame() override;
    void OnGui() override;

    template <class Control>
    Control& AddControl(std::string key = {}) {
        Control& control = Object().Add<Control>();
        control.Init(touchProcessor);
        control.InputKey0 = std::move(key);
        return control;
    }
    Ref<GameBaseManagerCore> CreateControl(GameControlTypeCore type);

    std::shared_ptr<GameTouchProcessorCore> touchProcessor;
    bool isPanning = false;
};

}  // namespace Veltrane::inline Hero::inline Input20::Mobile
