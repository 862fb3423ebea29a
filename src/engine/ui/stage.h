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

/// The live graphics as they are at this moment, in painting order. Do not keep one across a callback.
class UiPicture {
public:
    struct Item {
        const UiGraphic* graphic;
        UiScope scope;

        bool IsVisible() const;
        bool Catches(Vec2 screenPoint) const;
    };

    UiPicture();

    /// The picture that the hit tests of a pass over the pointers share. It is made at the first test and again after
    /// each event that reaches a handler, which may change what is on screen. Outside such a pass, a new one.
    static const UiPicture& ForHitTests();
    /// Runs `read` as a pass over the pointers.
    static void ReadingPointers(const std::function<void()>& read);
    /// An event has reached a handler.
    static void Invalidate();

    const std::vector<Item>& Items() const { return items; }
    Ref<SceneObject> TopAt(Vec2 screenPoint) const;
    std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint) const;
    /// A point at which `control` or something below it is the top hit: its middle if that will do.
    std::optional<Vec2> PointHitting(const SceneObject& control) const;
    void Paint(Overlay& overlay) const;

private:
    void Collect(const SceneObject& object, UiScope scope);

    std::vector<Item> items;
};

}  // namespace Engine
