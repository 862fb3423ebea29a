#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "content/content.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/core/keys.h"
#include "game/core/save/base_profile.h"
#include "support/engine_test.h"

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

    /// Every array the game keeps in the profile and reads whole, each as long, with elements of its own type.
    static void Lengthen() {
        using namespace BaseProfile;
        std::vector<int> numbers(kElements);
        std::iota(numbers.begin(), numbers.end(), 7'000'000);
        for (const char* key : {"BoughtItemsKeys", "BoughtItemsValues", "GemsBoughtItemsKeys", "GemsBoughtItemsValues",
                                "PlayerRelationsFactions"})
            StoreArray(numbers, key);
        StoreArray(std::vector(kElements, 0.5f), "PlayerRelationsValues");
        StoreArray(std::vector(kElements, true), "Collections");
        std::vector<std::string> names(kElements);
        for (int i = 0; i < kElements; ++i) names[i] = "Place " + std::to_string(i);
        StoreArray(names, "CollectionsPoints");
        StoreArray(names, "SavedPropertyArray");
    }
};

// Such a start placed each stored id and faction by a search of those before it, seconds for every 50,000 of them,
// then built a tree of every element and two texts for every entry of the file: nine normal starts. Looking up each of
// the 900,000 elements in the store's index and parsing it into a value left six and a half; an array read in one walk
// of the store, its plain elements read straight from their texts, about three; the file's entries read without a node
// each, a little under three. Twice is the aim; the bound leaves room for a loaded machine and the sanitizers.
TEST_F(LargeSaveTest, AStartOnArraysOfAHundredThousandTakesLessThanFiveNormalStarts) {
    Enter();
    const std::string file = Files::DataPath("preferences.json");
    const auto saved = [&] {
        EXPECT_TRUE(Preferences::FlushAndWait());
        return Files::Read(file).value_or("");
    };
    // Each start reads the file given, and the last one's store is let go of before the clock starts.
    const auto timeStart = [&](const std::string& text) {
        Preferences::Abandon();
        EXPECT_FALSE(Files::Write(file, text));
        const auto start = std::chrono::steady_clock::now();
        KillRun();
        Enter();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    };
    const std::string normalText = saved();
    Lengthen();
    const std::string largeText = saved();
    // By turns, so that a load that rises or falls during the test slows both alike; the fastest of each, since a
    // loaded machine only ever adds time.
    constexpr int kRounds = 5;
    auto normal = std::chrono::duration<double>::max(), large = normal;
    for (int round = 0; round < kRounds; ++round) {
        normal = std::min(normal, timeStart(normalText));
        large = std::min(large, timeStart(largeText));
    }
    EXPECT_EQ(BaseProfile::ArrayLength("SavedPropertyArray"), kElements);
    std::printf("A large start %.3f s, a normal one %.3f s: %.2f normal starts\n", large.count(), normal.count(),
                large / normal);
    EXPECT_LT(large, 5 * normal) << large.count() << " s against " << normal.count() << " s";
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
