// Clothes and accessories.

#include "content/art/cast/hero_model.h"
#include "content/art/models/models.h"
#include "content/data/catalogue.h"
#include "content/data/shelves/shelves.h"
#include "content/templates/store/outfit.h"
#include "game/store/items/skins.h"
#include "game/store/stats/stats_control.h"

namespace Content::Catalogue {
namespace {

using Slot = GameSkinSlotCore;
using Stat = GameStatsListCore;
using View = GamePreviewCamPos;

// The vector of bonuses lets an outfit change several stats, and it is why the table below is
// const and not constexpr.
struct ClothesSpec {
    Label label;
    std::string_view outfit;
    Slot first, last;  ///< The run of body slots that it covers.
    std::vector<GameStatAtt> bonuses;
};

// Both ends of a slot run are included and follow the order of the Slot enum, so reordering that
// enum changes what these outfits cover. The suits run from Head to ExternalFoots, while the
// jacket and the leggings cover a part of the body.
const ClothesSpec kClothes[] = {
    {{ItemId::kViperJacket, "Viper Jacket", "Scaled leather that turns a blade.", Money(900)},
     "Viper",
     Slot::Body,
     Slot::Hands,
     {{Stat::Health, 50}}},
    {{7004005, "Glacier Leggings", "Cool, light and made for running.", Money(700)},
     "Glacier",
     Slot::Thighs,
     Slot::Foots,
     {{Stat::Stamina, 20}}},
    {{ItemId::kMidnightSuit, "Midnight Suit", "For work after dark.", Money(4000).OrVideos(2)},
     "Midnight",
     Slot::Head,
     Slot::ExternalFoots,
     {{Stat::Stamina, 35}, {Stat::BulletsDefence, 0.1f}}},
    {{ItemId::kEmberSuit, "Ember Suit", "Walks out of explosions.", Money(7500).FromLevel(3)},
     "Ember",
     Slot::Head,
     Slot::ExternalFoots,
     {{Stat::ExplosionsDefence, 0.2f}, {Stat::ExplosionDamageMult, 0.25f}}},
    {{7004003, "Sunburst Suit", "Be seen from every rooftop.", Gems(160)},
     "Sunburst",
     Slot::Head,
     Slot::ExternalFoots,
     {{Stat::SuperFlySpeedMult, 0.3f}, {Stat::HealthRegeneration, 2}}},
    {{7004006, "Regal Suit", "The city is yours. Dress like it.", Gems(350).ForVip(1)},
     "Regal",
     Slot::Head,
     Slot::ExternalFoots,
     {{Stat::Health, 150}, {Stat::BulletsDefence, 0.2f}, {Stat::MeleeWeaponDamage, 0.3f}}},
};

// Unlike clothes, an accessory takes a single slot and changes a single stat.
struct AccessorySpec {
    Label label;
    std::string_view model;
    Slot slot;
    GameStatAtt bonus;
};

// The scale of a bonus depends on its stat: health and stamina use whole amounts such as 25,
// defences and multipliers fractions such as 0.05. Left and right pieces may share a model, as the
// bracers do, but they are separate items with their own ids.
constexpr AccessorySpec kAccessories[] = {
    {{ItemId::kTopHat, "Top Hat", "Good manners are good armour.", Money(500)},
     "TopHat",
     Slot::Hat,
     {Stat::Health, 25}},
    {{7005002, "Ranger Hat", "Born in the saddle.", Money(1200)},
     "CowboyHat",
     Slot::Hat,
     {Stat::CarAcceleration, 0.1f}},
    {{7005003, "Halo", "Somebody up there likes you.", Gems(90)}, "Halo", Slot::Hat, {Stat::HealthRegeneration, 3}},
    {{7005004, "Horns", "Somebody down there likes you.", Gems(90).FromLevel(4)},
     "Horns",
     Slot::Hat,
     {Stat::ExplosionDamageMult, 0.3f}},
    {{7005005, "Shades", "Never look at the explosion.", Money(450)},
     "Shades",
     Slot::Glass,
     {Stat::ExplosionsDefence, 0.05f}},
    {{7005006, "Goggles", "Keeps the wind out.", Money(1500).OrVideos(1)},
     "Goggles",
     Slot::Glass,
     {Stat::DrivingMaxSpeed, 0.08f}},
    {{7005007, "Bandana", "Nobody saw your face.", Money(400)}, "Bandana", Slot::Mask, {Stat::Stamina, 10}},
    {{7005008, "Respirator", "Breathe easy.", Money(2200).FromLevel(2)}, "Respirator", Slot::Mask, {Stat::Stamina, 30}},
    {{7005009, "Guard Bracer", "Parries bullets.", Money(1600)},
     "Bracer",
     Slot::LeftBracelet,
     {Stat::BulletsDefence, 0.06f}},
    {{7005010, "Storm Bracer", "Earths a lightning bolt.", Money(1600)},
     "Bracer",
     Slot::RightBracelet,
     {Stat::EnergyDefence, 0.15f}},
    {{7005011, "Medic Pouch", "Bandages within reach.", Money(1100)},
     "Holster",
     Slot::LeftHuckle,
     {Stat::HealthRegeneration, 1}},
    {{7005012, "Powder Pouch", "A pinch more in every blast.", Money(1100)},
     "Holster",
     Slot::RightHuckle,
     {Stat::ExplosionForceMult, 0.2f}},
    {{7005013, "Swift Claws", "For the quick left.", Gems(70)},
     "Claws",
     Slot::LeftPalm,
     {Stat::MeleeWeaponAttackSpeed, 0.15f}},
    {{7005014, "Heavy Claws", "For the hard right.", Gems(70)},
     "Claws",
     Slot::RightPalm,
     {Stat::MeleeWeaponDamage, 0.4f}},
    {{7005015, "Port Thruster", "A push for the left heel.", Gems(60).FromLevel(3)},
     "JetBoot",
     Slot::LeftToe,
     {Stat::SuperFlySpeedMult, 0.12f}},
    {{7005016, "Starboard Thruster", "A push for the right heel.", Gems(60).FromLevel(3)},
     "JetBoot",
     Slot::RightToe,
     {Stat::SuperFlySpeedMult, 0.12f}},
};

// Picks the camera and the animation for an item worn in the given slot. It serves accessories
// with their only slot and clothes with the first slot of their run.
GamePreviewVariablesCore OnDummy(Slot slot) {
    // Both tests rest on the order of the Slot enum: the head slots must lie together from Hat to
    // Mask, and whatever comes at or after LeftToe counts as feet. A slot added at the end of the
    // enum would therefore be shown with the leg camera.
    const bool onHead = slot >= Slot::Hat && slot <= Slot::Mask, onFeet = slot >= Slot::LeftToe;
    // The arm slots are listed by name, so this test does not depend on the enum's order. It
    // changes only the animation and not the camera.
    const bool onArms = Has(std::array{Slot::LeftBracelet, Slot::RightBracelet, Slot::LeftPalm, Slot::RightPalm}, slot);
    return {.CameraPosition = onHead   ? View::WardrobeHead
                              : onFeet ? View::WardrobeLegs
                                       : View::Wardrobe,
            .DummyPosition = GamePreviewDummyPos::Wardrobe,
            .PreviewAnimation = onArms ? PreviewAnimType::Hands : PreviewAnimType::Idle};
}

// Turns one table row into an item. The model named in the row gives both the icon and the prefab
// that is worn.
void AddAccessory(SceneObject& shelf, const AccessorySpec& spec) {
    auto& item = AddItem<HeroGameItemAccessoryCore>(shelf, Kind::Accessory, spec.label, ModelIcon(spec.model));
    // The item stores lists, so the single slot and the single bonus each become a list of one.
    item.OccupiedSlots = {spec.slot};
    item.ModelPrefab = InertModel(spec.model);
    item.StatAttributes = {spec.bonus};
    item.PreviewVariables = OnDummy(spec.slot);
}

}  // namespace

// Stocks the outfits and returns the shelf, so that AddAccessories can put its items under the
// same header. The menu's catalogue ignores the result and has clothes only.
SceneObject& AddClothes(SceneObject& registry) {
    SceneObject& shelf = AddShelf(registry, Kind::Clothes, 7000003, "Outfits", "hanger");
    for (const ClothesSpec& spec : kClothes) {
        // The slots become integers because a scoped enum cannot be counted through. The icon is
        // made for the same run that the item occupies.
        const int first = static_cast<int>(spec.first), last = static_cast<int>(spec.last);
        auto& item = AddItem<GameItemClothes>(shelf, Kind::Clothes, spec.label, OutfitIcon(spec.outfit, first, last));
        // The last slot is included. The jacket, for example, takes Body, Hands and whatever the
        // enum has between them; a run with its ends swapped would occupy nothing.
        for (int slot = first; slot <= last; ++slot) item.OccupiedSlots.push_back(static_cast<Slot>(slot));
        // One material serves the whole outfit, however many slots it covers.
        item.SkinMaterials = {OutfitMaterial(spec.outfit)};
        item.StatAttributes = spec.bonuses;
        // Only the first slot decides the view, so all suits that start at Head are framed alike,
        // whatever else they cover.
        item.PreviewVariables = OnDummy(spec.first);
    }
    return shelf;
}

// Expects the shelf that AddClothes returned, and makes no header of its own.
void AddAccessories(SceneObject& shelf) {
    for (const AccessorySpec& spec : kAccessories) AddAccessory(shelf, spec);

    // Not for sale: only the outfit offer shows it.
    auto& crown =
        AddItem<GameItemSkinConfig>(shelf, Kind::Accessory, {7005100, "Crown", "A gift.", Gems(0)}, ModelIcon("Crown"));
    // Takes the same slot as the hats on sale, but it is given no stat bonus.
    crown.OccupiedSlots = {Slot::Hat};
    // The price of 0 gems does not hide an item; this flag does, and it has to follow AddItem,
    // which resets ShopVariables.
    crown.ShopVariables.HideInShop = true;
}

}  // namespace Content::Catalogue
