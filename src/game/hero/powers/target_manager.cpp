/*
 * Finds a target near the middle of the view, moves the crosshair towards it and casts the hero's
 * and other actors' shots. A timer runs the scan, which leaves a target and its offset for the
 * frame update; that projects them to the screen and eases the crosshair there. Camera shots then
 * pass through the crosshair's current place, which is how auto-aim bends them. The shooting casts
 * end in CastWithRay, which fills the one shared result. At the end, an animation behaviour
 * triggers the weapon once per cycle of the shooting animation.
 */
#include "game/hero/powers/target_manager.h"

#include "engine/anim/anim_player.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/ui.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/keys.h"
#include "game/core/save/base_profile.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

/// From this far through a cycle of the shooting animation, every update may fire again.
constexpr float kRefireProgress = 0.9f;

// The last drivable vehicle counts only while the player is in one, so that is tested first.
bool InGunnedVehicle() {
    if (!Player::InVehicle()) return false;
    const Ref<GameHeroDrivableVehicle> vehicle = CharacterInteractionController::Instance()->LastDrivableVehicle;
    return vehicle.As<GameHeroDrivableTank>() || vehicle.As<GameHeroDrivableHelicopter>();
}

}  // namespace

void TargetManager::OnStart() {
    if (!Camera) Camera = CamManager::Instance()->SceneCamera;
    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    if (!CrosshairImage || !CrosshairStart) {
        // Without both objects no scan is scheduled and the saved choice is not read; OnFrame
        // returns early on the same test.
        UseAutoAim = false;
        return;
    }
    // Both start at the place of rest, or the first frames would ease the crosshair in from the
    // zero position.
    ropeAimPosition = crosshairImagePosition = CrosshairStart->Position();
    CallEvery(0, aimingUpdateRate, {this, &TargetManager::ScanForTarget});
    LoadAutoAim();
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(std::string(AutoAimKey), true);
    ShowAutoAim();
}

void TargetManager::SaveAutoAim() const { BaseProfile::StoreValue(UseAutoAim, std::string(AutoAimKey)); }

void TargetManager::ChangeAutoAim() {
    // ShowAutoAim sets the toggle, and its report can lead back here. Without this return, loading
    // a saved "on" would flip it to off and store that.
    if (showingAutoAim) return;
    UseAutoAim = !UseAutoAim;
    ShowAutoAim();
    // With auto-aim off, OnFrame no longer places the image, so it must be put back to rest here
    // or it would stay where the last target drew it.
    if (CrosshairImage && CrosshairStart) CrosshairImage->Object().SetPosition(CrosshairStart->Position());
    SaveAutoAim();
}

void TargetManager::ShowAutoAim() {
    showingAutoAim = true;
    if (AutoAimToggle) AutoAimToggle->SetOn(UseAutoAim);
    showingAutoAim = false;
}

void TargetManager::ScanForTarget() {
    // Cleared before the early return, so that flying or entering a gunned vehicle drops the old
    // target at the next scan.
    AutoAimTarget = nullptr;
    if (!Enabled() || PlayerManager::Instance()->Player->IsFlying() || InGunnedVehicle()) return;

    const Ray aim = GetCameraScreenPointToRay();
    float nearest = kInfinity;
    for (const CastHit& hit : Physics::CastRayAll(aim.origin, aim.direction, distanceAutoAim, AimingLayerMask)) {
        const Ref<GameActor> actor = hit.Object().Get<GameActor>();
        // The ray starts at the camera, behind the hero, and so can meet him or something attached
        // to him; those hits are passed over, as are the dead.
        if (!actor || actor->Dead || actor->Object().IsWithin(PlayerManager::Instance()->Player->Object())) continue;
        const float distance = Distance(hit.Object().Position(), Camera->Object().Position());
        // The hits are not taken to be in order of distance. With actors at 40, 25 and 60 from the
        // camera, the one at 25 is kept.
        if (distance >= nearest) continue;
        nearest = distance;
        AutoAimTarget = hit.Object();
        // Kept in the target's own axes and turned to world space by TargetLocalOffset at each
        // use, so it follows a target that turns between scans.
        autoAimOffset = actor->NpcShootVectorOffset;
    }
}

void TargetManager::OnFrame() {
    if (!CrosshairImage || !CrosshairStart) return;
    // Where the crosshair is bound this frame is read first: read after, the aim set off a frame late, which is longer
    // at 30 frames a second than at 120. The ease was tuned as a share of the way a frame of 60 a second.
    UpdateCrosshair();
    const float share = Clock::EaseShare(autoAimPositioningSpeed / Clock::kTunedFramesPerSecond, Clock::Delta());
    // Eased even while auto-aim is off, so that switching it on does not start from an outdated
    // place.
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, share);
    if (UseAutoAim) CrosshairImage->Object().SetPosition(ropeAimPosition);
}

void TargetManager::UpdateCrosshair() {
    CrosshairImage->SetEnabled(!HideCrosshair);
    if (HideCrosshair) return;
    // One that has gone back to its pool since the scan is somewhere else now.
    const bool hasTarget = AutoAimTarget && AutoAimTarget->Active();
    crosshairImagePosition = CrosshairStart->Position();
    if (hasTarget && MoveCrosshair) {
        const Vec3 onScreen = Camera->WorldToScreen(AutoAimTarget->Position() + TargetLocalOffset());
        // A point behind the camera has no positive depth and its screen position would mislead,
        // so the crosshair then stays at rest. Depth is dropped because the image needs only x and
        // y.
        if (onScreen.z > 0) crosshairImagePosition = onScreen.WithZ(0);
    }
    CrosshairImage->color = hasTarget && ColorCrosshair && UseAutoAim ? Colors::kRed : CrosshairColor;
}

Vec3 TargetManager::TargetLocalOffset() const {
    return AutoAimTarget ? AutoAimTarget->DirectionToWorld(autoAimOffset) : Vec3{};
}

Vec3 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage ? CrosshairImage->Object().Position() : Vec3{Screen::Size().x / 2, Screen::Size().y / 2, 0};
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    // The scan looks through the place of rest, not the moved image; otherwise a target would drag
    // the scan along with the crosshair.
    return Camera->ScreenRay((CrosshairStart ? CrosshairStart->Position() : CurrCrosshairPosition()).XY());
}

const GameCastResult& TargetManager::ShootFromCamera(Ref<GameActor> owner, Vec3 scatterVector,
                                                     Ref<GameRangedWeapon> customWeapon) {
    Vec3 direction;
    // The scattered direction is dropped here. Without a custom weapon the distance is 0, which
    // CastWithRay turns into the camera's far clip.
    return ShootFromCamera(owner, scatterVector, direction, customWeapon ? customWeapon->AttackDistance : 0,
                           customWeapon, false);
}

const GameCastResult& TargetManager::ShootFromCamera(Ref<GameActor> owner, Vec3 scatterVector, Vec3& shotDirVector,
                                                     float maxShotDistance, Ref<GameRangedWeapon> customWeapon,
                                                     bool humanoidShoot) {
    const Ref<GameRangedWeapon> weapon =
        customWeapon ? customWeapon : PlayerManager::Instance()->Player->CurrentWeapon().As<GameRangedWeapon>();
    // The shot leaves from the weapon's muzzle, else from the weapon itself, and from the owner
    // when no ranged weapon is found.
    const SceneObject& muzzle = !weapon ? owner->Object() : weapon->Muzzle ? *weapon->Muzzle : weapon->Object();

    // Two casts are needed: this one finds the point under the crosshair, and the one from the
    // muzzle then meets whatever stands between the gun and that point.
    const Ray sight = Camera->ScreenRay(CurrCrosshairPosition().XY());
    const auto seen = Physics::CastRay(sight, Camera->farClip, ShootingLayerMask);
    const Vec3 aimPoint = seen ? seen->point : sight.At(Camera->farClip);

    Vec3 origin = muzzle.Position();
    // Only the sideways place of the muzzle is kept; height comes from the hold position and depth
    // is 0, so a gun pushed through a wall does not shoot from beyond it. A muzzle at (0.3, 1.4,
    // 0.8) in the owner's axes gives (0.3, 1, 0) by default.
    if (humanoidShoot)
        origin = owner->Object().ToWorld({owner->Object().ToLocal(origin).x, HumanoidWeaponHoldPosition.y, 0});
    Vec3 direction = (aimPoint - origin).Normalized();
    // An aim point behind the muzzle, such as a wall between camera and hero, would send the shot
    // backwards; it follows the camera's view instead, unless the weapon ignores its muzzle's
    // direction.
    if (!(weapon && weapon->IgnoreMuzzleDirection) && Dot(direction, muzzle.Forward()) < 0)
        direction = Camera->Object().Forward();
    // Scatter is added to a unit vector, so its size sets the spread whatever the distance. The
    // caller gets the direction with scatter included.
    shotDirVector = (direction + scatterVector).Normalized();
    return CastWithRay(owner, {origin, shotDirVector}, maxShotDistance);
}

const GameCastResult& TargetManager::ShootAt(Ref<GameActor> owner, Vec3 direction, float maxShootDistance) {
    return ShootFromAt(owner, owner->Object().Position() + HumanoidWeaponHoldPosition, direction, maxShootDistance);
}

const GameCastResult& TargetManager::ShootFromAt(Ref<GameActor> owner, Vec3 fromPos, Vec3 direction,
                                                 float maxShootDistance) {
    return CastWithRay(owner, {fromPos, direction.Normalized()}, maxShootDistance);
}

const GameCastResult& TargetManager::CastWithRay(Ref<GameActor> owner, Ray ray, float maxDistance) {
    if (maxDistance <= 0) maxDistance = Camera->farClip;
    // The result of a miss: no object, type None and a hit point at full range, so a caller still
    // has an end for the shot.
    castResult = {nullptr, ray.At(maxDistance), WallTargetTypeGame::None, nullptr, ray.direction, maxDistance};
    const auto hit = Physics::CastRay(ray, maxDistance, ShootingLayerMask);
    if (!hit) return castResult;

    castResult = {hit->Object(), hit->point, WallTargetTypeGame::Default, nullptr, ray.direction, hit->distance};
    const Ref<GameActor> actor = hit->Object().Get<GameActor>();
    // Scenery and the shooter himself stay at type Default with no HitEntity. A dead or friendly
    // actor is named in HitEntity, but is not marked as an enemy.
    if (!actor || actor == owner) return castResult;
    castResult.HitEntity = actor;
    if (actor->Dead || AreFriends(*owner, *actor)) return castResult;

    castResult.TargetType = WallTargetTypeGame::Enemy;
    if (actor.As<GameHeroVehicleStatus>()) PierceVehicle(ray.direction);
    return castResult;
}

// Carries the shot on from the vehicle's surface for up to 4 units, looking only at the character
// layer. An occupant found there takes over the hit position and entity; the other fields still
// describe the vehicle.
void TargetManager::PierceVehicle(Vec3 direction) {
    const auto hit =
        Physics::CastRay(castResult.HitPosition, direction, VehiclePierceRange, LayerBit(GameLayers::kCharacter));
    const Ref<GameActor> occupant = hit ? hit->Object().Get<GameActor>() : nullptr;
    if (!occupant) return;
    castResult.HitPosition = hit->point;
    castResult.HitEntity = occupant;
}

void HeroShootingAssistantCore::OnEnter(AnimPlayer& animator, const AnimStatus&) {
    if (!weaponController) weaponController = animator.Get<GameHeroWeaponController>();
    if (!weaponController) return Log::Error("Can't find WeaponController");
    const float delay = weaponController->CurrentWeapon()->AttackDelay;
    // The animation runs faster for a quicker weapon: a delay of 0.5 gives a speed of 2. The lower
    // bound avoids a division by zero.
    animator.Set(HeroAnim::kShootSpeed, 1 / std::max(delay, Clock::kStep));
    shooted = false;
}

void HeroShootingAssistantCore::OnUpdate(AnimPlayer&, const AnimStatus& status) {
    if (!weaponController) return;
    // Attacks only if the flag was down, and raises it in the same step. After a shot, an update
    // at 0.5 does nothing, one at 0.92 lowers the flag, and the following one attacks.
    if (!std::exchange(shooted, true)) weaponController->AttackWithWeapon();
    if (status.progress > kRefireProgress) shooted = false;
}

}  // namespace Veltrane
