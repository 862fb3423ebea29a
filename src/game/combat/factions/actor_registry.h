#pragma once

#include <unordered_map>
#include <unordered_set>

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Who is alive, who was killed, and the alarm that spreads among NPCs. One for the run: it outlives scenes.
class GameEntityControl : public Entity {
public:
    /// The least seconds between two alarms of one disturber.
    static constexpr float CallOverallReloadTime = 2;

    /// The hero killed this actor, on foot or at the wheel.
    using PlayerKill = Event<Ref<GameActor>>;
    PlayerKill PlayerKillEvent;

    GameEntityControl();
    static Ref<GameEntityControl> Instance();
    /// The first registered hero body that is not remote-controlled.
    Ref<GameActor> Player() const;

    void Register(Ref<GameActor> enemy);
    void RegisterPlayer(Ref<GameActor> player);
    void RegisterLivingRagdoll(Ref<GameRagdollStatus> ragdoll);
    void UnregisterRagdoll(Ref<GameRagdollStatus> ragdoll);
    /// Grants the hero's kill experience and raises `PlayerKillEvent`.
    void OnDeath(Ref<GameActor> enemy);
    bool EntityWasKilled(Ref<GameActor> entity) const { return killedEntities.contains(entity); }

    void SingleAlarm(Ref<GameActor> disturber, Ref<GameActor> victim) const;
    /// Alarms the cowards, the police and the victim's friends that the hero can see. `victim` may be empty.
    void OverallAlarm(Ref<GameActor> disturber, Ref<GameActor> victim, Vec3 position, float range);

    std::vector<Ref<GameBaseStatusNPCCore>> FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                               bool onPlayerSignlineOnly) const;
    /// The nearest living actor strictly within the radius.
    Ref<GameActor> Find(Vec3 pos, float radius, std::string_view ignoreTag) const;

    /// Takes NPCs and vehicles away, and ends the knocked-down.
    void ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius);
    void ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius);
    static Routine DeInitRagdoll(Ref<GameRagdollStatus> ragdoll);

private:
    void DropDestroyed(const std::string& sceneName);
    void ForgetCaller(Ref<SceneObject> returned);

    // Lists rather than sets, so that the same seed walks them in the same order.
    std::vector<Ref<GameActor>> enemies, players;
    std::vector<Ref<GameRagdollStatus>> livingRagdolls;
    std::unordered_set<Ref<GameActor>> living, killedEntities;
    std::unordered_map<Ref<GameActor>, float> overallCallers;
};

}  // namespace Veltrane
