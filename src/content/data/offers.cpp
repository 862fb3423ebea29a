/*
 * Supplies the weapons that crates and daily rewards offer, the models that present them, and the
 * winter event's quest and reward tables. An offer starts as a weapon name and an item id; OfferOf
 * takes the rest from the weapon's template and from Showpiece. Showpiece defines a template for a
 * model once and finds it by path from then on. The event tables are registered as assets by
 * DefineOfferData, while offers are built anew on each call.
 */
#include "content/data/offers.h"

#include "content/art/models/models.h"
#include "content/data/catalogue.h"
#include "content/screens/theme.h"
#include "content/templates/combat/weapons.h"
#include "game/combat/weapons/weapon.h"
#include "game/live/noel/event_data.h"

namespace Content {
namespace {

using Weapon = GameWeaponNameInList;
using enum QuestNoelType;

// Pairs a weapon with its catalogue id by hand, so the id must be the one that kWeapons gives the
// same weapon.
struct WeaponItem {
    Weapon name;
    int id;
};

constexpr WeaponItem kCrateWeapons[] = {{Weapon::HeavyPistol, ItemId::kHeavyPistol},
                                        {Weapon::Revolver, ItemId::kRevolver},
                                        {Weapon::Ak74, ItemId::kAssaultRifle},
                                        {Weapon::Carbine, ItemId::kCarbine},
                                        {Weapon::Shotgun, ItemId::kShotgun}};
// Days count from 0, so these gifts fall on the second and the seventh day.
constexpr std::pair<int, WeaponItem> kDailyGifts[] = {{1, {Weapon::Katana, ItemId::kKatana}},
                                                      {6, {Weapon::RocketLauncher, ItemId::kRocketLauncher}}};

/// Fourteen quests of fifty points complete the event. A day holds at most one of a kind.
const std::vector<NoelEventDataGroup> kEventDays = {
    {{{"Drive a car", 3, DriveCar}, {"Catch Santa", 2, HuntSantaClauses}, {"Catch a sleigh", 1, FindReindeerDrawn}}},
    {{{"Watch videos", 3, WatchAdvertisement}, {"Catch Santa", 3, HuntSantaClauses}}},
    {{{"Drive a tank", 1, DriveTank}, {"Catch a sleigh", 2, FindReindeerDrawn}}},
    {{{"Drive a car", 5, DriveCar}, {"Watch videos", 3, WatchAdvertisement}}},
    {{{"Catch Santa", 4, HuntSantaClauses}, {"Drive a tank", 2, DriveTank}}},
    {{{"Catch a sleigh", 3, FindReindeerDrawn}, {"Drive a car", 8, DriveCar}}},
    {{{"Catch Santa", 5, HuntSantaClauses}, {"Watch videos", 5, WatchAdvertisement}}},
};

WeaponOffer OfferOf(WeaponItem item) {
    const GameHeroWeapon& weapon = *WeaponTemplate(item.name).Get<GameHeroWeapon>();
    FreeWeaponData data{.objPrefab = Showpiece(WeaponModelName(item.name)), .id = item.id, .weaponTypes = weapon.Type};
    data.UpdateSlotIndex();
    return {data, weapon.Name, weapon.image};
}

/// The free row, then the video row.
void FillEventRewards(NoelEventRewardData& rewards) {
    constexpr float kIconScale = 0.45f;
    for (int id = 0; id < 2 * GameNoelEventPrefs::kPassLength; ++id) {
        const bool gems = id >= GameNoelEventPrefs::kPassLength;
        // The remainder is the step within a row, so amounts grow evenly and start over in the
        // second row: step 1 gives 500 gold or 50 gems, and step n gives n times that.
        rewards.lstNoelReward.push_back({.id = id,
                                         .sprIcon = gems ? Theme::Gem() : Theme::Coin(),
                                         .localScale = kIconScale,
                                         .number = (id % GameNoelEventPrefs::kPassLength + 1) * (gems ? 50 : 500),
                                         .rewarDataType = gems ? RewarDataType::Gem : RewarDataType::Gold});
    }
}

}  // namespace

void DefineOfferData() {
    Library::DefineAsset<NoelEventData>(NoelEventData::kPath,
                                        [](NoelEventData& data) { data.lstNoelEventData = kEventDays; });
    Library::DefineAsset<NoelEventRewardData>(kNoelRewards, FillEventRewards);
}

std::vector<FreeWeaponData> CrateOffers() {
    std::vector<FreeWeaponData> offers;
    for (const WeaponItem weapon : kCrateWeapons) offers.push_back(OfferOf(weapon).data);
    return offers;
}

std::optional<WeaponOffer> DailyGift(int day) {
    for (const auto& [giftDay, weapon] : kDailyGifts)
        if (giftDay == day) return OfferOf(weapon);
    return std::nullopt;
}

SceneObject& Showpiece(std::string_view model) {
    constexpr float kLength = 470;  ///< Layout units.
    const std::string path = Format("Showpieces/{}", model);
    // Callers share one template per model, so a change made to the returned object shows in every
    // offer of that weapon.
    if (const Ref<SceneObject> known = Library::FindTemplate(path)) return *known;
    // The builder keeps its own copy of the name, because the view passed in may be gone by the
    // time it runs.
    Library::DefineTemplate(path, [name = std::string(model)](SceneObject& root) {
        const Bounds extent = ModelNamed(name).Extent();
        // A model taller than it is long gets a second turn that lays it aslant; the others are
        // only angled to the side.
        const bool upright = extent.Size().y > extent.Size().z;  // A blade or a club.
        root.SetLocalAngles(upright ? Vec3{0, 70, 0} : Vec3{-12, 112, 0});
        if (upright) root.Turn(Quat::FromAngles(0, 0, -58));
        // Scales by the diagonal of the bounds, so long and short weapons fill the same space: a
        // diagonal of 5 gives a scale of 94.
        root.SetLocalScale(kOne * (kLength / extent.Size().Length()));
        // Moving the model back by its centre makes the root turn and scale it about its middle,
        // wherever the model's own origin lies.
        AddModel(root.AddChild("Model", -extent.Center()), name);
    });
    return Library::Template(path);
}

}  // namespace Content
