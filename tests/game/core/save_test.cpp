#include <sys/mount.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "engine/render/environment.h"
#include "engine/scene/screen.h"
#include "engine/storage/preferences.h"
#include "game/core/app/manager.h"
#include "game/core/quality/quality_control.h"
#include "game/core/save/base_profile.h"
#include "game/core/save/data_manager.h"
#include "game/core/wiring/event_hub.h"
#include "game/store/equip/loadout.h"
#include "game/store/stats/stats_control.h"
#include "game/store/values/player_values.h"
#include "support/apart.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

class SaveTest : public EngineTest {
protected:
    static DataManager& Data() { return *DataManager::Instance(); }

    DataManager& StartOn(int year, int month, int day) {
        settings.date = Moment::Of(year, month, day, 12);
        RestartRun();
        return Data();
    }

    /// Stores `text` as the document, on the disk, and loads it after a kill, with the log emptied first. Gives the
    /// preference file as it was read.
    std::string LoadDocumentAfterKill(const std::string& text) {
        Preferences::SetString("dataKey", text);
        EXPECT_TRUE(Preferences::FlushAndWait());
        KillRun();
        std::string asRead = *Files::Read(Files::DataPath("preferences.json"));
        logLines.clear();
        Data().LoadData();
        return asRead;
    }
};

// The window shows this as the game closes: on a full disk a whole session was lost without a word.
TEST_F(SaveTest, AGameThatClosesOnAFullDiskSaysThatWhatWasPlayedSinceIsLost) {
    Loop::NotifyQuit();
    EXPECT_EQ(DataManager::ClosingWarning(), std::nullopt);
    RestartRun();
    Preferences::SetWriteFault([](Files::WriteStep step) { return step == Files::WriteStep::Write ? ENOSPC : 0; });
    BaseProfile::StoreValue(7, "Gems");
    Loop::NotifyQuit();
    EXPECT_EQ(DataManager::ClosingWarning(),
              "Progress cannot be saved: the disk is full. What was played since the last save is lost.");
    Preferences::SetWriteFault({});
}

TEST_F(SaveTest, TheDocumentKeepsItsOrderAndComesBackAsSaved) {
    Data().GameInfoPrefs().UpdateSkillNumber(SkillType::Skill_2_Lightning, 2);
    Data().GameInfoPrefs().ChangeQuality(QualityType::Low, false);
    EXPECT_EQ(Data().GameInfoPrefs().SeNumberItemVideoWatched(9), 1);
    const int64_t stamp = Data().DayPrefs().firstTimeOpenApp;
    EXPECT_LT(stamp, 0);
    RestartRun();

    const Json document = Json::Parse(Preferences::GetString("dataKey"));
    std::string sections;
    for (const auto& [name, section] : document.Members()) sections += name + " ";
    EXPECT_EQ(sections,
              "DayPrefs GameInfoPrefs GameInfoUpdatePrefs_1 TaskNotificationPrefs GameDailyRewardPrefs RemotePrefs "
              "GameNoelEventPrefs GameSkinPrefs ");
    EXPECT_EQ(document.At("GameInfoPrefs").At("qualityType").AsInt(), 1);
    EXPECT_EQ(Data().DayPrefs().firstTimeOpenApp, stamp);
    EXPECT_EQ(Data().GameInfoPrefs().numberSkill_2_Lightning, 3);
    EXPECT_EQ(Data().GameInfoPrefs().GeNumberItemVideoWatched(9), 0);
    EXPECT_TRUE(Files::Exists(Files::DataPath("dataKey")));
}

// The level kept in the save is the one the next start draws at, each as a share of the screen on each axis.
TEST_F(SaveTest, TheSavedQualityLevelSetsTheDrawnSizeAtTheNextStart) {
    for (const auto& [type, scale] :
         {std::pair{QualityType::Low, 0.7f}, {QualityType::Medium, 0.85f}, {QualityType::High, 1.f}}) {
        Data().GameInfoPrefs().ChangeQuality(type, false);
        RestartRun();
        // Whatever the start does not set stays visibly wrong.
        Environment::Current().renderScale = 0.5f;
        Environment::Current().smoothEdges = Environment::Current().grain = type != QualityType::High;
        (void)Manager::Instance();
        RunFrames();
        EXPECT_NEAR(Environment::Current().renderScale, scale, 0.005f) << EnumName(type);
        EXPECT_EQ(Environment::Current().smoothEdges, type == QualityType::High) << EnumName(type);
        EXPECT_EQ(Environment::Current().grain, type == QualityType::High) << EnumName(type);
    }
}

// The presets are truncated shares of the screen; choosing the level that is already set, unforced, changes nothing.
TEST_F(SaveTest, AQualityLevelIsASizeOfTheScreenAndIsSetOnce) {
    Screen::SetSize(2000, 1000);
    Manager& manager = *Manager::Instance();
    ASSERT_TRUE(manager.ChangeQualityType(QualityType::Low, false));
    EXPECT_EQ((std::array{manager.lowQuality.width, manager.lowQuality.height}), (std::array{1400, 700}));
    EXPECT_EQ((std::array{manager.mediumQuality.width, manager.mediumQuality.height}), (std::array{1700, 850}));
    EXPECT_NEAR(Environment::Current().renderScale, 0.7f, 0.001f);
    Environment::Current().renderScale = 0.5f;
    EXPECT_FALSE(manager.ChangeQualityType(QualityType::Low, false));
    EXPECT_EQ(Environment::Current().renderScale, 0.5f);
}

TEST_F(SaveTest, OnlyALaterDateIsANewDay) {
    const struct {
        int year, month, day;
        bool isNew;
    } starts[] = {{2025, 3, 1, true},    {2025, 3, 1, false}, {2025, 2, 28, false},
                  {2024, 12, 31, false}, {2025, 3, 2, true},  {2026, 1, 1, true}};
    for (const auto& start : starts) {
        DataManager& data = StartOn(start.year, start.month, start.day);
        EXPECT_EQ(data.isNextDay, start.isNew) << start.year << "-" << start.month << "-" << start.day;
        EXPECT_EQ(data.GameInfoPrefs().isFreeSpin, start.isNew);
        data.GameInfoPrefs().SetFreeSpin();
    }
    EXPECT_EQ(Data().DayPrefs().day, 2);
}

TEST_F(SaveTest, EachUnreadableDocumentIsSetAsideApartAndAPartialOneCompleted) {
    const std::string bad[] = {R"({"DayPrefs":{"day":)", "[]", R"("GameInfoPrefs")"};
    for (const std::string& text : bad) {
        Preferences::SetString("dataKey", text);
        Data().LoadData();
        EXPECT_EQ(Data().GameInfoPrefs().numberBulletTank, 10);
        EXPECT_TRUE(Data().GameDailyRewardPrefs().HadReward());
    }
    const std::string key = DataManager::kBackupKey;
    EXPECT_EQ(Preferences::GetString(key), bad[0]);
    EXPECT_EQ(Preferences::GetString(key + "2"), bad[1]);
    EXPECT_EQ(Preferences::GetString(key + "3"), bad[2]);
    Preferences::SetString("dataKey", R"({"GameSkinPrefs":{"currentSkinID":4},"RemotePrefs":null})");
    Data().LoadData();
    EXPECT_EQ(Data().GameSkinPrefs().currentSkinID, 4);
    EXPECT_EQ(Data().RemotePrefs().open_ads_ids.size(), 3u);
}

// Once every backup key holds an earlier one, the player is not told of a document set aside.
TEST_F(SaveTest, AnUnreadableDocumentWithNoBackupKeyLeftIsNotToldOfAsSetAside) {
    const std::string key = DataManager::kBackupKey;
    for (int number = 1; number <= 5; ++number)
        Preferences::SetString(key + (number == 1 ? "" : std::to_string(number)), "kept " + std::to_string(number));
    Preferences::TakeNotices();
    Preferences::SetString("dataKey", "[]");
    Data().LoadData();
    EXPECT_TRUE(Logged("too many are set aside to keep it"));
    EXPECT_TRUE(Preferences::TakeNotices().empty());
}

TEST_F(SaveTest, AnUnreadableDocumentGoesOnFromThePreviousCopy) {
    Data().GameInfoPrefs().ResetBulletTank(4);
    RestartRun();
    Preferences::SetString("dataKey", R"({"DayPrefs":)");
    ASSERT_TRUE(Preferences::FlushAndWait());
    Preferences::TakeNotices();
    KillRun();
    EXPECT_EQ(Data().GameInfoPrefs().numberBulletTank, 4);
    EXPECT_TRUE(Logged("Going on from the previous copy of the save document"));
    std::vector<Preferences::Notice::Kind> told;
    for (const Preferences::Notice& notice : Preferences::TakeNotices()) told.push_back(notice.kind);
    using enum Preferences::Notice::Kind;
    EXPECT_EQ(told, (std::vector{SetAside, FromPrevious}));

    // Other progress saved before the document's own next save, then a kill: the copy gone on from is still found.
    BaseProfile::StoreValue(1, "Other");
    ASSERT_TRUE(Preferences::FlushAndWait());
    BaseProfile::StoreValue(2, "Other");
    ASSERT_TRUE(Preferences::FlushAndWait());
    KillRun();
    EXPECT_EQ(Data().GameInfoPrefs().numberBulletTank, 4);
}

// The file that held the unreadable document is no good older save: a damage of the next one still finds the good one.
TEST_F(SaveTest, TheFileOfAnUnreadableDocumentNeverBecomesThePreviousCopy) {
    Data().GameInfoPrefs().ResetBulletTank(4);
    RestartRun();
    Preferences::SetString("dataKey", R"({"DayPrefs":)");
    ASSERT_TRUE(Preferences::FlushAndWait());
    KillRun();
    EXPECT_EQ(Data().GameInfoPrefs().numberBulletTank, 4);
    ASSERT_TRUE(Preferences::FlushAndWait());  // The document gone on from, stored again.
    const std::string file = Files::DataPath("preferences.json");
    EXPECT_EQ(Preferences::GetPreviousString("dataKey"), Preferences::GetString("dataKey"));
    std::ofstream(file, std::ios::trunc) << "{";
    KillRun();
    EXPECT_EQ(Data().GameInfoPrefs().numberBulletTank, 4);
}

/// How a case makes the disk fail where no test may mount one (see `OwnMounts`): every write fails with the error
/// that the disk would give, through the storage layer's fault hook. 0 for a case that only a disk of its own shows.
struct DiskOfItsOwn {
    bool needed = false;
    int otherwiseEvery = 0;
};

/// What the player is told when progress is saved into `folder`, in a process of its own that `make` has set up:
/// "no mounts" for a case that needs a disk of its own where the system lets no test mount one, and "not set up"
/// when `make` failed.
std::string ToldApart(const std::string& folder, DiskOfItsOwn disk, const std::function<bool()>& make) {
    return RunApart([&] {
        Preferences::Abandon();
        const bool mounted = disk.needed && OwnMounts();
        if (disk.needed && !mounted && !disk.otherwiseEvery) return std::string("no mounts");
        if ((!disk.needed || mounted) && !make()) return "not set up: " + std::string(strerror(errno));
        Preferences::Open(folder);
        if (disk.needed && !mounted)
            Preferences::SetWriteFault([error = disk.otherwiseEvery](Files::WriteStep) { return error; });
        Preferences::SetInt("money", 2);
        (void)Preferences::FlushAndWait();
        std::string told;
        for (const Preferences::Notice& notice : Preferences::TakeNotices())
            told += (told.empty() ? "" : "; ") + DataManager::Telling(notice);
        return told;
    });
}

// Any user, on any system: a disk of its own where the test may mount one, and otherwise one that fails so.
TEST_F(SaveTest, ThePlayerIsToldTrulyWhyProgressCannotBeSaved) {
    namespace fs = std::filesystem;
    const std::string base = testing::TempDir() + "told-" + std::to_string(getpid()), disk = base + "/disk";
    const std::string folder = disk + "/brasslune", file = folder + "/preferences.json";
    const auto mountDisk = [&](unsigned long flags) {
        return mount("tmpfs", disk.c_str(), "tmpfs", flags, "size=64k") == 0;
    };
    const auto saveOnce = [&] {
        Preferences::Open(folder);
        Preferences::SetInt("money", 1);
        const bool saved = Preferences::FlushAndWait();
        Preferences::Close();
        return saved;
    };
    const auto fill = [&] {
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
        return true;
    };
    const DiskOfItsOwn readOnly{true, EROFS}, full{true, ENOSPC}, onlyItsOwn{true, 0}, anyDisk;
    const std::vector<std::tuple<std::string, DiskOfItsOwn, std::function<bool()>, std::string>> cases = {
        {"a read-only disk where the folder is still to be made", readOnly, [&] { return mountDisk(MS_RDONLY); },
         "Progress cannot be saved: the save folder is read-only"},
        {"a read-only disk that holds the folder", readOnly,
         [&] { return mountDisk(0) && saveOnce() && MakeReadOnly(disk); },
         "Progress cannot be saved: the save folder is read-only"},
        {"a full disk", full, [&] { return mountDisk(0) && saveOnce() && fill(); },
         "Progress cannot be saved: the disk is full"},
        {"a folder that this player may not write to", anyDisk,
         [&] { return saveOnce() && Restrict({{folder, fs::perms::owner_read | fs::perms::owner_exec}}); },
         "Progress cannot be saved: no permission for the save folder"},
        {"a file in the folder's place", anyDisk, [&] { return !Files::Write(folder, "{}"); },
         "Progress cannot be saved: a file stands where the save folder should be"},
        {"a link that leads nowhere in the folder's place", anyDisk,
         [&] { return symlink((base + "/gone").c_str(), folder.c_str()) == 0; },
         "Progress cannot be saved: the save folder is missing"},
        // Not set aside, since the disk keeps it where it is.
        {"a damaged save on a read-only disk", onlyItsOwn,
         [&] { return mountDisk(0) && saveOnce() && !Files::Write(file, "{") && MakeReadOnly(disk); },
         "Progress cannot be saved: the save folder is read-only"},
        // Not damaged: left as it is, and nothing saved over it.
        {"a save that this player may not read", anyDisk,
         [&] { return saveOnce() && Restrict({{folder, fs::perms::owner_all}, {file, fs::perms::none}}); },
         "Progress cannot be saved: no permission for the save folder"},
    };
    for (const auto& [what, needs, make, told] : cases) {
        SCOPED_TRACE(what);
        Unrestrict({folder, file});
        fs::remove_all(base);
        fs::create_directories(disk);
        const std::string seen = ToldApart(folder, needs, make);
        if (seen != "no mounts") EXPECT_EQ(seen, told);
    }
    Unrestrict({folder, file});
    fs::remove_all(base);
}

TEST_F(SaveTest, TheLastShellIsAnnouncedAndNoMoreAreSpent) {
    std::vector<int> counts;
    Server::Get<OnBulletTankChanged>().AddListener([&](int count) { counts.push_back(count); });
    GameInfoPrefs info;
    info.ResetBulletTank(1);
    EXPECT_TRUE(info.SubBulletTank(1));
    EXPECT_FALSE(info.SubBulletTank(1));
    EXPECT_EQ(counts, std::vector{0});
}

TEST_F(SaveTest, TheProfileConvertsWhatItCanAndOverwritesTheRest) {
    using namespace BaseProfile;
    EXPECT_THROW(GetValue<int>("Key"), NullValueStoredExeption);
    EXPECT_EQ(ResolveValueWitoutDefault<int>("Key"), 0);
    EXPECT_TRUE(Logged("BaseProfile: Error loading value with key = v1_3_Key"));
    EXPECT_FALSE(HasKey("Key"));

    for (const char* unusable : {"7", "null", "{", R"({"$content":"many","$type":"string"})"}) {
        Preferences::SetString("v1_3_Key", unusable);
        EXPECT_EQ(ResolveValue("Key", 3), 3);
        EXPECT_EQ(Preferences::GetString("v1_3_Key"), R"({"$content":3,"$type":"int32"})");
    }
    StoreValue(true, "Key");
    EXPECT_EQ(ResolveValue("Key", 3), 1);
    StoreValue("12", "Key");
    EXPECT_EQ(ResolveValue("Key", 3), 12);
}

TEST_F(SaveTest, OneBadValueInAGoodFileIsNamedAndTheFileKeptAsItWasRead) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, std::string> bad[] = {{"Count", R"({"$content":5000000000,"$type":"int64"})"},
                                                       {"Volume", R"({"$content":1e300,"$type":"float64"})"},
                                                       {"Count", R"({"$content":"abc","$type":"string"})"},
                                                       {"Count", "NaN"},
                                                       {"Count", deep}};
    int kept = 0;
    for (const auto& [key, stored] : bad) {
        Preferences::SetString("v1_3_" + key, stored);
        ASSERT_TRUE(Preferences::FlushAndWait());
        KillRun();
        const std::string asRead = *Files::Read(Files::DataPath("preferences.json"));
        EXPECT_EQ(key == "Volume" ? BaseProfile::ResolveValue(key, 0.5f) : BaseProfile::ResolveValue(key, 7),
                  key == "Volume" ? 0.5f : 7);
        EXPECT_TRUE(Logged("key = v1_3_" + key + " cannot be used")) << stored.substr(0, 40);
        const std::string aside = "preferences.json.damaged" + (++kept == 1 ? "" : std::to_string(kept));
        EXPECT_EQ(Files::Read(Files::DataPath(aside)), asRead) << aside;
        BaseProfile::ClearValue(key);
    }
}

// Read without a default, each is stored over by its reader: an array with defaults where its elements could not be
// read, the loadout at its next change, a power-up's timer as it starts again. A list or map stored as one value loses
// only what does not fit of it, and is stored over at once: an element takes its default in its place, and a member
// of a map is left out, as a map tells by its keys (a quest is done when its name is there).
TEST_F(SaveTest, AnUnreadableElementLoadoutOrTimerIsNamedAndTheFileKeptAsItWasRead) {
    using Done = std::map<std::string, bool>;
    BaseProfile::StoreArray(std::vector{4, 5, 6}, "List");
    const std::tuple<std::string, std::string, std::function<void()>, std::string> bad[] = {
        {"List1", R"({"$content":1e300,"$type":"int32"})",
         [] { EXPECT_EQ(BaseProfile::ResolveArray<int>("List"), (std::vector{4, 0, 6})); }, "key = v1_3_List1"},
        {"List2", "abc", [] { EXPECT_EQ(BaseProfile::ResolveArray<int>("List"), (std::vector{4, 0, 0})); },
         "key = v1_3_List1, and 1 more of the array v1_3_List"},
        {"Loadout", R"({"Weapons":5})",
         [] {
             GameCharrStoreProfile::LoadLoadout();
             EXPECT_TRUE(GameCharrStoreProfile::CurrentLoadout->Weapons.empty());
         },
         "key = v1_3_Loadout cannot be used"},
        {"Timer", "abc", [] { EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("Timer"), 0); },
         "key = v1_3_Timer cannot be used"},
        {"Values", R"({"$content":[4,"abc",6],"$type":"list<int32>"})",
         [] { EXPECT_EQ(BaseProfile::ResolveValue("Values", std::vector<int>{}), (std::vector{4, 0, 6})); },
         "key = v1_3_Values cannot be used at [1]: "},
        {"QwestStatus", R"({"Intro":true,"Bank":"abc","Port":true,"$type":"map<string,bool>"})",
         [] { EXPECT_EQ(BaseProfile::ResolveValue("QwestStatus", Done{}), (Done{{"Intro", true}, {"Port", true}})); },
         "key = v1_3_QwestStatus cannot be used at Bank: "},
        {"Loadout",
         R"({"Weapons":{"WeaponSlot0":7,"WeaponSlot1":[3]},"Skin":{},"$type":"Veltrane.GameStore.GameLoadout"})",
         [] {
             GameCharrStoreProfile::LoadLoadout();
             EXPECT_EQ(GameCharrStoreProfile::CurrentLoadout->Weapons,
                       (OrderedMap<std::string, int>{{"WeaponSlot0", 7}}));
         },
         "key = v1_3_Loadout cannot be used at Weapons.WeaponSlot1: "}};
    int kept = 0;
    for (const auto& [key, stored, read, named] : bad) {
        SCOPED_TRACE(key);
        Preferences::SetString("v1_3_" + key, stored);
        ASSERT_TRUE(Preferences::FlushAndWait());
        KillRun();
        const std::string asRead = *Files::Read(Files::DataPath("preferences.json"));
        read();
        EXPECT_TRUE(Logged(named));
        const std::string aside = "preferences.json.damaged" + (++kept == 1 ? "" : std::to_string(kept));
        EXPECT_EQ(Files::Read(Files::DataPath(aside)), asRead);
    }
    EXPECT_FALSE(Contains(Preferences::GetString("v1_3_Values"), "abc"));
    EXPECT_FALSE(Contains(Preferences::GetString("v1_3_QwestStatus"), "Bank"));
}

// Out of its range a stored setting is damage: named, the file kept as it was read, and the default stored over it
// (a player's value: the nearer end of its bounds). The ends of each range are kept.
TEST_F(SaveTest, ASettingOutOfItsRangeIsNamedAndReplacedByItsDefault) {
    const auto number = [](std::string_view type, std::string_view value) {
        return Format(R"({{"$content":{},"$type":"{}"}})", value, type);
    };
    const auto money = [] { return double(CharacterInfoControl::Money()); };
    const auto stamina = [] { return double(GameStatsControl::GetStat(GameStatsListCore::Stamina)); };
    // The key, what is stored, how it is read, and what is read: the default where the stored value is damage.
    const std::tuple<std::string, std::string, std::function<double()>, double, bool> cases[] = {
        {"SoundVolume", number("float64", "1e300"), BaseProfile::SoundVolume, 1, true},
        {"SoundVolume", number("float64", "-1e308"), BaseProfile::SoundVolume, 1, true},
        {"SoundVolume", number("float64", "1.5"), BaseProfile::SoundVolume, 1, true},
        {"SoundVolume", number("float64", "0.25"), BaseProfile::SoundVolume, 0.25, false},
        {"MusicVolume", number("float32", "5.0"), BaseProfile::MusicVolume, 1, true},
        {"MusicVolume", number("float32", "-0.5"), BaseProfile::MusicVolume, 1, true},
        {"MusicVolume", number("float32", "0.0"), BaseProfile::MusicVolume, 0, false},
        {"QualityLevel", number("int32", "99"), GameQualityControl::QualityLevel, 6, true},
        {"QualityLevel", number("int32", "5"), GameQualityControl::QualityLevel, 6, true},
        {"QualityLevel", number("int32", "9"), GameQualityControl::QualityLevel, 9, false},
        {"MaxCountVehicles", number("int32", "1000000"), GameQualityControl::CountVehicles, 5, true},
        {"MaxCountVehicles", number("int32", "3"), GameQualityControl::CountVehicles, 3, false},
        {"MaxCountPedestrians", number("int32", "-4"), GameQualityControl::CountPedestrians, 5, true},
        {"MaxCountPedestrians", number("int32", "10"), GameQualityControl::CountPedestrians, 10, false},
        {"ListLength", number("int32", "-1"), [] { return double(BaseProfile::ResolveArray<int>("List").size()); }, 0,
         true},
        // A view distance that is a whole number was stored by the game (older builds stored the camera's 1000 m):
        // it is read into the slider's range, and only one that is no number is damage.
        {"FarClipPlane", number("int32", "1000"), GameQualityControl::FarClipPlane, 650, false},
        {"FarClipPlane", number("int32", "179"), GameQualityControl::FarClipPlane, 180, false},
        {"FarClipPlane", number("int32", "650"), GameQualityControl::FarClipPlane, 650, false},
        {"FarClipPlane", number("float64", "1e300"), GameQualityControl::FarClipPlane, 180, true},
        // The player's values are clamped into their bounds at every change, so a stored one is brought to them.
        {"MoneyPlayerInfo", number("int32", "-5"), money, 0, true},
        {"MoneyPlayerInfo", number("int32", "2147483647"), money, CharacterInfoControl::MoneyMaxValue, true},
        {"MoneyPlayerInfo", number("int32", "2147000000"), money, CharacterInfoControl::MoneyMaxValue, false},
        {"LvLPlayerInfo", number("int32", "0"), [] { return double(CharacterInfoControl::Level()); }, 1, true},
        // Points spent on a stat: none at least, so a raise is never paid for a rung below the first.
        {"Stamina", number("int32", "-3"), stamina, 0, true},
        {"Stamina", number("int32", "99"), stamina, 99, false},
    };
    for (const auto& [key, stored, read, expected, damaged] : cases) {
        SCOPED_TRACE(key + " " + stored);
        Preferences::SetString("v1_3_" + key, stored);
        ASSERT_TRUE(Preferences::FlushAndWait());
        KillRun();
        const std::string asRead = *Files::Read(Files::DataPath("preferences.json"));
        logLines.clear();
        EXPECT_EQ(read(), expected);
        EXPECT_EQ(Logged("key = v1_3_" + key + " cannot be used"), damaged);
        EXPECT_EQ(Files::Read(Files::DataPath("preferences.json.damaged")).has_value(), damaged);
        if (damaged) {
            EXPECT_EQ(Files::Read(Files::DataPath("preferences.json.damaged")), asRead);
            EXPECT_EQ(BaseProfile::GetValue<double>(key), expected);
        }
        std::filesystem::remove(Files::DataPath("preferences.json.damaged"));
    }
}

// So is a value of the save document that does not fit its field, where the rest of the document is kept.
TEST_F(SaveTest, AValueOfTheDocumentThatDoesNotFitIsNamedAndReplacedByItsDefault) {
    const struct {
        std::string stored, damaged, named;
    } cases[] = {
        {R"("qualityType":1)", R"("qualityType":99)", "GameInfoPrefs.qualityType: 99 names no QualityType"},
        {R"("qualityType":1)", R"("qualityType":-1)", "GameInfoPrefs.qualityType: -1 names no QualityType"},
        {R"("qualityType":1)", R"("qualityType":"abc")", "GameInfoPrefs.qualityType: "},
        {R"("qualityType":1)", R"("qualityType":0)", ""},
        {R"("numberBulletHelicopter":7)", R"("numberBulletHelicopter":"7")",
         "GameInfoPrefs.numberBulletHelicopter: JSON value is not"},
        {R"("numberBulletHelicopter":7)", R"("numberBulletHelicopter":1e300)",
         "GameInfoPrefs.numberBulletHelicopter: JSON number is not a"},
        {R"("numberBulletHelicopter":7)", R"("numberBulletHelicopter":[7])",
         "GameInfoPrefs.numberBulletHelicopter: JSON value is not"},
        {R"("GameSkinPrefs":{)", R"("GameSkinPrefs":true,"Unknown":{)", "GameSkinPrefs: JSON value is not an object"},
    };
    for (const auto& [stored, damaged, named] : cases) {
        SCOPED_TRACE(damaged);
        Data().GameInfoPrefs().ResetBulletTank(4);
        Data().GameInfoPrefs().ResetBulletHelicopter(7);
        Data().GameInfoPrefs().ChangeQuality(QualityType::Low, false);
        Data().GameSkinPrefs().currentSkinID = 3;
        Data().OnSaveData();
        std::string text = Preferences::GetString("dataKey");
        ASSERT_TRUE(Contains(text, stored));
        text.replace(text.find(stored), stored.size(), damaged);
        const std::string asRead = LoadDocumentAfterKill(text);
        const bool isDamaged = !named.empty();
        const bool quality = Contains(stored, "quality"), helicopter = Contains(stored, "Helicopter");
        EXPECT_EQ(Data().GameInfoPrefs().qualityType, !quality    ? QualityType::Low
                                                      : isDamaged ? QualityType::High
                                                                  : QualityType::Medium);
        EXPECT_EQ(Data().GameInfoPrefs().numberBulletHelicopter, helicopter ? 10 : 7);
        EXPECT_EQ(Data().GameSkinPrefs().currentSkinID, Contains(stored, "Skin") ? 0 : 3);
        EXPECT_EQ(Data().RemotePrefs().open_ads_ids.size(), 3u);
        EXPECT_EQ(Data().GameInfoPrefs().numberBulletTank, 4);
        EXPECT_FALSE(Logged("previous copy"));
        if (isDamaged) EXPECT_TRUE(Logged("The save document's value " + named));
        EXPECT_EQ(Files::Read(Files::DataPath("preferences.json.damaged")).has_value(), isDamaged);
        if (isDamaged) {
            EXPECT_EQ(Files::Read(Files::DataPath("preferences.json.damaged")), asRead);
            EXPECT_FALSE(Contains(Preferences::GetString("dataKey"), damaged));
        }
        std::filesystem::remove(Files::DataPath("preferences.json.damaged"));
    }
}

// An element of one of its lists that does not fit takes its default in its place, and the others keep theirs: the
// days of the daily reward are read by position.
TEST_F(SaveTest, AnElementOfTheDocumentThatDoesNotFitTakesItsDefaultInItsPlace) {
    std::vector<DailyRewardPrefs>& days = Data().GameDailyRewardPrefs().lstDailyRewardPrefs;
    days.assign(GameDailyRewardPrefs::kDays, {});
    days[0].Claim(true);
    days[1].Claim(false);
    days[2].SetCanClaim();
    days[4].isItem = false;
    Data().RemotePrefs().open_ads_ids = {"first", "second", "third"};
    Data().OnSaveData();
    std::string text = Preferences::GetString("dataKey");
    const auto damage = [&text](const std::string& stored, const std::string& damaged) {
        const size_t at = text.find(stored, text.find("lstDailyRewardPrefs"));
        ASSERT_NE(at, std::string::npos) << stored;
        text.replace(at, stored.size(), damaged);
    };
    damage(ToJson(days[1], EnumForm::Number).Text(), "5");
    damage(ToJson(days[4], EnumForm::Number).Text(), R"({"itemState":9,"isItem":false})");
    damage(R"("open_ads_ids":["first")", R"("open_ads_ids":[5)");
    const std::string asRead = LoadDocumentAfterKill(text);

    const std::vector<DailyRewardPrefs>& read = Data().GameDailyRewardPrefs().lstDailyRewardPrefs;
    ASSERT_EQ(read.size(), size_t{GameDailyRewardPrefs::kDays});
    EXPECT_TRUE(read[0].IsClaim() && read[0].isItem);
    EXPECT_TRUE(read[1].Locked() && read[1].isItem);
    EXPECT_TRUE(read[2].CanClaim());
    EXPECT_TRUE(read[4].Locked() && !read[4].isItem);
    EXPECT_EQ(Data().RemotePrefs().open_ads_ids, (std::vector<std::string>{"", "second", "third"}));
    for (const char* named : {"GameDailyRewardPrefs.lstDailyRewardPrefs[1]: JSON value is not an object",
                              "GameDailyRewardPrefs.lstDailyRewardPrefs[4].itemState: 9 names no ItemState",
                              "RemotePrefs.open_ads_ids[0]: JSON value is not"})
        EXPECT_TRUE(Logged(std::string("The save document's value ") + named)) << named;
    EXPECT_FALSE(Logged("previous copy"));
    EXPECT_EQ(Files::Read(Files::DataPath("preferences.json.damaged")), asRead);
    EXPECT_FALSE(Contains(Preferences::GetString("dataKey"), "[5"));
}

TEST_F(SaveTest, AHostileArrayLengthIsReadOnceWithOneLogLine) {
    using namespace BaseProfile;
    StoreValue(100'000, "HugeLength");
    StoreValue(5, "Huge7");
    const auto lines = [this] {
        return std::ranges::count_if(logLines, [](const std::string& line) { return Contains(line, "v1_3_Huge"); });
    };
    const std::vector<int> values = ResolveArray<int>("Huge");
    ASSERT_EQ(values.size(), 100'000u);
    EXPECT_EQ(values[7], 5);
    EXPECT_EQ(lines(), 1);
    EXPECT_TRUE(
        Logged("BaseProfile: Error loading value with key = v1_3_Huge0, and 99998 more of the array v1_3_Huge"));
}

TEST_F(SaveTest, ArraysAreACountAndOneEntryEach) {
    using namespace BaseProfile;
    StoreArray(std::vector{4, 5, 6}, "List");
    StoreArray(std::vector{7, 8}, "List");
    EXPECT_TRUE(HasKey("List2"));
    Preferences::SetString("v1_3_List0", "?");
    EXPECT_EQ(ResolveArray<int>("List"), (std::vector{0, 8}));
    ClearArray("List");
    EXPECT_FALSE(HasKey("List1"));
    EXPECT_EQ(GetValue<int>("ListLength"), 0);
    StoreValue(2'000'000'000, "ListLength");
    EXPECT_TRUE(ResolveArray<int>("List").empty());
}

TEST_F(SaveTest, ErasingAllSavesAlsoForgetsWhatTheRunHoldsOfThem) {
    const int skill = Data().GameInfoPrefs().numberSkill_2_Lightning, money = CharacterInfoControl::Money();
    Data().GameInfoPrefs().UpdateSkillNumber(SkillType::Skill_2_Lightning, 2);
    CharacterInfoControl::SetMoney(money + 500);
    BaseProfile::ClearProfile();
    RestartRun();
    EXPECT_EQ(Data().GameInfoPrefs().numberSkill_2_Lightning, skill);
    EXPECT_EQ(CharacterInfoControl::Money(), money);
}

TEST_F(SaveTest, TheProgressResetSparesTheSettings) {
    using namespace BaseProfile;
    const std::vector<std::string> progress = {"Stamina",      "Katana",  "QwestArrow",
                                               "SkipTraining", "Loadout", "MainVehicle"};
    const std::vector<std::string> spared = {"SoundVolume", "FarClipPlane", "AutoAim", "Collections"};
    for (const auto& keys : {progress, spared})
        for (const std::string& key : keys) StoreValue(1, key);
    ClearBaseProfileWithoutSystemSettings();
    for (const std::string& key : progress) EXPECT_FALSE(HasKey(key)) << key;
    for (const std::string& key : spared) EXPECT_TRUE(HasKey(key)) << key;
}

}  // namespace
}  // namespace Veltrane
