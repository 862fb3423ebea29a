#pragma once

// Private to the toolkit: what is on screen, and in which order.

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Engine {

class Overlay;
class UiLayout;

/// The live canvases and layouts of the run. It hooks the toolkit into the frame.
class UiStage {
public:
    static UiStage& Current();
    UiStage();

    std::vector<Ref<UiCanvas>> canvases;
    std::vector<Ref<UiLayout>> layouts;

    void FitCanvases() const;
    void Arrange() const;
};

/// The live graphics in painting order, with the scopes that their canvases, groups, clips and controls give them.
/// Do not keep one across a callback.
///
/// The run keeps one, which the pointers' hit tests and the painter share. Its walk of the tree is made again only
/// once a UI element has come, gone or moved in the tree; its scopes, which read the elements' members, are shaped
/// again at the start of each pass over the pointers, after each event that reaches a handler, and for painting.
/// Outside a pass, each look shapes them anew. So a widget hidden or added at any point of a frame is neither hit
/// nor drawn as it was.
class UiPicture {
public:
    struct Item {
        const UiGraphic* graphic;
        UiScope scope;

        bool IsVisible() const;
        bool Catches(Vec2 screenPoint) const;
    };

    /// A picture of its own, walked and shaped now.
    UiPicture();

    /// The run's picture, brought up to date.
    static const UiPicture& Current();
    /// Runs `read` as a pass over the pointers.
    static void ReadingPointers(const std::function<void()>& read);
    /// An event has reached a handler, which may have changed what is on screen.
    static void Invalidate();
    /// How many walks of the tree pictures have made in this run.
    static int Walks();

    const std::vector<Item>& Items() const { return items; }
    Ref<SceneObject> TopAt(Vec2 screenPoint) const;
    std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint) const;
    /// A point at which `control` or something below it is the top hit: its middle if that will do.
    std::optional<Vec2> PointHitting(const SceneObject& control) const;
    void Paint(Overlay& overlay) const;

private:
    /// An object whose elements change the scope, after that of `parent` (none: the default scope).
    struct Shaping {
        int parent;
        std::size_t firstShaper, endShaper;
    };
    struct Graphic {
        const UiGraphic* graphic;
        int shaping;  ///< -1: the default scope.
    };

    void Walk();
    void Collect(const SceneObject& object, int shaping);
    void ShapeScopes();

    std::vector<Shaping> shapings;
    std::vector<const UiElement*> shapers;
    std::vector<Graphic> graphics;  ///< In the order of the tree.
    std::vector<UiScope> scopes;    ///< One for each shaping.
    std::vector<Item> items;
};

}  // namespace Engine
