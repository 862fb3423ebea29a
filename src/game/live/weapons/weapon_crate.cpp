/*
 * Drops a weapon crate from a pool ahead of the camera and opens the offer popup when the hero
 * walks into it. The spawner counts down, checks the place and stops its clock once a crate is
 * out; the crate restarts that clock when it is left behind or when its popup is answered. Crates
 * are reused, so `WeaponBox::Init` has to reset what the last drop left. `WeaponMoveToPath` stands
 * apart and leads an object along waypoints.
 */
#include "game/live/weapons/weapon_crate.h"

#include "engine/audio/speaker.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/core/keys.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/core/save/data_manager.h"
#include "game/hero/player/player.h"
#include "game/live/telemetry/telemetry.h"
#include "game/live/weapons/weapon_popup.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/screen_markers.h"

namespace Veltrane {
namespace {

constexpr float kSecondsAfterIntro = 15, kRetrySeconds = 5, kMarkerDelaySeconds = 2;
constexpr float kClearance = 5, kLeftBehindDistance = 100, kWaypointReach = 0.1f;

}  // namespace

void WeaponBoxSpawner::OnStart() {
    maxTimeRefresh = static_cast<float>(DataManager::Instance()->RemotePrefs().time_refresh_weapon_box);
    // An intro of 8 seconds gives a first wait of 23; without an intro it is 15.
    CountDown((FlyIntro ? FlyIntro->GetTime() : 0) + kSecondsAfterIntro);
}

void WeaponBoxSpawner::CountDown(float seconds) {
    curTimeRefresh = seconds;
    isRefresh = true;
}

void WeaponBoxSpawner::ResetLowTime() { CountDown(kRetrySeconds); }

void WeaponBoxSpawner::OnFrame() {
    if (!isRefresh) return;
    if (curTimeRefresh > 0) {
        curTimeRefresh -= Clock::Delta();
        return;
    }
    // Cleared before the check, because a failed drop calls `CountDown`, which sets it again;
    // clearing it afterwards would lose the retry.
    isRefresh = false;
    CheckShowBox();
}

void WeaponBoxSpawner::CheckShowBox() {
    if (GameMode::Instance()->GetFreeWeaponDataByID(true)) Show();
}

// The sphere keeps the drop point clear of nearby obstacles: with the default height of 5 it
// reaches down to the camera's level. The ray then takes the first thing below, so a point over a
// roof in `layerCheck` is refused even if terrain lies under it.
bool WeaponBoxSpawner::CanDropAt(Vec3 point) const {
    if (GameMode::Instance()->player->IsFlying() || !animator->Enabled()) return false;
    if (Physics::AnyInSphere(point, kClearance, layerCheck)) return false;
    const auto ground = Physics::CastRay(point, -kUp, kInfinity, layerCheck);
    return ground && ground->collider->Layer() == GameLayers::kTerrain;
}

void WeaponBoxSpawner::Show() {
    const Vec3 point = camera->Position() + camera->Forward().Flat() * far + kUp * height;
    if (!CanDropAt(point)) return ResetLowTime();
    SpawnPools::Get(PoolKeys::WeaponBox).Spawn(weaponBoxPrefab, point)->Get<WeaponBox>()->Init(this, player);
    boxAppearEffect->Object().SetPosition(point);
    boxAppearEffect->Play();
    TelemetryManager::Instance()->LogEvent_WeaponBoxShow();
}

void WeaponBox::Init(const Ref<WeaponBoxSpawner>& spawner, const Ref<SceneObject>& hero) {
    weaponBoxSpawner = spawner;
    player = hero;
    StartRoutine(MarkLater());
    audio->Play();
    // The direction runs from the hero to the crate, so the crate faces away from him.
    Object().Face((Object().Position() - player->Position()).Flat());
    // A reused body would otherwise keep the speed of its last fall.
    rb->SetVelocity({});
}

Routine WeaponBox::MarkLater() {
    target->SetEnabled(false);
    co_await Wait(kMarkerDelaySeconds);
    target->SetEnabled(true);
}

// Called at intervals by `slowUpdateProc`. At 99 units the crate stays, at 100 it goes, and the
// spawner's stopped clock has to be restarted here.
void WeaponBox::OnTooFarPlayer() {
    if (Distance(Object().Position(), player->Position()) < kLeftBehindDistance) return;
    weaponBoxSpawner->RefreshTime();
    Despawn();
}

void WeaponBox::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject->HasTag(TagKeys::Player) || GameMode::Instance()->IsInVehicle()) return;
    const auto offer = GameMode::Instance()->GetFreeWeaponDataByID(false);
    if (!offer) return Despawn();
    // Captures the spawner and not the crate, which is back in the pool before the popup is
    // answered. Either answer restarts the clock.
    PopupWeaponBox::ShowPaused(*offer, [spawner = weaponBoxSpawner](bool) { spawner->RefreshTime(); });
    Despawn();
    TelemetryManager::Instance()->LogEvent_WeaponBoxPopupShow();
}

void WeaponBox::Despawn() { SpawnPools::Get(PoolKeys::WeaponBox).Despawn(Object()); }

void WeaponMoveToPath::Init(std::vector<Vec3> points, Action arrived) {
    waypoints = std::move(points);
    onComplete = std::move(arrived);
    currentWaypointIndex = 0;
    isMove = true;
}

void WeaponMoveToPath::OnFrame() {
    if (!isMove) return;
    if (currentWaypointIndex >= Count(waypoints)) {
        // Stops before the callback, so that the callback may call `Init` with a new path. An
        // empty list ends here on its first frame.
        isMove = false;
        return onComplete();
    }
    SceneObject& object = Object();
    // `way` is taken before the step, so the turn still has a direction on the frame that lands on
    // the goal; a zero `way` has none and is skipped.
    const Vec3 goal = waypoints[currentWaypointIndex], way = goal - object.Position();
    object.SetPosition(Approach(object.Position(), goal, moveSpeed * Clock::Delta()));
    if (!way.IsZero()) object.SetRotation(Slerp(object.Rotation(), Quat::Facing(way), rotationSpeed * Clock::Delta()));
    if (Distance(object.Position(), goal) < kWaypointReach) ++currentWaypointIndex;
}

}  // namespace Veltrane
