/*
 * Stores what game code sets on a body and tells the simulation about it. The simulation's side is
 * reached through `rigid`, which is checked before each use, so without one the setters only
 * store. Changes to the mass settings just mark the rigid's mass stale, and pushes add up in
 * `linear` and `angular` until a step takes them.
 */
#include "engine/physics/body.h"

#include "engine/physics/detail/world.h"

namespace Engine {

using Dynamics::Rigid;

namespace {

constexpr float kLeastMassKg = 1e-4f;

Dynamics::World& Simulation() { return Dynamics::World::Current(); }

// Setters leave the mass stale, so it is brought up to date before anything derived from it is
// read.
const Rigid& WithMass(Rigid& rigid) {
    Simulation().CatchUp();
    rigid.UpdateMass();
    return rigid;
}

}  // namespace

void Body::SetMass(float kilograms) {
    mass = std::max(kilograms, kLeastMassKg);
    MassChanged();
}

void Body::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    // Velocity and queued pushes are cleared as well, so no motion carries over from one kind to
    // the other.
    if (*rigid) Simulation().Restart(**rigid);
    velocity = spin = {};
    linear = angular = {};
}

void Body::SetGravity(bool value) {
    if (std::exchange(gravity, value) != value) Wake();
}

void Body::SetFrozen(Freeze value) {
    if (std::exchange(frozen, value) != value) MassChanged();
}

Vec3 Body::CenterOfMass() const { return centerOfMass ? *centerOfMass : *rigid ? WithMass(**rigid).center : Vec3{}; }

void Body::SetCenterOfMass(Vec3 local) {
    centerOfMass = local;
    MassChanged();
}

void Body::ResetCenterOfMass() {
    centerOfMass.reset();
    MassChanged();
}

// With neither set moments nor a rigid to ask, the mass stands in for each moment: 5 kg gives (5,
// 5, 5).
Vec3 Body::Inertia() const { return inertia ? *inertia : *rigid ? WithMass(**rigid).inertia : kOne * mass; }

void Body::SetInertia(Vec3 moments) {
    inertia = moments;
    MassChanged();
}

void Body::ResetInertia() {
    inertia.reset();
    MassChanged();
}

void Body::MassChanged() {
    if (!*rigid) return;
    (*rigid)->massStale = true;
    Wake();
}

void Body::SetVelocity(Vec3 value) {
    if (kinematic) return;
    velocity = value;
    // Zero does not wake the body, since stopping one that sleeps changes nothing.
    if (!value.IsZero()) Wake();
}

void Body::SetSpin(Vec3 value) {
    if (kinematic) return;
    spin = value;
    if (!value.IsZero()) Wake();
}

void Body::AddForce(Vec3 amount, Push kind) { Queue(linear, amount, kind); }
void Body::AddTorque(Vec3 amount, Push kind) { Queue(angular, amount, kind); }

// The torque of an off-centre push depends on the mass, even for the kinds that ignore it. An
// acceleration of 2 on 5 kg, at right angles to an arm of 3, is therefore queued as a torque of 2
// * 5 * 3 = 30 of kind `Force`.
void Body::AddForceAt(Vec3 amount, Vec3 worldPoint, Push kind) {
    const bool massless = kind == Push::Acceleration || kind == Push::VelocityChange;
    const Push withMass = kind == Push::Force || kind == Push::Acceleration ? Push::Force : Push::Impulse;
    AddForce(amount, kind);
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), amount * (massless ? mass : 1)), withMass);
}

void Body::AddBlast(float amount, Vec3 center, float radius, float lift, Push kind) {
    const Vec3 middle = WorldCenterOfMass();
    // At a distance of 4 with a radius of 10 the share is 0.6, so an amount of 100 pushes with 60.
    const float share = radius > 0 ? Saturate(1 - Distance(middle, center) / radius) : 1;
    const Vec3 away = middle - center + kUp * lift;
    AddForce((away.IsZero() ? kUp : away.Normalized()) * (amount * share), kind);
}

void Body::Queue(Queued& queue, Vec3 amount, Push kind) {
    const bool lasts = kind == Push::Force || kind == Push::Acceleration;
    // A single amount that is not finite would spoil the whole sum, so it is dropped before it is
    // added.
    if (kinematic || amount.IsZero() || !amount.IsFinite() || (lasts && Clock::TimeScale() == 0)) return;
    const bool massless = kind == Push::Acceleration || kind == Push::VelocityChange;
    (massless ? queue.velocityChange : queue.impulse) += amount * (lasts ? Clock::kStep : 1);
    Wake();
}

bool Body::Asleep() const { return *rigid && (*rigid)->asleep; }

void Body::Wake() {
    if (*rigid) (*rigid)->Wake();
}

void Body::OnEnable() { Simulation().Add(*this); }

void Body::OnDisable() {
    Simulation().Remove(*this);
    velocity = spin = {};
    linear = angular = {};
}

void Body::OnMoved() {
    if (*rigid) Simulation().NoteMoved(**rigid);
}

void Body::OnHierarchyChanged() {
    if (*rigid) Simulation().NoteReparented(**rigid);
}

}  // namespace Engine
