#include "game/core/save/data_manager.h"

#include "engine/storage/archive.h"
#include "engine/storage/preferences.h"
#include "game/store/values/player_values.h"

namespace Veltrane {
namespace {

template <class Section>
void Complete(std::optional<Section>& section) {
    if (!section) section.emplace();
}

GameData ReadDocument() {
    const std::string text = Preferences::GetString(DataManager::dataKey);
    try {
        if (!text.empty()) return FromJson<GameData>(Json::Parse(text));
    } catch (const Failure& failure) {
        Log::Warning("The save document cannot be read and was set aside under \"{}\". {}", DataManager::kBackupKey,
                     failure.what());
        Preferences::SetString(DataManager::kBackupKey, text);
        Preferences::Flush();
    }
    return {};
}

GameDataFileStream ReadCompanion() {
    const auto json = Json::TryParse(Files::Read(Files::DataPath(DataManager::dataKey)).value_or(""));
    return json && json->IsObject() ? FromJson<GameDataFileStream>(*json) : GameDataFileStream();
}

void WriteCompanion(const GameDataFileStream& record) {
    const std::string path = Files::DataPath(DataManager::dataKey), text = ToJson(record).Text();
    if (path.empty() || Files::Read(path) == text) return;
    if (const auto error = Files::Write(path, text)) Log::Error(*error);
}

}  // namespace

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
    gameData = ReadDocument();
    gameDataFileStream = ReadCompanion();
    gameData.LoadData();
    gameDataFileStream.LoadData();
}

void DataManager::OnSaveData() {
    OnSave();
    gameData.OnSave();
    Preferences::SetString(dataKey, ToJson(gameData, EnumForm::Number).Text());
    Preferences::Flush();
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
