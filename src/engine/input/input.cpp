/*
 * Collects what the devices do between frames and turns it into a state that holds still for a
 * whole frame. `InputFeed` adds key, text, mouse and finger changes to a backlog; `BeginFrame`
 * applies them in the input phase, and the functions of `Input` read the result. A change that
 * would hide an earlier one of the same key or finger goes back into the backlog for the next
 * frame. The mouse is followed last, as its finger depends on the keys.
 */
#include "engine/input/input.h"

#include <bitset>

namespace Engine {
namespace {

struct KeyChange {
    Key key;
    bool down;
};

struct FingerChange {
    int64_t source;
    std::optional<Vec2> position;  ///< None lifts the finger.
};

/// What has been fed since the last frame.
struct Backlog {
    std::vector<KeyChange> keys;
    std::vector<FingerChange> fingers;
    std::string text;
    Vec2 mousePosition, mouseMotion;
    float wheel = 0;
    bool releaseAll = false;
};

class Devices {
public:
    // Runs when `devices` is first used in a run, and from then on each input phase applies the
    // backlog.
    Devices() { Loop::At(Phase::Input).Add(this, &Devices::BeginFrame); }

    bool Changed(Key key) const { return changed[Index(key)]; }
    bool Held(Key key) const { return held[Index(key)]; }

    Backlog backlog;
    std::string text;
    Vec2 mousePosition, mouseMotion, gamepadStick;
    float wheel = 0;
    std::vector<Finger> touches, fingers;
    CursorMode cursor = CursorMode::Free;
    bool cursorVisible = true, keyboardUsed = false;

private:
    // Keys out of range share index 0, which `ApplyKeys` never sets, so they read as not held.
    static size_t Index(Key key) { return static_cast<size_t>(key) < kKeyCount ? static_cast<size_t>(key) : 0; }

    void BeginFrame() {
        changed.reset();
        // Ageing comes first: it removes the fingers that left in the last frame and turns landed
        // ones to resting, so that their waiting changes can now be applied.
        AgeTouches();
        ApplyKeys();
        ApplyFingers();
        // Must come after the keys and fingers, to release what they have just set, and before
        // `FollowMouse`, which acts on `mouseCancelled`.
        if (std::exchange(backlog.releaseAll, false)) ReleaseAll();
        text = std::exchange(backlog.text, {});
        mouseMotion = std::exchange(backlog.mouseMotion, {});
        wheel = std::exchange(backlog.wheel, 0);
        FollowMouse();
        fingers = touches;
        if (mouseFinger) fingers.push_back(*mouseFinger);
    }

    /// A key changes once a frame; its later changes wait for the next.
    void ApplyKeys() {
        // Marks keys with a change put off in this pass. Down, up, down in one frame applies the
        // first and keeps the other two; without the mark the last would match `held`, be dropped
        // as a repeat, and leave the key up.
        std::bitset<kKeyCount> waiting;
        // Taking the list out first lets the loop put changes back into the backlog while it walks
        // the old ones.
        for (const KeyChange& change : std::exchange(backlog.keys, {})) {
            const size_t index = Index(change.key);
            // Repeats of the current state, such as a second down for a held key, are dropped
            // here.
            if (index == 0 || (!waiting[index] && held[index] == change.down)) continue;
            if (changed[index]) {
                waiting.set(index);
                backlog.keys.push_back(change);
                continue;
            }
            held[index] = change.down;
            changed.set(index);
            keyboardUsed |= change.key < Key::MouseLeft;
        }
    }

    static void Age(Finger& finger) {
        finger.state = Finger::State::Resting;
        finger.delta = {};
        finger.deltaSeconds = Clock::RealDelta();
    }

    static void MoveTo(Finger& finger, Vec2 position) {
        if (position == finger.position) return;
        // Added up, as a finger may move several times in a frame: from 0 to 3 to 5 gives a delta
        // of 5.
        finger.delta += position - finger.position;
        finger.position = position;
        finger.state = Finger::State::Moved;
    }

    void AgeTouches() {
        std::erase_if(touches, [](const Finger& finger) { return finger.IsLeaving(); });
        for (Finger& finger : touches) Age(finger);
    }

    /// A finger that has just landed or lifted does nothing else in that frame.
    void ApplyFingers() {
        for (const FingerChange& change : std::exchange(backlog.fingers, {})) {
            // `at` finds an entry for every touch, since `Land` records the source before it adds
            // the finger.
            const auto finger = std::ranges::find_if(
                touches, [&](const Finger& touch) { return sourceOfId.at(touch.id) == change.source; });
            if (finger == touches.end()) {
                // Lifting a source that is not down has no effect.
                if (change.position) Land(change.source, *change.position);
            } else if (finger->state == Finger::State::Landed || finger->IsLeaving()) {
                // A finger put down and lifted between two frames lands in the first, is lifted in
                // the second and is gone in the third. A source that lifts and lands again waits
                // likewise, and then comes back as a new finger.
                backlog.fingers.push_back(change);
            } else if (change.position) {
                MoveTo(*finger, *change.position);
            } else {
                finger->state = Finger::State::Lifted;
            }
        }
    }

    void Land(int64_t source, Vec2 position) {
        // Ids are reused: with 0 and 1 down, once 0 is gone the next finger is 0 again. A lifted
        // finger keeps its id until it is removed in the next frame.
        int id = 0;
        while (std::ranges::find(touches, id, &Finger::id) != touches.end()) ++id;
        sourceOfId[id] = source;
        touches.push_back({.id = id, .position = position, .tapCount = CountTap(position)});
    }

    // Counts landings that follow the previous one within 0.3 seconds and 40 pixels. Three in one
    // place at 0, 0.2 and 0.4 seconds count 1, 2, 3; a fourth at 0.8 starts again at 1. Touches
    // and the mouse share the count.
    int CountTap(Vec2 position) {
        constexpr float kRepeatSeconds = 0.3f, kRepeatPixels = 40;
        const bool repeats =
            Clock::RealNow() - lastTapTime < kRepeatSeconds && Distance(position, lastTap) < kRepeatPixels;
        lastTap = position;
        lastTapTime = Clock::RealNow();
        return taps = repeats ? taps + 1 : 1;
    }

    void FollowMouse() {
        // Copied, not taken out as the motion is, because the position still holds when the mouse
        // rests.
        mousePosition = backlog.mousePosition;
        // A finger that left was shown for one frame. Removing it here lets a new press in this
        // frame land at once.
        if (mouseFinger && mouseFinger->IsLeaving()) mouseFinger.reset();
        const bool locked = cursor == CursorMode::Locked;
        if (mouseFinger) {
            Age(*mouseFinger);
            MoveTo(*mouseFinger, mousePosition);
            if (!Held(Key::MouseLeft)) mouseFinger->state = Finger::State::Lifted;
            // Comes after the check for the button, so that cancelling wins over lifting.
            if (locked || std::exchange(mouseCancelled, false)) mouseFinger->state = Finger::State::Cancelled;
        } else if (Changed(Key::MouseLeft) && Held(Key::MouseLeft) && !locked) {
            mouseFinger =
                Finger{.id = Finger::kMouseId, .position = mousePosition, .tapCount = CountTap(mousePosition)};
        }
    }

    void ReleaseAll() {
        // Every held key counts as changed and is then let go, so it reads as released in this
        // frame.
        changed = held;
        held.reset();
        for (Finger& finger : touches) finger.state = Finger::State::Cancelled;
        mouseCancelled = mouseFinger && !mouseFinger->IsLeaving();
        // Changes put off until the next frame are dropped too, or they could press a key again.
        backlog.keys.clear();
        backlog.fingers.clear();
    }

    std::bitset<kKeyCount> held, changed;
    std::map<int, int64_t> sourceOfId;
    std::optional<Finger> mouseFinger;
    bool mouseCancelled = false;
    Vec2 lastTap;
    // Makes the first tap infinitely late, so that it never counts as a repeat.
    float lastTapTime = -kInfinity;
    int taps = 0;
};
RunStatic<Devices> devices;

}  // namespace

namespace Input {

bool Held(Key key) { return devices->Held(key); }
bool Pressed(Key key) { return devices->Changed(key) && Held(key); }
bool Released(Key key) { return devices->Changed(key) && !Held(key); }
bool KeyboardUsed() { return devices->keyboardUsed; }
const std::string& TypedText() { return devices->text; }
Vec2 MousePosition() { return devices->mousePosition; }
Vec2 MouseMotion() { return devices->mouseMotion; }
float WheelMotion() { return devices->wheel; }
const std::vector<Finger>& Touches() { return devices->touches; }
const std::vector<Finger>& Fingers() { return devices->fingers; }
Vec2 GamepadStick() { return devices->gamepadStick; }
CursorMode Cursor() { return devices->cursor; }
void SetCursor(CursorMode mode) { devices->cursor = mode; }
bool CursorVisible() { return devices->cursorVisible; }
void SetCursorVisible(bool visible) { devices->cursorVisible = visible; }

}  // namespace Input

namespace InputFeed {

void SetKey(Key key, bool down) { devices->backlog.keys.push_back({key, down}); }
void Type(std::string_view text) { devices->backlog.text += text; }

void MoveMouse(Vec2 position, Vec2 motion) {
    devices->backlog.mousePosition = position;
    // Motion adds up over the calls between two frames, while only the last position counts.
    devices->backlog.mouseMotion += motion;
}

void TurnWheel(float notches) { devices->backlog.wheel += notches; }
void PutFinger(int64_t source, Vec2 position) { devices->backlog.fingers.push_back({source, position}); }
void LiftFinger(int64_t source) { devices->backlog.fingers.push_back({source, std::nullopt}); }
void SetGamepadStick(Vec2 stick) { devices->gamepadStick = stick; }
void ReleaseAll() { devices->backlog.releaseAll = true; }

}  // namespace InputFeed
}  // namespace Engine
