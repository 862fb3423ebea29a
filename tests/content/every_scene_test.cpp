/*
 * Opens each defined scene by itself and lets it run for a second.
 */
#include "content/content.h"
#include "support/engine_test.h"

namespace Content {
namespace {

using EveryScene = EngineTest;

TEST_F(EveryScene, OpensOnItsOwnAndRunsWithoutAFailure) {
    DefineContent();
    for (const std::string& name : Scenes::DefinedNames()) {
        SCOPED_TRACE(name);
        RestartRun();
        // The content is defined anew for each run, before its scene loads.
        DefineContent();
        Scenes::Load(name);
        RunSeconds(1);
        EXPECT_EQ(TakeFailures(), 0) << Loop::LastFailure();
    }
}

}  // namespace
}  // namespace Content
