#pragma once

#include "engine/render/fwd.h"
#include "game/hero/powers/blow.h"

namespace Veltrane {

/// The super kick. It sits on a trigger in front of the hero and strikes the first thing that stayed in it.
class CharacterKick : public Component, public PushSettings {
public:
    static constexpr std::string_view SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5;

    /// From the start of a kick until it has hit or missed.
    static inline RunStatic<bool> isInKickState;

    bool isKicking = false;
    Ref<SceneObject> SuperKickButton;
    Ref<SceneObject> objIconVideo;
    float TimeOffsetForAnimation = 0.5f;
    float kickDamage = 100;
    int staminaForKick = 50;
    Ref<TrailView> trailRenderer;
    float timeTrail = 0.7f;

    bool KickConditions() const;
    /// Forgets the target and hides the button.
    void Reset();
    void Kick();
    void Push(Body& body, float multiplier) const { PushFrom(Object(), body, multiplier); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartKick();
    Routine Animate();
    void HideTrail();

    Ref<SceneObject> lastTarget;
    Vec3 hitPosition;
    float kickTimer = 0;
    bool isAbleToKick = false, isGrounded = false, isEnoughStamina = false;
    Ref<HeroAnimController> animationController;
    Ref<Player> player;
};

}  // namespace Veltrane
