#pragma once

#include "engine/input/keys.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Lets keys work the Joystick on its object. They put a finger on it, so whatever covers the stick stops them too.
class StickKeys : public Component {
public:
    std::vector<Key> up{Key::W, Key::Up}, down{Key::S, Key::Down}, left{Key::A, Key::Left}, right{Key::D, Key::Right};

private:
    void OnFrame() override;
    void OnDisable() override;

    void Lift();

    std::optional<int> finger;
};

/// On the camera pad: locks the cursor for mouse-look while the game runs and nothing covers the pad.
class MouseLook : public Component {
public:
    Key freeingKey = Key::LeftAlt;  ///< Frees the cursor while it is held.

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override { focused = hasFocus; }

    bool focused = true;
};

/// Steers the OrbitRig on its object by the camera pad and the locked mouse.
class RigSteering : public Component {
public:
    std::string controlPath;         ///< Where the pad's CustomOnScreenStick sends to.
    Vec2 perPadUnit{7, -0.055f};     ///< Degrees of heading, and elevation.
    Vec2 perPixel{0.14f, -0.0012f};  ///< Of the mouse.

private:
    void OnCreate() override;
    Vec2 Read() const;
};

}  // namespace Veltrane
