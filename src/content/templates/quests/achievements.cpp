/*
 * Fills the quest manager's list of achievements and lays out the sets of collectibles in the
 * city. The table of sets ties the two together: one index picks a set's enum value, model, shown
 * name and positions in the plan, so these orders must agree. Each set gets a template, and the
 * points placed in the scene refer to it by the same path, which is why the templates are defined
 * before the points are added.
 */
#include "game/quests/achievements/achievements.h"

#include "content/art/models/models.h"
#include "content/city/city_plan.h"
#include "content/screens/theme.h"
#include "content/sound/sounds.h"
#include "content/templates/combat/pickups.h"
#include "content/templates/quests/quests.h"
#include "game/combat/pickups/pickups.h"
#include "game/core/world/respawner.h"
#include "game/quests/collectibles.h"

namespace Content {
namespace {

// The model's name also serves as the set's key: "Cog" gives the template "Collectibles/Cog", the
// points Cog1, Cog2 and so on, and the achievement's icon. A new name changes all of these.
struct CollectibleSet {
    const char *model, *shownName;
};

/// By `CollectionTypes`, which is also the order of the plan's sets.
constexpr CollectibleSet kSets[] = {
    {"Cog", "the Brass Cogs"}, {"Seashell", "the Sea Shells"}, {"Crescent", "the Little Moons"}};

std::string PathOf(const CollectibleSet& set) { return Format("Collectibles/{}", set.model); }

GameHeroUniversalReward Money(int amount) { return {.ExperienceReward = 200, .MoneyReward = amount}; }
// The gem count travels in MoneyReward, and RewardInGems tells which currency it is: Gems(25)
// grants 400 experience and 25 gems, not 25 in money.
GameHeroUniversalReward Gems(int amount) {
    return {.ExperienceReward = 400, .MoneyReward = amount, .RewardInGems = true};
}

template <class Kind>
Kind& Add(SceneObject& parent, std::string name, std::string description, SpritePtr picture,
          GameHeroUniversalReward reward) {
    // The object gets a copy of the name here, before the string is moved into the achievement;
    // moving it earlier could leave the object nameless.
    Kind& achievement = parent.AddChild(name).template Add<Kind>();
    achievement.achievementName = std::move(name);
    achievement.achievementDiscription = std::move(description);
    achievement.achievementPicture = std::move(picture);
    achievement.Rewards = std::move(reward);
    return achievement;
}

template <class Kind>
void AddSet(SceneObject& parent, CollectionTypes type, std::string name, std::string description) {
    // The type is used as an index into the table, so the enum's values have to follow its rows:
    // Threnwick must be 1 to show the Seashell icon.
    Add<Kind>(parent, std::move(name), std::move(description), ModelIcon(kSets[static_cast<int>(type)].model), Gems(50))
        .collectionType = type;
}

}  // namespace

// The counts in the descriptions, such as ten opponents or level 5, are only text and are not
// passed to the achievements. The lists of cars and deaths are passed, so a change to one needs
// the same change in its description.
void AddAchievements(SceneObject& questManager) {
    using Model = GameHeroVehicleList;
    using Theme::Medallion;
    SceneObject& list = questManager.AddChild("Achievements");
    Add<KillAchievement>(list, "Street Sweeper", "Take down ten opponents", Medallion("target", Theme::kRed),
                         Money(1000));
    Add<GetLevellAchievement>(list, "Rising Moon", "Reach level 5", Medallion("star", Theme::kBrass), Gems(25));
    Add<GetStoreAchievement>(list, "Regular Customer", "Buy three things in the store",
                             Medallion("cart", Theme::kViolet), Money(800));
    Add<CarThiefAchievement>(list, "Valet", "Drive a taxi, a patrol car, a van and a pickup",
                             Medallion("key", Theme::kBlue), Money(2500))
        .carsYouNeed = {Model::Taxi, Model::Patrol, Model::Van, Model::Pickup};
    Add<TaxiDriverAchievement>(list, "On the Meter", "Drive a taxi for ten minutes", Medallion("taxi", Theme::kBrass),
                               Money(3000));
    Add<GameDrownTankAchievement>(list, "Sink a Tank", "Drive a tank into the sea", Medallion("water", Theme::kTeal),
                                  Gems(20));
    Add<GameDieAchievement>(list, "Frequent Patient", "Wake up in hospital five times",
                            Medallion("hospital", Theme::kGreen), Money(1000));
    Add<SuicideAchievment>(list, "Accident Prone", "Be shot, blown up, and fall too far",
                           Medallion("alert", Theme::kOrange), Gems(15))
        .deathYouNeed = {DethType::Shooting, DethType::Explosion, DethType::Falling};
    AddSet<GetGameCollectionAchievement>(list, CollectionTypes::Quorrel, "Clockmaker",
                                         "Find the brass cogs in the streets");
    AddSet<GetThrenwickCollectionAchievement>(list, CollectionTypes::Threnwick, "Beachcomber",
                                              "Find the shells along the shore");
    AddSet<GetOlvessaCollectionAchievement>(list, CollectionTypes::Olvessa, "Moonlighter",
                                            "Find the little moons on the roofs");
}

void DefineCollectibles() {
    // Goes through the whole enum, so a new collection type needs its own row in the table, or the
    // index runs past the end.
    for (const CollectionTypes type : EnumValues<CollectionTypes>()) {
        const CollectibleSet& set = kSets[static_cast<int>(type)];
        // The builder may run after the loop has ended. The type is therefore copied, while the
        // set can be held by reference because it lies in the constant table.
        Library::DefineTemplate(PathOf(set), [type, &set](SceneObject& root) {
            auto& pickup = root.Add<GameCollectionPick>();
            pickup.CollectionType = type;
            pickup.m_ShowedName = set.shownName;
            pickup.collectionPickupSound = SoundOf(Sfx::PickCollectible);
            AddPickupBody(root, pickup, set.model);
        });
    }
}

void AddCollectibles() {
    SceneObject& root = SceneObject::Create("Collectibles");
    root.Add<GameCollectionPickUpsControl>().collectionsContainer = root;
    for (int set = 0; set < Count(kSets); ++set) {
        int number = 0;
        for (const Vec3 position : City::ThePlan().collectibleSets.at(set)) {
            // Numbers start again at 1 for each set. The plan needs an entry for every row of the
            // table, though an entry without positions just adds no points.
            SceneObject& point = root.AddChild(Format("{}{}", kSets[set].model, ++number), position);
            point.SetActive(false);  // Its sector switches it on.
            point.Add<GameObjRespawner>().ObjectPrefab = Library::Template(PathOf(kSets[set]));
        }
    }
}

}  // namespace Content
