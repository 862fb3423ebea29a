/*
 * Drives the camera kit from the engine's callbacks and turns keys, mouse and gamepad into the
 * virtual input that modes read. KitKeys binds the names once and then copies their state in each
 * frame. KitHost calls the current mode in three stages: a fixed step, an update and a late
 * update, after which a running blend and then the effects change the camera. That last order
 * matters, because the mode's own pose is saved between its late update and the blend, and is
 * given back before its next update.
 */
#include "game/camerakit/demos/kit_host.h"

#include "engine/input/input.h"
#include "engine/input/named_input.h"
#include "engine/render/camera.h"
#include "engine/ui/gui.h"
#include "game/camerakit/effects/effects.h"
#include "game/camerakit/helpers/platform.h"
#include "game/camerakit/input/input_presets.h"
#include "game/camerakit/modes/mode.h"

namespace Veltrane::inline Hero::inline Test10 {
namespace {

constexpr int kLiveWindow = 1;

struct KeyPair {
    const char* name;
    Key positive, negative = Key::None;
};

constexpr KeyPair kKeys[] = {
    {"Horizontal", Key::D, Key::A},
    {"Vertical", Key::W, Key::S},
    {"Horizontal_R", Key::Right, Key::Left},
    {"Vertical_R", Key::Up, Key::Down},
    {"Aim", Key::MouseRight},
    {"Waypoint", Key::MouseRight},
    {"Fire", Key::MouseLeft},
    {"Pan", Key::MouseLeft},
    {"RotatePan", Key::MouseMiddle},
    {"Jump", Key::Space},
    {"Crouch", Key::C},
    {"Sprint", Key::LeftShift},
    {"Walk", Key::CapsLock},
    {"Reset", Key::R},
    {"RotateLeft", Key::LeftBracket},
    {"RotateRight", Key::RightBracket},
    {"ZoomIn", Key::Equals},
    {"ZoomOut", Key::Minus},
};

constexpr const char* kVirtualAxes[] = {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R"};
// Names bound above but not listed here, such as Pan or ZoomIn, are not copied to the virtual
// layer.
constexpr const char* kVirtualButtons[] = {"Aim", "Fire", "Crouch", "Walk", "Jump", "Sprint", "Reset"};

Ref<GameCamModeCore2> CurrentMode() { return CamManager::Instance()->currMode; }

}  // namespace

void KitHost::SwitchTo(GameCamType type) {
    const Ref<CamManager> cameras = CamManager::Instance();
    // Without a target the request is dropped, not kept for later.
    if (cameras->CameraTarget) cameras->SetMode(cameras->GetCameraModeByType(type), true);
}

void KitHost::OnPhysicsStep() {
    if (const Ref<GameCamModeCore2> mode = CurrentMode()) mode->FixedStepUpdate();
}

void KitHost::OnFrame() {
    const Ref<GameCamModeCore2> mode = CurrentMode();
    if (!mode) return;
    // The exchange empties blendedMode, so a saved pose is used once. If the mode has changed
    // since, the pose belongs to the old one and is not put back.
    if (std::exchange(blendedMode, {}) == mode)
        CamManager::Instance()->SceneCamera->Object().SetPose(unblended.position, unblended.rotation);
    mode->GameUpdate();
}

void KitHost::OnLateFrame() {
    const Ref<CamManager> cameras = CamManager::Instance();
    if (!cameras->currMode) return;
    cameras->currMode->PostUpdate();
    if (cameras->transition) {
        // Must be read before Interpolate is handed the camera, and before the effects move it.
        unblended = cameras->SceneCamera->Object().WorldPose();
        blendedMode = cameras->currMode;
        CamManager::CameraTransform& view = cameras->oldModeTransform;
        cameras->transition =
            view.Interpolate(*cameras->SceneCamera, cameras->TransitionSpeed(), cameras->TransitionTimeMax()) &&
            view.speedRatio > 0;
        // Reached in the frame that ends the blend; the enclosing test then fails until transition
        // is set again.
        if (!cameras->transition) cameras->finishedCallbak();
    }
    EffController::Instance()->PostUpdate();
}

void KitHost::OnGui() {
    const Ref<GameSetupOk> config = CurrentMode() ? CurrentMode()->Configuration() : Ref<GameSetupOk>();
    if (!config || !config->enableLiveGUI) return;
    // A window 900 high on a screen 720 high is drawn at 720, while the stored WindowSize keeps
    // its 900.
    const Vec2 size{config->WindowSize.x, std::min(config->WindowSize.y, Screen::Size().y)};
    config->WindowPos =
        Gui::Window(kLiveWindow, Rect::Between(config->WindowPos, config->WindowPos + size), "Live configuration", [&] {
            config->GUIWindow(kLiveWindow);
        }).Min();
}

void KitKeys::OnCreate() {
    for (const auto& [name, positive, negative] : kKeys) {
        InputMap::Binding binding;
        binding.positive = {positive};
        if (negative != Key::None) binding.negative = {negative};
        InputMap::Bind(name, binding);
    }
    for (const char* name : kVirtualAxes) VirtualInput::AddAxis(name);
}

void KitKeys::OnFrame() {
    using Source = GameInputWrapperCore;
    const Vec2 move = Vec2{Source::GetAxis("Horizontal"), Source::GetAxis("Vertical")} + Input::GamepadStick();
    Vec2 look{Source::GetHeldAxis("Horizontal_R"), Source::GetHeldAxis("Vertical_R")};
    // Mouse movement is added only while the cursor is locked; the look keys count either way.
    if (GameCursorLockingCore::IsLocked()) look += Vec2{InputMap::Axis("Mouse X"), InputMap::Axis("Mouse Y")};
    VirtualInput::SetAxis("Horizontal", move.x);
    VirtualInput::SetAxis("Vertical", move.y);
    VirtualInput::SetAxis("Horizontal_R", look.x);
    VirtualInput::SetAxis("Vertical_R", look.y);

    for (const char* name : kVirtualButtons) {
        const bool held = Source::GetButton(name);
        // Sent on a change only: a button held for ten frames gives one Press and, after it is let
        // go, one Release.
        if (held && !VirtualInput::Held(name)) VirtualInput::Press(name);
        if (!held && VirtualInput::Held(name)) VirtualInput::Release(name);
    }
}

void KitKeys::OnDestroy() {
    for (const char* name : kVirtualAxes) VirtualInput::RemoveAxis(name);
    // A button still down at this point would otherwise stay held in the virtual layer, as OnFrame
    // no longer runs to release it.
    for (const char* name : kVirtualButtons) VirtualInput::Release(name);
}

}  // namespace Veltrane::inline Hero::inline Test10
