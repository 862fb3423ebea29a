#pragma once

#include "game/vehicles/core/vehicle.h"

namespace Veltrane {

/// What the motorcycle and the bicycle share. Neither looks for its `WaterSensor`: assign it.
class TwoWheeler : public GameHeroDrivableVehicle {
public:
    Ref<GameBikeTriggerCore> BikeTrigger;  ///< Optional. It is on while the hero rides.
    Ref<SceneObject> DriverStatPoint;      ///< Not read.

    Ref<AnimPlayer> animator() const;
    void GetOut() override;

protected:
    void ArmTrigger() const;
};

class GameHeroDrivableMotorcycle : public TwoWheeler {
public:
    static constexpr float SpeedForDrop = 5;  ///< An impact above this, in m/s, throws a seated NPC off.
    static constexpr float DamageForDropMultipler = 0.003f;

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Motorbike; }
    void Init() override;
    void Drive(Ref<Player> driver) override;
    void SetDummyDriver(Ref<GameHeroDummyDriver> driver) override;
    void OnDriverStatusDamageEvent(float damage, Ref<GameActor> owner) override;
    void ConstraintsSetup(bool isIn) override;
    void SteerStabilization(float steer) override;
    void StopVehicle() override;
    bool IsAbleToEnter() const override { return !IsSunk(); }
    Vec3 GetExitPosition(bool toLeft) const override;
    bool IsDoorBlockedOffset(LayerMask mask, const Ref<SceneObject>& driver, Vec3& offset,
                             bool horizontalCheckOnly = false) const override;

    void OnContactBegin(const Contact& collision) override;

private:
    void ThrowRider(const Ref<GameActor>& disturber, Vec3 direction);
    void LetFall();
};

/// The bicycle. Its own animator plays the rider, and it neither deals nor takes impact damage.
class GameDrivableBikeCore : public TwoWheeler {
public:
    Ref<SceneObject> metarig;  ///< The seat skeleton.

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Bicycle; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// It needs no setting up.
    void Init() override {}
    void Drive(Ref<Player> driver) override;

    void OnContactBegin(const Contact& collision) override;
};

}  // namespace Veltrane
