#pragma once

#include "game/game.h"

namespace Engine {
class AnimPlayer;
class Body;
class BoxCollider;
class Speaker;
class UiImage;
class UiText;
class View;
class Wheel;
}  // namespace Engine

namespace Veltrane {

/// `Any` is a wildcard for filters; no vehicle is a `Boat` or a `Plane`.
enum class GameHeroGameHeroVehicleType : int {
    None = -1,
    Car,
    Any,
    Motorbike,
    Bicycle,
    Tank,
    Copter,
    Boat,
    Plane,
    Mech
};

/// The models. The player sees these names, and quest files hold them: append, never reorder.
enum class GameHeroVehicleList : int {
    None,
    Hatchback,
    Sedan,
    Coupe,
    Muscle,
    Wagon,
    Pickup,
    Van,
    Offroader,
    Limousine,
    Racer,
    Sovereign,
    Patrol,       ///< The police's car,
    Trooper,      ///< their offroader,
    Interceptor,  ///< and their coupe.
    Truck,        ///< The army's lorry,
    Scout,        ///< and its offroader.
    Superbike,
    Cruiser,
    Bicycle,
    Helicopter,
    Tank,
    Juggernaut,  ///< The tank that hunts the hero.
    Taxi,
    Strider,  ///< Three mechs.
    Bigfoot,
    Spider,
    Brassrunner,  ///< The hero's own car form.
    Prowler,      ///< Two robots in disguise.
    Scrapper,
};

enum class GameHeroVehicleDoor : int { LeftDoor, RightDoor };

class GameHeroDrivableVehicle;
class GameDrivableCarCore;
class GameDrivableCarTransformercore;
class GameHeroDrivableMotorcycle;
class GameDrivableBikeCore;
class GameHeroDrivableHelicopter;
class GameHeroDrivableTank;
class GameDrivableMech;
class GameHeroVehicleStatus;
class GameDestroyedCar;

class GameHeroVehicleSpecific;
class GameCarSpecific;
class GameHeroMotorcycleSpecific;
class GameHeroHelicopterSpecific;
class GameHeroSimpleWheelManager;
class GameHeroSteeringWheels;
class GameHeroVehicleSound;
class GameHeroVehicleSource;
class VehiclesConfig;

class GameHeroVehicleManager;
class GameCarManager;
class GameHeroMotorcycleManager;
class MotorcicleHandsPositionController;
class GameBikeManager;
class GameBikeAnimatorManager;
class GameBikeTriggerCore;
class GameHeroHelicopterController;
class GameHeroHelicopterGunManager;
class GameHeroTankManager;
class GameHeroTankGunManager;

class GameAutopilot;
class GameHeroTransformerAutopilot;
class GetInValidate;
class VehiclePoint;

inline namespace MecTransformer {
class GameMechAnimManager;
class GameMechGunManager;
}  // namespace MecTransformer

inline namespace Hero {
class CharacterInteractionController;
class GameHeroSensor;
}  // namespace Hero

inline namespace GameCheckVehicle {
class GameHeroDummyDriver;
class GameHeroGarageSensor;
}  // namespace GameCheckVehicle

inline namespace GameTraffic {
class GameCivilianWeightObj;
class GameNode1;
class GameRoadMap1;
class GameTrafficControl;
class GameTrafficDriverOk;
class GameTrafficLight;
class GameTrafficSlider;
struct GameRoadMapPoint1;
}  // namespace GameTraffic

}  // namespace Veltrane
