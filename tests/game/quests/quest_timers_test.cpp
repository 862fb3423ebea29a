/*
 * Checks that a scene's setup chooses its quest branch without a failure when its list of branches
 * is empty or holds just one.
 */
#include "game/quests/quest_timers.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

using QuestTimersTest = EngineTest;

TEST_F(QuestTimersTest, AScenesBranchIsChosenAmongTheFewItHas) {
    for (const int branches : {0, 1}) {
        auto& setup = Spawn<GameStartousQuest>([&](GameStartousQuest& made) {
            for (int i = 0; i < branches; ++i) made.spontaneousQuestBranches.emplace_back(SceneObject::Create("Hunt"));
        });
        RunFrames();
        EXPECT_EQ(TakeFailures(), 0) << branches;
        // No branches must leave a null reference; a single branch makes the choice certain.
        EXPECT_EQ(setup.spontaneousQuestBranche,
                  branches ? setup.spontaneousQuestBranches.front() : Ref<SceneObject>());
        setup.Object().DestroyNow();
    }
}

}  // namespace
}  // namespace Veltrane
