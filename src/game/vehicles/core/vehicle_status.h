#pragma once

#include "game/hero/actor/game_actor.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

enum class SmokeState : int { None, Low, Medium, Critical };

/// A vehicle's health. It smokes, burns down once it is critical, and leaves a wreck and an explosion.
class GameHeroVehicleStatus : public GameActor {
public:
    struct Smoke {
        Veltrane::SmokeState SmokeState = Veltrane::SmokeState::None;
        Ref<SceneObject> SmokeParticle;
    };

    static constexpr float DeadVelocity = 250'000;
    static constexpr float CorpseVelocityPower = 10;

    bool IsArmored = false;  ///< Its driver cannot be hurt.
    std::vector<Ref<Collider>> AdditionalColliders;
    /// Without both of these it dies where it stands.
    Ref<SceneObject> DestroyReplace, Explosion;
    Vec3 DestroyOffset;
    float ReplacementDestroyTime = 5;
    Ref<SceneObject> SmokePoint;  ///< Without it there is neither smoke nor fire.
    std::vector<Smoke> CarSmokes;

    /// The share of its health, to one decimal.
    float HealthProcent() const;
    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool IsBurning() const { return burned; }
    Ref<GameActor> GetVehicleDriver() const;

    void Initialization(bool setUpHealth = true, bool registerInManager = true) override;
    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void SpecifficEffect(Vec3 hitPos) override;
    void OnDie() override { OnDieAction(); }
    /// Also puts a fire out.
    void Repair(float amount);

    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();

    /// A share of 0 keeps the present stage.
    SmokeState CalculateSmokeState(float share) const;

private:
    void OnEnable() override;
    void OnStart() override { Initialization(false, true); }

    void Renew(Ref<SceneObject> returnedVehicle);
    void UpdateSmokeState();
    void RemoveSmoke();
    Ref<SceneObject> GetCurrentSmoke(SmokeState state) const;
    void WorsenRelations() const;
    void IgniteCar();
    Routine Burn();
    void OnDieAction();
    void KillDriver() const;
    Ref<SceneObject> LeaveWreck() const;
    void DeInitOnExplosion();
    void ThrowHeroOut(Player& hero) const;

    Ref<GameHeroDrivableVehicle> rootDrivableVehicle;
    SmokeState currentSmokeState = SmokeState::None;
    Ref<SceneObject> currentSmoke;
    bool burned = false;
    std::vector<Ref<Component>> ignoreCollisionsInstance;
};

/// A wreck that sheds its wheels.
class GameDestroyedCar : public Component {
public:
    std::vector<Ref<Body>> LeftWheels, RightWheels;
    float WheelPushStrength = 10;

    void Init();
    /// Then the wheels go back on, and the wreck to the pool.
    void DeInitWithDelay(float delay) { StartRoutine(Clear(delay)); }

private:
    struct StartedTranform {
        Ref<SceneObject> Object;
        Vec3 LocalPosition;
        Quat LocalRotation;
    };

    Routine Clear(float delay);

    std::vector<StartedTranform> startedTranforms;
};

}  // namespace Veltrane
