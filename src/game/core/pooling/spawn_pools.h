#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// A named stock of short-lived copies of any templates: effects, crates, event figures. Unlike `GamePoolControl` it
/// has no limit and no `Init`; a copy just gets its enable and disable hooks.
class SpawnPool : public Component {
public:
    /// A switched-on copy at that place, under `parent` or else under the pool.
    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, Vec3 position = {}, Quat rotation = {},
                           const Ref<SceneObject>& parent = {});
    /// Switches a copy off and takes it back. False, with no effect, for an object that this pool has not out.
    bool Despawn(const Ref<SceneObject>& object);
    bool IsSpawned(const Ref<SceneObject>& object) const { return prefabOfSpawned.contains(object); }

private:
    std::unordered_map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> idleByPrefab;
    std::unordered_map<Ref<SceneObject>, Ref<SceneObject>> prefabOfSpawned;
};

namespace SpawnPools {
/// The current scene's pool of that name (one of `PoolKeys`), made on first use.
SpawnPool& Get(const std::string& name);
}  // namespace SpawnPools

/// Gives its object back to a spawn pool a while after each time it is switched on.
class DelayDespawn : public Component {
public:
    std::string poolKey;
    float duration = 2;

private:
    void OnEnable() override;
    Routine DespawnLater();
};

/// Destroys its object a while after it starts.
class DelayDestroy : public Component {
public:
    float duration = 2;

private:
    void OnStart() override;
    Routine DestroyLater();
};

}  // namespace Veltrane
