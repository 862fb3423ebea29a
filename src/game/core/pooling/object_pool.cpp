#include "game/core/pooling/object_pool.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/rect.h"
#include "game/hero/player/game_manager.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GamePoolControl>> instance;

void Reparent(SceneObject& object, const Ref<SceneObject>& parent) {
    object.SetParent(parent, object.Get<UiRect>() ? Keep::LocalPose : Keep::WorldPose);
}

void CallInitables(SceneObject& object, const PoolConfig& config, void (GameActorIInitable::*call)()) {
    if (config.InitableComponents.empty()) return;
    const auto initables = object.GetAll<GameActorIInitable>();
    for (const std::type_index type : config.InitableComponents) {
        for (const Ref<GameActorIInitable>& reference : initables) {
            GameActorIInitable* initable = reference.Ptr();
            if (initable && typeid(*initable) == type) (initable->*call)();
        }
    }
}

Ref<SceneObject> ObjectOf(const Ref<Component>& component) { return component ? &component->Object() : nullptr; }

int ObjectsIn(const SceneObject& object) {
    int objects = 1;
    for (const SceneObject* child : object.Children()) objects += ObjectsIn(*child);
    return objects;
}

}  // namespace

void GamePoolEventProcessorCore::Add(const Ref<SceneObject>& object, PoolEvent callback) {
    std::vector<PoolEvent>& callbacks = beforeReturnToPoolEvent[object];
    if (!Has(callbacks, callback)) callbacks.push_back(std::move(callback));
}

void GamePoolEventProcessorCore::Run(const Ref<SceneObject>& object) {
    const auto entry = beforeReturnToPoolEvent.find(object);
    if (entry == beforeReturnToPoolEvent.end()) return;
    std::vector<PoolEvent>& callbacks = entry->second;
    for (int i = Count(callbacks) - 1; i >= 0; --i) {
        const PoolEvent callback = callbacks[i];  // It may add to the list.
        Guarded(nullptr, [&] { callback(object); });
    }
    callbacks.clear();
}

Ref<GamePoolControl> GamePoolControl::Instance() {
    if (!*instance) Fail("PoolManager is not initialized");
    return *instance;
}

Ref<GamePoolControl> GamePoolControl::Existing() { return *instance; }

void GamePoolControl::OnCreate() {
    if (!*instance) *instance = this;
}

void GamePoolControl::OnStart() {
    for (const auto& [prefab, stock] : std::exchange(PreparedPrefabs, {})) {
        if (!prefab) continue;
        InitPoolingPrefab(prefab);
        Pool& pool = pools.at(prefab->Name());
        pool.stock = std::max(pool.stock, std::min(stock, pool.config.MaximumCount));
        pool.foreseen = pool.stock;
        if (Instances(pool) < pool.stock) belowStock.push_back(&pool);
    }
}

void GamePoolControl::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
    TopUp();
}

void GamePoolControl::InitPoolingPrefab(const Ref<SceneObject>& prefab, int initialCount) {
    if (pools.contains(prefab->Name())) return;
    if (Contains(prefab->Name(), "(Clone)")) Fail("Prefab based objects are only allowed");
    PoolConfig config{.Prefab = prefab, .InitialCount = initialCount};
    for (const Component* component : prefab->Components())
        if (dynamic_cast<const GameActorIInitable*>(component))
            config.InitableComponents.emplace_back(typeid(*component));
    InitCustomConfig(std::move(config));
}

void GamePoolControl::InitPoolingPrefab(const Ref<Component>& prefab, int initialCount) {
    InitPoolingPrefab(prefab->Object(), initialCount);
}

void GamePoolControl::InitCustomConfig(PoolConfig config) {
    const std::string name = config.Prefab->Name();
    config.wrapper = Object().AddChild(name + "_Pool");
    config.wrapper->SetPosition({});
    Pool& pool = pools[name] = {std::move(config)};
    pool.objects = ObjectsIn(*pool.config.Prefab);
    // What its instances play is resampled once now, not as each of them first plays it.
    BakeClipsBelow(*pool.config.Prefab);
    for (int i = 0; i < pool.config.InitialCount; ++i) CreateInstance(pool);
}

void GamePoolControl::CreateInstance(Pool& pool) {
    SceneObject& clone = pool.config.Prefab->Clone();
    Reparent(clone, pool.config.wrapper);
    clone.SetPosition({});
    clone.SetActive(false);
    ++TotalItemsCount;
    ++pool.made;
    pool.vacant.emplace_back(clone);
}

bool GamePoolControl::Fill(Pool& pool) {
    const PoolConfig& config = pool.config;
    if (config.itemsInUse >= config.MaximumCount)
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", config.Prefab->Name(),
                     config.MaximumCount);
    if (config.itemsInUse + Count(pool.vacant) >= config.MaximumCount) return false;
    CreateInstance(pool);
    return true;
}

/// Of the spares wanted over a new high of its kind out at once, those that a pool keeps: as many as hold no more than
/// `kMarginObjects` objects, and at least one. A spare lies idle until play goes past that high, which for a kind
/// seldom out comes late, long after the first minutes: a ragdoll of 35 objects keeps one, and a burst beyond it clones
/// the rest there and then.
int GamePoolControl::Margin(const Pool& pool, int wanted) {
    return std::clamp(kMarginObjects / pool.objects, 1, std::max(wanted, 1));
}

/// Instances given back since a request was queued count towards it: a pool that holds its spares again is owed
/// nothing, or a pool that empties often would be filled up to its limit with instances that play never asks for at
/// once.
bool GamePoolControl::HasSpares(const Pool& pool) {
    return std::ranges::count_if(pool.vacant, [](const Ref<SceneObject>& item) { return item && !item->IsDoomed(); }) >=
           Margin(pool, kRefillCount);
}

int GamePoolControl::Instances(const Pool& pool) {
    const auto vacant = std::ranges::count_if(pool.vacant, [](const Ref<SceneObject>& item) { return bool(item); });
    return pool.config.itemsInUse + static_cast<int>(vacant);
}

/// Each round makes one instance that a take has asked for. The stocks are made up beside them, a step at a time: a
/// city's crowd and traffic empty some pool every few rounds, and the stocks would wait for minutes behind them.
void GamePoolControl::Refill() {
    while (!fillRequests.empty() && HasSpares(*fillRequests.front().pool)) fillRequests.pop_front();
    if (!fillRequests.empty()) {
        // A request that a full pool cannot serve is dropped, or it would block those behind it.
        const bool served = Fill(*fillRequests.front().pool);
        if (!served || --fillRequests.front().ToFillCount <= 0) fillRequests.pop_front();
    }
}

/// A take that empties a pool is a new most out at once: the stock is raised to that many again, so that play has to
/// double it before the pool empties once more. The most that play ever has out of one kind is reached in a few such
/// steps, early, rather than three instances at a time for as long as it keeps creeping up. A kind of many objects
/// keeps its margin instead.
void GamePoolControl::RaiseStock(Pool& pool) {
    const int inUse = pool.config.itemsInUse;
    const int wanted = std::min(inUse + Margin(pool, (kStockPerMostInUse - 1) * inUse), pool.config.MaximumCount);
    if (wanted <= pool.stock) return;
    pool.stock = wanted;
    belowStock.push_front(&pool);  // What play has shown that it takes comes before the stocks given ahead.
}

/// Makes an instance for the first pool below its stock: one costs tens of microseconds to make, so the stocks given as
/// the scene starts are made up within its first seconds, and no frame makes more than a step's worth of them.
void GamePoolControl::TopUp() {
    for (int made = 0; made < kTopUpPerStep && !belowStock.empty();) {
        Pool& pool = *belowStock.front();
        if (Instances(pool) >= pool.stock || !Fill(pool))
            belowStock.pop_front();
        else
            ++made;
    }
}

int GamePoolControl::PendingRefills() const {
    int pending = 0;
    for (const PoolFillRequest& request : fillRequests) pending += request.ToFillCount;
    return pending;
}

std::vector<GamePoolControl::Census> GamePoolControl::Censuses() const {
    std::vector<Census> censuses;
    for (const auto& [name, pool] : pools) {
        Census census{.name = name,
                      .instances = Instances(pool),
                      .inUse = pool.config.itemsInUse,
                      .made = pool.made,
                      .stock = pool.stock};
        for (const PoolFillRequest& request : fillRequests)
            if (request.pool == &pool) census.pendingRefills += request.ToFillCount;
        censuses.push_back(std::move(census));
    }
    // A taken instance is put among the scene's roots, so one within the pool's holder lies in a vacant instance.
    for (const auto& [item, loan] : itemsInUse) {
        if (!item || !item->IsWithin(Object())) continue;
        const auto census = std::ranges::find(censuses, loan.pool->config.Prefab->Name(), &Census::name);
        if (census != censuses.end()) ++census->stranded;
    }
    return censuses;
}

/// An instance may have been destroyed along with whatever its user had put it under.
void GamePoolControl::ForgetDestroyed() {
    std::erase_if(activeItems, [this](const Ref<SceneObject>& item) {
        if (item) return false;
        --itemsInUse.extract(item).mapped().pool->config.itemsInUse;
        --ItemInUseCount;
        return true;
    });
}

Ref<SceneObject> GamePoolControl::GetFromPool(const Ref<SceneObject>& prefab, Vec3 position, Quat rotation) {
    InitPoolingPrefab(prefab);
    return GetFromPoolNotInitable(prefab->Name(), position, rotation);
}

Ref<SceneObject> GamePoolControl::GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation) {
    const auto entry = pools.find(poolName);
    if (entry == pools.end()) Fail("No such pool named " + poolName);
    Pool& pool = entry->second;
    while (!pool.vacant.empty() && (!pool.vacant.back() || pool.vacant.back()->IsDoomed())) pool.vacant.pop_back();
    if (pool.vacant.empty()) {
        ForgetDestroyed();
        if (!Fill(pool)) Fail("No such pool named " + poolName);
    }

    const Ref<SceneObject> object = pool.vacant.back();
    Reparent(*object, {});
    object->SetPose(position, rotation);
    itemsInUse[object] = {&pool, ++loansMade, Clock::SceneNow()};
    activeItems.push_back(object);
    pool.vacant.pop_back();
    ++pool.config.itemsInUse;
    if (pool.vacant.empty() && pool.config.itemsInUse > pool.foreseen) {
        fillRequests.push_back({&pool, Margin(pool, kRefillCount)});
        // A pool stocked for a likely most that play has gone beyond takes the spares that are owed as its margin over
        // the new high; one stocked by play itself doubles.
        if (pool.foreseen > 0)
            pool.foreseen = pool.config.itemsInUse;
        else
            RaiseStock(pool);
    }

    ++ItemInUseCount;
    object->SetActive(true);
    CallInitables(*object, pool.config, &GameActorIInitable::Init);
    return object;
}

bool GamePoolControl::ReturnToPool(const Ref<SceneObject>& given) {
    if (!given) return false;
    SceneObject& object = *given;  // `given` may be a member that a callback below clears.
    const auto loan = itemsInUse.find(object);
    if (loan == itemsInUse.end()) return object.IsWithin(Object());
    if (std::exchange(loan->second.ending, true)) return true;  // Asked again from one of the steps below.
    Pool& pool = *loan->second.pool;

    eventProcessor.Run(object);
    object.SetActive(false);
    try {
        CallInitables(object, pool.config, &GameActorIInitable::DeInit);
    } catch (...) {
        itemsInUse.at(object).ending = false;
        throw;
    }

    --pool.config.itemsInUse;
    itemsInUse.erase(object);
    RemoveFirst(activeItems, &object);
    pool.vacant.emplace_back(object);
    Reparent(object, pool.config.wrapper);
    object.SetPosition({});
    --ItemInUseCount;
    return true;
}

bool GamePoolControl::ReturnToPool(const Ref<Component>& component) { return ReturnToPool(ObjectOf(component)); }

bool GamePoolControl::ReturnToPoolWithDelay(const Ref<SceneObject>& object, float seconds) {
    const auto loan = itemsInUse.find(object);
    if (loan == itemsInUse.end()) return false;
    CallAfter(seconds, [self = Self(this), object, serial = loan->second.serial] {
        const auto current = self->itemsInUse.find(object);
        if (current != self->itemsInUse.end() && current->second.serial == serial) self->ReturnToPool(object);
    });
    return true;
}

bool GamePoolControl::ReturnToPoolWithDelay(const Ref<Component>& component, float seconds) {
    return ReturnToPoolWithDelay(ObjectOf(component), seconds);
}

bool GamePoolControl::AddBeforeReturnEvent(const Ref<SceneObject>& object, PoolEvent callback) {
    if (!object || !itemsInUse.contains(object)) return false;
    eventProcessor.Add(object, std::move(callback));
    return true;
}

bool GamePoolControl::AddBeforeReturnEvent(const Ref<Component>& component, PoolEvent callback) {
    return AddBeforeReturnEvent(ObjectOf(component), std::move(callback));
}

Ref<SceneObject> GamePoolControl::PrefabOf(const Ref<SceneObject>& object) const {
    const auto loan = itemsInUse.find(object);
    return object && loan != itemsInUse.end() ? loan->second.pool->config.Prefab : nullptr;
}

const PoolConfig* GamePoolControl::GetConfig(const std::string& poolName) const {
    const auto entry = pools.find(poolName);
    return entry == pools.end() ? nullptr : &entry->second.config;
}

void GamePoolControl::Report() {
    if (!IsDebug) return;
    ForgetDestroyed();
    DebugArray = activeItems;
    std::string report;
    for (const Ref<SceneObject>& item : DebugArray)
        report += Format("{} {}\n", itemsInUse.at(item).takenAt, item->Name());
    if (*GameManager::ShowDebugs) Log::Info(report);
}

}  // namespace Veltrane
