#include "game/quests/collectibles.h"

#include "game/combat/pickups/pickups.h"
#include "game/core/save/base_profile.h"
#include "game/core/world/respawner.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

class CollectiblesTest : public EngineTest {
protected:
    /// Points along x, numbered in their order as the city numbers them.
    static GameCollectionPickUpsControl& WithPoints(const std::vector<float>& places) {
        SceneObject& shell = Library::MakeTemplate("Shell");
        shell.Add<GameCollectionPick>().CollectionType = CollectionTypes::Threnwick;
        return Spawn<GameCollectionPickUpsControl>([&](GameCollectionPickUpsControl& control) {
            control.collectionsContainer = control.Object();
            for (int i = 0; i < Count(places); ++i) {
                SceneObject& point = control.Object().AddChild(Format("Shell{}", i + 1), {places[i], 0, 0});
                point.SetActive(false);
                point.Add<GameObjRespawner>().ObjectPrefab = shell;
            }
        });
    }
    static GameCollectionPickUpsControl& WithPoints(int count) {
        std::vector<float> places;
        for (int i = 0; i < count; ++i) places.push_back(static_cast<float>(i));
        return WithPoints(places);
    }
};

TEST_F(CollectiblesTest, AChangeInThePointsKeepsTheFindsOfThoseThatStay) {
    WithPoints(5).Object().DestroyNow();  // Stores which point each flag is for.
    BaseProfile::StoreArray(std::vector{true, false, true, true, false}, "Collections");
    // A sixth point, then only the first three, then the last two again, whose finds went with them.
    for (const auto& [count, kept] : {std::pair{6, 3}, {3, 2}, {5, 2}, {0, 0}}) {
        GameCollectionPickUpsControl& control = WithPoints(count);
        EXPECT_EQ(control.totalAmmount.at(CollectionTypes::Threnwick), count);
        EXPECT_EQ(control.countAmmount.at(CollectionTypes::Threnwick), kept) << count << " points";
        control.Object().DestroyNow();
    }
    EXPECT_EQ(Count(BaseProfile::ResolveArray<bool>("Collections")), 0);

    // A point put between the second and the third renumbers those after it, which are still where they were.
    WithPoints(5).Object().DestroyNow();
    BaseProfile::StoreArray(std::vector{true, false, true, true, false}, "Collections");
    GameCollectionPickUpsControl& control = WithPoints({0, 1, 1.5f, 2, 3, 4});
    EXPECT_EQ(control.countAmmount.at(CollectionTypes::Threnwick), 3);
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector{true, false, false, true, true, false}));
}

TEST_F(CollectiblesTest, FindsStoredWithoutTheirPointsAreKeptInTheirOrder) {
    // As an older save has them: the flags alone.
    BaseProfile::StoreArray(std::vector{true, false, true}, "Collections");
    for (const auto& [points, found] : {std::pair{3, 2}, {4, 2}, {1, 1}}) {
        GameCollectionPickUpsControl& control = WithPoints(points);
        EXPECT_EQ(control.countAmmount.at(CollectionTypes::Threnwick), found) << points << " points";
        control.Object().DestroyNow();
        BaseProfile::ClearArray("CollectionsPoints");
        BaseProfile::StoreArray(std::vector{true, false, true}, "Collections");
    }
}

}  // namespace
}  // namespace Veltrane
