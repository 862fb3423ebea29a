// Superpowers, bonuses and properties.

#include "content/art/cast/people.h"
#include "content/art/cast/skeleton.h"
#include "content/art/clips/clips.h"
#include "content/art/models/models.h"
#include "content/city/city_plan.h"
#include "content/data/catalogue.h"
#include "content/data/shelves/shelves.h"
#include "content/screens/theme.h"
#include "content/templates/hero/hero.h"
#include "engine/render/view.h"
#include "game/store/items/abilities.h"
#include "game/store/items/power_ups.h"
#include "game/store/values/player_values.h"

namespace Content::Catalogue {
namespace {

using Stance = PreviewAnimType;
using Bonus = GameBonusTypesCore;

// Adds a power of class T, which must have an IsActive field. The reference it returns has the
// full type T, so callers can set a flag that only that class has, such as SuperLandingExplosion
// on a landing.
template <class T>
T& AddPower(SceneObject& shelf, const Label& label, std::string_view icon, Stance stance, bool active) {
    T& item = AddItem<T>(shelf, Kind::Ability, label, Theme::Medallion(icon, active ? Theme::kOrange : Theme::kTeal));
    // The same flag picks the medallion's colour above: orange for active powers, teal for passive
    // ones.
    item.IsActive = active;
    // Sets no preview model. What sets one power's preview apart from another's is the dummy's
    // stance.
    item.PreviewVariables = {.CameraPosition = GamePreviewCamPos::Wardrobe,
                             .AdditionalCameraDistance = 0.9f,
                             .DummyPosition = GamePreviewDummyPos::Wardrobe,
                             .PreviewAnimation = stance};
    return item;
}

// Money gets a kind of its own; experience, weapon slots and VIP ranks share Kind::Bonus. The
// value is read according to the type: an amount for money and experience, the rank itself for
// VIP.
HeroGameItemBonus& AddBonus(SceneObject& shelf, const Label& label, std::string_view model, Bonus type, int value) {
    auto& item =
        AddItem<HeroGameItemBonus>(shelf, type == Bonus::Money ? Kind::Money : Kind::Bonus, label, ModelIcon(model));
    item.BonusType = type;
    item.BonusValue = value;
    MakeConsumable(item);
    ShowOnCounter(item, model);
    return item;
}

/// Sold on the VIP screen alone, one after the other. Rank 0 only holds its place in that screen's list.
void AddVipRanks(SceneObject& shelf) {
    // The index is the rank and the price is in gems. The assertion below stops the build when the
    // highest rank changes without a price being added or removed here.
    constexpr int kPrices[] = {0, 100, 250, 500, 900, 1500};
    static_assert(std::size(kPrices) == CharacterInfoControl::VipLvLmaxValue + 1);
    for (int rank = 0; rank < Count(kPrices); ++rank) {
        const std::string name = Format("VIP {}", rank);
        // Rank 3 becomes id 7008003, "VIP 3", for 500 gems. The label only views the name, so that
        // string must live until AddBonus has copied it.
        const Label label{ItemId::kFirstVipRank + rank, name, "More money and experience from everything.",
                          Gems(kPrices[rank])};
        AddBonus(shelf, label, "Crown", Bonus::VIP, rank).ShopVariables.HideInShop = true;
    }
}

// Gives the robot prefab for a look. The hero robot's own look returns the shared template itself,
// so callers must not alter the result; another look gets a clone with a different body.
SceneObject& RobotLookingLike(std::string_view look) {
    SceneObject& robot = Library::Template(HeroPaths::kRobot);
    if (look == Looks::kHeroRobot) return robot;
    SceneObject& other = robot.Clone(Library::MakeTemplate("Heroes"));
    other.SetName(std::string(look));
    // Both meshes are fetched before the loop: the original's body, to recognise it in the clone,
    // and the new one, built once for all views that need it.
    const MeshPtr own = robot.GetBelow<SkinnedView>()->mesh, body = ToPersonMesh(PersonShape(look));
    for (const Ref<SkinnedView>& view : other.GetAllBelow<SkinnedView>(Search::All)) {
        // Only views that draw the original body are changed. Views with another mesh keep it.
        if (view->mesh == own) view->mesh = body;
    }
    return other;
}

// Adds a power-up that swaps the player's prefab for a robot. The preview shows a posed statue of
// the same look instead of that prefab. The duration differs by item, while the cooldown is 300
// seconds for both.
void AddModelChanger(SceneObject& shelf, const Label& label, std::string_view look, int seconds) {
    constexpr int kCooldownSeconds = 300;
    auto& item = AddItem<HeroGameItemCharrChanger>(shelf, Kind::PowerUp, label, Portrait(look));
    item.NewPlayerPrefab = RobotLookingLike(look);
    item.Duration = seconds;
    item.Cooldawn = kCooldownSeconds;
    item.ModelSizeVector = {1.2f, 2, 1.2f};
    SceneObject& statue = Library::MakeTemplate(std::string(look));
    // The person has to be in the statue before StrikePose can pose it.
    AddPerson(statue, look);
    StrikePose(statue, "GuardFists");
    item.PreviewVariables = {.PreviewModel = statue,
                             .CameraPosition = GamePreviewCamPos::GarageRobot,
                             .DummyPosition = GamePreviewDummyPos::None,
                             .ItemPosition = GamePreviewItemPos::Garage};
}

// Fills a pack with items found by id. An id that is not in the tree yet is passed over without an
// error, so the pack's contents must be stocked before it.
void AddPack(SceneObject& shelf, const Label& label, std::initializer_list<int> ids) {
    auto& pack = AddItem<GameItemPack>(shelf, Kind::Pack, label, ModelIcon("Gift"));
    pack.ShopVariables.InstantEquip = true;
    ShowOnCounter(pack, "Gift");
    // Searches from the root because the contents lie on other shelves. They are packed in the
    // order of this walk and not in the order of the ids.
    for (const Ref<HeroGameItemCore>& item : shelf.Root().GetAllBelow<HeroGameItemCore>()) {
        if (Has(ids, item->ID)) pack.PackedItems.push_back(item);
    }
}

// Holds no id or name: both follow from the position in the table.
struct PropertySpec {
    std::string_view description, icon, period;
    Terms terms;
    int income;
};

/// In the order of the city plan's properties, which names them.
constexpr PropertySpec kProperties[] = {
    {"Coffee and pie at any hour.", "coffee", "00:10:00", Money(5000), 900},
    {"Sea views, and guests who tip in gems.", "hotel", "01:00:00", Gems(300).FromLevel(4), 40},
    {"The queue goes round the block.", "cake-variant", "00:05:00", Money(2000), 300},
    {"Everything in the city passes through here.", "ferry", "00:30:00", Money(20000).FromLevel(5), 6000},
};

}  // namespace

// A label without terms takes the defaults, so the grapple line, kick, flight and wall grip cost
// nothing and need only level 1. The later entries reuse a class and differ by the one flag set on
// the returned item.
void AddSuperpowers(SceneObject& registry) {
    constexpr bool kActive = true, kPassive = false;
    using Fly = HeroGameItemGameFly;
    using Rope = HeroGameItemGameRope;
    using Landing = HeroGameItemHeroSuperLanding;
    SceneObject& shelf = AddShelf(registry, Kind::Ability, 7000004, "Powers", "flash");
    AddPower<Rope>(shelf, {ItemId::kRope, "Grapple Line", "Reel yourself to any wall."}, "anchor", Stance::ShootRope,
                   kActive);
    AddPower<HeroGameItemHeroSuperKick>(shelf, {ItemId::kKick, "Piston Kick", "Sends people and cars flying."}, "run",
                                        Stance::SuperKick, kActive);
    AddPower<Fly>(shelf, {ItemId::kFlight, "Flight", "Leave the streets behind."}, "airplane", Stance::IronFly,
                  kActive);
    AddPower<Landing>(shelf, {ItemId::kLanding, "Iron Knees", "Land unharmed from any height.", Money(400)}, "download",
                      Stance::SuperLanding, kPassive);
    AddPower<HeroGameItemHeroWallClimb>(shelf, {ItemId::kWallClimb, "Wall Grip", "Climb any wall."}, "city",
                                        Stance::ClimbWalls, kPassive);
    // The same class as Iron Knees, told apart by this flag. The assignment applies to the item
    // that AddPower returns.
    AddPower<Landing>(shelf, {7006006, "Meteor Drop", "Hard landings explode.", Money(6000).FromLevel(3)}, "fire",
                      Stance::SuperLanding, kPassive)
        .SuperLandingExplosion = true;
    AddPower<Rope>(shelf, {7006007, "Sky Hook", "Use the grapple line in flight.", Money(3500).FromLevel(2)},
                   "link-variant", Stance::ShootRope, kPassive)
        .UseInFly = true;
    AddPower<Fly>(shelf, {7006008, "Battering Ram", "No crash knocks you out of the air.", Gems(80)}, "shield",
                  Stance::IronFly, kPassive)
        .CollisionInvulnerInFly = true;
    AddPower<Fly>(shelf, {7006009, "Flak Jacket", "No blast knocks you out of the air.", Gems(120).FromLevel(4)},
                  "fire", Stance::IronFly, kPassive)
        .ExplosionInvulnerInFly = true;
}

void AddBonuses(SceneObject& registry) {
    SceneObject& boosts = AddShelf(registry, Kind::Bonus, 7000006, "Boosts", "star");
    // The duration in seconds and the words in the description are written separately, so 120 and
    // "two minutes" have to be changed together. The same goes for the amounts of the bonuses
    // below.
    AddModelChanger(boosts, {7007010, "Brass Titan", "For two minutes, be a robot that turns into a car.", Money(3000)},
                    Looks::kHeroRobot, 120);
    AddModelChanger(boosts, {7007011, "Scrap King", "The same in rust, for five minutes.", Gems(100).FromLevel(3)},
                    Looks::kRobots[1], 300);
    AddBonus(boosts, {7007002, "Training", "500 experience.", Money(1500)}, "Star", Bonus::EXP, 500);
    AddBonus(boosts, {7007003, "Masterclass", "2500 experience.", Gems(70)}, "Trophy", Bonus::EXP, 2500);
    // AddBonus has just set MaxAmount to 0 as for any consumable, so the limit of one must be put
    // on afterwards.
    AddBonus(boosts, {ItemId::kSpareHolster, "Spare Holster", "A slot for one more weapon of any kind.", Gems(50)},
             "Holster", Bonus::WeaponSlot, 1)
        .ShopVariables.MaxAmount = 1;
    // The suit, the hat and the car were added by earlier shelves, which is why AddCatalogue calls
    // this function after them.
    AddPack(boosts, {7007004, "Night Owl Pack", "The Midnight Suit, a top hat and the Growler.", Gems(110)},
            {ItemId::kMidnightSuit, ItemId::kTopHat, ItemId::kMuscleCar});
    AddVipRanks(boosts);

    SceneObject& money = AddShelf(registry, Kind::Money, 7000007, "Money", "cash-multiple");
    // Larger packs give more for each gem: about 83 money here, 90 in the next and 100 in the
    // last.
    AddBonus(money, {7007020, "Pocket Money", "2000 money.", Gems(24)}, "Coin", Bonus::Money, 2000);
    AddBonus(money, {7007021, "Pay Day", "9000 money.", Gems(100)}, "Money", Bonus::Money, 9000);
    AddBonus(money, {7007022, "Jackpot", "40000 money.", Gems(400)}, "MoneyPile", Bonus::Money, 40000);
}

// Places the properties below a plain child object and not a shelf, so they have no header item.
void AddProperties(SceneObject& registry) {
    SceneObject& deeds = registry.AddChild("Properties");
    for (int i = 0; i < Count(kProperties); ++i) {
        const PropertySpec& spec = kProperties[i];
        // The index ties three things together: i = 1 gives id 7009002, the second property of the
        // city plan and the second row here. The plan needs at least as many properties as the
        // table has rows. Saved games hold the ids, so new rows belong at the end of both lists.
        const Label label{ItemId::kFirstProperty + i, City::ThePlan().properties.at(i).name, spec.description,
                          spec.terms};
        auto& item =
            AddItem<GameItemProperty>(deeds, Kind::Property, label, Theme::Medallion(spec.icon, Theme::kGreen));
        item.ShopVariables.HideInShop = true;  // Which also keeps it out of the sales: its panel shows the list price.
        item.Period = spec.period;
        item.Income = spec.income;
    }
}

}  // namespace Content::Catalogue
