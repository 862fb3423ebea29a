/*
 * Turns a vehicle's contacts into sound, particles and damage. OnContactBegin first runs Effects,
 * which picks a sound by the layer and speed of what was struck, and then, if the blow is hard
 * enough, DealImpactDamage and the OnCollisionSpecific hook. Another vehicle takes the damage
 * itself, while a wall or the ground sends it back to this one.
 */
#include "game/combat/npc/damage_receivers.h"
#include "game/core/audio/point_audio.h"
#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {
namespace {

using namespace GameLayers;
using HitSound = GameTypeOfSoundCore;

// Speeds along the contact's normal, in m/s.
constexpr float kLoudSpeed = 7, kAudibleSpeed = 2;
constexpr float kLightPropKg = 5;
constexpr float kTankDamagePerSpeed = 10'000;

bool IsTransformedHero(const SceneObject& object) {
    return object.HasTag(TagKeys::Player) && PlayerManager::Instance()->Player->IsTransformer;
}

}  // namespace

void GameHeroDrivableVehicle::OnContactBegin(const Contact& collision) {
    Effects(collision);
    const float impact = collision.ClosingSpeed();
    const bool isTank = GetVehicleType() == GameHeroGameHeroVehicleType::Tank;
    // Effects has already run, so a soft touch can be heard without hurting. By the default values
    // a car at 6 m/s deals nothing and at 8 m/s deals 8 * 10 = 80; a tank skips the threshold and
    // deals 10,000 at 1 m/s.
    if (!isTank && std::abs(impact) < SpeedForImpact) return;
    DealImpactDamage(collision, impact * (isTank ? kTankDamagePerSpeed : DamagePerSpeed));
    OnCollisionSpecific(collision);
}

void GameHeroDrivableVehicle::Effects(const Contact& collision) {
    const SceneObject& other = *collision.otherObject;
    const int layer = other.Layer();
    const float speed = std::abs(collision.ClosingSpeed());
    const auto play = [&](HitSound sound) {
        GamePointAudioControl::Instance()->PlaySoundAtPoint(collision.Point(), sound);
    };
    const auto crash = [&](HitSound ordinary) {
        play(speed < relativeSpeedForStrongHit ? ordinary : HitSound::StrongCarHit);
        // Particles need the hero's controller, so a crash without him at the wheel is only heard.
        if (controller) controller->Particles(collision);
    };

    if (layer == kCharacter && speed > kLoudSpeed) {
        play(IsTransformedHero(other) ? HitSound::CarHitCar : HitSound::CarHitHuman);
    } else if (layer == kSimpleStaticObject || layer == kBuilding) {
        crash(HitSound::CarHit);
    } else if ((layer == kBigDynamic && speed > kLoudSpeed) || layer == Layers::kDefault) {
        crash(HitSound::CarHitCar);
    } else if (layer == kSmallDynamic && speed > kAudibleSpeed) {
        if (!collision.otherBody) return crash(HitSound::CarHit);
        // hitTimer must have run below zero since the last such sound, so a heap of light props
        // does not play one each. A 3 kg prop at 3 m/s can be heard, a 5 kg one is not.
        if (collision.otherBody->Mass() >= kLightPropKg || hitTimer >= 0) return;
        play(HitSound::CarHitHuman);
        hitTimer = 1;
    }
}

void GameHeroDrivableVehicle::DealImpactDamage(const Contact& collision, float damage) const {
    const SceneObject& other = collision.other->Object();
    const int layer = other.Layer();
    if (layer == kBigDynamic) {
        // The struck object may sit above or below the status in the other vehicle's tree, so both
        // ways are searched.
        Ref<GameHeroVehicleStatus> victim = other.GetBelow<GameHeroVehicleStatus>();
        if (!victim) victim = other.GetAbove<GameHeroVehicleStatus>();
        if (!victim) return;
        victim->OnHit(GaDamageTypeCo::Collision, CurrentDriver, damage, collision.Point(),
                      (collision.Point() - Object().Position()).Normalized());
    } else if (DamagingFromCollision && (layer == kBuilding || layer == kSimpleStaticObject || layer == kTerrain)) {
        GetVehicleStatus()->OnHit(GaDamageTypeCo::Collision, CurrentDriver, damage, collision.Point(),
                                  collision.Normal());
    }
}

}  // namespace Veltrane
