#pragma once

#include "engine/audio/sound.h"
#include "game/core/timing/timers.h"
#include "game/vehicles/traffic/road_map.h"

namespace Engine {
class AnimPlayer;
class ParticleEmitter;
}  // namespace Engine

namespace Veltrane {

enum class ReindeerCartState : int { idle, run };

/// A pooled cart that follows the car lanes, waits behind obstacles, and is caught by the hero's touch.
class ReindeerCart : public Component {
public:
    Ref<AnimPlayer> animator;
    std::string run = "run";
    float speed = 10;
    float roadHeight = -4.4f;                         ///< The height at which it drives.
    Ref<SceneObject> rayCastPoint, rayCastDirection;  ///< The obstacle ray runs from the first towards the second.
    float distanceRayCast = 10;
    Ref<Collider> collider;
    Ref<ParticleEmitter> bangEffect;
    Ref<Speaker> audio;
    SoundPtr hahaClip;
    Ref<SceneObject> obj;    ///< The model.
    bool collected = false;  ///< Stops it where it is. A catch does not: the hidden cart drives on until returned.

    void Init(const Ref<GameRoadMap1>& map, GameRoadMapPoint1& start);
    void ChangeState(ReindeerCartState state, bool force = false);
    void GetNextPoint();
    bool CheckHasObstacle() const;
    /// Counts it and hides it; it drives on unseen for a moment before it goes back to the pool.
    void Collect();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    ReindeerCartState reindeerCartState = ReindeerCartState::idle;
    Ref<GameRoadMap1> gameRoadMap1;
    GameRoadMapPoint1 *curRoadPoint = nullptr, *nextRoadPoint = nullptr;
    int line = 1;
    Vec3 curPosition, nextPosition;
};

/// Keeps a few carts on the roads around the hero, once it has been started.
class ReindeerCartManager : public Component {
public:
    float distanceSpawn = 70;     ///< No nearer to the hero than this.
    float distanceDeSpawn = 120;  ///< Taken away from this far on.
    Ref<SceneObject> reindeerCartPrefab;
    int maxReindeerCart = 2;

    void Init(const Ref<SceneObject>& hero, const Ref<GameTrafficControl>& traffic);
    void CheckSpawn();
    void CheckDespawm();
    /// A point of an active sector, far enough from the hero; null if the draws found none.
    GameRoadMapPoint1* GetRoadMapPoint() const;

private:
    void OnFrame() override { slowUpdate.Update(); }
    void Check();

    Ref<SceneObject> player;
    Ref<GameTrafficControl> gameTrafficControl;
    std::vector<Ref<ReindeerCart>> lstReindeerCart;
    Ref<ReindeerCart> _reindeerCart;  ///< The last one spawned.
    TimeSlowUpdate slowUpdate;
};

}  // namespace Veltrane
