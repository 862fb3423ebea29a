#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

enum class GameRespawnedObjType : int { None = -1, Entity, Pickup, CollectionItem };

/// Takes an NPC or a pick-up from the pool each time it is switched on while its last one is gone. Build it switched
/// off, under a parent that stays on: the stash finds it and switches it with its sector. Its first child, if it has
/// one, is a placeholder and is destroyed.
class GameObjRespawner : public Component {
public:
    Ref<SceneObject> ObjectPrefab;
    GameRespawnedObjType ObjectType = GameRespawnedObjType::Entity;
    float RespawnTime = 60;  ///< Game seconds after a kill or a pick-up.
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool isTaken = false;  ///< Its collectible has been collected.
    bool DebugVal = false;
    Ref<SceneObject> controlledObject;  ///< What it has spawned, while that is out of the pool.

    void SetCollectionRespawner() { ObjectType = GameRespawnedObjType::CollectionItem; }
    void SetIsTaken(bool taken) { isTaken = taken; }
    /// The point's own stream of the run's dice, from its place. What is drawn for its spawns comes from it, so what
    /// stands here does not hang on what was drawn elsewhere before.
    Dice& OwnDice();

protected:
    void OnEnable() override;

    float lostControllTime = 0;  ///< The earliest game time of the next spawn.

private:
    void Awaken();
    void Spawn();
    void ChooseBrain();

    bool awaked = false;
    std::optional<Dice> dice;
};

/// A respawn point whose template can be swapped in play.
class GameControlableObjRespawner : public GameObjRespawner {
public:
    /// A spawn is due at once. A `type` of `None` keeps the kind; `instantReturn` first takes the present object away.
    void SetNewObject(const Ref<SceneObject>& newObject, GameRespawnedObjType type, bool instantReturn);
    Ref<SceneObject> GetControlledObject() const { return controlledObject; }
};

}  // namespace Veltrane
