#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <latch>
#include <thread>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

using Files::WriteStep;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        Log::SetSink([this](Log::Level, std::string_view line) { log += line; });
        Preferences::Open(folder);
    }
    ~PreferencesTest() override {
        Preferences::Close();
        Log::SetSink({});
        std::filesystem::remove_all(folder);
    }

    static bool Save(int money) {
        Preferences::SetInt("money", money);
        return Preferences::FlushAndWait();
    }

    int MoneyAfterRestart() const {
        Preferences::Open(folder);
        return Preferences::GetInt("money", -1);
    }

    const std::string folder = testing::TempDir() + "preferences-" + std::to_string(getpid());
    const std::string file = folder + "/preferences.json";
    std::string log;
};

TEST_F(PreferencesTest, AFailingStepIsReportedAndLeavesTheOldSaveWhole) {
    for (const WriteStep failing : EnumValues<WriteStep>()) {
        SCOPED_TRACE(EnumName(failing));
        ASSERT_TRUE(Save(1));
        log.clear();
        Preferences::SetWriteFault([failing](WriteStep step) { return step == failing ? ENOSPC : 0; });
        EXPECT_FALSE(Save(2));
        EXPECT_THAT(log, HasSubstr("No space left"));
        EXPECT_TRUE(Files::Exists(file));
        EXPECT_EQ(MoneyAfterRestart(), failing == WriteStep::SyncFolder ? 2 : 1);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgain) {
    Preferences::SetWriteFault([](WriteStep) { return EROFS; });
    EXPECT_FALSE(Save(2));
    Preferences::SetWriteFault({});
    EXPECT_TRUE(Preferences::FlushAndWait());
    EXPECT_EQ(MoneyAfterRestart(), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndThePreviousCopyUsed) {
    for (const char* damaged : {"", R"({"money":"2)", "\xff\xfe", "[]", R"({"money":2})"}) {
        Save(1);
        Save(2);
        ASSERT_FALSE(Files::Write(file, damaged));
        log.clear();
        EXPECT_EQ(MoneyAfterRestart(), 1) << damaged;
        EXPECT_THAT(log, HasSubstr("set aside as " + file + ".damaged"));
    }
    EXPECT_EQ(Files::Read(file + ".damaged2"), R"({"money":"2)");
}

TEST_F(PreferencesTest, FramesGoOnDuringAWriteAndTheirFlushesCoalesce) {
    std::latch diskReady(1);
    std::atomic<int> writes = 0;
    Preferences::SetWriteFault([&](WriteStep step) {
        diskReady.wait();
        writes += step == WriteStep::Create;
        return 0;
    });
    for (int frame = 1; frame <= 100; ++frame) {
        Preferences::SetInt("money", frame);
        Preferences::Flush();
        Preferences::EndFrame();
    }
    diskReady.count_down();
    EXPECT_EQ(MoneyAfterRestart(), 100);
    EXPECT_EQ(writes, 2);
}

[[noreturn]] void SaveUntilKilled() {
    for (int frame = 1;; ++frame) {
        Preferences::SetInt("money", frame);
        Preferences::Flush();
        Preferences::SetInt("gems", frame);
        Preferences::EndFrame();
    }
}

TEST_F(PreferencesTest, AKillWhileSavingLeavesOneWholeFrame) {
    for (int round = 0; round < 25; ++round) {
        Preferences::SetInt("gems", 0);
        Save(0);
        const pid_t child = fork();
        if (child == 0) SaveUntilKilled();
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const int money = MoneyAfterRestart();
        EXPECT_EQ(money, Preferences::GetInt("gems", -2));
    }
}

TEST_F(PreferencesTest, LogFilesStayBoundedAndAssetPathsStayInside) {
    const std::string path = Files::DataPath("events.log");
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(Files::AppendLine(path, "123456789", 50));
    EXPECT_EQ(Files::Read(path)->size() + Files::Read(path + ".old")->size(), 100u);
    EXPECT_FALSE(Files::ReadAsset(path));
    EXPECT_FALSE(Files::ReadAsset("Config/../../CMakeLists.txt"));
}

}  // namespace
}  // namespace Engine
