#pragma once

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"
#include "game/quests/fwd.h"
#include "game/store/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// What happens in the world, as quest tasks and achievements hear of it. A listener overrides what it cares about.
class GameIEventCore {
public:
    using Vehicle = const Ref<GameHeroDrivableVehicle>&;
    using Task = const Ref<GameBaseGameTask>&;
    using Actor = const Ref<GameActor>&;

    virtual ~GameIEventCore() = default;

    /// Once he is on his feet again.
    virtual void PlayerDeadEvent(DethType /*kind*/ = DethType::None) {}
    /// Any actor but the hero. There may be no killer.
    virtual void NpcKilledEvent(Vec3 /*position*/, GameHeroFaction, Actor /*victim*/, Actor /*killer*/) {}
    virtual void PickedQwestItemEvent(Vec3 /*position*/, GameQuestPickupType, Task /*relatedTask*/) {}
    virtual void PointReachedEvent(Vec3 /*position*/, Task) {}
    virtual void PointReachedByVehicleEvent(Vec3 /*position*/, Task, Vehicle) {}
    virtual void GetIntoVehicleEvent(Vehicle) {}
    virtual void GetOutVehicleEvent(Vehicle) {}
    /// A whole set has been found.
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    /// Just before each `BuyItemEvent`.
    virtual void GetShopEvent() {}
    /// Every physics step in which a driven vehicle is deep in water.
    virtual void VehicleDrawingEvent(Vehicle) {}
    virtual void BuyItemEvent(const Ref<HeroGameItemCore>& /*item*/) {}
};

}  // namespace Veltrane
