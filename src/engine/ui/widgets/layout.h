#pragma once

#include "engine/ui/rect.h"

namespace Engine {

/// The base of the components that size and place rects. While live, each is run late in every frame.
class UiLayout : public UiElement {
public:
    /// Call it yourself only to have the result before the frame's own pass.
    virtual void Arrange() = 0;

protected:
    /// The rects of the active children that take part, in order.
    std::vector<UiRect*> Members() const;
    /// Gives a member this area, measured from the own rect's top-left corner with y down. It keeps its pivot.
    static void Seat(UiRect& member, const Rect& area);

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Tells a stack how to treat one of its children, which otherwise keeps the size of its rect.
class UiLayoutItem final : public UiElement {
public:
    float preferredWidth = -1, preferredHeight = -1;  ///< Negative for none.
    float weight = 0;      ///< Above 0, its size along the stack is this share of the room that the others leave.
    bool ignored = false;  ///< Also by a grid.
};

/// Lines its children up from the left or from the top.
class UiStack final : public UiLayout {
public:
    bool vertical = false;
    float spacing = 0;
    Insets padding;
    Vec2 alignment = Side::kMiddle;
    bool stretchAcross = false;  ///< Makes the children as broad as the stack.
    bool fitContent = false;     ///< Makes the stack as long as its children.

    void Arrange() override;
};

/// Sets its children in cells of one size, row by row from the top left.
class UiGrid final : public UiLayout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Insets padding;
    Vec2 alignment = Side::kTop;
    int columns = 0;          ///< 0 for as many as fit.
    int rows = 0;             ///< Above 0, it fills column by column instead.
    bool fitContent = false;  ///< Makes the grid as high as its rows; with `rows` set, as wide as its columns.

    void Arrange() override;
};

/// Keeps a rect's width at `aspect` times its height.
class UiAspectFitter final : public UiLayout {
public:
    float aspect = 1;
    bool widthFollows = true;  ///< If not, the height does.

    void Arrange() override;
};

/// Sizes a rect to the text on it: its width to one line, or its height to the lines that its width leaves.
class UiTextFitter final : public UiLayout {
public:
    bool widthFollows = true;

    void Arrange() override;
};

}  // namespace Engine
