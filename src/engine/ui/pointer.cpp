/*
 * Turns finger and wheel input into calls on the handler interfaces of components. `ReadDevices`
 * cancels fingers that are gone, then feeds each device finger through `Press`, `Move` and `Lift`;
 * code can work controls the same way with ids from `NewId`. A finger that is down has one `Touch`
 * in `touches`, whose press, click and drag targets are chosen when it lands, while its hover
 * target follows it. Events go out through `Deliver`, which marks the shared picture stale, so the
 * next hit test sees what a handler changed.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/stage.h"

namespace Engine {
namespace {

constexpr float kDragStartPixels = 10;
constexpr int kFirstMadeUpId = 1000;  // Above those of real fingers.

/// One finger, from down to up.
struct Touch {
    PointerEvent event;
    Ref<SceneObject> pressed, clickable, draggable, hovered;
};

struct Touches {
    std::map<int, std::shared_ptr<Touch>> down;
    std::vector<int> toCancel;
    int nextId = kFirstMadeUpId;
};
RunStatic<Touches> touches;

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    // The handler interfaces do not derive from `Component`, so the cast goes across to a sibling
    // base, which needs `dynamic_cast`.
    for (; object; object = object->Parent())
        for (const Component* component : object->Components())
            if (component->IsLive() && dynamic_cast<const Handler*>(component)) return object;
    return nullptr;
}

/// What ends a press, a drag or a hover also reaches a control that has been hidden.
enum class Reach { Live, AlsoHidden };

template <class Handler, class Argument>
void Deliver(const Ref<SceneObject>& object, void (Handler::*method)(Argument), std::decay_t<Argument> argument,
             Reach reach = Reach::Live) {
    if (!object) return;
    // Gathered before the first call, because a handler may add or remove components of the object
    // whose list is walked here.
    std::vector<Ref<Component>> receivers;
    for (Component* component : object->Components())
        if (reach == Reach::Live ? component->IsLive() : component->Enabled()) receivers.emplace_back(component);
    for (const Ref<Component>& receiver : receivers) {
        if (auto* handler = dynamic_cast<Handler*>(receiver.Ptr())) {
            Guarded(receiver.Ptr(), [&] { (handler->*method)(argument); });
            UiPicture::Invalidate();
        }
    }
}

void Hover(Touch& touch, const Ref<SceneObject>& hit) {
    const Ref<SceneObject> now = NearestWith<HoverHandler>(hit);
    if (now == touch.hovered) return;
    Deliver(std::exchange(touch.hovered, now), &HoverHandler::OnPointerExit, touch.event, Reach::AlsoHidden);
    Deliver(now, &HoverHandler::OnPointerEnter, touch.event);
}

void EndPress(Touch& touch) {
    // Clearing `pressed` first makes the up go out at most once, whether a drag or the lift ends
    // the press.
    Deliver(std::exchange(touch.pressed, nullptr), &PressHandler::OnPointerUp, touch.event, Reach::AlsoHidden);
}

void BeginDragIfDue(Touch& touch) {
    if (touch.event.dragging || !touch.draggable) return;
    const Ref<DragHandler> handler = touch.draggable->Get<DragHandler>();
    if (!handler) return;
    // The distance is straight from the press point: 6 right and 8 up is 10 and starts the drag, 6
    // and 7 is about 9.2 and waits.
    if (!handler->DragsAtOnce() && Distance(touch.event.position, touch.event.pressPosition) < kDragStartPixels) return;
    touch.event.dragging = true;
    Deliver(touch.draggable, &DragHandler::OnDragBegin, touch.event);
    // When the dragged object is also the pressed one, the press and its possible click go on
    // beside the drag. Otherwise clearing `clickable` rules the click out.
    if (touch.pressed == touch.draggable) return;
    touch.clickable = nullptr;
    EndPress(touch);
}

void Lift(int id, bool mayClick) {
    // With the entry extracted first, handlers called below no longer find this id, and a nested
    // `Cancel` of it does nothing. The node keeps the `Touch` alive until the return.
    const auto entry = touches->down.extract(id);
    if (!entry) return;
    Touch& touch = *entry.mapped();
    touch.event.hit = UiPointers::TopAt(touch.event.position);
    // Decided before the up is delivered, since that handler may hide or move the control.
    const bool clicks = mayClick && NearestWith<ClickHandler>(touch.event.hit) == touch.clickable;
    EndPress(touch);
    if (clicks) Deliver(touch.clickable, &ClickHandler::OnPointerClick, touch.event);
    if (touch.event.dragging) Deliver(touch.draggable, &DragHandler::OnDragEnd, touch.event, Reach::AlsoHidden);
    Hover(touch, nullptr);
}

/// Real fingers can vanish without being lifted: the mouse does when the cursor is locked.
void CancelVanishedFingers() {
    std::vector<int> gone = std::exchange(touches->toCancel, {});
    for (const auto& [id, touch] : touches->down)
        if (id < kFirstMadeUpId && std::ranges::find(Input::Fingers(), id, &Finger::id) == Input::Fingers().end())
            gone.push_back(id);
    // `Cancel` erases from `down`, so the ids are collected first; one listed twice is not found
    // the second time.
    for (const int id : gone) UiPointers::Cancel(id);
}

}  // namespace

namespace UiPointers {

Ref<SceneObject> TopAt(Vec2 screenPoint) { return UiPicture::Current().TopAt(screenPoint); }

std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint) { return UiPicture::Current().HitsAt(screenPoint); }

Ref<SceneObject> PressTarget(const Ref<SceneObject>& hit) {
    // A press handler further up wins over a nearer click handler.
    const Ref<SceneObject> pressable = NearestWith<PressHandler>(hit);
    return pressable ? pressable : NearestWith<ClickHandler>(hit);
}

std::optional<PointerEvent> Find(int id) {
    const auto found = touches->down.find(id);
    return found == touches->down.end() ? std::nullopt : std::optional(found->second->event);
}

int NewId() { return touches->nextId++; }

void Press(int id, Vec2 screenPoint) {
    // An id that is still down is ended first, so its old target gets the up.
    Cancel(id);
    const Ref<SceneObject> hit = TopAt(screenPoint);
    const auto touch = touches->down[id] = std::make_shared<Touch>(
        Touch{.event = {.id = id, .position = screenPoint, .delta = {}, .pressPosition = screenPoint, .hit = hit},
              .pressed = PressTarget(hit),
              .clickable = NearestWith<ClickHandler>(hit),
              .draggable = NearestWith<DragHandler>(hit),
              .hovered = {}});
    Hover(*touch, hit);
    Deliver(touch->pressed, &PressHandler::OnPointerDown, touch->event);
}

void Move(int id, Vec2 screenPoint) {
    const auto found = touches->down.find(id);
    if (found == touches->down.end()) return;
    const std::shared_ptr<Touch> touch = found->second;  // A handler may lift the finger.
    touch->event.delta = screenPoint - touch->event.position;
    touch->event.position = screenPoint;
    if (touch->event.delta == Vec2{}) return;
    touch->event.hit = TopAt(screenPoint);
    Hover(*touch, touch->event.hit);
    BeginDragIfDue(*touch);
    if (touch->event.dragging) Deliver(touch->draggable, &DragHandler::OnDrag, touch->event);
}

void Release(int id) { Lift(id, true); }
void Cancel(int id) { Lift(id, false); }
void CancelSoon(int id) { touches->toCancel.push_back(id); }

void ReadDevices() {
    CancelVanishedFingers();
    for (const Finger& finger : std::vector(Input::Fingers())) {
        finger.state == Finger::State::Landed ? Press(finger.id, finger.position) : Move(finger.id, finger.position);
        // A leaving finger has been brought to its last position above, and only the state
        // `Lifted` may click.
        if (finger.IsLeaving()) Lift(finger.id, finger.state == Finger::State::Lifted);
    }
    if (Input::WheelMotion() != 0 && Input::Cursor() != CursorMode::Locked)
        Deliver(NearestWith<WheelHandler>(TopAt(Input::MousePosition())), &WheelHandler::OnWheel, Input::WheelMotion());
    UiDeviceFinger::WorkAll();
}

}  // namespace UiPointers
}  // namespace Engine
