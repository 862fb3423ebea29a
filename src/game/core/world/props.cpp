/*
 * Turns standing props into physics bodies on a hard hit, limits how fast the loose ones move, and
 * puts them back when their object is switched off. A prop enlists in its setup while it is
 * enabled, and on each physics step the control has its setups walk their lists. The body is made
 * at the knock and dropped at the reset, so those two steps must keep it and `alreadyDynamic` in
 * agreement.
 */
#include "game/core/world/props.h"

#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"

namespace Veltrane {
namespace {
constexpr float kSecondsBeforeHiding = 5;
}

void GamePDOSetup::Add(const Ref<GamePDODynamicObj>& prop) {
    if (!Has(m_UpdateList, prop)) m_UpdateList.push_back(prop);
}

void GamePDOSetup::Remove(const Ref<GamePDODynamicObj>& prop) { RemoveFirst(m_UpdateList, prop); }

void GamePDOSetup::CallOnFixedUpdate() {
    for (const Ref<GamePDODynamicObj>& prop : m_UpdateList) {
        Body* body = prop->OwnBody().Ptr();
        // Squares are compared to spare a root for each prop. With a cap of 75 the limit is 5625,
        // so a body at 80 (6400) is slowed to 75 in its old direction.
        if (body && body->Velocity().LengthSquared() > MaxSqrVelocity)
            body->SetVelocity(body->Velocity().Normalized() * MaxVelocity);
    }
}

void GamePDOControl::OnPhysicsStep() {
    m_Lenght = Count(m_PdoConfigs);
    for (const Ref<GamePDOSetup>& setup : m_PdoConfigs) setup->CallOnFixedUpdate();
}

void GamePDODynamicObj::OnCreate() {
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();
    m_Animation = Get<ClipPlayer>();
}

void GamePDODynamicObj::OnEnable() {
    SetAnimated(true);
    m_Config->Add(this);
}

void GamePDODynamicObj::OnDisable() {
    m_Config->Remove(this);
    // Disabling the component on an object that is still active leaves a loose prop lying where it
    // is.
    if (Object().Active() || !ownRigidbody) return;
    std::exchange(ownRigidbody, {})->Destroy();
    alreadyDynamic = false;
    Object().SetPose(initialPosition, initialRotation);
    SetAnimated(true);
}

void GamePDODynamicObj::OnContactBegin(const Contact& contact) {
    // The other side must have a body, so resting on static ground never counts. An impulse equal
    // to `StayImpulse` is already enough.
    if (alreadyDynamic || !contact.otherBody || contact.impulse.Length() < m_Config->StayImpulse) return;
    contact.otherBody->SetVelocity(contact.relativeVelocity);  // The striker keeps the motion that it had.
    ReplaceOnDynamic();
}

void GamePDODynamicObj::ReplaceOnDynamic(Vec3 force, Vec3 torque) {
    SetAnimated(false);
    // The flag is set before the event is raised, so a handler that calls back in here adds its
    // impulses to the same body.
    if (!std::exchange(alreadyDynamic, true)) {
        // The body of its last tumble may not have been removed yet.
        if (const Ref<Body> old = Get<Body>()) old->DestroyNow();
        ownRigidbody = Object().Add<Body>(static_cast<float>(m_Config->BodyMass));
        KnockedLoose();
    }
    ownRigidbody->AddForce(force, Push::Impulse);
    ownRigidbody->AddTorque(torque, Push::Impulse);
}

void GamePDODynamicObj::SetAnimated(bool animated) {
    if (m_Animation) m_Animation->SetEnabled(animated);
}

void GamePDODynamicObj::DisableVisual() {
    if (disableWhenBeHit) StartRoutine(HideLater());
}

Routine GamePDODynamicObj::HideLater() {
    co_await Wait(kSecondsBeforeHiding);
    Object().SetActive(false);
}

}  // namespace Veltrane
