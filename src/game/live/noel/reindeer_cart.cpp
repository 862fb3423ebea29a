/*
 * Runs carts along the car lanes and keeps their number up around the hero. The manager checks on
 * a slow timer: it drops carts that have gone back to the pool, adds at most one, then returns
 * those too far away. Each cart steers itself from lane end to lane end in its own frame update. A
 * catch counts for the event quest at once, while the cart returns to the pool later by a delayed
 * routine.
 */
#include "game/live/noel/reindeer_cart.h"

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/core/core.h"
#include "game/core/save/data_manager.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

constexpr float kCheckSeconds = 2, kLingerSeconds = 3, kWaypointReach = 1;

SpawnPool& Carts() { return SpawnPools::Get(PoolKeys::ReindeerCart); }

}  // namespace

void ReindeerCart::Init(const Ref<GameRoadMap1>& map, GameRoadMapPoint1& start) {
    gameRoadMap1 = map;
    curRoadPoint = nextRoadPoint = &start;
    // Forced, because a cart from the pool may already hold the state `run`, and the animator
    // would then not be set.
    ChangeState(ReindeerCartState::run, true);
    GetNextPoint();
    // A catch switched off the collider and the model, so a reused cart needs both back.
    collider->SetEnabled(true);
    obj->SetActive(true);
    obj->SetLocalScale(kOne);
    collected = false;
}

void ReindeerCart::ChangeState(ReindeerCartState state, bool force) {
    // The animator is touched only when the state changes or on `force`, so `OnFrame` can call
    // this every frame.
    if (std::exchange(reindeerCartState, state) != state || force) animator->Set(run, state == ReindeerCartState::run);
}

void ReindeerCart::GetNextPoint() {
    GameTrafficControl::GetNextRoute(gameRoadMap1, curRoadPoint, nextRoadPoint, line);
    const LaneSegment lane =
        GameTrafficControl::Instance()->CalcTargetPoint(gameRoadMap1, curRoadPoint, nextRoadPoint, line);
    curPosition = lane.start.WithY(roadHeight);
    nextPosition = lane.end.WithY(roadHeight);
}

bool ReindeerCart::CheckHasObstacle() const {
    const Vec3 origin = rayCastPoint->Position();
    // What was hit does not matter: any hit within `distanceRayCast` makes the cart wait.
    return Physics::CastRay(origin, rayCastDirection->Position() - origin, distanceRayCast).has_value();
}

void ReindeerCart::OnFrame() {
    if (collected || !nextRoadPoint) return;
    // A blocked cart keeps its target and drives on towards it once the ray is free.
    if (CheckHasObstacle()) return ChangeState(ReindeerCartState::idle);
    SceneObject& cart = Object();
    cart.SetPosition(Approach(cart.Position(), nextPosition, speed * Clock::Delta()));
    // Turns by a share of what is left: a frame of 0.02 s covers 2% of the remaining turn, so
    // bends are rounded.
    cart.SetRotation(Lerp(cart.Rotation(), Quat::Facing(nextPosition - cart.Position()), Clock::Delta()));
    if (Distance(cart.Position(), nextPosition) <= kWaypointReach) GetNextPoint();
    ChangeState(ReindeerCartState::run);
}

void ReindeerCart::OnTriggerEnter(Collider& other) {
    if (other.HasTag(TagKeys::Player) && collider->Enabled()) Collect();
}

void ReindeerCart::Collect() {
    // Closes the cart to a second touch, since `OnTriggerEnter` tests this; otherwise one cart
    // could count twice.
    collider->SetEnabled(false);
    audio->PlayOnce(hahaClip);
    bangEffect->Play();
    obj->SetActive(false);
    StartRoutine(Utilss::delayCoroutine([cart = Ref(Object())] { Carts().Despawn(cart); }, kLingerSeconds));
    DataManager::Instance()->GameNoelEventPrefs().SetQuest_FindReindeerDrawn();
}

void ReindeerCartManager::Init(const Ref<SceneObject>& hero, const Ref<GameTrafficControl>& traffic) {
    player = hero;
    gameTrafficControl = traffic;
    slowUpdate = {kCheckSeconds, kCheckSeconds, {this, &ReindeerCartManager::Check}};
    lstReindeerCart.clear();
}

void ReindeerCartManager::Check() {
    // A caught cart has taken itself back.
    std::erase_if(lstReindeerCart, [](const Ref<ReindeerCart>& cart) { return !Carts().IsSpawned(cart->Object()); });
    CheckSpawn();
    CheckDespawm();
    slowUpdate.ResetTime();
}

void ReindeerCartManager::CheckSpawn() {
    // Caught carts were removed before this count: with a limit of 2 and one just caught, 1 is
    // left and a new cart may come in the same check.
    if (Count(lstReindeerCart) >= maxReindeerCart) return;
    GameRoadMapPoint1* point = GetRoadMapPoint();
    // A point without links offers no way on, so this check adds no cart and the next one draws
    // again.
    if (!point || point->links.empty()) return;
    _reindeerCart = Carts().Spawn(reindeerCartPrefab, point->Point, {}, Object())->Get<ReindeerCart>();
    _reindeerCart->Init(gameTrafficControl->m_RoadMapCars, *point);
    lstReindeerCart.push_back(_reindeerCart);
}

GameRoadMapPoint1* ReindeerCartManager::GetRoadMapPoint() const {
    std::vector<int> sectors = gameTrafficControl->ActiveSectors();
    Helper::Shuffle(sectors);
    for (const int sector : sectors) {
        const std::span<GameRoadMapPoint1* const> points = gameTrafficControl->RoadPointsOf(sector);
        if (points.empty()) continue;
        // One draw for each sector: if it falls too near the hero, the sector is passed over, even
        // if another of its points would do.
        GameRoadMapPoint1* point = Random::Pick(points);
        if (Distance(point->Point, player->Position()) >= distanceSpawn) return point;
    }
    return nullptr;
}

void ReindeerCartManager::CheckDespawm() {
    std::erase_if(lstReindeerCart, [this](const Ref<ReindeerCart>& cart) {
        // Distance is tested first, so a near cart is not despawned. With the default distances a
        // cart at 90 stays although none would be spawned nearer than 70, and one at 125 goes.
        return Distance(cart->Object().Position(), player->Position()) >= distanceDeSpawn &&
               Carts().Despawn(cart->Object());
    });
}

}  // namespace Veltrane
