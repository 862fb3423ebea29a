#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keys.h"

namespace Engine {

/// Named axes and buttons that on-screen controls write and the game reads. Unknown names read 0 and false.
namespace VirtualInput {

float Axis(std::string_view name);
void SetAxis(std::string_view name, float value);
/// A control adds its axis when it is enabled and removes it when disabled. The axis reads 0 once its last user has
/// gone, so panels may overlap while they change places.
void AddAxis(std::string_view name);
void RemoveAxis(std::string_view name);

bool Held(std::string_view name);
/// True in the frame of the change. A change made after the frame hooks have begun shows in the next frame.
bool Pressed(std::string_view name);
bool Released(std::string_view name);
void Press(std::string_view name);
void Release(std::string_view name);

}  // namespace VirtualInput

/// Names for keys and mouse motion, apart from the virtual layer. Unknown names read 0 and false.
namespace InputMap {

enum class Motion { None, MouseX, MouseY, Wheel };

struct Binding {
    std::vector<Key> positive, negative;  ///< As a button, any of `positive` counts.
    Motion motion = Motion::None;
    float motionScale = 0.1f;  ///< Per pixel or notch.
};

/// "Mouse X", "Mouse Y" and "Mouse ScrollWheel" are always bound.
void Bind(std::string name, Binding binding);

float Axis(std::string_view name);
bool Held(std::string_view name);
bool Pressed(std::string_view name);
bool Released(std::string_view name);

}  // namespace InputMap
}  // namespace Engine
