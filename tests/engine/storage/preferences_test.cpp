#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <new>
#include <thread>
#include <utility>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/json.h"
#include "support/allocations.h"
#include "support/apart.h"
#include "support/timing.h"

BRASSLUNE_COUNT_ALLOCATIONS()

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

    /// Forks a first game that holds the folder while it plays, and returns once it does.
    pid_t HoldFolderInAnotherGame() const {
        int opened[2];
        EXPECT_EQ(pipe(opened), 0);
        const pid_t first = fork();
        if (first == 0) {
            Preferences::Open(folder);
            (void)!write(opened[1], "!", 1);
            pause();
        }
        char signal = 0;
        EXPECT_EQ(read(opened[0], &signal, 1), 1);
        close(opened[0]);
        close(opened[1]);
        return first;
    }

    static void EndAnotherGame(pid_t game) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }

    int MoneyAfterRestart() const {
        Preferences::Open(folder);
        return Preferences::GetInt("money", -1);
    }

    const std::string folder = testing::TempDir() + "preferences-" + std::to_string(getpid());
    const std::string file = folder + "/preferences.json";
    std::string log;
};

using Kind = Preferences::Notice::Kind;

std::vector<Kind> TakeNoticeKinds() {
    std::vector<Kind> kinds;
    for (const Preferences::Notice& notice : Preferences::TakeNotices()) kinds.push_back(notice.kind);
    return kinds;
}

/// Each notice raised since the last call as its kind and its `errno` value, "CannotSave 13;" and so on.
std::string TakeNoticesTold() {
    std::string told;
    for (const Preferences::Notice& notice : Preferences::TakeNotices())
        told += std::string(EnumName(notice.kind)) + " " + std::to_string(notice.error) + ";";
    return told;
}

TEST_F(PreferencesTest, AFailingStepIsReportedAndLeavesTheOldSaveWholeWithAnOlderOneBeside) {
    for (const WriteStep failing : EnumValues<WriteStep>()) {
        SCOPED_TRACE(EnumName(failing));
        ASSERT_TRUE(Save(0));
        ASSERT_TRUE(Save(1));
        log.clear();
        Preferences::SetWriteFault([failing](WriteStep step) { return step == failing ? ENOSPC : 0; });
        EXPECT_FALSE(Save(2));
        EXPECT_THAT(log, HasSubstr("No space left"));
        EXPECT_TRUE(Files::Exists(file));
        const bool written = failing == WriteStep::SyncFolder, kept = failing > WriteStep::KeepPrevious;
        const std::optional<std::string> previous = Files::Read(file + ".previous");
        ASSERT_TRUE(previous) << "no older save is left";
        EXPECT_EQ(Json::Parse(*previous).At("money").AsString(), kept ? "1" : "0");
        EXPECT_EQ(MoneyAfterRestart(), written ? 2 : 1);
    }
}

// A spell is the saves failing for one cause: it ends with a good save, or when they fail for another cause.
TEST_F(PreferencesTest, ThePlayerHearsOfAFailingSaveOncePerSpell) {
    ASSERT_TRUE(Save(1));
    EXPECT_THAT(Preferences::TakeNotices(), testing::IsEmpty());
    const std::vector<std::pair<int, std::vector<int>>> spells = {
        {ENOSPC, {ENOSPC}}, {0, {}}, {EROFS, {EROFS}},   {ENOSPC, {ENOSPC}},
        {EROFS, {EROFS}},   {0, {}}, {ENOSPC, {ENOSPC}},
    };
    for (const auto& [error, told] : spells) {
        SCOPED_TRACE(error);
        Preferences::SetWriteFault([error](WriteStep) { return error; });
        for (int money = 2; money < 5; ++money) EXPECT_EQ(Save(money), error == 0);
        std::vector<int> heard;
        for (const Preferences::Notice& notice : Preferences::TakeNotices()) {
            EXPECT_EQ(notice.kind, Kind::CannotSave);
            heard.push_back(notice.error);
        }
        EXPECT_EQ(heard, told);
        EXPECT_EQ(Preferences::FailingWith(), error);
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
        EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::SetAside, Kind::FromPrevious));
    }
    EXPECT_EQ(Files::Read(file + ".damaged2"), R"({"money":"2)");
}

// Neither is a save, so each is set aside as damaged: a named pipe, opened for reading, would wait for a writer that
// never comes, and a socket cannot be opened at all.
TEST_F(PreferencesTest, APipeOrASocketInTheFilesPlaceIsSetAsideWithoutWaiting) {
    const std::vector<std::pair<std::string, std::function<bool()>>> makers = {
        {"a named pipe", [&] { return mkfifo(file.c_str(), 0644) == 0; }},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             file.copy(address.sun_path, sizeof address.sun_path - 1);
             const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound = bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
             close(handle);
             return bound;
         }},
    };
    for (const auto& [what, make] : makers) {
        SCOPED_TRACE(what);
        Preferences::Close();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(make());
        const std::string seen = RunApart([&] {
            alarm(10);  // Or the test would wait as well.
            Preferences::Open(folder);
            return std::string(Preferences::CanSave() && Save(1) ? "saved" : "not saved");
        });
        EXPECT_EQ(seen, "saved");
        EXPECT_TRUE(Files::Exists(file + ".damaged"));
    }
}

// A kill between the two renames of an older writer left no file, only its new copy and the previous one.
TEST_F(PreferencesTest, AWholeNewCopyLeftBehindStandsInForAMissingFile) {
    const std::string temporary = Files::TemporaryOf(file);
    for (const auto& [left, money] :
         std::vector<std::pair<std::string, int>>{{R"({"money":"3"})", 3}, {R"({"money":"3")", 2}, {"", 2}}) {
        SCOPED_TRACE(left);
        Save(1);
        Save(2);
        std::filesystem::rename(file, file + ".previous");
        std::ofstream(temporary) << left;
        EXPECT_EQ(MoneyAfterRestart(), money);
        EXPECT_TRUE(Preferences::FlushAndWait());
        EXPECT_EQ(Json::Parse(*Files::Read(file)).At("money").AsString(), std::to_string(money));
        std::filesystem::remove(temporary);
    }
}

// The player's folder is his own: it is neither removed, nor moved, nor read as a save. Saves go on without an older
// copy, which he is told of once while it stands, and an older copy is kept again as soon as the folder is gone.
TEST_F(PreferencesTest, AFolderInThePreviousCopysPlaceIsLeftAndSavesGoOnWithoutOne) {
    const std::string previous = file + ".previous", inside = previous + "/kept.txt";
    ASSERT_TRUE(Save(1));
    std::filesystem::remove(previous);
    std::filesystem::create_directory(previous);
    std::ofstream(inside) << "mine";
    Preferences::TakeNotices();
    for (int money = 2; money <= 4; ++money) EXPECT_TRUE(Save(money));
    EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::NoPreviousCopy));
    EXPECT_EQ(Files::Read(inside), "mine");
    EXPECT_FALSE(Files::Exists(previous + ".tmp"));
    EXPECT_EQ(MoneyAfterRestart(), 4);
    // A start while it stands is the same spell: told of already.
    Preferences::TakeNotices();
    EXPECT_TRUE(Save(5));
    EXPECT_THAT(TakeNoticeKinds(), testing::IsEmpty());

    // A damaged save with the folder beside it: nothing to go on from, and the folder stays where it is.
    ASSERT_FALSE(Files::Write(file, "{"));
    EXPECT_EQ(MoneyAfterRestart(), -1);
    EXPECT_EQ(Files::Read(inside), "mine");
    EXPECT_FALSE(Files::Exists(previous + ".damaged"));

    std::filesystem::remove_all(previous);
    ASSERT_TRUE(Save(5));
    ASSERT_TRUE(Save(6));
    EXPECT_EQ(Json::Parse(Files::Read(previous).value_or("{}")).At("money").AsString(), "5");
    // A folder that comes back is told of again.
    std::filesystem::remove(previous);
    std::filesystem::create_directory(previous);
    Preferences::TakeNotices();
    EXPECT_TRUE(Save(7));
    EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::NoPreviousCopy));
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderSavesNothingAndSaysSo) {
    ASSERT_TRUE(Save(1));
    Preferences::Close();
    const pid_t first = HoldFolderInAnotherGame();
    log.clear();
    Preferences::Open(folder);
    EXPECT_THAT(log, HasSubstr("Another game is using the data folder"));
    EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::FolderInUse));
    EXPECT_FALSE(Preferences::CanSave());
    EXPECT_EQ(Preferences::GetInt("money"), 1);
    EXPECT_FALSE(Save(2));
    // Nothing else reaches the folder either: not a file of its own, not a journal, not a temporary file the first
    // game may be writing through, and not a damaged file of the first game set aside.
    const std::string own = Files::DataPath("notifications.json");
    EXPECT_EQ(Files::WritableDataPath("notifications.json"), "");
    EXPECT_THAT(Files::Write(own, "[]").value_or(""), HasSubstr("another game holds the data folder"));
    EXPECT_FALSE(Files::AppendLine(Files::DataPath("links.log"), "{}", 1000));
    EXPECT_FALSE(Files::KeepAside(file, "{}"));
    EXPECT_FALSE(Files::SetAside(file));
    EXPECT_FALSE(Preferences::KeepAsRead());
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("preferences.json", "preferences.lock"));
    EndAnotherGame(first);
    EXPECT_EQ(MoneyAfterRestart(), 1);
    EXPECT_TRUE(Preferences::CanSave());
    EXPECT_TRUE(Save(3));
    EXPECT_FALSE(Files::Write(Files::WritableDataPath("notifications.json"), "[]"));
}

TEST_F(PreferencesTest, TheFileIsTheEntriesAsIndentedJsonAndReadsBackWhateverTheyHold) {
    const std::string broken = "cut \xE2\x82 off";
    const Json::Object entries = {
        {"", "empty name"},
        {"controls", std::string("\b\f\n\r\t\x01\x1F\x7F", 8)},
        {"nested", R"({"$content":"a \"quoted\" \\ text","$type":"string"})"},
        {"unicode \xC3\xA9", "\xF0\x9F\x98\x80 \xE2\x82\xAC"},
        {"utf8 cut", broken},
        {"v1_3_List0", ""},
    };
    EXPECT_TRUE(Preferences::FlushAndWait());
    for (const auto& [key, value] : entries) Preferences::SetString(key, value.AsString());
    ASSERT_TRUE(Preferences::FlushAndWait());
    EXPECT_EQ(Files::Read(file), Json(entries).Text(1) + "\n");

    Preferences::Open(folder);
    for (const auto& [key, value] : entries) {
        if (key == "utf8 cut") continue;  // Mended on the way out, as any JSON text of ours is.
        EXPECT_EQ(Preferences::GetString(key), value.AsString()) << key;
    }
    EXPECT_EQ(Preferences::GetString("utf8 cut"), Json::Parse(Json(broken).Text()).AsString());

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::FlushAndWait());
    EXPECT_EQ(Files::Read(file), "{}\n");
}

TEST_F(PreferencesTest, AFileThatIsNoObjectOfTextsIsSetAside) {
    for (const std::string text : {"", "[]", R"("money")", R"({"money":7})", R"({"money":{"a":"7"}})",
                                   R"({"money":["7"]})", R"({"money":"7"} {})", R"({"money":"7")"}) {
        Preferences::Close();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(file) << text;
        Preferences::Open(folder);
        EXPECT_FALSE(Preferences::Has("money")) << text;
        EXPECT_EQ(Files::Read(file + ".damaged"), text);
    }
}

// A save of a million entries must start about as fast as a small one. A tree of the whole file, which it once paid
// for, is a node for each entry, as the test below counts; what a clock can still tell from a loaded machine is work
// that grows faster than the file, such as placing each entry by a search of those before it. Ten times the entries
// take about ten times as long.
TEST_F(PreferencesTest, ALargeFileIsReadInATimeThatGrowsAsItsEntries) {
    constexpr int kFewer = 20'000, kMore = 200'000, kMostGrowth = 30;
    const auto fill = [](int entries) {
        Preferences::DeleteAll();
        for (int i = 0; i < entries; ++i)
            Preferences::SetString("v1_3_List" + std::to_string(i),
                                   R"({"$content":)" + std::to_string(i) + R"(,"$type":"int32"})");
        ASSERT_TRUE(Preferences::FlushAndWait());
    };
    const double growth = GrowthByTurns(fill, [this] { Preferences::Open(folder); }, kFewer, kMore);
    EXPECT_EQ(Preferences::GetString("v1_3_List7"), R"({"$content":7,"$type":"int32"})");
    EXPECT_LT(growth, kMostGrowth) << "ten times the entries took " << growth << " times as long";
}

// A start made a node of the index for each entry of the file, a million allocations for a large save. Counted, which
// a loaded machine cannot blur: reading the file, and walking an array of it, make a few whatever its size.
TEST_F(PreferencesTest, AFileIsReadAndAnArrayOfItWalkedWithoutAnAllocationForEachEntry) {
    constexpr int kEntries = 100'000;
    constexpr long kMost = 200;
    for (int i = 0; i < kEntries; ++i)
        Preferences::SetString("v1_3_List" + std::to_string(i), R"({"$content":"Place \"A\"","$type":"string"})");
    ASSERT_TRUE(Preferences::FlushAndWait());
    Preferences::Close();
    long opening = 0, walking = 0, elements = 0;
    {
        const CountedAllocations counted;
        Preferences::Open(folder);
        opening = counted.Made();
    }
    {
        const CountedAllocations counted;
        Preferences::ForEachNumbered("v1_3_List", [&](int, const Preferences::Stored&) { ++elements; });
        walking = counted.Made();
    }
    EXPECT_EQ(elements, kEntries);
    EXPECT_LE(opening, kMost);
    EXPECT_LE(walking, kMost);
    EXPECT_EQ(Preferences::GetString("v1_3_List7"), R"({"$content":"Place \"A\"","$type":"string"})");
}

TEST_F(PreferencesTest, AKeyTheFileHoldsTwiceIsNamedAndTheFileKeptAsItWasRead) {
    ASSERT_TRUE(Save(1));
    Preferences::Close();
    const std::string twice = "{\n \"money\": \"7\",\n \"money\": \"9\"\n}\n";
    std::ofstream(file) << twice;
    log.clear();
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetInt("money"), 9);
    EXPECT_THAT(log, HasSubstr("names \"money\" more than once"));
    EXPECT_EQ(Files::Read(file + ".damaged"), twice);
    EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::KeptAsRead));
    EXPECT_TRUE(Save(2));

    // A name written with an escape is the same name: read after the other or before it, the last is used.
    for (const std::string escaped : {"{\"a/b\": \"1\", \"a\\/b\": \"2\"}", "{\"a\\/b\": \"1\", \"a/b\": \"2\"}"}) {
        Preferences::Close();
        std::filesystem::remove(file + ".damaged");
        std::ofstream(file, std::ios::trunc) << escaped;
        log.clear();
        Preferences::Open(folder);
        EXPECT_EQ(Preferences::GetString("a/b"), "2") << escaped;
        EXPECT_THAT(log, HasSubstr("names \"a/b\" more than once"));
        Preferences::Delete("a/b");
        EXPECT_FALSE(Preferences::Has("a/b"));
        Preferences::SetString("a/b", "3");
        ASSERT_TRUE(Preferences::FlushAndWait());
        EXPECT_EQ(Files::Read(file), "{\n \"a/b\": \"3\"\n}\n");
    }
}

// The folder's own lock stands in for a lock file that cannot be opened, and a handle for reading for one that cannot
// be opened for writing.
TEST_F(PreferencesTest, ALockFileThatCannotBeOpenedStillKeepsASecondGameOut) {
    const std::string lock = folder + "/preferences.lock";
    const std::vector<std::pair<std::string, std::function<void()>>> locks = {
        // Not to be opened for writing, not even by the system's administrator.
        {"a directory", [&] { std::filesystem::create_directory(lock); }},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(folder + "/gone/lock", lock); }},
        {"a link to itself", [&] { std::filesystem::create_symlink(lock, lock); }},
    };
    for (const auto& [what, make] : locks) {
        SCOPED_TRACE(what);
        Preferences::Close();
        std::filesystem::remove(lock);
        make();
        const pid_t first = HoldFolderInAnotherGame();
        log.clear();
        Preferences::Open(folder);
        EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::FolderInUse));
        EXPECT_FALSE(Preferences::CanSave());
        EndAnotherGame(first);
        Preferences::Open(folder);
        EXPECT_TRUE(Preferences::CanSave());
        EXPECT_THAT(TakeNoticeKinds(), testing::IsEmpty());
        EXPECT_TRUE(Save(1));
        std::filesystem::remove_all(lock);
    }
}

// A game that could not lock the folder cannot know that it is alone in it, so it saves nothing and says why: here
// the lock file is a link that leads nowhere and the folder may be written but not read.
TEST_F(PreferencesTest, AGameThatCannotLockTheFolderSavesNothingAndSaysWhy) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Save(1));
    Preferences::Close();
    fs::remove(folder + "/preferences.lock");
    fs::create_symlink(folder + "/gone/lock", folder + "/preferences.lock");
    const std::string seen = RunApart([&] {
        if (!Restrict({{folder, fs::perms::owner_write | fs::perms::owner_exec}})) return std::string("not restricted");
        Preferences::Open(folder);
        const std::string told = TakeNoticesTold();
        return told + (Preferences::CanSave() ? " saves" : " does not save") + (Save(2) ? ", saved" : ", not saved") +
               " " + std::to_string(Preferences::FailingWith());
    });
    Unrestrict({folder});
    EXPECT_EQ(seen, "CannotSave " + std::to_string(EACCES) + "; does not save, not saved " + std::to_string(EACCES));
    EXPECT_EQ(MoneyAfterRestart(), 1);
}

// A save file that this game may not read is not damaged and may hold the latest progress: it is left as it is, the
// game plays from the previous copy, saves nothing over either and says why.
TEST_F(PreferencesTest, ASaveFileThatCannotBeReadIsNeitherSetAsideNorSavedOver) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    Preferences::Close();
    const std::string latest = *Files::Read(file);
    const std::string seen = RunApart([&] {
        if (!Restrict({{folder, fs::perms::owner_all}, {file, fs::perms::none}})) return std::string("not restricted");
        Preferences::Open(folder);
        const std::string told = TakeNoticesTold();
        const int money = Preferences::GetInt("money", -1);
        return told + " money " + std::to_string(money) + (Save(3) ? ", saved " : ", not saved ") +
               std::to_string(Preferences::FailingWith());
    });
    Unrestrict({folder, file});
    EXPECT_EQ(seen,
              "CannotSave " + std::to_string(EACCES) + ";FromPrevious 0; money 1, not saved " + std::to_string(EACCES));
    EXPECT_EQ(Files::Read(file), latest);
    EXPECT_FALSE(Files::Exists(file + ".damaged"));
    EXPECT_EQ(MoneyAfterRestart(), 2);
}

// A folder that may be written but not read cannot be opened to be synced; the save still reached the disk.
TEST_F(PreferencesTest, ASaveIntoAFolderThatCannotBeReadSucceeds) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Save(1));
    Preferences::Close();
    const std::string seen = RunApart([&] {
        if (!Restrict({{folder, fs::perms::owner_write | fs::perms::owner_exec}})) return std::string("not restricted");
        Preferences::Open(folder);
        const bool saved = Save(2) && Save(3);
        return std::to_string(Preferences::TakeNotices().size()) + " notices, " + (saved ? "saved " : "not saved ") +
               std::to_string(Preferences::FailingWith());
    });
    Unrestrict({folder});
    EXPECT_EQ(seen, "0 notices, saved 0");
    EXPECT_EQ(MoneyAfterRestart(), 3);
}

TEST_F(PreferencesTest, AFileThatKeepsFailingIsLoggedOncePerSpell) {
    const std::string path = folder + "/notifications.json";
    Files::FailureSpell failures;
    const auto write = [&] { failures.Report(Files::Write(path, "[]")); };
    const auto blocked = [&](bool on) {  // A folder in the way of the temporary file fails each write as a full disk.
        if (on) return (void)std::filesystem::create_directories(Files::TemporaryOf(path));
        std::filesystem::remove(Files::TemporaryOf(path));
    };
    const auto warnings = [&] {
        int count = 0;
        for (size_t at = log.find("Cannot write " + path); at != std::string::npos;
             at = log.find("Cannot write", at + 1))
            ++count;
        return count;
    };
    blocked(true);
    for (int i = 0; i < 13; ++i) write();
    EXPECT_EQ(warnings(), 1);
    blocked(false);
    write();
    blocked(true);
    write();
    write();
    EXPECT_EQ(warnings(), 2);
    // Failing for another reason is news, and the first reason again after it too.
    const std::string readOnly = "Cannot write " + path + ": " + std::generic_category().message(EROFS);
    failures.Report(readOnly);
    failures.Report(readOnly);
    EXPECT_EQ(warnings(), 3);
    write();
    EXPECT_EQ(warnings(), 4);
}

TEST_F(PreferencesTest, TheFileAsReadIsKeptAsideOnceBeforeItIsWrittenOver) {
    ASSERT_TRUE(Save(1));
    const std::string asRead = *Files::Read(file);
    Preferences::Open(folder);
    ASSERT_TRUE(Save(2));
    EXPECT_EQ(Preferences::KeepAsRead(), file + ".damaged");
    EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::KeptAsRead));
    EXPECT_EQ(Preferences::KeepAsRead(), std::nullopt);
    EXPECT_THAT(TakeNoticeKinds(), testing::IsEmpty());
    EXPECT_EQ(Files::Read(file + ".damaged"), asRead);
}

// The file as it was read stays out of the previous copy until a write has replaced it, past a failed one; then saves
// rotate as before.
TEST_F(PreferencesTest, AHeldPreviousCopyStaysUntilAWriteHasReplacedTheFileAsRead) {
    const auto moneyIn = [](const std::string& path) { return Json::Parse(*Files::Read(path)).At("money").AsString(); };
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    Preferences::Open(folder);
    Preferences::HoldPrevious();
    Preferences::SetWriteFault([](WriteStep step) { return step == WriteStep::Replace ? ENOSPC : 0; });
    EXPECT_FALSE(Save(3));
    Preferences::SetWriteFault({});
    ASSERT_TRUE(Save(4));
    EXPECT_EQ(moneyIn(file + ".previous"), "1");
    EXPECT_EQ(moneyIn(file), "4");
    ASSERT_TRUE(Save(5));
    EXPECT_EQ(moneyIn(file + ".previous"), "4");

    // A single value replaced by its default holds nothing back: its bad text rotates out at the save after next.
    Preferences::SetString("wins", "abc");
    ASSERT_TRUE(Save(6));
    Preferences::Open(folder);
    Preferences::SetInt("wins", Preferences::GetInt("wins", 0));
    ASSERT_TRUE(Save(7));
    EXPECT_THAT(*Files::Read(file + ".previous"), HasSubstr("abc"));
    ASSERT_TRUE(Save(8));
    EXPECT_THAT(*Files::Read(file + ".previous"), testing::Not(HasSubstr("abc")));
}

TEST_F(PreferencesTest, AnEntryThatIsNoWholeNumberIsNamedAndTheFileKeptAsItWasRead) {
    int kept = 0;
    for (const char* stored : {"abc", "1e300", "99999999999", "", "5 ", "NaN"}) {
        SCOPED_TRACE(stored);
        Preferences::SetString("wins", stored);
        ASSERT_TRUE(Preferences::FlushAndWait());
        const std::string asRead = *Files::Read(file);
        Preferences::Open(folder);
        log.clear();
        EXPECT_EQ(Preferences::GetInt("wins", 4), 4);
        EXPECT_THAT(log, HasSubstr("wins is not a whole number"));
        EXPECT_THAT(TakeNoticeKinds(), testing::ElementsAre(Kind::KeptAsRead));
        const std::string aside = file + ".damaged" + (++kept == 1 ? "" : std::to_string(kept));
        EXPECT_EQ(Files::Read(aside), asRead);
    }
    log.clear();
    EXPECT_EQ(Preferences::GetInt("absent", 4), 4);
    EXPECT_EQ(log, "");
}

// In a lockstep run a kill right after a frame loses that frame's write, and never anything older.
TEST_F(PreferencesTest, AKillBetweenFramesLosesTheWriteNotYetDone) {
    ASSERT_TRUE(Save(1));
    for (const bool nextFrameBegan : {false, true}) {
        Preferences::Open(folder, true);
        Preferences::SetInt("money", 2);
        Preferences::Flush();
        Preferences::EndFrame();
        if (nextFrameBegan) Preferences::BeginFrame();
        Preferences::SetInt("money", 3);
        Preferences::Flush();
        Preferences::Abandon();
        EXPECT_EQ(MoneyAfterRestart(), nextFrameBegan ? 2 : 1);
    }
}

// The writer is handed what changed since the last write, and keeps its own copy of the rest.
TEST_F(PreferencesTest, EachWriteBringsWhatChangedSinceTheLastWhateverTheOrder) {
    const auto fileHolds = [this](std::string_view key) {
        Preferences::Open(folder);
        return Preferences::GetString(key, "none");
    };
    ASSERT_TRUE(Save(1));
    Preferences::SetString("gone", "soon");
    ASSERT_TRUE(Preferences::FlushAndWait());
    Preferences::Open(folder, true);  // Read, so the writer's copy comes from the file.
    Preferences::SetInt("money", 2);
    Preferences::Delete("gone");
    Preferences::Flush();
    Preferences::EndFrame();  // Handed over, to begin with the next frame...
    Preferences::SetString("late", "yes");
    ASSERT_TRUE(Preferences::FlushAndWait());  // ...which this one begins first, with what came after.
    EXPECT_EQ(std::tuple(fileHolds("money"), fileHolds("gone"), fileHolds("late")), std::tuple("2", "none", "yes"));

    Preferences::SetString("late", "again");
    Preferences::DeleteAll();
    Preferences::SetInt("money", 3);
    ASSERT_TRUE(Preferences::FlushAndWait());
    EXPECT_EQ(std::tuple(fileHolds("money"), fileHolds("late")), std::tuple("3", "none"));
}

// The writer keeps the file as it was read and what changed since, and writes them merged in the order of the names,
// whether the file read was in the order this game writes or not.
TEST_F(PreferencesTest, AWriteAfterAStartMergesWhatChangedIntoTheFileAsItWasRead) {
    const std::vector<std::string> files = {
        "{\n \"b\": \"2\",\n \"d\": \"4\",\n \"f\": \"6\"\n}\n",     // As written.
        R"({"f":"6","d":"4","b":"2"})",                              // Out of order.
        R"({"b":"2","d\u0000":"x","d":"4","f":"6"})",                // A name escaped.
        "{\n \"b\": \"2\",\n \"d\": \"4\\/\",\n \"f\": \"6\"\n}\n",  // A text escaped.
    };
    for (const std::string& text : files) {
        Preferences::Close();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(file) << text;
        Preferences::Open(folder);
        const std::string d = Preferences::GetString("d");
        Preferences::SetString("a", "first");
        Preferences::SetString("c", "between");
        Preferences::SetString("f", "changed");
        Preferences::SetString("g", "last");
        Preferences::Delete("b");
        Preferences::Delete(std::string("d\0", 2));
        ASSERT_TRUE(Preferences::FlushAndWait()) << text;
        const Json::Object expected = {{"a", "first"}, {"c", "between"}, {"d", d}, {"f", "changed"}, {"g", "last"}};
        EXPECT_EQ(Files::Read(file), Json(expected).Text(1) + "\n") << text;
        Preferences::Open(folder);
        for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetString(key), value.AsString()) << text;
    }
}

// An array's elements are read and cut in one walk of the store: each name that is the stem and a number as the game
// writes one, whether it came from the file or was stored since, and no other.
TEST_F(PreferencesTest, AnArraysElementsAreTheEntriesOfItsStemAndAPlainNumber) {
    for (const char* name : {"List0", "List1", "List10", "List2", "List01", "List-1", "List1a", "List 3", "ListLength",
                             "ListB0", "List99999999999", "Lis5", "List2147483647"})
        Preferences::SetString(name, name);
    ASSERT_TRUE(Preferences::FlushAndWait());
    Preferences::Open(folder);
    Preferences::SetString("List7", "List7");
    Preferences::Delete("List2");
    Preferences::Delete("List1");
    Preferences::SetString("List1", "List1");
    std::map<int, std::string> found;
    Preferences::ForEachNumbered("List",
                                 [&](int number, const Preferences::Stored& entry) { found[number] = entry.Text(); });
    EXPECT_EQ(found, (std::map<int, std::string>{
                         {0, "List0"}, {1, "List1"}, {7, "List7"}, {10, "List10"}, {2147483647, "List2147483647"}}));

    Preferences::DeleteNumbered("List", 1, 10);
    for (const auto& [name, kept] : {std::pair{"List0", true},
                                     {"List1", false},
                                     {"List7", false},
                                     {"List10", true},
                                     {"List01", true},
                                     {"List1a", true},
                                     {"ListLength", true}})
        EXPECT_EQ(Preferences::Has(name), kept) << name;
    ASSERT_TRUE(Preferences::FlushAndWait());
    Preferences::Open(folder);
    EXPECT_FALSE(Preferences::Has("List1"));
    EXPECT_TRUE(Preferences::Has("List10"));
}

// A store of a million entries was copied whole at every write, on the game's thread.
// The game's thread hands the writer only what changed. Counted in allocations, which a loaded machine cannot blur: a
// copy of the store, or of its texts, would make one or more for each of its entries.
TEST_F(PreferencesTest, HandingAWriteOverCostsTheGameAsLittleForALargeStoreAsForASmallOne) {
    constexpr long kLeeway = 8;
    const auto mostAllocations = [this](int entries) {
        Preferences::DeleteAll();
        for (int i = 0; i < entries; ++i) Preferences::SetString("v1_3_List" + std::to_string(i), "{}");
        EXPECT_TRUE(Preferences::FlushAndWait());
        Preferences::Open(folder, true);
        long most = 0;
        for (int frame = 1; frame <= 7; ++frame) {
            Preferences::BeginFrame();  // Waits for the last write.
            Preferences::SetInt("money", frame);
            Preferences::Flush();
            const CountedAllocations counted;
            Preferences::EndFrame();
            most = std::max(most, counted.Made());
        }
        EXPECT_TRUE(Preferences::FlushAndWait());
        return most;
    };
    const long small = mostAllocations(10), large = mostAllocations(200'000);
    EXPECT_LE(large, small + kLeeway) << large << " allocations against " << small;
    EXPECT_EQ(MoneyAfterRestart(), 7);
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
        // A value of its own each round, so that a write is made here and no work of this process is left under way
        // for the child, which has none of its threads.
        Preferences::SetInt("gems", -1 - round);
        Save(-1 - round);
        const pid_t child = fork();
        if (child == 0) SaveUntilKilled();
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill";
        const int money = MoneyAfterRestart();
        EXPECT_EQ(money, Preferences::GetInt("gems", -2));
    }
}

/// The folder as a power cut may leave it: every byte that was not synced is gone, and of the changes to the folder
/// since it was last synced, any first few may have been kept. The writer's fault hook sees each step before it runs,
/// so the new copy's bytes count as on the disk only from the step after its sync, wherever the writer puts that. A
/// file written over in place since its bytes were last on the disk is found empty.
class PowerCut {
public:
    PowerCut(std::string folder, WriteStep at) : folder(std::move(folder)), at(at) { Remember(); }

    std::function<int(WriteStep)> Hook() {
        return [this](WriteStep step) {
            if (std::exchange(synced, step == WriteStep::Sync)) Remember();
            TakeState();
            return step == at ? EIO : 0;
        };
    }

    /// Each state in which the folder may be found, as file names and contents.
    const std::vector<std::map<std::string, std::string>>& States() const { return states; }

private:
    std::map<std::string, ino_t> List() const {
        std::map<std::string, ino_t> listing;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            struct stat status{};
            if (entry.is_regular_file() && ::stat(entry.path().c_str(), &status) == 0)
                listing[entry.path().filename()] = status.st_ino;
        }
        return listing;
    }

    void Remember() {
        for (const auto& [name, inode] : List()) contents[inode] = *Files::Read(folder + "/" + name);
    }

    void TakeState() {
        auto& state = states.emplace_back();
        for (const auto& [name, inode] : List()) {
            const auto data = contents.find(inode);
            const bool onDisk = data != contents.end() && Files::Read(folder + "/" + name) == data->second;
            state[name] = onDisk ? data->second : "";
        }
    }

    std::string folder;
    WriteStep at;
    bool synced = false;                    ///< The step last seen was the new copy's sync.
    std::map<ino_t, std::string> contents;  ///< What is on the disk of each file.
    std::vector<std::map<std::string, std::string>> states;
};

TEST_F(PreferencesTest, APowerCutAtAnyStepLeavesTheOldSaveOrTheNewAndNothingDamaged) {
    const std::string after = folder + "-after";
    for (const WriteStep at : EnumValues<WriteStep>()) {
        ASSERT_TRUE(Save(1));
        ASSERT_TRUE(Save(2));
        PowerCut cut(folder, at);
        Preferences::SetWriteFault(cut.Hook());
        EXPECT_FALSE(Save(3));
        Preferences::SetWriteFault({});
        for (const auto& state : cut.States()) {
            SCOPED_TRACE(Format("cut at {}, {} files", EnumName(at), state.size()));
            std::filesystem::remove_all(after);
            std::filesystem::create_directories(after);
            for (const auto& [name, content] : state) std::ofstream(after + "/" + name) << content;
            log.clear();
            Preferences::Open(after);
            EXPECT_THAT(Preferences::GetInt("money"), testing::AnyOf(2, 3));
            EXPECT_THAT(log, testing::Not(HasSubstr("damaged")));
        }
        Preferences::Open(folder);
    }
    std::filesystem::remove_all(after);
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
