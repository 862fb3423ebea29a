#pragma once

#include "engine/ui/rect.h"

namespace Engine {

/// Everything on a higher layer is drawn over, and hit before, everything on a lower one.
enum class SortingLayer : int { Default, Top };

/// The root of a tree of UI, whose rect is the whole screen. Siblings are drawn first to last and hit last to first.
///
/// Below another canvas it leaves its rect alone and marks a part of the tree: with `overrideSorting`, that part is
/// sorted on its own. Either way, what is below takes pointers only if the canvas has an enabled `UiHitTester`.
class UiCanvas final : public UiElement {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRoot() const;
    /// Sizes a root canvas to the screen now. It does so by itself on waking and every frame.
    void FitScreen();
    void Shape(UiScope& scope) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Beside a canvas: lets pointers hit what is on it.
class UiHitTester final : public UiElement {
public:
    /// The objects on this canvas with a graphic under the point, the topmost first.
    std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint) const;
};

/// Beside a root canvas: scales it, so that one layout serves every screen.
class UiScaler final : public UiElement {
public:
    Vec2 reference{1920, 1080};
    float match = 1;  ///< 0 keeps the reference's width, 1 its height.

    float PixelsPerUnit() const;
};

/// Fades, locks or lets pointers through everything on and below its object. Nested groups multiply.
class UiGroup final : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;     ///< If not, the controls below do not answer, though they look the same.
    bool catchesPointers = true;  ///< Also at alpha 0.

    void Shape(UiScope& scope) const override;
};

/// Cuts everything on and below its object to its rect, for drawing and for pointers.
class UiClip final : public UiElement {
public:
    void Shape(UiScope& scope) const override;
};

}  // namespace Engine
