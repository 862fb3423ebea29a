#pragma once

#include "game/core/wiring/singleton.h"
#include "game/hero/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

enum class GameActorControlsType : int {
    None,
    Any,
    Character,
    OnFoot,
    OnFly,
    Car,
    Tank,
    Moto,
    Bike,
    Boat,
    Copter,
    Plane,
    Mech,
};

/// What the on-screen controls say, by name, and which of their panels is shown.
namespace GameControls2 {

float GetAxis(std::string_view name);
bool GetButton(std::string_view name);
/// These two hold for the frame of the change.
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);

/// A kind of vehicle that has no panel changes nothing.
void SetControlsByVehicle(GameHeroGameHeroVehicleType vehicleType);
void SetControlsByType(GameActorControlsType type);
void SetControlsSubPanel(GameActorControlsType type, int index);

/// The sub-panels of `Character`.
constexpr int kOnFootPanel = 0, kFlightPanel = 1;

}  // namespace GameControls2

enum class InteractingType : int { Disable, EnableDelay, EnableMoving };

/// Tells when the player holds the camera, moves or rests, so that the camera knows when to recentre.
class InputManager : public SingletonNormal<InputManager> {
public:
    static constexpr int kOrder = -60;

    /// Raised when either value changes.
    Event<GameActorControlsType, InteractingType> OnUserInteracting;

    void SetMoving(bool moving) { isMoving = moving; }
    void SetMouseDown() { isMouseDown = true; }
    void SetMouseUp() { isMouseDown = false; }
    void UpdateInteracting(GameActorControlsType type, InteractingType kind, bool force);

private:
    void OnStart() override;
    void OnFrame() override;

    bool isMouseDown = false, isMoving = false;
    InteractingType curInteractingType = InteractingType::Disable;
    GameActorControlsType curGameActorControlsType = GameActorControlsType::None;
};

enum class ButtonInputType : int { OnButtonDown, OnButton, OnButtonUp };

struct GameInputManager {
    static inline RunStatic<Event<ButtonInputType>> onButtonSilk;
};

}  // namespace Veltrane
