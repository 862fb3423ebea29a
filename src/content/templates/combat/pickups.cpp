/*
 * Defines the prefabs for money, energy, health, ammunition and weapon finds. DefinePickup
 * registers a builder that adds the component for the kind, gives it a common body through
 * AddPickupBody, and then lets an optional callback set what distinguishes the variant.
 * DroppedPickupTemplates later gathers a subset by path prefix, so DefinePickupTemplates has to
 * run before it.
 */
#include "content/templates/combat/pickups.h"

#include "content/art/effects/effects.h"
#include "content/art/models/models.h"
#include "content/data/catalogue.h"
#include "content/templates/combat/weapons.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/combat/pickups/pickups.h"
#include "game/core/keys.h"

namespace Content {
namespace {

using Ammo = GameHeroAmmoTypes;
using Weapon = GameWeaponNameInList;
using Size = GamePickControl::HealthPackType;

constexpr std::pair<Weapon, int> kWeaponFinds[] = {
    {Weapon::Bat, ItemId::kBat}, {Weapon::Pistol, ItemId::kPistol}, {Weapon::Shotgun, ItemId::kShotgun}};

// Relies on the order of the ammunition enum: each `<=` takes in everything up to that value which
// an earlier test did not catch. A value inserted in the middle silently gets the model of its
// neighbours, and one added at the end gets "AmmoCells".
std::string_view ModelOf(Ammo type) {
    if (type <= Ammo::Magnum357) return "AmmoPistol";
    if (type <= Ammo::mm762) return "AmmoRifle";
    if (type == Ammo::cal12) return "AmmoShells";
    if (type <= Ammo::HomingRocket) return "AmmoRockets";
    return type == Ammo::Grenade ? "AmmoGrenades" : "AmmoCells";
}

template <class Kind>
void DefinePickup(const std::string& name, std::string model, std::function<void(Kind&)> configure = {}) {
    // Captures by copy, because the strings passed in are often temporaries that are gone when the
    // builder runs later.
    Library::DefineTemplate("Pickups/" + name, [=](SceneObject& root) {
        root.SetName(name + "Pickup");
        Kind& pickup = root.Add<Kind>();
        AddPickupBody(root, pickup, model);
        if (configure) configure(pickup);
    });
}

}  // namespace

void AddPickupBody(SceneObject& root, GamePick& pickup, std::string_view model) {
    constexpr float kHeight = 0.7f, kDrawDistance = 90, kGlowDistance = 35;
    root.SetLayer(GameLayers::kCollisionSensor);
    root.Add<SphereCollider>(0.5f, kUp * kHeight).SetTrigger();
    pickup.RotateCenter = root.AddChild("RotateCenter", kUp * kHeight);
    // Shifts the model by minus its centre, so that it spins in place. A model centred at a height
    // of 0.2 sits 0.2 below the pivot.
    SceneObject& shown = pickup.RotateCenter->AddChild("Model", -ModelNamed(model).Extent().Center());
    shown.Add<MeshView>(ModelMesh(model)).drawDistance = kDrawDistance;
    AddEffect(root.AddChild("Glow", kUp * kHeight), "Aura").drawDistance = kGlowDistance;
}

void DefinePickupTemplates() {
    DefinePickup<GameMoneyPick>("Money", "Money");
    DefinePickup<GameEnergyPick>("Energy", "Energy");
    for (const Size size : {Size::Small, Size::Medium, Size::Large}) {
        // Serves as both the path and the model's name, as in "HealthSmall".
        const std::string name = "Health" + EnumName(size);
        DefinePickup<GameHealthPick>(name, name, [size](GameHealthPick& pack) { pack.HealthPackType = size; });
    }
    for (const Ammo type : EnumValues<Ammo>()) {
        if (type == Ammo::None) continue;
        DefinePickup<GameBulletsPick>("Ammo" + EnumName(type), std::string(ModelOf(type)),
                                      [type](GameBulletsPick& box) { box.BulletType = type; });
    }
    for (const auto& [weapon, itemId] : kWeaponFinds) {
        DefinePickup<GameWeaponPick>("Weapon" + EnumName(weapon), std::string(WeaponModelName(weapon)),
                                     [itemId](GameWeaponPick& find) { find.GameItemWeaponId = itemId; });
    }
}

// Weapon finds are left out, since none of these prefixes matches "Pickups/Weapon...". A new
// ammunition type or health size is included without a change here.
std::vector<Ref<GamePick>> DroppedPickupTemplates() {
    std::vector<Ref<GamePick>> templates;
    for (const std::string_view prefix : {"Pickups/Money", "Pickups/Energy", "Pickups/Health", "Pickups/Ammo"}) {
        for (const std::string& path : Library::Paths(prefix))
            templates.push_back(Library::Template(path).Get<GamePick>());
    }
    return templates;
}

}  // namespace Content
