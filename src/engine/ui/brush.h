#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/graphics.h"
#include "engine/ui/picture_atlas.h"

namespace Engine {

/// What a graphic draws with: it takes points in the graphic's own space and applies its pose, scope and material.
class UiBrush {
public:
    UiBrush(Overlay& overlay, const UiGraphic& graphic, const UiScope& scope);

    struct Corner {
        Vec2 position, uv;
    };

    /// Nothing is plain white. A small picture is drawn from the atlas's copy, so that it joins its neighbours' draw.
    void Use(const TexturePtr& texture);
    void Fill(const Rect& area, const Rect& uv, Color color);
    /// Corners from the bottom-left one, anticlockwise.
    void Quad(const Vec2 (&corners)[4], const Rect& uv, Color color);
    /// Triangles that share the first corner.
    void Fan(std::span<const Corner> corners, Color color);
    /// The 3D views on and below the graphic's object.
    void Model();

    /// How many screen pixels a unit of the graphic covers, in coarse steps, so that it holds still in an animation.
    float Sharpness() const;
    /// The shortest move that puts a point on a pixel's corner; none while the graphic is scaled or turned.
    Vec2 PixelSnap(Vec2 point) const;

private:
    OverlayVertex VertexAt(Corner corner, Rgba8 color) const;
    /// Draws from the atlas unless a corner reaches outside the picture, where its own texture clamps or repeats.
    void ChooseTexture(std::span<const Corner> corners);

    Overlay& overlay;
    const UiGraphic& graphic;
    const UiScope& scope;
    OverlayStyle style;
    TexturePtr picture;
    PictureAtlas::Place place;
    Color tint;
    Rect box;
    Vec2 origin, xAxis, yAxis;
};

}  // namespace Engine
