/*
 * Turns stick input into the motion of a capsule. PlayerController maps a 2D input onto the
 * camera's axes and stores it as a direction in PlayerMovement, which turns it into velocity on
 * later physics steps, so input and stepping may run at different rates. PlayerControl owns the
 * input actions and forwards their events to one receiver, which has to pass the value on to the
 * controller itself.
 */
#include "game/devtools/prototypes/prototype_player.h"

#include "engine/render/camera.h"

namespace Veltrane {
namespace {

// The names of the map and the action are looked up through kMap and kInput in the header, so they
// must change together.
constexpr std::string_view kActions = R"({
  "name": "PlayerControl",
  "maps": [{
    "name": "Movement",
    "actions": [{"name": "Input", "id": "movement-input", "type": "Value", "expectedControlType": "Vector2",
                 "initialStateCheck": true}],
    "bindings": [{"action": "Input", "path": "<Gamepad>/leftStick"}]
  }],
  "controlSchemes": []
})";

}  // namespace

void PlayerMovement::Move(Vec3 dir) {
    if (!isLocked) movementDirection = dir;
}

void PlayerMovement::UpdateMove() {
    const Vec3 wanted = movementDirection * speed;
    if (characterMovement->Grounded()) {
        GroundedMovement(wanted);
    } else {
        NotGroundedMovement(wanted);
    }
    characterMovement->Advance(0);
}

void PlayerMovement::UpdateComponent() {
    if (!freeze) UpdateMove();
}

void PlayerMovement::RotateTowards(Vec3 worldDirection, float maxDegreesDelta, bool updateYawOnly) {
    if (!freeze) characterMovement->TurnToward(worldDirection, maxDegreesDelta, updateYawOnly);
}

void PlayerMovement::NoteGround(bool grounded) {
    // The new state is stored before the callback runs, and repeats are silent. Since isGround
    // starts false, a first step on the ground is reported as a change.
    if (std::exchange(isGround, grounded) != grounded) OnGroundChanged(grounded);
}

void PlayerMovement::GroundedMovement(Vec3 desiredVelocity) {
    NoteGround(true);
    Vec3& velocity = characterMovement->velocity;
    // The exponential makes the result independent of the step length: at friction 8, a step of
    // 0.02 s closes 1 - e^-0.16, about 15%, of the gap, and two steps of 0.01 s close the same.
    velocity = Lerp(velocity, desiredVelocity, 1 - std::exp(-groundFriction * Clock::Delta()));
}

void PlayerMovement::NotGroundedMovement(Vec3 desiredVelocity) {
    NoteGround(false);
    Vec3& velocity = characterMovement->velocity;
    const float dt = Clock::Delta();
    // Without input the momentum is kept. Otherwise the flat velocity changes by at most 20 * 0.3
    // * 0.02 = 0.12 in a step of 0.02 s with the defaults, and the old vertical speed is added
    // back so that steering does not cancel a fall.
    if (!desiredVelocity.IsZero())
        velocity = Approach(velocity.Flat(), desiredVelocity, maxAcceleration * airControl * dt) + kUp * velocity.y;
    velocity += gravity * dt;
    velocity -= velocity * airFriction * dt;
}

void PlayerController::Move(Vec2 input) {
    const Vec3 direction = cam->Object().Forward() * input.y + cam->Object().Right() * input.x;
    playerMovement->Move(direction);
    Object().Face(direction.Flat());
}

PlayerControl::PlayerControl() : set(std::make_unique<ActionSet>(kActions)) { FindAction(kInput, true); }

ActionSet& PlayerControl::asset() {
    if (!set) Fail("The player's controls have been disposed of");
    return *set;
}

StickAction* PlayerControl::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) {
    StickAction* action = asset().Find(actionNameOrId);
    if (!action && throwIfNotFound) Fail(Format("There is no action \"{}\"", actionNameOrId));
    return action;
}

PlayerControl::FoundBinding PlayerControl::FindBinding(const ActionBinding& bindingMask) {
    const std::vector<ActionBinding>& bindings = asset().bindings;
    for (int i = 0; i < Count(bindings); ++i) {
        if (bindings[i].Fits(bindingMask)) return {i, FindAction(bindings[i].action)};
    }
    return {};
}

void PlayerControl::MovementActions::SetCallbacks(const Ref<IMovementActions>& receiver) {
    // The old receiver is unhooked from each event before the new one is added, so passing the
    // same receiver twice does not make it hear an event twice.
    const Ref<Entity> previous = std::exchange(control.movementReceiver, receiver).As<Entity>();
    for (Event<const StickAction&>* notice : {&Input().started, &Input().performed, &Input().canceled}) {
        if (previous) notice->RemoveAllOf(*previous);
        if (receiver)
            notice->Add(receiver.As<Entity>().Ptr(),
                        [receiver](const StickAction& context) { receiver->OnInput(context); });
    }
}

}  // namespace Veltrane
