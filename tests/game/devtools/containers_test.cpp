/*
 * Exercises the developer containers and helpers inside the test engine: a k-d tree of components,
 * a live map view, a coroutine waiting for a callback, chained decisions and the bot names. The
 * tree tests compare its answers with a plain search and use FindClose, which lists the visited
 * nodes, to follow the path a search took. The name test fixes the list by its counts, so editing
 * the names means updating those numbers.
 */
#include <map>
#include <ranges>

#include "game/devtools/botnames/bot_name.h"
#include "game/devtools/containers/distance_comparer.h"
#include "game/devtools/containers/kd_tree.h"
#include "game/devtools/containers/read_only_dictionary.h"
#include "game/devtools/containers/wait_for_callback.h"
#include "game/devtools/tools/decisions.h"
#include "support/engine_test.h"

namespace Quenfel::Framework {
namespace {

struct Pin : Component {};

class Containers : public EngineTest {
protected:
    static Ref<Pin> PinAt(Vec3 position) {
        return Spawn<Pin>([=](Pin& pin) { pin.Object().SetPosition(position); });
    }
};

TEST_F(Containers, TheTreeAgreesWithASortAndVisitsFewNodes) {
    Dice dice(7);
    KdTree<Pin> tree;
    EXPECT_FALSE(tree.FindClosest({}));
    for (int i = 0; i < 300; ++i) tree.Add(PinAt(dice.InBall() * 50));
    // Removing one of the 300 leaves indexes 0 to 298, which is why RemoveAt(299) throws at the
    // end.
    tree.RemoveAt(0);
    // At 60 this pin lies outside the ball of radius 50 that holds the others, and the query
    // points reach that far too. UpdatePositions must follow the move before the next search.
    tree[5]->Object().SetPosition({60, 0, 0});
    tree.UpdatePositions();
    for (int i = 0; i < 50; ++i) {
        const Vec3 point = dice.InBall() * 60;
        EXPECT_EQ(tree.FindClosest(point), std::ranges::min(tree.ToList(), Veltrane::GameDistanceComparer<Pin>{point}));
    }
    EXPECT_LT(tree.FindClose({}).size(), 150u);
    EXPECT_THROW(tree.RemoveAt(299), std::out_of_range);
}

TEST_F(Containers, TheFirstItemIsTheRootAndTheSearchGoesNearSideFirst) {
    KdTree<Pin> tree(true);
    const Ref<Pin> five = PinAt({5, 0, 0}), three = PinAt({3, 0, 0}), seven = PinAt({7, 0, 0});
    tree.AddAll({five, three, seven});
    // The tree splits at five, so a search at 3 visits five, then three. That match at distance 0
    // is nearer than the split 2 away, so seven is never visited.
    EXPECT_EQ(tree.FindClose({3, 0, 0}), (std::vector{five, three}));
    EXPECT_EQ(tree.FindClose({7, 0, 0}), (std::vector{five, seven}));
    tree.RemoveAt(0);
    EXPECT_EQ(tree.FindClose({7, 0, 0}), (std::vector{three, seven}));
    EXPECT_GT(tree.AverageSearchLength(), 0);
}

TEST_F(Containers, AFlatTreeAndWhatIsFoundInItIgnoreHeight) {
    KdTree<Pin> tree(true);
    const Ref<Pin> high = PinAt({0, 100, 0});
    tree.AddAll({PinAt({5, 0, 0}), high, PinAt({7, 0, 0})});
    // Without height the pin at 0, 100, 0 is right at the origin; with it, the pin at 5 would win.
    // The result of FindAll has to keep the flat setting too.
    EXPECT_EQ(tree.FindAll([](const Ref<Pin>&) { return true; }).FindClosest({}), high);

    // Removing keeps the others in the order they came.
    const auto farOut = [](const Ref<Pin>& pin) { return pin->Object().Position().x > 4; };
    EXPECT_EQ(tree.CountAll(farOut), 2);
    tree.Add(PinAt({1, 0, 0}));
    tree.RemoveAll(farOut);
    ASSERT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree[0], high);
    EXPECT_EQ(tree[1]->Object().Position().x, 1);
    EXPECT_THROW(tree[2], std::out_of_range);
}

TEST_F(Containers, TheReadOnlyViewIsLive) {
    OrderedMap<std::string, int> map;
    // The view is made while the map is empty, so the entry added next shows only if the view
    // refers to the map instead of copying it.
    const Veltrane::ReadOnlyDictionary view(map);
    map["a"] = 1;
    EXPECT_THROW(view.Clear(), Failure);
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_EQ(view.Keys(), std::vector<std::string>{"a"});
    std::vector<std::pair<std::string, int>> array(1);
    EXPECT_THROW(view.CopyTo(array, 1), std::out_of_range);
}

TEST_F(Containers, ARoutineWaitsForACallback) {
    struct Asker : Component {
        Callback<void(int)> reply;
        int answer = 0;

        Routine Ask() {
            // The wait is a named local because its result is read after the co_await.
            const WaitForCallback<int> wait([this](Callback<void(int)> done) { reply = done; });
            co_await wait;
            answer = wait.Result();
        }
    };
    auto& asker = Spawn<Asker>();
    asker.StartRoutine(asker.Ask());
    RunFrames(3);
    EXPECT_EQ(asker.answer, 0);
    asker.reply(42);
    RunFrames();
    EXPECT_EQ(asker.answer, 42);
}

TEST_F(Containers, DecisionsChainLeftToRight) {
    using namespace Veltrane::Test;
    using enum EDecisionOperator;
    struct Yes : Decision {
        bool Decide(const Ref<IActor>&) override { return true; }
    };
    const Ref<Decision> yes = Library::MakeAsset<Yes>();
    // The running result starts at false, so a leading And yields false. None replaces the result,
    // and a true third field inverts the decision. In the third case, (true or true) and not true
    // is false; binding And first would give true.
    const std::pair<std::vector<DecisionOperator>, bool> cases[] = {
        {{}, false},
        {{{yes, And, false}}, false},
        {{{yes, None, false}, {yes, Or, false}, {yes, And, true}}, false},
        {{{yes, None, true}, {yes, Or, false}}, true},
        {{{yes, None, false}, {yes, None, true}}, false},
    };
    for (const auto& [chain, expected] : cases) {
        DecisionGroup group;
        group._decisionOperators = chain;
        EXPECT_EQ(group.Decide({}), expected);
    }
}

TEST_F(Containers, TheBotNamesHaveTheirMix) {
    std::map<std::string, int> copies;
    int withBlank = 0, withDigit = 0;
    size_t shortest = 99, longest = 0;
    for (const std::string& name : BotName::botName()) {
        ++copies[name];
        withBlank += Contains(name, " ");
        withDigit += name.find_first_of("0123456789") != name.npos;
        // UTF-8 continuation bytes have the top bits 10, so skipping them counts characters, not
        // bytes.
        const size_t letters = std::ranges::count_if(name, [](char byte) { return (byte & 0xc0) != 0x80; });
        shortest = std::min(shortest, letters);
        longest = std::max(longest, letters);
    }
    EXPECT_EQ(BotName::botName().size(), 860u);
    EXPECT_EQ(copies.size(), 824u);
    EXPECT_EQ(std::ranges::count_if(copies, [](const auto& entry) { return entry.second > 1; }), 28);
    EXPECT_EQ(std::tuple(withBlank, withDigit, shortest, longest), std::tuple(249, 2, 2u, 23u));
    EXPECT_LE(std::ranges::max(copies | std::views::values), 5);
    // Thai letters start with the bytes E0 B8 or E0 B9; the common ideographs with E4 to E9.
    const auto written = [&](auto test) { return std::ranges::count_if(copies | std::views::keys, test); };
    EXPECT_GT(written([](const std::string& name) { return Contains(name, "\xE0\xB8") || Contains(name, "\xE0\xB9"); }),
              0);
    EXPECT_GT(written([](const std::string& name) {
                  // Where char is signed, 0xE4 would compare as -28 without the mask.
                  return std::ranges::any_of(name,
                                             [](char byte) { return (byte & 0xff) >= 0xe4 && (byte & 0xff) <= 0xe9; });
              }),
              0);
}

}  // namespace
}  // namespace Quenfel::Framework
