#pragma once

#include <string>

#include "engine/math/geometry.h"
#include "engine/render/fwd.h"

namespace Engine {

/// The margins of a sprite, in pixels, that keep their size when it is stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A picture for UI images and world sprites: a region of a texture, and how large it is meant to be.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect region;  ///< Pixels, from the texture's bottom-left corner.
    SpriteBorder border;
    Vec2 pivot{0.5f, 0.5f};     ///< The point that sits on a world sprite's object, 0..1 across the region.
    float pixelsPerUnit = 100;  ///< Pixels to a metre for a world sprite.

    /// A sprite of all of `texture`.
    static SpritePtr Whole(TexturePtr texture, std::string name = {}, SpriteBorder border = {});

    /// The region in texture coordinates.
    Rect Uv() const;
    /// The region's size in metres.
    Vec2 WorldSize() const;
};

}  // namespace Engine
