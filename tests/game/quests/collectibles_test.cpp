/*
 * Checks how the finds saved under "Collections" are matched to a city's collection points when
 * the points change between two starts. A spawned control reads the flags together with
 * "CollectionsPoints", which records the point that each flag is for, and stores both again to fit
 * the points it now has. So the tests write the arrays first, spawn a control over them, read its
 * counts or the arrays, and destroy it before spawning the next.
 */
#include "game/quests/collectibles.h"

#include <sys/stat.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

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
            // Names follow the order and not the place: in {0, 1, 1.5, 2, 3, 4} the point at 2 is
            // Shell4, while among five points it was Shell3.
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
        // The finds are at 0, 2 and 3: six points keep all three, three points keep 0 and 2, and a
        // return to five finds the one at 3 already cut.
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
    // The flags for places 2 and 3 move from indexes 2 and 3 to 3 and 4, and the new point starts
    // unfound.
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector{true, false, false, true, true, false}));
}

TEST_F(CollectiblesTest, FindsStoredWithoutTheirPointsAreKeptInTheirOrder) {
    // As an older save has them: the flags alone.
    BaseProfile::StoreArray(std::vector{true, false, true}, "Collections");
    // With no places to go by, flags are taken by index: one point keeps only the first of true,
    // false, true.
    for (const auto& [points, found] : {std::pair{3, 2}, {4, 2}, {1, 1}}) {
        GameCollectionPickUpsControl& control = WithPoints(points);
        EXPECT_EQ(control.countAmmount.at(CollectionTypes::Threnwick), found) << points << " points";
        control.Object().DestroyNow();
        // The control has just stored places and cut the flags, so both are reset before the next
        // count.
        BaseProfile::ClearArray("CollectionsPoints");
        BaseProfile::StoreArray(std::vector{true, false, true}, "Collections");
    }
}

TEST_F(CollectiblesTest, AListLongerThanThePointsIsCutOnceAndLeavesNothingBehind) {
    constexpr int kStored = 1'000, kPoints = 5;
    std::vector<std::string> places;
    for (int i = 0; i < kStored; ++i) places.push_back(Format("Place {}", i));
    BaseProfile::StoreArray(std::vector(kStored, true), "Collections");
    BaseProfile::StoreArray(places, "CollectionsPoints");
    const std::string file = Files::DataPath("preferences.json");
    const auto written = [&] {
        EXPECT_TRUE(Preferences::FlushAndWait());
        struct stat status{};
        EXPECT_EQ(stat(file.c_str(), &status), 0);
        return status.st_ino;  // Each write puts a new file in its place.
    };
    written();

    WithPoints(kPoints).Object().DestroyNow();
    for (const char* key : {"Collections", "CollectionsPoints"}) {
        EXPECT_EQ(BaseProfile::ArrayLength(key), kPoints);
        // The first index past the points, one in the middle and the last, here 5, 500 and 999,
        // show that the elements went and not just the length.
        for (const int index : {kPoints, kStored / 2, kStored - 1})
            EXPECT_FALSE(BaseProfile::HasKey(key + std::to_string(index))) << key << index;
    }
    const auto afterCut = written();
    RestartRun();
    // The same points as before leave nothing to change, so the file must keep its inode.
    WithPoints(kPoints);
    RunFrames(2);
    EXPECT_EQ(written(), afterCut) << "the second start wrote the save again";
}

}  // namespace
}  // namespace Veltrane
