#pragma once

#include "content/art/kit/shape.h"
#include "engine/kernel.h"

#include <string>
#include <string_view>
#include <vector>

// Rigid models by name. All face +z.
//
// VEHICLES stand on y = 0 with their origin midway between the axles. Each has "Body", whose paint takes
// kPaintProperty, and the points "Seat" (the driver's hips), "Smoke" (the engine) and "Exhaust".
//   Cars: Hatchback Sedan Coupe Muscle Wagon Pickup Van Jeep Limousine Taxi PoliceCar PoliceJeep ArmyTruck HeroCar
//     RobotCar ScrapCar. Parts "WheelFL" "WheelFR" "WheelRL" "WheelRR", "DoorL" "DoorR" (hinged in front: the left
//     opens with positive yaw), "Glass", "Taillights" (brake lamps, inactive); police also "SirenRed", "SirenBlue".
//   Two-wheelers: SportBike Cruiser Bicycle. "Handlebar" (steers about its y), "WheelF" "WheelR", "Taillights";
//     the bicycle also "Pedals" (about x).
//   Helicopter: "Rotor" (about y), "TailRotor" (about x), "Glass", "DoorL" "DoorR", points "Minigun" "RocketL"
//     "RocketR" "Hang".
//   Tank: "Turret" > "Barrel" > "Muzzle"; "WheelL0".."WheelL4" and "WheelR0".."WheelR4", front first.
//   Mechs: MechStrider MechBigfoot MechSpider. "Body" > "Cabin" > points "Seat" "LaserL" "LaserR" "Launcher";
//     "Leg0".. > "Shin0".. > "Foot0"... MechClip moves them.
//   ReindeerCart: "Body", and legs that CartClip moves.
// WEAPONS have their grip at the origin, for the placeholders of the skeleton. Guns have the points "Muzzle" and
// "Foregrip"; blades and clubs rise along +y to the point "Tip".
//   Knuckles Knife Machete Bat Wrench Katana Axe Sledgehammer
//   Pistol HeavyPistol Revolver Smg Shotgun AutoShotgun Carbine AssaultRifle BattleRifle SniperRifle
//   RocketLauncher HomingLauncher GrenadeLauncher Mortar LaserGun ArcGun Flamer Minigun ("Barrels" spin about z)
//   Shots: Rocket Missile Grenade Shell Hook. For icons: Fists FireEyes.
// ITEMS are centred and about half a metre across.
//   Money MoneyPile Coin Gem GemPile HealthSmall HealthMedium HealthLarge Energy Star Crown Trophy Gift Shield Potion
//   WeaponCrate (1 m, with "Lid"), Arrow (points along +z), AmmoPistol AmmoRifle AmmoShells AmmoRockets AmmoGrenades
//   AmmoCells, the collectibles Crescent Cog Seashell, and the quest items Phone Drug Alcohol Ball Book CameraItem
//   Case Cigars CrossItem DocumentsFolder Dynamics FlashCard Hamster KeyCard Nipple Note_book Paper.
// ACCESSORIES fit the hero's anchors, on either side.
//   Hat: TopHat CowboyHat Halo Horns. Glass: Goggles Shades. Mask: Respirator Bandana. Bracelet: Bracer.
//   Huckle (hip): Holster. Palm: Claws. Toe: JetBoot.
namespace Content {

/// A piece of a model that moves by itself, or with no shape a named point.
struct ModelPart {
    std::string name;
    std::string parent;  ///< An earlier part, or empty for the model's root.
    Vec3 pivot;          ///< In the model's space.
    Shape shape;         ///< In the model's space.
    bool seeThrough = false;
    bool hidden = false;  ///< Starts inactive.
};

struct Model {
    std::vector<ModelPart> parts;
    Color paint;  ///< What its paintable surfaces have until a view says otherwise.
    /// Boxes that fit the solid bulk, lowest first, clear of the ground: for colliders. Vehicles only.
    std::vector<Bounds> hull;

    Model& Add(std::string name, Shape shape, Vec3 pivot = {}, std::string parent = {});
    Model& AddGlass(std::string name, Shape shape, Vec3 pivot = {}, std::string parent = {});
    Model& AddHidden(std::string name, Shape shape, Vec3 pivot = {});
    Model& Mark(std::string name, Vec3 point, std::string parent = {});

    bool Has(std::string_view part) const;
    const ModelPart& Part(std::string_view name) const;  ///< Fails if there is none.
    Vec3 Point(std::string_view name) const { return Part(name).pivot; }
    float WheelRadius(std::string_view wheel) const;
    /// All that shows, as one shape with the paint baked in: for scenery and icons.
    Shape Whole() const;
    Bounds Extent() const;
};

/// Made at first use and kept. Fails for an unknown name.
const Model& ModelNamed(std::string_view name);
std::vector<std::string_view> ModelNames();

enum class ModelStyle : int {
    Jointed,     ///< An object for each part.
    WheelsOnly,  ///< Doors merged into "Body": fewer draws, for traffic.
    NoWheels,    ///< Jointed, but the wheels are left to AddModelPart.
    Wreck,       ///< As WheelsOnly, but burnt out and without glass.
};

/// Adds the parts and points of a model directly under `root`, each at its pivot, with a MeshView where it has a shape.
void AddModel(SceneObject& root, std::string_view name, ModelStyle style = ModelStyle::Jointed);
/// Adds one part alone, with its pivot on the origin of `parent`.
SceneObject& AddModelPart(SceneObject& parent, std::string_view model, std::string_view part);
/// Sets the paint of every view below `root`.
void Repaint(SceneObject& root, Color paint);

/// The whole model as one mesh.
MeshPtr ModelMesh(std::string_view name);
/// An outlined picture of the model on a clear ground: twice as wide as high for weapons and vehicles, else square.
SpritePtr ModelIcon(std::string_view name);

}  // namespace Content
