#pragma once

#include <functional>
#include <vector>

#include "content/art/palette.h"
#include "engine/render/sprite.h"

namespace Content {

/// A flat shape, as the distance in pixels from any point to its edge: negative inside.
class FlatShape {
public:
    static FlatShape Box(Rect area, float cornerRadius);
    static FlatShape Circle(Vec2 center, float radius);
    static FlatShape Stroke(Vec2 from, Vec2 to, float radius);
    static FlatShape Polygon(std::vector<Vec2> corners);
    static FlatShape Star(Vec2 center, float outerRadius, float innerRadius, int points);

    FlatShape Grown(float pixels) const;
    FlatShape Moved(Vec2 offset) const;
    /// A band of this thickness just inside the edge.
    FlatShape Rim(float thickness) const;
    FlatShape Plus(const FlatShape& other) const;
    FlatShape Within(const FlatShape& other) const;
    FlatShape Inverse() const;

    std::function<float(Vec2)> distance;
};

/// Paints smooth flat shapes over one another into a sprite. The origin is the bottom-left corner. The sprite's
/// picture is painted when it is first shown, so each coat keeps what it reads: a `Paint` function must hold copies,
/// not references to what its caller owns.
class ShapePainter {
public:
    using Coat = std::function<Color(Vec2)>;

    ShapePainter(int width, int height);

    /// `softness` is the width, in pixels, over which the edge fades.
    ShapePainter& Fill(const FlatShape& shape, Color color, float softness = 1);
    /// Shades from `bottom` at the picture's lower edge to `top` at its upper one.
    ShapePainter& Shade(const FlatShape& shape, Color top, Color bottom);
    ShapePainter& Paint(Coat colorAt);

    Rect Area() const;
    SpritePtr Finish(SpriteBorder border = {}) const;

private:
    int width, height;
    std::vector<Coat> coats;
};

}  // namespace Content
