/*
 * Answers questions about named input and passes requests for control panels on to
 * GameControlPopupManager. InputManager polls the open panel's type and the hold and move flags in
 * each frame, and raises OnUserInteracting when the outcome differs from the last one. Others only
 * set the flags, so a change is reported at its next frame.
 */
#include "game/hero/input/game_controls.h"

#include "engine/input/named_input.h"
#include "game/hero/input/control_panels.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {
namespace GameControls2 {

float GetAxis(std::string_view name) {
    // The mouse's axes are no on-screen control's.
    return name.starts_with("Mouse ") ? InputMap::Axis(name) : VirtualInput::Axis(name);
}

bool GetButton(std::string_view name) { return VirtualInput::Held(name); }

bool GetButtonDown(std::string_view name) { return VirtualInput::Pressed(name); }

bool GetButtonUp(std::string_view name) { return VirtualInput::Released(name); }

void SetControlsByVehicle(GameHeroGameHeroVehicleType vehicleType) {
    switch (vehicleType) {
        case GameHeroGameHeroVehicleType::Car: return SetControlsByType(GameActorControlsType::Car);
        case GameHeroGameHeroVehicleType::Motorbike: return SetControlsByType(GameActorControlsType::Moto);
        case GameHeroGameHeroVehicleType::Bicycle: return SetControlsByType(GameActorControlsType::Bike);
        case GameHeroGameHeroVehicleType::Tank: return SetControlsByType(GameActorControlsType::Tank);
        case GameHeroGameHeroVehicleType::Copter: return SetControlsByType(GameActorControlsType::Copter);
        case GameHeroGameHeroVehicleType::Mech: return SetControlsByType(GameActorControlsType::Mech);
        default: return;
    }
}

// Needs the controls to be in the scene, since the instance is used without a test.
void SetControlsByType(GameActorControlsType type) { GameControlPopupManager::Instance()->SwitchPanel(type); }

void SetControlsSubPanel(GameActorControlsType type, int index) {
    GameControlPopupManager::Instance()->SwitchSubPanel(type, index);
}

}  // namespace GameControls2

void InputManager::OnStart() {
    // Forced, so that the event goes out at the start whatever the stored values are.
    UpdateInteracting(GameActorControlsType::Character, InteractingType::EnableMoving, true);
}

void InputManager::OnFrame() {
    // A hold outranks movement: with both flags set the kind is Disable, and letting go while
    // still moving gives EnableMoving.
    const InteractingType idle = isMoving ? InteractingType::EnableMoving : InteractingType::EnableDelay;
    UpdateInteracting(GameControlPopupManager::Instance()->curControlType,
                      isMouseDown ? InteractingType::Disable : idle, false);
}

void InputManager::UpdateInteracting(GameActorControlsType type, InteractingType kind, bool force) {
    if (!force && type == curGameActorControlsType && kind == curInteractingType) return;
    // Both values are stored before the event is raised, so a listener that calls back with the
    // same pair, unforced, stops at the test above instead of recursing.
    curGameActorControlsType = type;
    curInteractingType = kind;
    OnUserInteracting(type, kind);
}

}  // namespace Veltrane
