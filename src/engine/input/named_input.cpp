/*
 * Keeps two separate tables of names: one that on-screen controls write and the game reads, and
 * one that maps names to keys and mouse motion and asks `Input` afresh on each query. Queries go
 * through `Read`, which leaves the tables as they are, while virtual changes go through `Write`,
 * which adds missing names. A virtual press or release is kept as the number of the frame in which
 * it is to show.
 */
#include "engine/input/named_input.h"

#include "engine/input/input.h"

namespace Engine {
namespace {

// `std::less<>` lets `find` take a `string_view`, so a lookup need not build a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// The entry of that name, or a blank one.
template <class Value>
const Value& Read(const ByName<Value>& entries, std::string_view name) {
    static const Value blank;
    const auto found = entries.find(name);
    return found == entries.end() ? blank : found->second;
}

template <class Value>
Value& Write(ByName<Value>& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found != entries.end() ? found->second : entries[std::string(name)];
}

}  // namespace

namespace VirtualInput {
namespace {

struct VirtualAxis {
    float value = 0;
    int users = 0;
};

struct VirtualButton {
    bool held = false;
    // -1 means no change yet, so that an unknown name, read as a blank button, matches no frame
    // number counted from 0 up.
    int64_t pressedFrame = -1, releasedFrame = -1;
};

struct Controls {
    Controls() {
        Loop::At(Phase::AfterSteps).Add([this] { lastReadFrame = Clock::FrameNumber(); });
        Loop::At(Phase::FrameEnd).Add([this] { lastReadFrame = Clock::FrameNumber(); });
    }

    ByName<VirtualAxis> axes;
    ByName<VirtualButton> buttons;
    int64_t lastReadFrame = Clock::FrameNumber();  ///< The latest frame whose frame hooks have begun.
};
RunStatic<Controls> controls;

void SetHeld(std::string_view name, bool held) {
    VirtualButton& button = Write(controls->buttons, name);
    // Pressing a button that is already held changes nothing, so it does not read as pressed anew.
    if (std::exchange(button.held, held) == held) return;
    (held ? button.pressedFrame : button.releasedFrame) = controls->lastReadFrame + 1;
}

}  // namespace

float Axis(std::string_view name) { return Read(controls->axes, name).value; }
void SetAxis(std::string_view name, float value) { Write(controls->axes, name).value = value; }
void AddAxis(std::string_view name) { ++Write(controls->axes, name).users; }

void RemoveAxis(std::string_view name) {
    VirtualAxis& axis = Write(controls->axes, name);
    // While two panels overlap the count goes 1, 2, 1 and the value stays; at 0 it is cleared. A
    // removal without an earlier add also ends at 0, not at -1, so the next add counts properly.
    if (--axis.users <= 0) axis = {};
}

bool Held(std::string_view name) { return Read(controls->buttons, name).held; }
bool Pressed(std::string_view name) { return Read(controls->buttons, name).pressedFrame == Clock::FrameNumber(); }
bool Released(std::string_view name) { return Read(controls->buttons, name).releasedFrame == Clock::FrameNumber(); }
void Press(std::string_view name) { SetHeld(name, true); }
void Release(std::string_view name) { SetHeld(name, false); }

}  // namespace VirtualInput

namespace InputMap {
namespace {

RunStatic<ByName<Binding>> bindings{{{"Mouse X", {.motion = Motion::MouseX}},
                                     {"Mouse Y", {.motion = Motion::MouseY}},
                                     {"Mouse ScrollWheel", {.motion = Motion::Wheel}}}};

float Amount(Motion motion) {
    switch (motion) {
        case Motion::MouseX: return Input::MouseMotion().x;
        case Motion::MouseY: return Input::MouseMotion().y;
        case Motion::Wheel: return Input::WheelMotion();
        default: return 0;
    }
}

}  // namespace

// Binding a name again replaces its whole binding, keys and motion alike.
void Bind(std::string name, Binding binding) { (*bindings)[std::move(name)] = std::move(binding); }

float Axis(std::string_view name) {
    const Binding& binding = Read(*bindings, name);
    // Opposite keys cancel out, and several keys on one side still count as 1. The sum is not
    // clamped: a held positive key and a motion of 5 at scale 0.1 give 1.5.
    const int keys =
        std::ranges::any_of(binding.positive, Input::Held) - std::ranges::any_of(binding.negative, Input::Held);
    return static_cast<float>(keys) + Amount(binding.motion) * binding.motionScale;
}

// As a button, a name ignores its negative keys and its motion.
bool Held(std::string_view name) { return std::ranges::any_of(Read(*bindings, name).positive, Input::Held); }
bool Pressed(std::string_view name) { return std::ranges::any_of(Read(*bindings, name).positive, Input::Pressed); }
bool Released(std::string_view name) { return std::ranges::any_of(Read(*bindings, name).positive, Input::Released); }

}  // namespace InputMap
}  // namespace Engine
