// HeroHumanBase: the swap of the body for a ragdoll.

#include "game/combat/ragdoll/ragdoll.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/core/core.h"
#include "game/hero/actor/hero_human_base.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/transformer.h"

namespace Veltrane {

void HeroHumanBase::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer && (canWakeUp || Transformer->currentForm == TransformerForm::Car)) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void HeroHumanBase::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    const Ref<SceneObject> bareHips = ragdoll->Find("hips");
    (bareHips ? bareHips : GetHipsTransform(*ragdoll))->Get<Body>()->AddForce(forceVector, Push::Impulse);
}

void HeroHumanBase::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    // A ragdoll that is already in use stays, and so must the note of where it came from.
    if (!currentRagdoll) {
        if (!canWakeUp && !IsTransformer)
            chosenRagdoll = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType);
        currentRagdoll = chosenRagdoll ? GamePoolControl::Instance()->GetFromPool(chosenRagdoll)
                                       : PlayerManager::Instance()->PlayerRagdoll();
    }
    PlaceRagdoll();
    initRagdoll = currentRagdoll;
    Object().SetActive(false);

    OnRagdollChanged();
    if (mainRigidbody) mainRigidbody->SetVelocity({});
    animController->Reset();

    if (isDrowning) {
        if (!ragdollDrowning) ragdollDrowning = currentRagdoll->Add<GameHeroRagdollDrowning>();
        ragdollDrowning->Init(GetRagdollHips(), Sensor()->CurrWaterSurfaceHeight());
    }
    if (IsHero()) WatchRagdoll(canWakeUp);
    if (canWakeUp)
        ArmWakeUp();
    else if (DestroyTime > 0)
        DestroyRagdollTime = Clock::Now() + DestroyTime;
}

void HeroHumanBase::PlaceRagdoll() {
    currentRagdoll->SetPose(Object().Position(), Object().Rotation());
    LastDamage = std::min(LastDamage, VelocityTreshold);
    // A body that goes limp goes on as it was moving, and the blow that felled it adds its push: one felled by a fall
    // goes on down into the ground, which the fall's upward push only slows, rather than being tossed up again.
    velocityDamage =
        LastHitVector * LastDamage / VelocityReduction + (mainRigidbody ? mainRigidbody->Velocity() : Vec3{});
    currentRagdoll->SetActive(false);
    CopyTransformRecurse(*rootModel, *currentRagdoll);
    currentRagdoll->SetActive(true);
    currentRagdoll->SetParent(Object().Parent());
}

void HeroHumanBase::WatchRagdoll(bool canWakeUp) {
    const Ref<CamManager> camera = CamManager::Instance();
    camera->SetCameraTarget(GetRagdollHips());
    // A death ragdoll comes with his death, which turns the camera to its dead view whatever body he dies in.
    if (canWakeUp) camera->SetCameraConfigMode("Ragdoll");
}

void HeroHumanBase::ArmWakeUp() {
    if (!RagdollWakeUper) return;
    Ref<GameRagdollWakeUperZorvik> wakeUper = currentRagdoll->GetBelow<GameRagdollWakeUperZorvik>();
    if (!wakeUper) {
        wakeUper = GamePoolControl::Instance()->GetFromPool<GameRagdollWakeUperZorvik>(RagdollWakeUper);
        wakeUper->Object().SetParent(GetRagdollHips());
        wakeUper->Object().SetLocalPose({});
    }
    wakeUper->Init(Object(), Health->Max, Health->Current, Defence, Faction);
}

void HeroHumanBase::CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll) const {
    PoseRagdollLike(model, ragdoll, LayerNumber, velocityDamage);
}

void HeroHumanBase::ClearCurrentRagdoll() {
    if (!currentRagdoll) return;
    const Ref<SceneObject> ragdoll = std::exchange(currentRagdoll, nullptr);
    if (std::exchange(chosenRagdoll, nullptr))
        GamePoolControl::Instance()->ReturnToPool(ragdoll);
    else
        ragdoll->SetActive(false);
    if (ragdollDrowning) ragdollDrowning->DestroyNow();
}

// The body's object stays where the ragdoll took over, and a fall or a blow may carry the ragdoll metres from there.
void HeroHumanBase::StandWhereRagdollLies() {
    const Ref<SceneObject> hips = GetRagdollHips();
    if (!hips) return;
    Vec3 feet = hips->Position();
    if (!ragdollDrowning) {
        const LayerMask floors = animController->advancedSettings.GroundLayerMask;
        for (const CastHit& hit : Physics::CastRayAll(feet, -kUp, kInfinity, Physics::Solids(floors))) {
            if (hit.Object().IsWithin(*currentRagdoll)) continue;
            feet.y = hit.point.y;  // The nearest hit is the highest.
            break;
        }
    }
    Object().SetPosition(feet);
    if (mainRigidbody) mainRigidbody->SetVelocity({});
}

Ref<SceneObject> HeroHumanBase::GetRagdollHips() const {
    return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr;
}

}  // namespace Veltrane
