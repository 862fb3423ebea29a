/*
 * Plays the scene in which the hero catches a weapon, as two routines side by side. `Play` stops
 * the game, leads from the gameplay view to the claim camera and back, and restores what it
 * changed; `CatchWeapon` throws the weapon into the hand meanwhile. Waits, tweens, the brain and
 * the animator run in real time, since they have to go on while the game's time is changed.
 */
#include "game/live/weapons/claim_cutscene.h"

#include "engine/anim/anim_player.h"
#include "engine/render/camera.h"
#include "engine/rig/orbit_rig.h"
#include "engine/rig/rig_brain.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "game/core/app/manager.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {

void PlayerCalimWeapon::Init(Action onComplete) { StartRoutine(Play(std::move(onComplete))); }

Routine PlayerCalimWeapon::Play(Action onComplete) {
    PopupBlockOperation::Show(0, {});
    Manager::Instance()->ChangeTimeScale(true);
    // Kept for both ends of the scene: the hand-over camera takes this pose now and again when the
    // claim camera is switched off.
    const Pose view = Camera::Main()->Object().WorldPose();
    handOverCamera->ForcePose(view.position, view.rotation);
    handOverCamera->SetEnabled(true);
    brain->realTime = true;
    weaponHolder->SetActive(false);
    animator->Set(Strafe, false);
    animator->Set(isStartClaimWeapon, true);

    co_await EndOfFrame();
    animator->realTime = true;
    claimCamera->heading = Heading(-Object().Forward());
    claimCamera->SetEnabled(true);
    handOverCamera->SetEnabled(false);
    crosshair->SetActive(false);
    animator->Set(isClaimWeapon, true);
    // Read before the tween starts, because the way back needs the original place. On a canvas
    // 1080 high, controls at y 0 slide to -1080.
    const Vec2 controlsPlace = uiControl->AnchoredPosition();
    TweenAnchoredPosition(uiControl, controlsPlace - Vec2{0, canvas->Size().y}, durationMoveUI)
        .InRealTime()
        .OnDone([controls = uiControl] { controls->Object().SetActive(false); });
    StartRoutine(CatchWeapon());

    // This wait has to outlast `CatchWeapon`. With the default times the throw starts at 1.5 s,
    // the weapon is settled at 2.65 s and the jump flag is set at 3 s, before it is cleared here
    // at 4.5 s. A shorter wait could clear the flag first and leave it set.
    co_await WaitReal(timeClaimWeapon);
    handOverCamera->ForcePose(view.position, view.rotation);
    handOverCamera->SetEnabled(true);
    claimCamera->SetEnabled(false);
    crosshair->SetActive(true);
    animator->Set(isClaimWeaponJump, false);

    co_await WaitReal(timeCameraTransition);
    handOverCamera->SetEnabled(false);
    Manager::Instance()->ChangeTimeScale(false);
    brain->realTime = animator->realTime = false;
    uiControl->Object().SetActive(true);
    TweenAnchoredPosition(uiControl, controlsPlace, durationMoveUI).InRealTime();
    animator->Set(isClaimWeapon, false);
    PopupBlockOperation::Dismiss();
    onComplete();
}

Routine PlayerCalimWeapon::CatchWeapon() {
    co_await WaitReal(timeDelayAnim);
    animator->Set(isStartClaimWeapon, false);
    const Ref<SceneObject> hand = weaponHolder->Parent();
    weaponHolder->SetParent({});
    weaponHolder->SetPosition(weaponThrowPoint->Position());
    weaponHolder->SetActive(true);
    // The jump aims at where the hand was at the throw, plus an offset. Returning to the hand and
    // easing the local pose to zero takes up that offset and any movement of the hand since.
    const auto settle = [weapon = weaponHolder, hand, seconds = durationEnd] {
        weapon->SetParent(hand);
        TweenLocalPosition(weapon, {}, seconds).InRealTime();
        TweenLocalRotation(weapon, {}, seconds).InRealTime();
    };
    TweenJump(weaponHolder, hand->Position() + jumpValueOffset, jumpPower, 1, durationJump)
        .With(jumpEase)
        .InRealTime()
        .OnDone(settle);

    co_await WaitReal(timeDelayAnim2);
    animator->Set(isClaimWeaponJump, true);
}

}  // namespace Veltrane
