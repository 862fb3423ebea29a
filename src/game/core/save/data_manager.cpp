#include "game/core/save/data_manager.h"

#include <cerrno>

#include "engine/storage/archive.h"
#include "engine/storage/preferences.h"
#include "game/store/values/player_values.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {
namespace {

template <class Section>
void Complete(std::optional<Section>& section) {
    if (!section) section.emplace();
}

using Notice = Preferences::Notice;

/// A value that cannot be used, such as a quality that names none, is replaced by its default: one line in `replaced`
/// each.
std::optional<GameData> Parse(const std::string& text, std::string& why, std::vector<std::string>& replaced) {
    try {
        return FromJson<GameData>(Json::Parse(text), &replaced);
    } catch (const Failure& failure) {
        why = failure.what();
        replaced.clear();
        return std::nullopt;
    }
}

/// Under the first backup key that is free, so that a later damage never replaces an earlier one. None when they are
/// all taken.
std::optional<std::string> KeepUnreadable(const std::string& text) {
    constexpr int kMostKept = 5;
    for (int number = 1; number <= kMostKept; ++number) {
        const std::string key = DataManager::kBackupKey + (number == 1 ? "" : std::to_string(number));
        if (Preferences::Has(key) && Preferences::GetString(key) != text) continue;
        Preferences::SetString(key, text);
        Preferences::Flush();
        return key;
    }
    return std::nullopt;
}

/// Fills `replaced` with the values that were replaced by their defaults.
GameData ReadDocument(std::vector<std::string>& replaced) {
    const std::string text = Preferences::GetString(DataManager::dataKey);
    std::string why;
    if (text.empty()) return {};
    if (std::optional<GameData> document = Parse(text, why, replaced)) return std::move(*document);
    const std::optional<std::string> kept = KeepUnreadable(text);
    Log::Warning("The save document cannot be read and {}. {}",
                 kept ? "was set aside under \"" + *kept + "\"" : "too many are set aside to keep it", why);
    if (kept) Preferences::AddNotice({Notice::Kind::SetAside});
    // The file that holds it is no good older save, so the one beside it stays the previous copy.
    Preferences::HoldPrevious();
    const std::optional<std::string> previous = Preferences::GetPreviousString(DataManager::dataKey);
    if (std::optional<GameData> document = previous ? Parse(*previous, why, replaced) : std::nullopt) {
        Log::Warning("Going on from the previous copy of the save document");
        Preferences::AddNotice({Notice::Kind::FromPrevious});
        // Stored again at once: the next saves of other progress would soon push that copy out of the previous file.
        Preferences::SetString(DataManager::dataKey, *previous);
        Preferences::Flush();
        return std::move(*document);
    }
    return {};
}

void StoreDocument(const GameData& document) {
    Preferences::SetString(DataManager::dataKey, ToJson(document, EnumForm::Number).Text());
    Preferences::Flush();
}

GameDataFileStream ReadCompanion() {
    const auto json = Json::TryParse(Files::Read(Files::DataPath(DataManager::dataKey)).value_or(""));
    return json && json->IsObject() ? FromJson<GameDataFileStream>(*json) : GameDataFileStream();
}

void WriteCompanion(const GameDataFileStream& record) {
    const std::string path = Files::WritableDataPath(DataManager::dataKey), text = ToJson(record).Text();
    if (path.empty() || Files::Read(path) == text) return;
    if (const auto error = Files::Write(path, text)) Log::Error(*error);
}

/// The end of the line that tells why a save failed, from the `errno` value of the failure; empty for any other cause.
std::string WhyNotSaved(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return ": the disk is full";
        case EROFS: return ": the save folder is read-only";
        case EACCES:
        case EPERM: return ": no permission for the save folder";
        case ENOENT: return ": the save folder is missing";
        case ENOTDIR: return ": a file stands where the save folder should be";
        case EISDIR: return ": a folder stands where the save file should be";
        case ENOLCK: return ": the save folder cannot be locked";
        case EIO: return ": the disk cannot be written";
        default: return "";
    }
}

}  // namespace

std::string DataManager::Telling(const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::CannotSave: return "Progress cannot be saved" + WhyNotSaved(notice.error);
        case Notice::Kind::SetAside: return "A damaged save was set aside";
        case Notice::Kind::FromPrevious: return "Play goes on from the previous save";
        case Notice::Kind::FolderInUse: return "Already running: this game will not save progress";
        case Notice::Kind::NoPreviousCopy: return "No older save can be kept beside it: a folder stands in its place";
        case Notice::Kind::KeptAsRead: return "A damaged value in the save was reset; a copy was kept aside";
    }
    return "Progress cannot be saved";
}

std::optional<std::string> DataManager::ClosingWarning() {
    const int error = Preferences::FailingWith();
    if (!error) return std::nullopt;
    return Telling({Notice::Kind::CannotSave, error}) + ". What was played since the last save is lost.";
}

void DataManager::OnFrame() {
    for (const Notice& notice : Preferences::TakeNotices()) {
        std::string line = Telling(notice);
        if (std::ranges::find(untold, line) == untold.end()) untold.push_back(std::move(line));
    }
    if (untold.empty() || !PopupManager::Instance() || PopupNotification::Instance()) return;
    PopupNotification::Show(std::move(untold.front()));
    untold.erase(untold.begin());
}

void GameData::LoadData() {
    if (!DayPrefs) DayPrefs.emplace(DateStamp::Of(DataManager::GetTimeNow()), 0);
    Complete(GameInfoPrefs);
    Complete(GameInfoUpdatePrefs_1);
    Complete(TaskNotificationPrefs);
    Complete(GameDailyRewardPrefs);
    Complete(RemotePrefs);
    Complete(GameNoelEventPrefs);
    Complete(GameSkinPrefs);
    OnLoad();
}

std::array<BasePrefs*, 7> GameData::HookedSections() {
    return {&DayPrefs.value(),
            &GameInfoPrefs.value(),
            &GameInfoUpdatePrefs_1.value(),
            &GameDailyRewardPrefs.value(),
            &RemotePrefs.value(),
            &GameNoelEventPrefs.value(),
            &GameSkinPrefs.value()};
}

void GameData::OnLoad() {
    for (BasePrefs* section : HookedSections()) section->OnLoad();
}

void GameData::OnSave() {
    for (BasePrefs* section : HookedSections()) section->OnSave();
}

void GameData::Fields(Archive& field) {
    field("DayPrefs", DayPrefs);
    field("GameInfoPrefs", GameInfoPrefs);
    field("GameInfoUpdatePrefs_1", GameInfoUpdatePrefs_1);
    field("TaskNotificationPrefs", TaskNotificationPrefs);
    field("GameDailyRewardPrefs", GameDailyRewardPrefs);
    field("RemotePrefs", RemotePrefs);
    field("GameNoelEventPrefs", GameNoelEventPrefs);
    field("GameSkinPrefs", GameSkinPrefs);
}

void DataManager::OnCreate() {
    if (Register()) LoadData();
}

void DataManager::OnPause(bool) { OnSaveData(); }

void DataManager::OnQuit() { OnSaveData(); }

void DataManager::LoadData() {
    std::vector<std::string> replaced;
    gameData = ReadDocument(replaced);
    gameDataFileStream = ReadCompanion();
    gameData.LoadData();
    gameDataFileStream.LoadData();
    if (replaced.empty()) return;
    // As a single value of the profile is: the file as it was read goes aside, and the defaults are stored at once.
    for (const std::string& line : replaced)
        Log::Warning("The save document's value {} cannot be used and is replaced by its default", line);
    Preferences::KeepAsRead();
    StoreDocument(gameData);
}

void DataManager::OnSaveData() {
    OnSave();
    gameData.OnSave();
    StoreDocument(gameData);
    WriteCompanion(gameDataFileStream);
}

void DataManager::SavePaidState() {
    const Ref<DataManager> manager = Instance();
    if (manager && !std::exchange(manager->paidStateSaveDue, true)) manager->StartRoutine(manager->SaveAtFrameEnd());
}

// The preference store writes whole frames, so what is stored here reaches the disk in one piece with the payment.
Routine DataManager::SaveAtFrameEnd() {
    co_await EndOfFrame();
    paidStateSaveDue = false;
    OnSaveData();
    if (const Ref<CharacterInfoControl> values = CharacterInfoControl::Existing()) values->SaveAllInfoValues();
}

}  // namespace Veltrane
