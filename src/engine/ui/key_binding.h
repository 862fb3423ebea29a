#pragma once

#include "engine/input/keys.h"
#include "engine/ui/rect.h"

namespace Engine {

/// The base of the components that let keyboard or mouse work the control on their object. Each has a finger of its
/// own, which comes down only where the real hit test reaches the control and is cancelled once that is hidden or
/// covered: whatever blocks a touch blocks the key too.
class UiDeviceFinger : public UiElement {
public:
    Ref<SceneObject> hint;  ///< Optional: shown once the keyboard has been used.
    /// Of real time for which it shows in a run, while the binding is live, counted for all the bindings whose hint
    /// has the same path.
    float hintSeconds = kInfinity;

    /// Works every live binding for this frame. The toolkit calls it.
    static void WorkAll();

protected:
    /// Where the finger should be, in pixels from where it came down; nothing for lifted.
    virtual std::optional<Vec2> Wanted(bool isDown) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    void Work(std::optional<Vec2> wanted, std::optional<Vec2> reachableAt);
    /// Returns whether that changed anything.
    bool ShowHint();

    NotCloned<std::optional<int>> finger;
    Vec2 landing;
};

/// Holds the control for as long as one of the keys is held. A mouse button counts only while the cursor is locked.
class UiKeyBinding final : public UiDeviceFinger {
public:
    std::vector<Key> keys;
    bool resumes = false;  ///< Also takes up a key that was already held when the control came within reach.

private:
    std::optional<Vec2> Wanted(bool isDown) override;
};

/// Drags a stick, a wheel or a pad in the direction of the keys held.
class UiKeyStick final : public UiDeviceFinger {
public:
    std::vector<Key> left{Key::A, Key::Left}, right{Key::D, Key::Right}, down{Key::S, Key::Down}, up{Key::W, Key::Up};
    float reach = 200;  ///< How far the finger goes, in the rect's units.

private:
    std::optional<Vec2> Wanted(bool isDown) override;
};

/// Drags a pad by the motion of the mouse while the cursor is locked, and lets go when the mouse rests.
class UiMouseDrag final : public UiDeviceFinger {
public:
    float sensitivity = 1;
    float restSeconds = 0.4f;

private:
    std::optional<Vec2> Wanted(bool isDown) override;

    Vec2 travelled, firstMotion;
    float lastMotionTime = -kInfinity;
};

}  // namespace Engine
