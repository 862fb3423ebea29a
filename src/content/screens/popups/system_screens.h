#pragma once

#include "content/screens/builders.h"

namespace Content {

/// The overlays, the loading screens, the toast, the blocker, and the rating, pause and tutorial popups.
void DefineSystemPopups();

/// The scene's yes/no question, over everything else on `canvas` and over the popups.
GameUniversalYesNoPopup& AddYesNoPanel(SceneObject& canvas);
/// The menu's buttons for a new game and for quitting, each of which asks first.
void AddMenuQuestions(SceneObject& canvas);
/// The scene's tooltip.
void AddDescriptor(SceneObject& canvas);

/// A material that makes an image a hole in a sheet of its own colour.
MaterialPtr HoleMaterial(bool round);

}  // namespace Content
