#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/vector.h"

namespace Engine {

/// Ties an action to a control. In a mask, what is empty matches anything.
struct ActionBinding {
    static constexpr const char* kLeftStick = "<Gamepad>/leftStick";  ///< The one control there is.

    std::string action, path;

    bool Fits(const ActionBinding& mask) const;
};

/// Something that the player does with a stick. While it is enabled it reports when the stick leaves the centre, each
/// value that it takes, and its return.
struct StickAction {
    std::string map, name, id;
    std::string type, expectedControlType;
    bool enabled = false;
    Vec2 value;
    Event<const StickAction&> started, performed, canceled;
};

/// Actions in named maps, read from JSON. All start disabled; they are brought up to date early in each frame.
///
///     {"name": "Set", "maps": [{"name": "Map", "actions": [{"name": "Walk", "id": "1", "type": "Value",
///       "expectedControlType": "Vector2"}], "bindings": [{"action": "Walk", "path": "<Gamepad>/leftStick"}]}],
///      "controlSchemes": []}
class ActionSet final : public Entity {
public:
    std::string name;
    std::deque<StickAction> actions;
    std::vector<ActionBinding> bindings;
    std::vector<std::string> controlSchemes;
    std::optional<ActionBinding> bindingMask;         ///< Only bindings that fit it are read.
    std::optional<std::vector<std::string>> devices;  ///< Only these are read, such as "Gamepad".

    /// Fails on a text of another form.
    explicit ActionSet(std::string_view json);
    ActionSet(const ActionSet&) = delete;

    /// One map, or with no name all of them. Disabling cancels what is under way.
    void SetEnabled(bool enabled, std::string_view map = {});
    /// By name, "map/name" or id; null if there is none.
    StickAction* Find(std::string_view nameOrId);

private:
    void Update();
    Vec2 Read(const StickAction& action) const;
};

}  // namespace Engine
