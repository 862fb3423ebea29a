#pragma once

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane::inline GameCheckVehicle {

/// The seat of an NPC driver. While he sits he is only a posed model and a small actor that can be shot; he becomes a
/// full NPC when he leaves, and the seat then goes back to the pool.
class GameHeroDummyDriver : public Component {
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20'000;

    Ref<SceneObject> DriverModel, DriverNPC, DriverVehStatusPrefab;  ///< Templates.
    float getOutAnimationLength = 2.8f;

    bool DriverDead = false;
    Ref<GameDriverStatusCore> DriverStatus;
    using DummyEvent = Event<>;
    DummyEvent DummyExitEvent;  ///< Raised once, when he has left.

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    /// The NPC that he became.
    Ref<GameHeroHumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }

    void InitDriver(Ref<GameHeroDrivableVehicle> vehicle);
    /// For when the seat goes back to the pool. An NPC that is still climbing out goes with it.
    void DeInitDriver();
    void DeInitTrafficDriver() const;
    void DriverDie();

    /// He gets out, or with `force` is pulled out, and turns on `disturber`. The NPC exists on return.
    void InitOutOfVehicle(bool force, Ref<GameActor> disturber, bool isReplaceOnRagdoll);
    /// He is thrown out.
    void DropRagdoll(Ref<GameActor> disturber, Vec3 direction, bool canWakeUp, bool isOnWater = false,
                     float waterHight = 0);

    /// Copies local poses and scales, matching children by name.
    static void CopyTransformRecurse(const Ref<SceneObject>& idealModelTransform, const Ref<SceneObject>& newModel);

private:
    Routine GetOut(bool force, Ref<GameActor> disturber, bool isReplaceOnRagdoll);
    Routine PushOffSeat(Ref<GameHeroHumanoidStatusNPC> status);
    GameBaseNPCCore& TakeNpc() const;
    void StartLeaving(bool force);
    void HoldNpc(bool held) const;
    void ReleaseNpc();
    /// Returns how long he then takes to get out.
    float PlaceAtDoor(bool force);
    void Vacate();
    void ForgetDriverStatus();

    Ref<SceneObject> initedDriverModel, driverStatusGO;
    Ref<GameHeroDrivableVehicle> localDrivableVehicle;
    Ref<GameHeroHumanoidStatusNPC> initedStatusNpc;
    Ref<GameBaseNPCCore> leavingNpc;  ///< While he rides along, neither seated nor on his feet.
    Ref<GameSmartHumanoidManager> leavingBrain;
    bool driverOnVehicle = false;
};

}  // namespace Veltrane::inline GameCheckVehicle
