#include <algorithm>
#include <chrono>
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

// Such a start placed each stored id and faction by a search of those before it, seconds for every 50,000 of them. It
// takes about ten normal starts now, most of them in reading the file and each element; twice is the aim.
TEST_F(LargeSaveTest, AStartOnArraysOfAHundredThousandTakesLessThanFifteenNormalStarts) {
    Enter();
    const std::string file = Files::DataPath("preferences.json");
    // Each start reads the same file, and the last one's store is let go of before the clock starts.
    const auto timeStarts = [&] {
        EXPECT_TRUE(Preferences::FlushAndWait());
        const std::string saved = Files::Read(file).value_or("");
        auto best = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 2; ++round) {
            Preferences::Abandon();
            EXPECT_FALSE(Files::Write(file, saved));
            const auto start = std::chrono::steady_clock::now();
            KillRun();
            Enter();
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return std::chrono::duration<double>(best);
    };
    const auto normal = timeStarts();
    Lengthen();
    const auto large = timeStarts();
    EXPECT_EQ(BaseProfile::ArrayLength("SavedPropertyArray"), kElements);
    EXPECT_LT(large, 15 * normal) << large.count() << " s against " << normal.count() << " s";
}

}  // namespace
}  // namespace Content
