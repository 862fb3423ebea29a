/*
 * Lends out switched-off copies of templates again instead of cloning each time, from pools found
 * by name. `Spawn` takes a copy from its template's idle list, or clones one, and records the
 * template it came from; `Despawn` uses that record to find the list to put it back on. The two
 * components at the end wait in a routine, one to give its object back, the other to destroy it.
 */
#include "game/core/pooling/spawn_pools.h"

namespace Veltrane {
namespace {
RunStatic<std::map<std::string, Ref<SpawnPool>>> poolsByName;
}

Ref<SceneObject> SpawnPool::Spawn(const Ref<SceneObject>& prefab, Vec3 position, Quat rotation,
                                  const Ref<SceneObject>& parent) {
    const Ref<SceneObject> holder = parent ? parent : Ref(Object());
    std::vector<Ref<SceneObject>>& idle = idleByPrefab[prefab];
    // Copies destroyed while idle go first, so that a list with entries left has a usable one at
    // its back.
    std::erase_if(idle, [](const Ref<SceneObject>& copy) { return !copy || copy->IsDoomed(); });

    Ref<SceneObject> copy;
    if (idle.empty()) {
        copy = prefab->Clone(position, rotation, holder);
    } else {
        copy = idle.back();
        idle.pop_back();
        copy->SetParent(holder, Keep::LocalPose);
        copy->SetPose(position, rotation);
    }
    prefabOfSpawned[copy] = prefab;
    copy->SetActive(true);
    return copy;
}

bool SpawnPool::Despawn(const Ref<SceneObject>& object) {
    // The record goes before the copy is switched off, so a second call from a disable hook finds
    // nothing and returns false.
    const auto spawned = prefabOfSpawned.extract(object);
    if (!spawned || !spawned.key()) return false;
    const Ref<SceneObject>& copy = spawned.key();
    copy->SetActive(false);
    copy->SetParent(Object(), Keep::LocalPose);
    idleByPrefab[spawned.mapped()].push_back(copy);
    return true;
}

SpawnPool& SpawnPools::Get(const std::string& name) {
    Ref<SpawnPool>& pool = (*poolsByName)[name];
    // An entry whose pool has been destroyed tests empty too, and gets a new pool under the same
    // name.
    if (!pool) pool = SceneObject::Create(name + "_SpawnPool").Add<SpawnPool>();
    return *pool;
}

void DelayDespawn::OnEnable() { StartRoutine(DespawnLater()); }

Routine DelayDespawn::DespawnLater() {
    co_await Wait(duration);
    SpawnPools::Get(poolKey).Despawn(Object());
}

void DelayDestroy::OnStart() { StartRoutine(DestroyLater()); }

Routine DelayDestroy::DestroyLater() {
    co_await Wait(duration);
    Object().Destroy();
}

}  // namespace Veltrane
