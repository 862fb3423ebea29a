#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/preferences.h"
#include "game/live/live_fixture.h"

namespace Veltrane {
namespace {

// Two games on one data folder lost one session's progress in silence. The second finds the folder held, plays on
// without saving, and says so with a toast on the screen. The first game's hold is the lock that it takes, on the
// folder itself: the system keeps such a lock apart from this run's own, as it would another process's.
TEST_F(LiveTest, ASecondGameOnAHeldDataFolderSaysOnTheScreenThatItWillNotSave) {
    Data();
    RunFrames(2);
    EXPECT_EQ(Toast(), "");
    ASSERT_TRUE(Preferences::CanSave());

    const std::string own = settings.dataFolder, held = own + "/held";
    ASSERT_TRUE(std::filesystem::create_directory(held));
    const int first = open(held.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);
    settings.dataFolder = held;
    Restart();
    Data();
    RunFrames(2);
    EXPECT_EQ(Toast(), "Already running: this game will not save progress");
    EXPECT_FALSE(Preferences::CanSave());
    close(first);
    settings.dataFolder = own;  // Removed after the test, and the held folder with it.
}

}  // namespace
}  // namespace Veltrane
