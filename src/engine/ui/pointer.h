#pragma once

#include "engine/ui/rect.h"

// A finger that comes down hits the topmost graphic that catches pointers. Each kind of event then goes to the nearest
// object, on or above that one, with a live handler of that kind, and there to every such handler. A control keeps its
// finger until that is lifted, wherever it moves. Events arrive before the frame's physics steps and `OnFrame`.

namespace Engine {

struct PointerEvent {
    int id = 0;
    Vec2 position;  ///< Screen pixels from the bottom-left corner.
    Vec2 delta;     ///< Its latest move.
    Vec2 pressPosition;
    Ref<SceneObject> hit;  ///< What is topmost under it now.
    bool dragging = false;
};

/// Every down is followed by an up, even if the control has been hidden meanwhile.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// A finger was lifted over the control that it came down on. It follows the up.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// A drag of something other than the pressed control (a list, under its button) ends that press without a click.
class DragHandler {
public:
    /// True starts the drag at the first move instead of after a few pixels.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// A finger came over the control, or left it: by moving off, or by being lifted.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// The mouse wheel turned over the control; away from the player is positive.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Turns presses and clicks into events, for content to bind.
class UiPointerRelay final : public UiElement, public PressHandler, public ClickHandler {
public:
    Event<const PointerEvent&> pressed, released;
    Event<> clicked;

    void OnPointerDown(const PointerEvent& event) override { pressed(event); }
    void OnPointerUp(const PointerEvent& event) override { released(event); }
    void OnPointerClick(const PointerEvent&) override { clicked(); }
};

namespace UiPointers {

/// The topmost object that catches pointers at a point, and all of them from the top down.
Ref<SceneObject> TopAt(Vec2 screenPoint);
std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint);
/// The control that a finger coming down on `hit` would press, if any.
Ref<SceneObject> PressTarget(const Ref<SceneObject>& hit);

/// The finger of that id for as long as it is down: a real one, or one that a key works.
std::optional<PointerEvent> Find(int id);

/// An id that no other finger of this run has, for working controls from code.
int NewId();
/// These deliver their events before they return. `Cancel` lifts a finger without a click.
void Press(int id, Vec2 screenPoint);
void Move(int id, Vec2 screenPoint);
void Release(int id);
void Cancel(int id);
/// Cancels at the start of the next frame: for hooks that must not run a handler.
void CancelSoon(int id);

/// Hands this frame's touches, wheel and bound keys to the controls. The toolkit calls it.
void ReadDevices();

}  // namespace UiPointers
}  // namespace Engine
