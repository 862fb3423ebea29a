// Weapons, ammunition and vehicles.

#include "content/art/models/models.h"
#include "content/data/catalogue.h"
#include "content/data/shelves/shelves.h"
#include "content/templates/combat/weapons.h"
#include "content/templates/store/outfit.h"
#include "content/templates/vehicles/vehicles.h"
#include "game/combat/weapons/weapon.h"
#include "game/store/shop/preview_dummy.h"

namespace Content::Catalogue {
namespace {

using Weapon = GameWeaponNameInList;
using Stance = PreviewAnimType;
using Ammo = GameHeroAmmoTypes;
using Vehicle = GameHeroVehicleList;

// Holds no name or icon: AddWeapons reads both from the weapon's template, so a weapon is renamed
// there and not here.
struct WeaponSpec {
    int id;
    Weapon weapon;
    Stance stance;
    Terms terms;
    std::string_view description;
};

// Items are added in this order, both below the shelf and within their tabs. Each modifier on the
// terms returns a copy with one field changed, so they can be chained in any order:
// Money(5000).FromLevel(2) costs 5000 money, needs level 2 and keeps 0 videos and VIP rank 0.
constexpr WeaponSpec kWeapons[] = {
    {ItemId::kPistol, Weapon::Pistol, Stance::Pistol, Money(400), "Light, quick and cheap to feed."},
    {ItemId::kHeavyPistol, Weapon::HeavyPistol, Stance::Pistol, Money(1800), "A sidearm with a kick."},
    {ItemId::kRevolver, Weapon::Revolver, Stance::Pistol, Gems(60), "Six shots. One is often enough."},
    {7001012, Weapon::Smg, Stance::Rifle, Money(1500), "Sprays a street in seconds."},
    {ItemId::kCarbine, Weapon::Carbine, Stance::Rifle, Money(2500), "A steady all-rounder."},
    {ItemId::kAssaultRifle, Weapon::Ak74, Stance::Rifle, Money(5000).FromLevel(2), "Loud, rugged and hard-hitting."},
    {7025496, Weapon::BattleRifle, Stance::Rifle, Money(9000).FromLevel(4), "Heavy rounds that shrug off armour."},
    {7021174, Weapon::SniperRifle, Stance::Rifle, Gems(180).FromLevel(5), "Settles things from three blocks away."},
    {ItemId::kShotgun, Weapon::Shotgun, Stance::Shotgun, Money(3200), "Clears a doorway."},
    {70160801, Weapon::AutoShotgun, Stance::Shotgun, Money(11000).FromLevel(5), "Clears a doorway, then the next."},
    {7028490, Weapon::GrenadeLauncher, Stance::Shotgun, Money(12000).FromLevel(4), "Lobs trouble over cover."},
    {ItemId::kRocketLauncher, Weapon::RocketLauncher, Stance::RPG, Money(18000).FromLevel(6), "The answer to traffic."},
    {7001019, Weapon::HomingLauncher, Stance::RPG, Gems(320).FromLevel(8), "Four fast missiles to a load."},
    {7001021, Weapon::Mortar, Stance::RPG, Money(26000).OrVideos(3), "Leaves a cloud that keeps on hurting."},
    {7023732, Weapon::Minigun, Stance::Minigun, Money(40000).FromLevel(10), "Six barrels and no manners."},
    {7001022, Weapon::LaserGun, Stance::Rifle, Gems(260).ForVip(1), "A beam that cuts through anything."},
    {7001023, Weapon::ArcGun, Stance::Rifle, Gems(420).ForVip(2), "Bottled thunderstorm."},
    {7001025, Weapon::FireEyes, Stance::ShowMeThatShit, Gems(600).ForVip(3), "If looks could kill. They can."},
    {ItemId::kBat, Weapon::Bat, Stance::BaseBoll, Money(250), "Every swing is a home run."},
    {ItemId::kKnife, Weapon::Knife, Stance::Knife, Money(350), "Fast and quiet."},
    {7001004, Weapon::Wrench, Stance::BaseBoll, Money(600).OrVideos(1), "Fixes most disagreements."},
    {ItemId::kMachete, Weapon::Machete, Stance::Knife, Money(1200), "Made for jungles, concrete ones too."},
    {7001006, Weapon::Axe, Stance::AXE, Money(3000).FromLevel(3), "Opens doors and arguments."},
    {7001007, Weapon::Sledgehammer, Stance::AXE, Money(4500).FromLevel(3), "Slow to lift, hard to forget."},
    {ItemId::kKatana, Weapon::Katana, Stance::Melee, Gems(120), "Folded steel with a long reach."},
};

// The model serves as icon, ammunition prefab and counter preview alike. Entries may share one, as
// the light and magnum rounds do.
struct AmmoSpec {
    Label label;
    Ammo type;
    int stack;
    std::string_view model;
};

// An entry here is only a candidate: AddAmmunition drops those whose type no weapon in the tree
// fires.
constexpr AmmoSpec kAmmunition[] = {
    {{7002000, "Light Rounds", "For pistols and the submachine gun.", Money(100)}, Ammo::mm9, 90, "AmmoPistol"},
    {{7002001, "Magnum Rounds", "For heavy sidearms.", Money(150)}, Ammo::Magnum357, 42, "AmmoPistol"},
    {{7002002, "Rifle Rounds", "For light rifles.", Money(200)}, Ammo::NATO556mm, 180, "AmmoRifle"},
    {{7002003, "Heavy Rounds", "For heavy rifles.", Money(280)}, Ammo::mm762, 150, "AmmoRifle"},
    {{7002004, "Shells", "For shotguns.", Money(180)}, Ammo::cal12, 40, "AmmoShells"},
    {{7002005, "Rockets", "For the rocket launcher.", Money(600)}, Ammo::Rocket, 8, "AmmoRockets"},
    {{7002006, "Seeker Rockets", "For the homing launcher.", Money(800)}, Ammo::HomingRocket, 8, "AmmoRockets"},
    {{7002007, "Grenades", "For whatever lobs them.", Money(450)}, Ammo::Grenade, 12, "AmmoGrenades"},
    {{7002008, "Power Cells", "For energy weapons.", Money(400)}, Ammo::Battery, 100, "AmmoCells"},
    {{7002009, "Storm Cells", "For the hungriest energy weapons.", Money(500)}, Ammo::HVBattery, 60, "AmmoCells"},
};

// The tab is a pointer to a member of GameItemManager. It names a list without needing a manager,
// which lets the table be constexpr; AddVehicles applies it to the real one.
struct VehicleSpec {
    Label label;
    Vehicle model;
    std::vector<Ref<HeroGameItemVehicleCore>> GameItemManager::* tab;
};

// One auto covers all three pointers, so the three lists must keep the same element type for this
// to compile.
constexpr auto kCars = &GameItemManager::lstItemVehicle_Cars, kMotors = &GameItemManager::lstItemVehicle_Motors,
               kArmy = &GameItemManager::lstItemVehicle_Army;

// The first is what the garage holds in a new game.
constexpr VehicleSpec kVehicles[] = {
    {{ItemId::kHatchback, "Pipit", "Small, willing and yours.", Money(0)}, Vehicle::Hatchback, kCars},
    {{7003002, "Drover", "A pickup that takes a beating.", Money(2000)}, Vehicle::Pickup, kCars},
    {{ItemId::kMuscleCar, "Growler", "All engine.", Money(6000)}, Vehicle::Muscle, kCars},
    {{7003004, "Envoy", "Arrive late, in style.", Money(9000).OrVideos(2)}, Vehicle::Limousine, kCars},
    {{ItemId::kRacer, "Comet", "The fastest thing on four wheels.", Gems(250).FromLevel(4)}, Vehicle::Racer, kCars},
    {{7003006, "Sovereign", "Brass trim and a long bonnet.", Gems(400).ForVip(2)}, Vehicle::Sovereign, kCars},
    {{7003007, "Courier", "No fuel, no licence, no noise.", Money(300)}, Vehicle::Bicycle, kMotors},
    {{7003008, "Drifter", "A low, lazy cruiser.", Money(3500)}, Vehicle::Cruiser, kMotors},
    {{ItemId::kSuperbike, "Hornet", "Hold on.", Gems(140)}, Vehicle::Superbike, kMotors},
    {{7003010, "Scout", "An army offroader.", Money(8000).FromLevel(3)}, Vehicle::Scout, kArmy},
    {{7003011, "Packmule", "Nothing stays in its way.", Money(14000).FromLevel(5)}, Vehicle::Truck, kArmy},
    {{7003012, "Bastion", "A tank. Parking is never a problem.", Gems(700).FromLevel(8)}, Vehicle::Tank, kArmy},
};

// Returns a reference to the manager's own list, so that the caller's emplace_back reaches the
// shop. A type without a case of its own lands among the rifles, and a new one will do so until it
// gets a case.
std::vector<Ref<HeroGameItemHeroWeapon>>& TabOf(GameItemManager& lists, GameHeroWeaponTypes type) {
    switch (type) {
        case GameHeroWeaponTypes::Melee: return lists.lstItemWeapon_Melees;
        case GameHeroWeaponTypes::Pistol: return lists.lstItemWeapon_Pistols;
        case GameHeroWeaponTypes::Shotgun: return lists.lstItemWeapon_Shotguns;
        case GameHeroWeaponTypes::Heavy: return lists.lstItemWeapon_Rockets;
        default: return lists.lstItemWeapon_Rifles;
    }
}

// Chooses what the dummy holds in the preview. The result is separate from the weapon template
// that the item refers to.
SceneObject& WeaponPreview(const WeaponSpec& spec) {
    // Burning eyes are nothing to hold.
    if (spec.weapon == Weapon::FireEyes) return Library::MakeTemplate("EmptyHand");
    SceneObject& model = InertModel(WeaponModelName(spec.weapon));
    const Ref<SceneObject> foregrip = model.FindBelow("Foregrip");
    // Many weapons may have no foregrip, so the lookup can come back empty. A weapon in the pistol
    // stance gets no hand target even if its model has a foregrip.
    if (foregrip && spec.stance != Stance::Pistol) foregrip->Require<PreviewHandTarget>();
    return model;
}

}  // namespace

// Joins each table row with its weapon template: id, terms, description and stance come from the
// row, name, icon and type from the template.
void AddWeapons(SceneObject& registry, GameItemManager& lists) {
    SceneObject& shelf = AddShelf(registry, Kind::Weapon, 7000001, "Weapons", "target");
    for (const WeaponSpec& spec : kWeapons) {
        const Ref<GameHeroWeapon> weapon = WeaponTemplate(spec.weapon).Get<GameHeroWeapon>();
        // The label only views the template's name, which is enough because AddItem copies the
        // text into the item before the label goes away.
        auto& item = AddItem<HeroGameItemHeroWeapon>(
            shelf, Kind::Weapon, {spec.id, weapon->Name, spec.description, spec.terms}, weapon->image);
        // AddAmmunition reads the ammunition type through this reference, so it has to be set on
        // each weapon before that shelf is stocked.
        item.Weapon = weapon;
        item.PreviewVariables = {.PreviewModel = WeaponPreview(spec), .PreviewAnimation = spec.stance};
        // The tab follows the type in the template and not the stance in the table, so changing a
        // stance leaves the weapon in its tab.
        TabOf(lists, weapon->Type).emplace_back(item);
    }
}

// Sells ammunition only for weapons that are in the catalogue. It must run after AddWeapons: with
// no weapons in the tree, the shelf would hold nothing but its header.
void AddAmmunition(SceneObject& registry) {
    SceneObject& shelf = AddShelf(registry, Kind::PatronContainer, 7000002, "Ammo", "package-variant");
    // Collected once before the loop, since adding ammunition does not change the set of weapons.
    const auto weapons = registry.GetAllBelow<HeroGameItemHeroWeapon>();
    for (const AmmoSpec& spec : kAmmunition) {
        // Without a weapon that fires Ammo::Battery, for instance, the power cells are never
        // created, and CatalogueItem(7002008) would then fail.
        if (std::ranges::none_of(weapons, [&](const auto& item) { return item->Weapon->AmmoType == spec.type; }))
            continue;
        auto& item = AddItem<HeroGameItemAmmo>(shelf, Kind::PatronContainer, spec.label, ModelIcon(spec.model));
        item.AmmoType = spec.type;
        item.ammoPrefab = InertModel(spec.model);
        // Set after AddItem, which fills ShopVariables anew. One stack of light rounds is 90, one
        // of rockets 8.
        item.ShopVariables.PerStackAmount = spec.stack;
        MakeConsumable(item);
        ShowOnCounter(item, spec.model);
    }
}

// Gives each vehicle two objects: the full template as the prefab, and an inert model of the same
// name for the garage preview. The item then goes into the list that its row points to.
void AddVehicles(SceneObject& registry, GameItemManager& lists) {
    // Multiplies the length of the model along z, so longer vehicles get more extra camera
    // distance: a length of 4 gives 4.6, one of 10 gives 11.5.
    constexpr float kCameraMetresPerMetre = 1.15f;
    SceneObject& shelf = AddShelf(registry, Kind::Vehicle, 7000005, "Vehicles", "car");
    for (const VehicleSpec& spec : kVehicles) {
        // The one name leads to the icon, the preview model and the bounds that set the camera
        // distance, so the three stay in step.
        const std::string_view model = VehicleModelName(spec.model);
        auto& item = AddItem<HeroGameItemVehicleCore>(shelf, Kind::Vehicle, spec.label, ModelIcon(model));
        item.VehiclePrefab = VehicleTemplate(spec.model);
        item.PreviewVariables = {
            .PreviewModel = InertModel(model),
            .CameraPosition = GamePreviewCamPos::Garage,
            .AdditionalCameraDistance = ModelNamed(model).Extent().Size().z * kCameraMetresPerMetre,
            .DummyPosition = GamePreviewDummyPos::None,
            .ItemPosition = GamePreviewItemPos::Garage};
        (lists.*spec.tab).emplace_back(item);
    }
}

}  // namespace Content::Catalogue
