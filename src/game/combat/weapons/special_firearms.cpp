/*
 * Adapts the ranged weapon to stamina as ammunition, to a barrel that must spin up, and to laser
 * lines. The two guns override the state query, so the shared shooting code obeys them unchanged.
 * The tracers listen for `AfterAttackEvent` and draw from the muzzle with the hit data stored just
 * before it. Their pooled lines are taken at the first shot, blanked when `LifeTime` runs out,
 * reused by the next shot and returned on disabling.
 */
#include "game/combat/weapons/special_firearms.h"

#include "engine/render/lines.h"
#include "game/core/pooling/object_pool.h"
#include "game/hero/player/player.h"

namespace Veltrane {

int GameEnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    const Ref<Player> hero = WeaponOwner().As<Player>();
    return hero ? static_cast<int>(hero->stats.stamina.Current / EnergyPerShot) : ammoInCartridgeCount;
}

std::string GameEnergyAmmoRangedWeapon::AmmoCountText() {
    currentAmmo = AmmoCount();  // Or the HUD would take the gun for empty.
    return std::to_string(currentAmmo);
}

void GameEnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (amount >= 0 || !WeaponOwner())
        ammoInCartridgeCount = AmmoInCartridgeCount() + amount;
    else if (const Ref<Player> hero = WeaponOwner().As<Player>())
        hero->stats.stamina.Change(-EnergyPerShot);
    AmmoChangedEvent(this);
}

// No reload starts here: the hero's empty gun stays `Idle` until his stamina covers a shot.
// `Shoot` means that the gun is ready, whether or not the caller wants to fire.
HeroRangedAttackStateCore GameEnergyAmmoRangedWeapon::GetRangedAttackState(bool /*isShoot*/) {
    using enum HeroRangedAttackStateCore;
    LastGetStateTime = Clock::Now();
    if (RefusingShotOnCooldown()) return Idle;
    if (FriendInLineOfFire().As<HeroHumanBase>()) return ShootInFriendly;
    if (IsOnCooldown()) return Idle;
    if (IsRecharging) return Recharge;
    return IsCartridgeEmpty() ? Idle : Shoot;
}

void GameMinigunRangedWeapon::DeInit() {
    GameRangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

HeroRangedAttackStateCore GameMinigunRangedWeapon::GetRangedAttackState(bool isShoot) {
    // With `RotateToShooting` 10, `CrankingCounter` 30 and frames of 0.02 s, each refusal adds
    // 0.6; the 17th reaches 10.2, and the 18th question goes on to the base class.
    if (currentRotateSpeed > RotateToShooting) return GameRangedWeapon::GetRangedAttackState(isShoot);
    currentRotateSpeed += Clock::Delta() * CrankingCounter;  // Asked once a frame by a gunman, once a step by the hero.
    // The fresh `lastAttackTime` keeps `OnPhysicsStep` from slowing the barrel while it is still
    // being spun up.
    LastGetStateTime = lastAttackTime = Clock::Now();
    return HeroRangedAttackStateCore::Idle;
}

void GameMinigunRangedWeapon::OnPhysicsStep() {
    constexpr float kCoastSeconds = 1;
    if (currentRotateSpeed <= 0) return;
    if (RotationAxisY)
        RotatedObject->Turn(Quat::Around(RotationAxisY->Up(), currentRotateSpeed));
    else
        RotatedObject->TurnLocal(Quat::Around(kRight, currentRotateSpeed));
    // After an attack at 20.0 with a delay of 0.1, the slowing starts past 21.1. It may end just
    // below 0, where the early return holds the barrel still.
    if (Clock::Now() > lastAttackTime + AttackDelay + kCoastSeconds)
        currentRotateSpeed -= Clock::kStep * CrankingCounter;
}

void GameLaserTracer::OnCreate() {
    currentRangedWeapon = Get<GameRangedWeapon>();
    // Raised for each pellet, so a shotgun redraws the one line and the last pellet's stays.
    currentRangedWeapon->AfterAttackEvent.Add(this, &GameLaserTracer::AttackEvent);
}

void GameLaserTracer::OnDisable() { Release(currentLaser); }

void GameLaserTracer::OnFrame() { HideIfExpired(currentLaser); }

void GameLaserTracer::AttackEvent(Ref<GameHeroWeapon> /*weapon*/) {
    ShootLaser();
    lastLaserTime = Clock::Now();
}

void GameLaserTracer::ShootLaser() {
    if (IsLive()) LineFromMuzzle(*currentRangedWeapon->Muzzle, currentLaser);
}

void GameLaserTracer::LineFromMuzzle(const SceneObject& muzzle, Ref<LineView>& line) const {
    constexpr float kLengthWithoutHit = 100;
    if (!line) line = GamePoolControl::Instance()->GetFromPool(LaserPrefab);
    const Vec3 start = muzzle.Position(), hit = currentRangedWeapon->LastHitPosition;
    const Vec3 direction = currentRangedWeapon->LastHitDirectionVector.Normalized();
    const float length = hit == Vec3{} ? kLengthWithoutHit : Distance(start, hit);

    line->points = {start};
    // A length of 10 with segments of 3 bends at 3, 6 and 9 and ends at 10; a length of 9 bends at
    // 3 and 6, so the end point is not doubled. `SegmentLength` must be above 0, as 0 makes the
    // bound infinite.
    for (int bend = 1; bend < length / SegmentLength; ++bend) {
        const float right = Random::Float(-LaserScatter, LaserScatter), up = Random::Float(-LaserScatter, LaserScatter);
        line->points.push_back(start + direction * (bend * SegmentLength) + muzzle.Right() * right + muzzle.Up() * up);
    }
    line->points.push_back(start + direction * length);
}

void GameLaserTracer::HideIfExpired(const Ref<LineView>& line) const {
    if (line && Clock::Now() - lastLaserTime > LifeTime) line->points.clear();
}

void GameLaserTracer::Release(Ref<LineView>& line) {
    const auto pool = GamePoolControl::Existing();
    // Without a pool just the reference is dropped. The points are cleared first, so that the
    // line's next user does not start with this beam.
    if (line && pool) {
        line->points.clear();
        pool->ReturnToPool(line->Object());
    }
    line = nullptr;
}

void GameFireEyesTracer::ShootLaser() {
    if (!IsLive() || !currentRangedWeapon) return;
    GameLaserTracer::ShootLaser();
    LineFromMuzzle(*currentRangedWeapon.As<GameFireEyes>()->SecondMuzzle, secondLaser);
}

void GameFireEyesTracer::OnFrame() {
    // `ShootLaser` fills both lines in one call, so an empty second line means that there is no
    // first one to hide either.
    if (!secondLaser) return;
    GameLaserTracer::OnFrame();
    HideIfExpired(secondLaser);
}

void GameFireEyesTracer::OnDisable() {
    if (!secondLaser) return;
    GameLaserTracer::OnDisable();
    Release(secondLaser);
}

}  // namespace Veltrane
