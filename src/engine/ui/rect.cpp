/*
 * Computes a rect from its parent's by anchors, pivot and extra size. Changes to these run through
 * `Reflow`, which recomputes `local` and goes down to the child rects. `anchorPoint` records the
 * anchor place that the object's position was last measured from, so `Reflow` can move the object
 * when that place shifts.
 */
#include "engine/ui/rect.h"

namespace Engine {

UiRect& UiRect::Place(Vec2 side, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = side;
    SetExtraSize(size);
    SetAnchoredPosition(offset);
    return *this;
}

UiRect& UiRect::Stretch(Insets insets, Vec2 low, Vec2 high) {
    anchorMin = low;
    anchorMax = high;
    SetExtraSize(-insets.Total());
    // The position is that of the pivot: with left 10, right 30 and pivot 0.5 it is 10 - 40 * 0.5
    // = -10, ten left of the anchors' middle.
    SetAnchoredPosition(Vec2{insets.left, insets.bottom} - insets.Total() * pivot);
    return *this;
}

void UiRect::SetAnchors(Vec2 low, Vec2 high) {
    anchorMin = low;
    anchorMax = high;
    Reflow();
}

void UiRect::SetPivot(Vec2 side) {
    pivot = side;
    Reflow();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    anchorPoint = AnchorPointIn(ParentRect());
    const Vec2 place = anchorPoint + position;
    Object().SetLocalPosition({place.x, place.y, Object().LocalPosition().z});
}

void UiRect::SetSize(Vec2 size) { SetExtraSize(size - ParentRect().Size() * (anchorMax - anchorMin)); }

void UiRect::SetExtraSize(Vec2 size) {
    extraSize = size;
    Reflow();
}

Rect UiRect::ScreenRect() const {
    Bounds around = Bounds::Empty();
    for (const Vec2 side : {Side::kBottomLeft, Side::kBottomRight, Side::kTopLeft, Side::kTopRight}) {
        const Vec2 corner = ToScreen(local.Min() + local.Size() * side);
        around.Include(Vec3{corner.x, corner.y, 0});
    }
    return Rect::Between(around.min.XY(), around.max.XY());
}

bool UiRect::Covers(Vec2 screenPoint) const {
    const Vec3 scale = Object().WorldScale();
    return scale.x != 0 && scale.y != 0 && local.Contains(FromScreen(screenPoint));
}

void UiRect::OnReparented(bool keptWorldPose) {
    // With a kept pose the object must stay put, so the anchor place is measured anew and the
    // anchored position changes; otherwise `Reflow` finds the old place and moves the object.
    if (keptWorldPose) anchorPoint = AnchorPointIn(ParentRect());
    Reflow();
}

Rect UiRect::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->local : Rect{};
}

Vec2 UiRect::AnchorPointIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::Reflow() {
    const Rect parent = ParentRect();
    if (AnchorPointIn(parent) != anchorPoint) SetAnchoredPosition(AnchoredPosition());
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + extraSize;
    const Rect fresh{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // Child rects depend on nothing here but `local`, so an unchanged one ends the descent.
    if (std::exchange(local, fresh) == fresh) return;
    for (SceneObject* child : Object().Children())
        if (const Ref<UiRect> rect = child->Get<UiRect>()) rect->Reflow();
}

}  // namespace Engine
