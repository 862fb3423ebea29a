#pragma once

#include "engine/input/keys.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// On the camera pad: locks the cursor for mouse-look while the game runs and nothing covers the pad.
class MouseLook : public Component {
public:
    Key freeingKey = Key::LeftAlt;  ///< Frees the cursor while it is held.

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override { focused = hasFocus; }

    bool focused = true;
    bool covered = false;
    float hitTestIn = 0;  ///< Real seconds until the pad is looked for under the screen's centre again.
};

/// Steers the OrbitRig on its object by the camera pad, which the mouse drags too.
class RigSteering : public Component {
public:
    std::string controlPath;      ///< Where the pad's CustomOnScreenStick sends to.
    Vec2 perPadUnit{7, -0.055f};  ///< Degrees of heading, and elevation.

private:
    void OnCreate() override;
    Vec2 Read() const;
};

}  // namespace Veltrane
