#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

#include "content/content.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/core/keys.h"
#include "game/core/save/base_profile.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/timing.h"

BRASSLUNE_COUNT_ALLOCATIONS()

namespace Content {
namespace {

using namespace Veltrane;

/// The real game scene, started on the save a long game or damage may leave: arrays of a hundred thousand elements.
class LargeSaveTest : public EngineTest {
protected:
    static constexpr int kElements = 100'000;

    static void Enter() {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        RunSeconds(1);
    }

    /// Every array the game keeps in the profile and reads whole, each `elements` long (none at all stores nothing),
    /// with elements of its own type.
    static void Lengthen(int elements = kElements) {
        using namespace BaseProfile;
        if (elements == 0) return;
        std::vector<int> numbers(elements);
        std::iota(numbers.begin(), numbers.end(), 7'000'000);
        for (const char* key : {"BoughtItemsKeys", "BoughtItemsValues", "GemsBoughtItemsKeys", "GemsBoughtItemsValues",
                                "PlayerRelationsFactions"})
            StoreArray(numbers, key);
        StoreArray(std::vector(elements, 0.5f), "PlayerRelationsValues");
        StoreArray(std::vector(elements, true), "Collections");
        std::vector<std::string> names(elements);
        for (int i = 0; i < elements; ++i) names[i] = "Place " + std::to_string(i);
        StoreArray(names, "CollectionsPoints");
        StoreArray(names, "SavedPropertyArray");
    }
    static constexpr int kArrays = 9;
};

// Such a start placed each stored id and faction by a search of those before it, seconds for every 50,000 of them,
// then built a tree of every element and two texts for every entry of the file (nine normal starts); a save with the
// lengths alone wrote a line for each element (27). Timing the start against a normal one compares different work, a
// ratio that moves when either gets faster, so what the faults did is measured instead. The game's thread makes no
// allocation for an element beyond the few of the lists that the game fills (a tree, a line or a failure makes
// several), writes no line of them, and takes a time that grows more slowly than the arrays, since most of it is the
// rest of the start: a search of the others for each element grows five times as fast again. (The loaders' own
// tests tell a smaller search.) The large start's share of a normal one is printed.
TEST_F(LargeSaveTest, AStartOnArraysOfAHundredThousandDoesLittleForEachElement) {
    constexpr int kFewer = kElements / 5;
    constexpr double kMostAllocationsPerElement = 1, kMostGrowth = 3;
    Enter();
    const std::string file = Files::DataPath("preferences.json");
    std::map<int, std::string> texts;
    for (const int elements : {0, kFewer, kElements}) {
        Lengthen(elements);
        EXPECT_TRUE(Preferences::FlushAndWait());
        texts[elements] = Files::Read(file).value_or("");
    }
    // Each start reads the file given, and the last one's store is let go of before the count or the clock starts.
    const auto prepare = [&](int elements) {
        Preferences::Abandon();
        EXPECT_FALSE(Files::Write(file, texts.at(elements)));
    };
    // As the game starts, with the save's writes beside it: a test's run waits for each, which times the disk.
    settings.lockstep = false;
    const auto start = [this] {
        KillRun();
        Enter();
    };
    const auto allocations = [&](int elements) {
        prepare(elements);
        logLines.clear();
        const CountedAllocations counted;
        start();
        EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return Contains(line, "v1_3_"); }), 0);
        return counted.Made();
    };
    const long normal = allocations(0), large = allocations(kElements);
    EXPECT_EQ(BaseProfile::ArrayLength("SavedPropertyArray"), kElements);
    const double perElement = double(large - normal) / (kArrays * kElements);
    EXPECT_LT(perElement, kMostAllocationsPerElement) << large << " allocations against " << normal;

    const double growth = GrowthByTurns(prepare, start, kFewer, kElements);
    const double normalStarts = GrowthByTurns(prepare, start, 0, kElements);
    std::printf(
        "A large start takes %.2f normal starts, %.2f times as long as one on five times fewer elements, and "
        "makes %.2f allocations an element\n",
        normalStarts, growth, perElement);
    EXPECT_LT(growth, kMostGrowth) << "five times the elements took " << growth << " times as long";
}

// The city has far fewer collectibles than such a save names: the start cut the lists to them and left the other
// 99,970 elements of each in the store for good, so every later write of the save wrote them all again.
TEST_F(LargeSaveTest, AStartCutsTheCollectionsToTheCityOnceAndLeavesNothingBehind) {
    Enter();
    const std::string file = Files::DataPath("preferences.json");
    const auto written = [&] {
        EXPECT_TRUE(Preferences::FlushAndWait());
        struct stat status{};
        EXPECT_EQ(stat(file.c_str(), &status), 0);
        return std::pair{status.st_ino, Files::Read(file).value_or("")};  // Each write puts a new file in its place.
    };
    Lengthen();
    written();
    KillRun();
    Enter();
    const auto [cutInode, cutText] = written();
    const int points = BaseProfile::ArrayLength("Collections");
    ASSERT_GT(points, 0);
    ASSERT_LT(points, kElements);
    for (const char* key : {"Collections", "CollectionsPoints"}) {
        EXPECT_EQ(BaseProfile::ArrayLength(key), points);
        for (const int index : {points, kElements / 2, kElements - 1})
            EXPECT_FALSE(BaseProfile::HasKey(key + std::to_string(index))) << key << index;
    }
    EXPECT_FALSE(Contains(cutText, "v1_3_CollectionsPoints99999"));
    KillRun();
    Enter();
    EXPECT_EQ(written().first, cutInode) << "the second start wrote the save again";
}

}  // namespace
}  // namespace Content
