#pragma once

#include "content/screens/builders.h"

namespace Content {

/// The city's skyline under a brass moon, filling `parent`. Returns the sky, which the rest is below.
UiImage& AddTitleBackdrop(SceneObject& parent);
/// The game's name, as wide as its spot and about a quarter as high.
SceneObject& AddLogo(SceneObject& parent, const Ui::Spot& spot);

}  // namespace Content
