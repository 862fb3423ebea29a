/*
 * Small behaviours for scene objects: forwarding a clip event, copying a position each late frame,
 * and launching bodies at a point.
 */
#include "game/core/util/small_components.h"

#include "engine/physics/collider.h"

namespace Veltrane {

void AnimatorEventConfig::OnMessage(const Message& message) {
    if (message.name == "OnEvent") OnEvent(message.text);
}

void FollowPosition::OnLateFrame() {
    if (target) Object().SetPosition(target->Position());
}

void Gravity::OnCreate() {
    const Ref<SphereCollider> own = Get<SphereCollider>();
    sphere = own;
    // The object must carry a sphere collider, as it is dereferenced unchecked.
    gravityRadius = own->Radius();
}

void Gravity::DisableSphere() { sphere->SetEnabled(false); }

void Gravity::EnableSphere() { sphere->SetEnabled(true); }

void Gravity::AddGravity(const Ref<Collider>& other, Vec3 target, float speed) {
    if (other->AttachedBody()) StartRoutine(Pull(other, target, speed));
}

Routine Gravity::Pull(Ref<Collider> other, Vec3 target, float speed) {
    co_await NextFrame();
    // Looked up again because the collider or its body may have gone during the frame's wait.
    const Ref<Body> body = other ? other->AttachedBody() : nullptr;
    if (!body) co_return;
    tempVelocity = (target - other->Object().Position()).Normalized() * speed;
    // Replaces the body's velocity once; nothing keeps pulling afterwards.
    body->SetVelocity(tempVelocity);
}

}  // namespace Veltrane
