#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// What a kind of prop weighs and withstands. It also lists the props of its kind that are switched on.
class GamePDOSetup : public Asset {
public:
    int BodyMass = 190;
    float StayImpulse = 9000;  ///< The least impulse that knocks a prop loose.
    float MaxVelocity = 75;

    void Add(const Ref<GamePDODynamicObj>& prop);
    void Remove(const Ref<GamePDODynamicObj>& prop);
    /// Caps the speed of the loose props.
    void CallOnFixedUpdate();

private:
    void OnLoad() override { MaxSqrVelocity = Square(MaxVelocity); }

    float MaxSqrVelocity = 0;
    std::vector<Ref<GamePDODynamicObj>> m_UpdateList;
};

/// Steps the setups of a scene.
class GamePDOControl : public Component {
public:
    std::vector<Ref<GamePDOSetup>> m_PdoConfigs;
    int m_Lenght = 0;

private:
    void OnPhysicsStep() override;
};

/// Street furniture: a static collider until something hits it hard enough, and a body from then on. Switching its
/// object off puts it back in its place.
class GamePDODynamicObj : public Component {
public:
    Ref<GamePDOSetup> m_Config;
    bool disableWhenBeHit = false;
    /// Raised when it comes loose; content may bind `DisableVisual` to it.
    Event<> KnockedLoose;

    /// Knocks it loose, if it is not yet, and applies both as impulses.
    void ReplaceOnDynamic(Vec3 force = {}, Vec3 torque = {});
    /// With `disableWhenBeHit`, switches it off a few seconds from now.
    void DisableVisual();

    /// Empty while it stands in its place.
    const Ref<Body>& OwnBody() const { return ownRigidbody; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;

    void SetAnimated(bool animated);
    Routine HideLater();

    Ref<Component> m_Animation;
    Vec3 initialPosition;
    Quat initialRotation;
    Ref<Body> ownRigidbody;
    bool alreadyDynamic = false;
};

}  // namespace Veltrane
