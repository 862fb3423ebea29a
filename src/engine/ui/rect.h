#pragma once

#include "engine/kernel.h"
#include "engine/ui/fwd.h"
#include "engine/ui/side.h"

namespace Engine {

/// Distances inward from the four edges of a box.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Inside(Rect box) const {
        return Rect::Between(box.Min() + Vec2{left, bottom}, box.Max() - Vec2{right, top});
    }

    float left, top, right, bottom;
};

/// The largest rect of the shape of `size` in the middle of `area`.
inline Rect FitInside(Vec2 size, const Rect& area) {
    return Rect::Around(area.Center(), size * std::min(area.width / size.x, area.height / size.y));
}

/// Gives an object a rectangle that is anchored in its parent's. y is up.
///
/// The object's position is the rect's pivot, so moving the object moves the rect; below a canvas, world positions are
/// screen pixels. Every change reaches the rects below at once, in templates and inactive objects too. A new parent
/// leaves the anchored position as it is, unless the object keeps its world pose.
class UiRect final : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    /// A fixed size, with its own `side` at `offset` from the same side of the parent.
    UiRect& Place(Vec2 side, Vec2 offset, Vec2 size);
    /// Fills the parent, or the part of it between two anchors, but for the insets.
    UiRect& Stretch(Insets insets = {}, Vec2 low = Side::kBottomLeft, Vec2 high = Side::kTopRight);

    /// Shares of the parent's rect. These three setters keep the anchored position and the extra size.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchors(Vec2 low, Vec2 high);
    void SetPivot(Vec2 side);

    /// The pivot's offset from where the anchors put it.
    Vec2 AnchoredPosition() const { return Object().LocalPosition().XY() - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return local.Size(); }
    void SetSize(Vec2 size);
    /// What the size exceeds the span between the anchors by.
    Vec2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vec2 size);

    /// In the object's own space.
    const Rect& Local() const { return local; }
    /// The upright box round it, in world units.
    Rect ScreenRect() const;
    Vec2 ToScreen(Vec2 localPoint) const { return Object().ToWorld({localPoint.x, localPoint.y, 0}).XY(); }
    Vec2 FromScreen(Vec2 point) const { return Object().ToLocal({point.x, point.y, Object().Position().z}).XY(); }
    bool Covers(Vec2 screenPoint) const;

private:
    void OnEnable() override { Reflow(); }
    void OnReparented(bool keptWorldPose) override;

    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void Reflow();

    Vec2 anchorMin = Side::kMiddle, anchorMax = Side::kMiddle, pivot = Side::kMiddle;
    Vec2 extraSize{100, 100};
    Vec2 anchorPoint;
    Rect local = Rect::Around({}, extraSize);
};

/// What an object hands down to itself and to everything below it, when drawn and when hit.
struct UiScope {
    Color tint;
    float greyMix = 0;
    std::optional<Rect> clip;
    float pixelsPerUnit = 1;  ///< Of the canvas.
    int sortingLayer = 0, sortingOrder = 0;
    bool hitTested = false, catchesPointers = true;
};

/// The base of the components that live on a rect.
class UiElement : public Component {
public:
    static constexpr int kOrder = kEngineOrder + 1;
    static constexpr ComponentFamily kFamily = ComponentFamily::UiElement;

    /// The object's rect, added if there is none.
    UiRect& Box() const { return box ? *box : *(box = Object().Require<UiRect>()); }

    /// Changes the scope of this object and those below. It only reads the element.
    virtual void Shape(UiScope&) const {}

private:
    mutable Ref<UiRect> box;
};

}  // namespace Engine
