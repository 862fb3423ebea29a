#pragma once

#include "engine/ui/pointer.h"

// Both lists move in real time, so they work in a pause. Each needs a graphic that catches pointers.

namespace Engine {

/// Lets a finger or the wheel move `content` about inside that one's parent, which usually has a `UiClip`. The content
/// coasts when let go and springs back from beyond its ends.
class UiScrollView : public UiElement, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false, vertical = true;
    Ref<UiRect> thumb;  ///< Optional: stretched along its parent over the share in view; hidden if all is in view.

    /// 0 at the content's left or top end, 1 at the other.
    Vec2 Progress() const;
    void SetProgress(Vec2 progress);

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnLateFrame() override;

    const UiRect& Viewport() const;
    /// How far the view has gone from the content's top-left corner, right and down, and how far it can go.
    Vec2 Offset() const;
    Vec2 Range() const;
    Vec2 WithinRange(Vec2 offset) const;
    void SetOffset(Vec2 offset);
    void ShowThumb() const;

    bool dragged = false;
    Vec2 grabPoint, grabOffset, lastOffset, velocity;
};

/// A row of panels, the children of `content`, of which one always comes to rest in the middle.
class UiSnapList : public UiElement, public PressHandler, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;
    float pitch = 200;         ///< From the middle of one panel to that of the next.
    float snapRate = 14;       ///< Per second.
    bool tapAdvances = false;  ///< A tap goes to the next panel, and from the last to the first.

    /// With the panel's index and that of the one before: when the list takes aim at a panel, and when it gets there.
    Event<int, int> centring, centred;
    Event<Vec2> pressed;
    Event<> released;  ///< After the `centring` that the release leads to.

    int PanelCount() const { return content->Object().ChildCount(); }
    SceneObject& Panel(int index) const { return content->Object().Child(index); }
    /// The panel that the list rests on or is heading for.
    int Selected() const { return selected; }

    /// Clones `panel` into the list.
    SceneObject& AddPanel(const SceneObject& panel, int index);
    /// If the selected panel goes, the list returns to the first one, and raises nothing.
    void RemovePanel(int index);
    /// An index that names no panel is ignored.
    void GoTo(int index);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnFrame() override;
    int Nearest(float place) const { return Clamp(RoundInt(place), 0, std::max(0, PanelCount() - 1)); }
    void PlacePanels() const;

    float position = 0;  ///< In panels.
    float grabPosition = 0;
    int selected = 0, previous = 0, grabbed = 0;
    bool dragged = false, travelling = false;
};

}  // namespace Engine
