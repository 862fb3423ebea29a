#pragma once

#include <functional>

#include "content/art/kit/shape.h"

namespace Content {

struct PictureView {
    int width = 128, height = 128;
    float yaw = 150;   ///< How far the shape is turned. At 180 its front looks at the viewer, at 90 to the right.
    float pitch = 15;  ///< How far the viewer looks down on it.
    float roll = 0;    ///< Anticlockwise in the picture.
    bool outlined = true;
};

/// Draws a shape as large as fits, lit and smooth-edged on a clear ground. It needs no graphics device.
TexturePtr DrawPicture(const Shape& shape, const PictureView& view = {});
/// The picture `DrawPicture` makes of the shape that `shape` makes, drawn only when first shown or read and let go
/// again once the graphics device holds it: for the store's pictures and the portraits, most of which a player does
/// not see in a session, and few at a time.
TexturePtr DrawPictureWhenShown(std::function<Shape()> shape, const PictureView& view = {});

}  // namespace Content
