#pragma once

#include "engine/physics/collider.h"
#include "game/combat/fwd.h"
#include "game/hero/fwd.h"
#include "game/vehicles/core/vehicle_parts.h"

namespace Engine {
class NavObstacle;
}

namespace Veltrane {

struct VehiclePointsContainer {
    /// The roles of `EnterFromPositions`.
    enum Entry { kDoor, kOtherSide, kPulledOutDriver, kHijacker, kDeadDriver, kEntryCount };

    Ref<SceneObject> CenterOfMass;
    Ref<SceneObject> DriverPosition;         ///< Not read.
    Ref<SceneObject> TrafficDriverPosition;  ///< Where a lane driver or an autopilot is mounted.
    std::vector<Ref<SceneObject>> EnterFromPositions;
    Ref<SceneObject> JumpOutPosition;

    SceneObject& At(Entry entry) const { return *EnterFromPositions.at(entry); }
};

/// The root of every vehicle. It reads no input: it is driven by whatever is hung below it, be that the hero's
/// controller, a lane driver or an autopilot. Its health is the `GameHeroVehicleStatus` on a child.
class GameHeroDrivableVehicle : public Component, public GameActorIInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;  ///< m/s
    static constexpr float MagicConstant = 0.083f;
    static constexpr float BrakeTorqueOnStart = 10;
    static constexpr float relativeSpeedForStrongHit = 30;

    /// Set, the vehicle stays when it is far away, and getting in is offered through a video.
    bool updateDestroyVehicleWhenPlayerTooFar = false;
    bool DebugLog = false;  ///< Not read.
    /// With both set, the first is active while nobody drives and the second while the hero does.
    Ref<SceneObject> VehicleSubstrateColider, Wheels;
    Ref<SceneObject> VehicleControllerPrefab;
    Ref<GameHeroVehicleSpecific> VehicleSpecificPrefab;
    Ref<GameHeroVehicleSound> SoundsPrefab;
    Ref<SceneObject> SimpleModel;  ///< Shown while no part is out.
    std::vector<Ref<View>> m_Renderers;
    std::vector<Color> m_Colors;
    bool Tuning = false;  ///< Whether it is painted at all.
    float Acceleration = 1;
    float MaxSpeed = 100;  ///< km/h
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;  ///< m/s
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    Ref<HeroWaterSensorCore> WaterSensor;
    Ref<SceneObject> waterSplashPrefab;  ///< Thrown up where it drops into water; none for no splash.
    float MaxAcceptableWaterHigh = 0.8f;
    float ToSitPositionLerpTic = 0.15f;  ///< The share of the way to the seat that his bones cover in a tuned frame.
    float ExitRightMinDistance = 0, ExitLeftMinDistance = 0, ExitUpMinDistance = 3;

    bool OnGround = false;
    bool DeepInWater = false;
    bool AnimateGetInOut = true;
    bool isVideo = false;
    Ref<GameDriverStatusCore> CurrentDriver;  ///< The owner of the damage that it deals.
    Ref<GameHeroDummyDriver> DummyDriver;
    Ref<GameHeroVehicleManager> controller;  ///< The hero's, while he drives.

    virtual GameHeroGameHeroVehicleType GetVehicleType() const { return GameHeroGameHeroVehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }

    void Init() override;
    void DeInit() override;
    Ref<Body> MainRigidbody() const;
    Ref<GameHeroVehicleStatus> GetVehicleStatus() const;
    Ref<GameHeroVehicleSource> GetVehicleSource() const { return vehicleSource; }

    // Drivers.

    /// Hands it to the hero's controller. Does nothing if he drives it already.
    virtual void Drive(Ref<Player> driver);
    virtual void GetOut();
    virtual void SetDummyDriver(Ref<GameHeroDummyDriver> driver);
    virtual void OnDriverStatusDamageEvent(float /*damage*/, Ref<GameActor> /*owner*/) {}
    void ResetDriver();
    bool DriverIsVulnerable() const;
    void DrowningDummyDriver();
    void SetVideoVehicle() { isVideo = true; }

    // Motion.

    /// Forward, in km/h.
    float Speed() const;
    void Stop() const;
    virtual void StopVehicle();
    virtual void ApplyStabilization(float /*force*/) {}
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void ConstraintsSetup(bool /*isIn*/) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    void ChangeSubstrate(bool isSubstrate) const;
    void ApplyCenterOfMass(const Ref<SceneObject>& point);
    void CalculateInertiaTensor();
    void CheckInertiaTensor() const;
    /// Whether it is deep in water and its sensor says so too.
    bool IsSunk() const;

    // Doors.

    virtual bool IsAbleToEnter() const;
    /// True for a point on its right. The entry points are laid out to match.
    virtual bool PointOnTheLeft(Vec3 point) const;
    virtual Vec3 GetExitPosition(bool toLeft) const;
    /// `offset` is where, from the vehicle, the driver can be put. A free right side still counts as blocked.
    virtual bool IsDoorBlockedOffset(LayerMask mask, const Ref<SceneObject>& driver, Vec3& offset,
                                     bool horizontalCheckOnly = false) const;
    virtual void OpenVehicleDoor(GameHeroVehicleDoor /*door*/, bool /*isGettingIn*/) {}
    /// Makes paths go round it. False if they do already.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();

    void ChangeColor(const std::vector<Ref<View>>& renderers) const;
    Color GetVehicleColor() const { return m_Colors.at(m_ColorIndex); }

    /// Takes it away if it has left the active sectors.
    void VerySlowUpdate() { TakeAwayIfFar(); }
    /// Gives it back to the pool when it lies outside the active sectors without the hero, unless it is of a kind
    /// that stays wherever the hero is. True when it went.
    bool TakeAwayIfFar();
    void DestroyVehicle();
    /// Whether the hero is in it.
    bool CarriesHero() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& collision) override;

protected:
    virtual void OnCollisionSpecific(const Contact& /*collision*/) {}

    void RequireControllerPrefab() const;
    /// Unless the hero's controller has its part out.
    void ShowSimpleModel() const;
    /// Whether something is beside it within the exit distance of that side: -1 is left, 1 is right.
    bool IsSideBlocked(LayerMask mask, float side) const;

private:
    Routine WatchWater();
    /// Throws up a splash if it has just dropped into the water fast enough.
    void SplashDown();
    void Effects(const Contact& collision);
    void DealImpactDamage(const Contact& collision, float damage) const;
    void FinishGetOut(const Ref<GameHeroVehicleManager>& oldController);
    void ForgetDummyDriver(Ref<SceneObject> seat);
    bool IsHeroCovered(LayerMask mask) const;

    int m_ColorIndex = 0;
    Ref<NavObstacle> obstacle;
    Ref<GameHeroVehicleSource> vehicleSource;
    GameSlowUpdateCore verySlowUpdateProc{{this, &GameHeroDrivableVehicle::VerySlowUpdate}, 10};
    float waterDepth = -1000;
    bool wasInWater = false;
    float hitTimer = 1;
    bool isTransformer = false;
    mutable Ref<GameHeroVehicleStatus> vehStatus;
    mutable Ref<Body> mainRigidbody;
};

}  // namespace Veltrane
