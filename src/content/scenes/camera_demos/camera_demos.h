#pragma once

namespace Content {

/// The scenes in which the camera kit draws the view, with their enemies and the pictures of the kit's touch controls.
void DefineCameraDemos();

}  // namespace Content
