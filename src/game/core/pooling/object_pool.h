#pragma once

#include <typeindex>

#include "game/core/timing/timers.h"

namespace Veltrane {

/// A component on the root of a pooled object that sets itself up for each use.
class GameActorIInitable {
public:
    virtual ~GameActorIInitable() = default;
    virtual void Init() = 0;    ///< After the object has been taken and switched on.
    virtual void DeInit() = 0;  ///< After it has been given back and switched off.
};

/// Gets the object that is about to go back to the pool.
using PoolEvent = Callback<void(Ref<SceneObject>)>;

struct PoolConfig {
    Ref<SceneObject> Prefab;  ///< Its name is the pool's.
    int InitialCount = 2;
    int MaximumCount = 100;  ///< Taken and vacant together.
    /// One entry per `GameActorIInitable` of the template, in its order.
    std::vector<std::type_index> InitableComponents;
    Ref<SceneObject> wrapper;  ///< Holds the vacant instances.
    int itemsInUse = 0;
};

/// The one-shot callbacks that run before a taken object goes back.
class GamePoolEventProcessorCore {
public:
    void Add(const Ref<SceneObject>& object, PoolEvent callback);
    /// Newest first. A failure is logged and the others still run.
    void Run(const Ref<SceneObject>& object);

private:
    std::unordered_map<Ref<SceneObject>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

/// The scene's stock of everything that comes and goes in play, keyed by template name. It owns every instance that it
/// has made and destroys none; a user holds one only until giving it back.
class GamePoolControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;

    bool IsDebug = false;
    std::vector<Ref<SceneObject>> DebugArray;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;
    /// A kind whose pool is made, with its first instances, as the scene starts, and the instances that it is made up
    /// to, one each physics step, beside what takes have asked for.
    struct PreparedPool {
        Ref<SceneObject> prefab;
        int stock = 0;
    };
    /// Play that meets one of these kinds late finds its pool ready and clones nothing for it, nor for the first few at
    /// once that it takes of a kind given a larger stock.
    std::vector<PreparedPool> PreparedPrefabs;

    /// Fails when the scene has no pool.
    static Ref<GamePoolControl> Instance();
    /// Empty when it has none, as while the scene is being taken down.
    static Ref<GamePoolControl> Existing();

    /// A root of the scene at that place, switched on and initialised. Fails when the template's pool is at its limit.
    Ref<SceneObject> GetFromPool(const Ref<SceneObject>& prefab, Vec3 position = {}, Quat rotation = {});
    template <class T>
    Ref<T> GetFromPool(const Ref<SceneObject>& prefab, Vec3 position = {}, Quat rotation = {}) {
        return GetFromPool(prefab, position, rotation)->Get<T>();
    }
    template <class T>
        requires(!std::is_same_v<T, SceneObject>)
    Ref<T> GetFromPool(const Ref<T>& prefab, Vec3 position = {}, Quat rotation = {}) {
        return GetFromPool<T>(Ref<SceneObject>(prefab->Object()), position, rotation);
    }

    /// Takes from a pool that must exist already. Despite its name it runs `Init` too.
    Ref<SceneObject> GetFromPoolNotInitable(const std::string& poolName, Vec3 position = {}, Quat rotation = {});
    template <class T>
    Ref<T> GetFromPoolNotInitable(const std::string& poolName, Vec3 position = {}, Quat rotation = {}) {
        return GetFromPoolNotInitable(poolName, position, rotation)->Get<T>();
    }

    /// Makes the template's pool unless there is one of its name.
    void InitPoolingPrefab(const Ref<SceneObject>& prefab, int initialCount = 2);
    void InitPoolingPrefab(const Ref<Component>& prefab, int initialCount = 2);
    /// The template's name must be new.
    void InitCustomConfig(PoolConfig config);

    /// True also for an instance that is vacant already; false for what never came from the pool.
    bool ReturnToPool(const Ref<SceneObject>& object);
    bool ReturnToPool(const Ref<Component>& component);
    /// In game time. It lapses if the object is given back sooner. False when the object is not taken.
    bool ReturnToPoolWithDelay(const Ref<SceneObject>& object, float seconds);
    bool ReturnToPoolWithDelay(const Ref<Component>& component, float seconds);

    /// `callback` runs once, while the object is still on. False when the object is not taken.
    bool AddBeforeReturnEvent(const Ref<SceneObject>& object, PoolEvent callback);
    bool AddBeforeReturnEvent(const Ref<Component>& component, PoolEvent callback);

    /// Empty unless the object is taken.
    Ref<SceneObject> PrefabOf(const Ref<SceneObject>& object) const;
    /// Instances still asked for by the refill queue.
    int PendingRefills() const;

    /// What one pool holds.
    struct Census {
        std::string name;
        int instances = 0;  ///< Taken and vacant.
        int inUse = 0;
        int made = 0;  ///< Ever, counting any that a user has destroyed.
        int pendingRefills = 0;
        int stock = 0;  ///< What it is made up to, an instance a physics step.
        /// Taken, but lying within a vacant instance: what held it went back without giving it back, so it stays
        /// taken, and the pool makes another in its place, until the holder's next user happens to give it back.
        int stranded = 0;
    };
    /// Every pool, by name.
    std::vector<Census> Censuses() const;

    /// Null when there is no such pool.
    const PoolConfig* GetConfig(const std::string& poolName) const;
    const PoolConfig* GetConfig(const Ref<SceneObject>& prefab) const { return GetConfig(prefab->Name()); }

    /// Fills `buffer`, a sized list of `Ref<T>`, from the taken instances in order of taking. Returns how many it put.
    template <class T, class Buffer>
    int GetItemInUse(Buffer& buffer) const {
        int stored = 0;
        for (const Ref<SceneObject>& item : activeItems) {
            if (stored == Count(buffer)) break;
            if (const Ref<T> component = item ? item->Get<T>() : nullptr) buffer[stored++] = component;
        }
        return stored;
    }

private:
    struct Pool {
        PoolConfig config;
        std::vector<Ref<SceneObject>> vacant;
        int made = 0;
        int stock = 0;    ///< The instances, taken and vacant, that it is made up to, an instance a step.
        int objects = 1;  ///< In one instance, itself and all its parts.
        /// The most that play is likely to have out at once, as given when the scene started and raised to each new
        /// high beyond it: a take that empties the pool with no more out than that asks for nothing more.
        int foreseen = 0;
    };

    struct PoolFillRequest {
        Pool* pool;
        int ToFillCount;
    };

    struct Loan {
        Pool* pool;
        uint64_t serial;  ///< Tells one use of an instance from the next.
        float takenAt;
        bool ending = false;
    };

    static constexpr float kReportSeconds = 10, kRefillSeconds = 0.6f;
    static constexpr int kRefillCount = 3;
    /// The instances that each physics step makes towards the pools' stocks: one at a time, so that no frame pays for
    /// a batch of clones.
    static constexpr int kTopUpPerStep = 1;
    /// The stock that a pool is made up to, for each of its kind out at once when a take empties it.
    static constexpr int kStockPerMostInUse = 2;
    /// The most objects that a pool's margin over a new high of its kind out at once holds, beyond its first spare: a
    /// kind of a few objects keeps its three spares and doubles, a ragdoll or a person keeps one.
    static constexpr int kMarginObjects = 40;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void CreateInstance(Pool& pool);
    bool Fill(Pool& pool);
    static int Margin(const Pool& pool, int wanted);
    static bool HasSpares(const Pool& pool);
    static int Instances(const Pool& pool);
    void Refill();
    void RaiseStock(Pool& pool);
    void TopUp();
    void ForgetDestroyed();
    void Report();

    std::map<std::string, Pool> pools;
    std::unordered_map<Ref<SceneObject>, Loan> itemsInUse;
    std::vector<Ref<SceneObject>> activeItems;
    std::deque<PoolFillRequest> fillRequests;
    std::deque<Pool*> belowStock;  ///< Pools with fewer instances than their stock, in the order their stock was set.
    GamePoolEventProcessorCore eventProcessor;
    uint64_t loansMade = 0;
    GameSlowUpdateCore slowUpdateProc{{this, &GamePoolControl::Report}, kReportSeconds};
    GameSlowUpdateCore autoFillUpdateProc{{this, &GamePoolControl::Refill}, kRefillSeconds};
};

}  // namespace Veltrane
