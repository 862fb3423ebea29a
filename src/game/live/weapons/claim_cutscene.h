#pragma once

#include "engine/ui/fwd.h"
#include "game/live/fwd.h"

namespace Engine {
class AnimPlayer;
class OrbitRig;
class RigBrain;
}  // namespace Engine

namespace Veltrane {

/// On the hero: a short scene, played in a pause, in which he catches a new weapon. All times are real seconds.
class PlayerCalimWeapon : public Component {
public:
    Ref<AnimPlayer> animator;
    Ref<RigBrain> brain;
    Ref<OrbitRig> claimCamera;
    Ref<OrbitRig> handOverCamera;  ///< Follows nothing: it holds the gameplay view.
    Ref<SceneObject> crosshair, weaponHolder, weaponThrowPoint;
    Ref<UiRect> canvas, uiControl;

    std::string isClaimWeapon = "isClaimWeapon", isClaimWeaponJump = "isClaimWeaponJump";
    std::string Strafe = "Strafe", IsMoving = "IsMoving", isStartClaimWeapon = "isStartClaimWeapon";

    float timeDelayAnim = 1.5f, timeDelayAnim2 = 1.5f, timeClaimWeapon = 4.5f, timeCameraTransition = 1;
    float durationMoveUI = 0.5f, durationJump = 1, durationEnd = 0.15f;
    float jumpPower = 3;
    Vec3 jumpValueOffset;
    Ease jumpEase = Ease::Linear;

    void Init(Action onComplete);

private:
    Routine Play(Action onComplete);
    Routine CatchWeapon();
};

}  // namespace Veltrane
