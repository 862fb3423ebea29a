// What scripts can read of the pools' stock, and what it weighs on the heap.

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "driver.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/core/pooling/object_pool.h"

namespace Playtest {
namespace {

int TreeSize(const SceneObject& object) {
    int size = 1;
    for (const SceneObject* child : object.Children()) size += TreeSize(*child);
    return size;
}

/// Of the tree under `object`, the objects that belong to taken instances, wherever their users have put them.
int TakenObjects(const GamePoolControl& pool, SceneObject& object) {
    if (pool.PrefabOf(object)) return TreeSize(object);
    int taken = 0;
    for (SceneObject* child : object.Children()) taken += TakenObjects(pool, *child);
    return taken;
}

/// The objects that make up the pools' instances, vacant and taken: a stock that grows as play first asks for each kind
/// and stays within the pools' limits.
int PoolStockObjects(const GamePoolControl& pool) {
    int objects = TreeSize(pool.Object());
    for (SceneObject* root : Scenes::Current().Roots())
        if (root != &pool.Object()) objects += TakenObjects(pool, *root);
    return objects;
}

/// Zero in a scene without a pool, so that a soak can read it anywhere.
const StateSource poolStock([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    state.Set("poolStock", pool ? PoolStockObjects(*pool) : 0);
});

/// The pools' stock read as play goes on, every so many seconds of each scene's time, between two of a script's looks.
struct StockSampling {
    struct Sample {
        std::string scene;
        int seconds = 0, stock = 0;
    };
    float interval = 0;  ///< None while zero.
    Ref<Scene> scene;
    float lastAt = 0;
    std::vector<Sample> samples;
};

StockSampling& Sampling() {
    static StockSampling sampling;
    return sampling;
}

/// A scene built again starts its count anew, from its first frame. One is told from the one before by what it is.
const FrameWatch stockWatch([](const Driver&) {
    StockSampling& sampling = Sampling();
    if (sampling.interval <= 0) return;
    const Ref<Scene> scene = Scenes::Current();
    if (scene != sampling.scene) {
        sampling.scene = scene;
        sampling.lastAt = 0;
        return;
    }
    const float now = Clock::SceneNow();
    if (now < sampling.lastAt + sampling.interval) return;
    sampling.lastAt += sampling.interval;
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    sampling.samples.push_back({scene->Name(), static_cast<int>(now), pool ? PoolStockObjects(*pool) : 0});
});

const Command sampleStock("sample-stock", "SECONDS  (set-up: reads the pools' stock every so many seconds of a scene)",
                          [](Driver&, const Args& args) { Sampling() = {.interval = args.Number(0)}; });

const Command stockSamples(
    "stock-samples",
    " (measures: prints each reading of the stock since the last time, as \"stock SCENE SECONDS OBJECTS\")",
    [](Driver&, const Args&) {
        for (const StockSampling::Sample& sample : std::exchange(Sampling().samples, {}))
            std::puts(Format("stock {} {} {}", sample.scene, sample.seconds, sample.stock).c_str());
    });

/// What the scene holds apart from the pools' stock, which play may add to until the pools' limits.
const StateSource outsidePools([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    state.Set("outsidePools", Loop::ObjectCount() - (pool ? PoolStockObjects(*pool) : 0));
});

const StateSource pools([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    if (!pool) return;
    Json section = Json::Object{};
    for (const GamePoolControl::Census& census : pool->Censuses())
        section.Set(census.name, Json::Object{{"instances", census.instances},
                                              {"inUse", census.inUse},
                                              {"made", census.made},
                                              {"pendingRefills", census.pendingRefills},
                                              {"stock", census.stock},
                                              {"stranded", census.stranded}});
    state.Set("pools", std::move(section));
});

/// Each pool's instances, taken and vacant, by name: a soak tells from it which pools still grow.
const StateSource poolInstances([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    Json section = Json::Object{};
    if (pool)
        for (const GamePoolControl::Census& census : pool->Censuses()) section.Set(census.name, census.instances);
    state.Set("poolInstances", std::move(section));
});

/// The taken instances that lie within vacant ones, by pool, of the pools that have any: each is lost to its pool for
/// as long as its holder stays vacant.
const StateSource poolsStranded([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    Json section = Json::Object{};
    if (pool)
        for (const GamePoolControl::Census& census : pool->Censuses())
            if (census.stranded) section.Set(census.name, census.stranded);
    state.Set("poolsStranded", std::move(section));
});

/// The hero's driving statuses that are taken: one while he drives, none once the ride is over, however it ended.
const StateSource heroDriverStatuses([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    std::vector<Ref<GameDriverStatusCore>> taken(pool ? pool->ItemInUseCount : 0);
    const int found = pool ? pool->GetItemInUse<GameDriverStatusCore>(taken) : 0;
    state.Set("heroDriverStatuses",
              static_cast<int>(std::count_if(taken.begin(), taken.begin() + found,
                                             [](const auto& status) { return status->IsPlayer(); })));
});

/// The pools as `mark-pools` found them, and the shortest the refill queue has been since.
struct PoolMark {
    struct Pool {
        int made = 0, inUse = 0, pendingRefills = 0;
    };
    std::map<std::string, Pool> pools;
    int pendingRefills = 0;
    int leastPending = std::numeric_limits<int>::max();  ///< Over the frames since.
};

std::optional<PoolMark>& Mark() {
    static std::optional<PoolMark> mark;
    return mark;
}

const Command markPools("mark-pools", " (measures: what the pools have made and are owed now, for poolsSinceMark)",
                        [](Driver&, const Args&) {
                            const Ref<GamePoolControl> pool = GamePoolControl::Existing();
                            if (!pool) Fail("there is no pool");
                            PoolMark& mark = Mark().emplace();
                            for (const GamePoolControl::Census& census : pool->Censuses())
                                mark.pools[census.name] = {census.made, census.inUse, census.pendingRefills};
                            mark.pendingRefills = pool->PendingRefills();
                        });

const FrameWatch queueWatch([](const Driver&) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    if (pool && Mark()) Mark()->leastPending = std::min(Mark()->leastPending, pool->PendingRefills());
});

/// Since `mark-pools`: how many instances the pools known then have made beyond what the refill queue owed them then,
/// the most that any of them has in use beyond what it had then, how many pools are new, the most any new one has
/// made, the shortest the refill queue has been, and by how much that stayed above half of what it owed at the mark.
const StateSource poolsSinceMark([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    if (!pool || !Mark()) return;
    int beyondOwed = 0, inUseRise = 0, newKinds = 0, largestNew = 0;
    for (const GamePoolControl::Census& census : pool->Censuses()) {
        if (const auto marked = Mark()->pools.find(census.name); marked != Mark()->pools.end()) {
            beyondOwed += std::max(0, census.made - marked->second.made - marked->second.pendingRefills);
            inUseRise = std::max(inUseRise, census.inUse - marked->second.inUse);
        } else {
            ++newKinds;
            largestNew = std::max(largestNew, census.made);
        }
    }
    state.Set("poolsSinceMark",
              Json::Object{{"beyondOwed", beyondOwed},
                           {"inUseRise", inUseRise},
                           {"newKinds", newKinds},
                           {"largestNew", largestNew},
                           {"leastPending", Mark()->leastPending},
                           {"queueBehind", std::max(0, Mark()->leastPending - Mark()->pendingRefills / 2)}});
});

/// Heap bytes of one instance, by template name, for the whole run: a rebuilt city pools the same templates.
std::map<std::string, int64_t>& Weights() {
    static std::map<std::string, int64_t> weights;
    return weights;
}

/// The heap that one more instance of the template takes, made as its pool makes one: the median over a few clones,
/// each weighed alone, so that an engine table that happens to grow under one of them does not count.
int64_t WeighInstance(const SceneObject& prefab, SceneObject& holder) {
    constexpr int kClones = 5;
    std::vector<int64_t> weights;
    for (int i = 0; i < kClones; ++i) {
        const int64_t before = HeapInUseBytes();
        SceneObject& clone = prefab.Clone();
        clone.SetActive(false);
        clone.SetParent(holder, Keep::LocalPose);
        weights.push_back(HeapInUseBytes() - before);
    }
    std::ranges::nth_element(weights, weights.begin() + kClones / 2);
    return weights[kClones / 2];
}

const Command weighPools("weigh-pools",
                         " (measures: weighs one instance of each pool not weighed yet in this run, and prints it)",
                         [](Driver& driver, const Args&) {
                             const Ref<GamePoolControl> pool = GamePoolControl::Existing();
                             if (!pool) return;
                             SceneObject& holder = SceneObject::Create("Weighing");
                             for (const GamePoolControl::Census& census : pool->Censuses()) {
                                 if (Weights().contains(census.name)) continue;
                                 const int64_t weight = WeighInstance(*pool->GetConfig(census.name)->Prefab, holder);
                                 Weights()[census.name] = weight;
                                 std::puts(Format("weighed {} {}", census.name, weight).c_str());
                             }
                             holder.Destroy();
                             driver.RunFrames();  // The clones' memory goes back at the end of a frame.
                         });

/// The heap that the pools' instances take, by the weights that `weigh-pools` found; zero without a pool.
const StateSource poolHeap([](Json& state) {
    const Ref<GamePoolControl> pool = GamePoolControl::Existing();
    int64_t bytes = 0;
    if (pool)
        for (const GamePoolControl::Census& census : pool->Censuses())
            if (const auto weight = Weights().find(census.name); weight != Weights().end())
                bytes += census.instances * weight->second;
    state.Set("poolHeapKiB", bytes / 1024);
});

}  // namespace
}  // namespace Playtest
