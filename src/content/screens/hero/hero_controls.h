#pragma once

#include "content/screens/builders.h"
#include "game/hero/fwd.h"

namespace Content {

/// Makes the HUD's "Controls" the switcher of the control panels, with the camera pad that they all share and the
/// panel "Character", and wires that to the hero. Vehicles add their panels beside it.
void AddHeroControls(Player& hero);
void AddCrosshair(TargetManager& aiming);
void AddDeathScreen(PlayerDieManager& death);

/// A round control that holds the virtual button `button` down for as long as a finger or one of the keys holds it.
ButtonHandler& HeldControl(SceneObject& parent, std::string name, std::string button, const Ui::Spot& spot,
                           std::string_view icon, std::vector<Key> keys);

/// A stick at the bottom left, on "Horizontal" and "Vertical", that W A S D and the arrows work too.
Joystick& MoveStick(SceneObject& parent, std::string name);

/// Where the on-foot panel leaves room for "GetInButton"; a robot's "Transformation" takes the same place.
Ui::Spot VehicleButtonSpot();
/// Hidden until a hero who can transform comes into play.
void AddTransformationButton(SceneObject& panel);

/// A square by its middle, measured from the bottom right corner.
Ui::Spot FromRight(float x, float y, float size);

}  // namespace Content
