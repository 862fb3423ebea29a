/*
 * Turns the state of the gamepad stick into events on named actions. The constructor fills the set
 * from JSON and registers `Update`, which reads the stick for each enabled action and passes the
 * value to `Report`. `Report` compares it with the stored value and raises the events, so a
 * binding that stops applying looks like a stick that returned to the centre.
 */
#include "engine/input/action_set.h"

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/storage/json.h"

namespace Engine {
namespace {

void Report(StickAction& action, Vec2 value) {
    // Stored before any event is raised, so listeners already see the new value in the action.
    const Vec2 before = std::exchange(action.value, value);
    if (value == before) return;
    // Leaving the centre raises two events: from (0, 0) to (0.5, 0) is `started` and then
    // `performed`. Going on to (1, 0) is `performed` alone, and back to (0, 0) is `canceled`.
    if (before == Vec2{}) action.started(action);
    (value == Vec2{} ? action.canceled : action.performed)(action);
}

}  // namespace

bool ActionBinding::Fits(const ActionBinding& mask) const {
    return (mask.action.empty() || mask.action == action) && (mask.path.empty() || mask.path == path);
}

ActionSet::ActionSet(std::string_view json) {
    const Json set = Json::Parse(json);
    const auto text = [](const Json& object, std::string_view member) { return object.At(member).AsString(); };
    name = text(set, "name");
    for (const Json& map : set.At("maps").Items()) {
        for (const Json& action : map.At("actions").Items()) {
            actions.push_back({text(map, "name"), text(action, "name"), text(action, "id"), text(action, "type"),
                               text(action, "expectedControlType")});
        }
        for (const Json& binding : map.At("bindings").Items())
            bindings.push_back({text(binding, "action"), text(binding, "path")});
    }
    for (const Json& scheme : set.At("controlSchemes").Items()) controlSchemes.push_back(text(scheme, "name"));
    Loop::At(Phase::Pointer).Add(this, &ActionSet::Update);
}

void ActionSet::SetEnabled(bool enabled, std::string_view map) {
    for (StickAction& action : actions) {
        if (!map.empty() && action.map != map) continue;
        action.enabled = enabled;
        // Only an action that was off the centre raises `canceled` here; for the others the value
        // does not change. Enabling reports nothing until the next `Update`.
        if (!enabled) Report(action, {});
    }
}

StickAction* ActionSet::Find(std::string_view nameOrId) {
    for (StickAction& action : actions) {
        if (action.name == nameOrId || action.id == nameOrId || action.map + "/" + action.name == nameOrId)
            return &action;
    }
    return nullptr;
}

Vec2 ActionSet::Read(const StickAction& action) const {
    // Without a device list there is no limit, whereas an empty list shuts the gamepad out.
    if (devices && !Has(*devices, "Gamepad")) return {};
    for (const ActionBinding& binding : bindings) {
        // The temporary serves as a mask that asks for this action on the left stick. The set's
        // own mask must then fit too, and one such binding is enough.
        if (binding.Fits({action.name, ActionBinding::kLeftStick}) && (!bindingMask || binding.Fits(*bindingMask)))
            return Input::GamepadStick();
    }
    return {};
}

void ActionSet::Update() {
    for (StickAction& action : actions) {
        if (action.enabled) Report(action, Read(action));
    }
}

}  // namespace Engine
