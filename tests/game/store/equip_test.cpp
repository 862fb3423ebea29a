/*
 * Checks what wearing, using and saving store items does to the player's loadout, stat bonuses,
 * models and power-ups. Each test starts with a store opened by the fixture, and after a restart
 * calls Open again, which stocks the same ids over whatever was saved. The items are linked: the
 * suit and both powers bring the helmet, and the sleeves share one slot with the suit. EquipItem
 * works as a switch, so calling it on something worn takes it off.
 */
#include "engine/render/view.h"
#include "game/core/save/base_profile.h"
#include "game/store/equip/stuff_helper.h"
#include "game/store/items/abilities.h"
#include "game/store/items/power_ups.h"
#include "game/store/items/skins.h"
#include "game/store/stats/stats_control.h"
#include "store_test.h"

namespace Veltrane {
namespace {

using Slot = GameSkinSlotCore;

struct NotedPower : HeroGameItemAbility {
    void Enable() override { Log::Info("on {}", ID); }
    void Disable() override { Log::Info("off {}", ID); }
};

class EquipTest : public StoreTest {
protected:
    // The numbers show up in logs and saved keys: kPower is 4 in "off 4", and kPowerUp is 6 in
    // "duration6".
    enum Id { kSuit = 1, kSleeves, kHelmet, kPower, kOtherPower, kPowerUp };

    void Open() {
        OpenStore([&] {
            auto& helmet = Stock<HeroGameItemAccessoryCore>(kHelmet, {}, Kind::Accessory);
            helmet.OccupiedSlots = {Slot::Hat, Slot::Mask};
            helmet.ModelPrefab = Library::MakeTemplate("Helmet");
            auto& suit = Stock<GameItemClothes>(kSuit, {}, Kind::Clothes);
            suit.OccupiedSlots = {Slot::Body, Slot::Arms};
            suit.SkinMaterials = {suitCloth};
            suit.RelatedAccesories = {helmet};
            suit.StatAttributes = {{GameStatsListCore::Health, 50}};
            Stock<GameItemClothes>(kSleeves, {}, Kind::Clothes).OccupiedSlots = {Slot::Arms};
            for (const int id : {kPower, kOtherPower}) Stock<NotedPower>(id, {}, Kind::Ability).RelatedSkins = {helmet};
            Stock<HeroGameItemPowerUpOk>(kPowerUp, {.MaxAmount = 3}, Kind::PowerUp);
        });
    }

    EquipTest() { Open(); }

    // Members are initialised before the constructor's body, so the cloth exists when Open gives
    // it to the suit.
    const MaterialPtr suitCloth = Material::Lit();
};

TEST_F(EquipTest, EveryGunWithTwoHandsGoesToTheRifleSlot) {
    using enum GameHeroWeaponTypes;
    for (const auto& [type, slot] : {std::pair{Melee, 1}, {Pistol, 2}, {Rifle, 3}, {Shotgun, 3}, {SMG, 3}, {Heavy, 4}})
        EXPECT_EQ(HeroSlot::For(type), slot);
}

TEST_F(EquipTest, ClothesPushOffWholeWhatTheyOverlapAndCountTheirBonusOnce) {
    auto& ladders = Library::MakeAsset<GameUpgradeListCore>();
    ladders.Add({.stat = GameStatsListCore::Health});
    store->Give(Item(kSuit));
    stuff->CalculateBonusStats(ladders);
    EXPECT_EQ(Loadout().GetEquipedSkinIDs(), (std::vector<int>{kSuit, kHelmet}));
    // The suit fills two slots, Body and Arms, but its 50 is added once.
    EXPECT_EQ(ladders.Item(0).ActualValue(), 50);

    // The sleeves overlap the suit only at the arms, yet the whole suit goes, with its helmet and
    // its 50.
    store->Give(Item(kSleeves));
    stuff->CalculateBonusStats(ladders);
    EXPECT_EQ(ladders.Item(0).ActualValue(), 0);
    RestartRun();
    Open();
    EXPECT_EQ(Loadout().GetEquipedSkinIDs(), std::vector<int>{kSleeves});
    store->Equip(Item(kSleeves), false);
    EXPECT_TRUE(stuff->SkinSlotIsEmpty(Slot::Arms));
}

TEST_F(EquipTest, AModelMirrorsTheLoadoutAndFallsBackOnItsOwnClothes) {
    StuffHelper& model = Spawn<StuffHelper>();
    const auto body = model.SlotRenderers.BodyRenderer = model.Object().AddChild("Body").Add<SkinnedView>();
    const auto arms = model.SlotRenderers.ArmsRenderer = model.Object().AddChild("Arms").Add<SkinnedView>();
    model.HatPlaceholder = model.Object().AddChild("Hat");
    model.MaskPlaceholder = model.Object().AddChild("Mask");
    auto& own = Library::MakeTemplate("Own").Add<GameItemClothes>();
    own.OccupiedSlots = {Slot::Body, Slot::Arms};
    own.SkinMaterials = {Material::Default()};
    model.DefaultClotheses = {own};

    // The first pass puts the suit on and the second, by the same call, takes it off, which leaves
    // the model's own clothes.
    for (const bool worn : {true, false}) {
        stuff->EquipItem(Item(kSuit));
        stuff->UpdateAllAccesories(model);
        stuff->UpdateClothes(model);
        EXPECT_EQ(body->SharedMaterial(), worn ? suitCloth : Material::Default());
        EXPECT_EQ(arms->Object().Active(), worn);
        EXPECT_EQ(model.HatPlaceholder->ChildCount(), worn ? 1 : 0);
        // The helmet takes both the hat and the mask slot, but its model is hung once, under the
        // hat.
        EXPECT_EQ(model.MaskPlaceholder->ChildCount(), 0);
    }
}

TEST_F(EquipTest, ADamagedLoadoutIsFilledInAndTheSavedOneIsTagged) {
    Loadout().Weapons = {{"WeaponSlot2", 0}, {"Nonsense", 7}};
    Loadout().Skin = {{"BodyID", kSuit}};
    // Saved with slots missing, so that Open has to fill them in while keeping the suit.
    GameCharrStoreProfile::SaveLoadout();
    EXPECT_EQ(BaseProfile::Detail::Read("Loadout").Tag(), "Veltrane.GameStore.GameLoadout");
    Open();
    EXPECT_EQ(Count(Loadout().AllValues()), 23 + 1);
    EXPECT_EQ(stuff->IDInSkinSlot(Slot::Body), kSuit);
}

TEST_F(EquipTest, SuperpowersReplaceOneAnotherAndKeepASkinThatAnotherNeeds) {
    const auto power = Item<HeroGameItemAbility>(kPower), other = Item<HeroGameItemAbility>(kOtherPower);
    stuff->EquipAbility(power, 4);
    // Drops the line from the first power's start, so that only the swap is compared: the old one
    // goes off before the new one comes on.
    logLines.clear();
    stuff->EquipAbility(other, 4);
    EXPECT_EQ(logLines, (std::vector<std::string>{"off 4", "on 5"}));
    // Both powers are on now, and both need the helmet: it stays when the first goes and comes off
    // with the last.
    stuff->EquipAbility(power, 0);
    stuff->EquipItem(other);
    EXPECT_FALSE(stuff->SkinSlotIsEmpty(Slot::Hat));
    stuff->EquipItem(power);
    EXPECT_TRUE(stuff->SkinSlotIsEmpty(Slot::Hat));
}

TEST_F(EquipTest, LoadingEmptiesTheSlotsThatTheLoadoutDoesNotFill) {
    for (int slot = 0; slot < 4; ++slot) CharAbilityControl::AddAbility(Item<HeroGameItemAbility>(kPower), slot);
    Loadout().PasiveSuperpowers = {0, 999, kSuit, kOtherPower, 0};
    CharAbilityControl::LoadAbilities();
    // Writes the slots back over the loadout, so a power left in slots 0 to 2 would show as 4. The
    // unknown 999 and the suit, which is no ability, come out as 0.
    CharAbilityControl::SaveAbilities();
    EXPECT_EQ(Loadout().PasiveSuperpowers, (std::array<int, 5>{0, 0, 0, kOtherPower, 0}));
}

TEST_F(EquipTest, APowerUpSpendsPlayingTimeHoldsInTheStoreAndCoolsDownAcrossARestart) {
    auto powerUp = Item<HeroGameItemPowerUpOk>(kPowerUp);
    store->Give(powerUp);
    store->Give(powerUp);
    stuff->EquipItem(powerUp);
    RunSeconds(31);
    store->ShopOpeningEvent();
    RunSeconds(10);
    // Two copies give 120 seconds. The 31 played cost 30, and the 10 with the shop open cost
    // nothing.
    EXPECT_EQ(BaseProfile::GetValue<int>("duration6"), 90);
    store->Disable();
    RunSeconds(91);
    EXPECT_TRUE(GameStuffControl::ActivePowerUps->empty());

    settings.date = Calendar::Local() + Duration::OfSeconds(500);
    RestartRun();
    Open();
    powerUp = Item<HeroGameItemPowerUpOk>(kPowerUp);
    powerUp->UpdateItem();
    EXPECT_FALSE(store->ItemAvailableForEquip(powerUp));
    // The cooldown is 600 seconds and the clock moved 500 between the runs, which leaves about
    // 100.
    EXPECT_NEAR(powerUp->RemainingCooldawn, 99, 2);
    Calendar::Advance(Duration::OfSeconds(101));
    powerUp->UpdateItem();
    EXPECT_EQ(powerUp->RemainingDuration, 120);
}

TEST_F(EquipTest, APowerUpRunningWhenTheGameEndsKeepsItsTimeLeftAndCoolsDownFromThen) {
    for (const bool crash : {false, true}) {
        SCOPED_TRACE(crash ? "killed" : "quit");
        auto powerUp = Item<HeroGameItemPowerUpOk>(kPowerUp);
        // On the second pass the save already holds the item; another copy would make its time 120
        // instead of 60.
        if (!store->BoughtAlredy(powerUp)) store->Give(powerUp);
        powerUp->UpdateItem();
        stuff->EquipItem(powerUp);
        RunSeconds(46);
        EXPECT_EQ(powerUp->RemainingDuration, 15);
        settings.date = Calendar::Local();
        crash ? KillRun() : RestartRun();
        Open();
        powerUp = Item<HeroGameItemPowerUpOk>(kPowerUp);
        powerUp->UpdateItem();
        EXPECT_EQ(powerUp->RemainingDuration, 15);
        EXPECT_NEAR(powerUp->RemainingCooldawn, 600, 2);
        EXPECT_TRUE(store->ItemAvailableForEquip(powerUp)) << "what is left may be used";
        Calendar::Advance(Duration::OfSeconds(601));
        powerUp->UpdateItem();
        EXPECT_EQ(powerUp->RemainingDuration, 60);
    }
}

}  // namespace
}  // namespace Veltrane
