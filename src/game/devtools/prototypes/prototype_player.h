#pragma once

#include "engine/input/action_set.h"
#include "engine/physics/capsule_mover.h"
#include "engine/render/fwd.h"
#include "game/game.h"

// A small camera-relative character, apart from the game's hero.
namespace Veltrane {

/// Turns a wanted direction into the velocity of a capsule: quickly on the ground, weakly in the air.
class PlayerMovement : public Component {
public:
    Ref<CapsuleMover> characterMovement;
    float speed = 10;
    bool isLocked = false;  ///< Keeps the direction that it has.
    bool freeze = false;    ///< Neither steps nor turns.
    Callback<void(bool)> OnGroundChanged;
    float groundFriction = 8;  ///< Per second.
    float maxAcceleration = 20;
    Vec3 gravity{0, -9.81f, 0};
    float airControl = 0.3f;   ///< The share of `maxAcceleration` that it has in the air.
    float airFriction = 0.1f;  ///< Per second.
    Vec3 movementDirection;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value) { isLocked = value; }
    bool Freeze() const { return freeze; }
    void SetFreeze(bool value) { freeze = value; }

    void Move(Vec3 dir);
    void UpdateMove();
    void UpdateComponent();
    void RotateTowards(Vec3 worldDirection, float maxDegreesDelta, bool updateYawOnly);
    void GroundedMovement(Vec3 desiredVelocity);
    void NotGroundedMovement(Vec3 desiredVelocity);

private:
    void NoteGround(bool grounded);

    bool isGround = false;
};

/// Steps a PlayerMovement, and steers it along a camera's axes.
class PlayerController : public Component {
public:
    Ref<Camera> cam;
    Ref<PlayerMovement> playerMovement;

    void Move(Vec2 input);

private:
    void OnPhysicsStep() override { playerMovement->UpdateComponent(); }
};

/// The prototype's input: one action on a gamepad's left stick. It starts disabled.
class PlayerControl {
public:
    class IMovementActions {
    public:
        virtual ~IMovementActions() = default;
        virtual void OnInput(const StickAction& context) = 0;
    };

    /// The map "Movement".
    class MovementActions {
    public:
        explicit MovementActions(PlayerControl& control) : control(control) {}

        void Enable() { control.asset().SetEnabled(true, kMap); }
        void Disable() { control.asset().SetEnabled(false, kMap); }
        bool enabled() { return Input().enabled; }
        StickAction& Input() { return *control.FindAction(kInput, true); }
        /// Takes the place of the previous receiver, which is a component or another entity; empty for none.
        void SetCallbacks(const Ref<IMovementActions>& receiver);

    private:
        PlayerControl& control;
    };

    PlayerControl();
    void Dispose() { set.reset(); }

    /// Fails once it is disposed of. Its members are the set's bindings, mask, devices and control schemes.
    ActionSet& asset();
    void Enable() { asset().SetEnabled(true); }
    void Disable() { asset().SetEnabled(false); }
    bool Contains(const StickAction& action) { return asset().Find(action.id) == &action; }
    auto begin() { return asset().actions.begin(); }
    auto end() { return asset().actions.end(); }
    StickAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false);

    struct FoundBinding {
        int index = -1;
        StickAction* action = nullptr;
    };
    FoundBinding FindBinding(const ActionBinding& bindingMask);

    MovementActions Movement() { return MovementActions(*this); }

private:
    static constexpr const char *kMap = "Movement", *kInput = "Movement/Input";

    std::unique_ptr<ActionSet> set;
    Ref<IMovementActions> movementReceiver;
};

}  // namespace Veltrane
