#pragma once

#include "engine/storage/preferences.h"
#include "game/core/save/save_sections.h"
#include "game/core/wiring/singleton.h"
#include "game/live/saved_state.h"

namespace Veltrane {

/// The save document. A section is missing only between parsing and `LoadData`.
struct GameData {
    std::optional<Veltrane::DayPrefs> DayPrefs;
    std::optional<Veltrane::GameInfoPrefs> GameInfoPrefs;
    std::optional<Veltrane::GameInfoUpdatePrefs_1> GameInfoUpdatePrefs_1;
    std::optional<Veltrane::TaskNotificationPrefs> TaskNotificationPrefs;
    std::optional<Veltrane::GameDailyRewardPrefs> GameDailyRewardPrefs;
    std::optional<Veltrane::RemotePrefs> RemotePrefs;
    std::optional<Veltrane::GameNoelEventPrefs> GameNoelEventPrefs;
    std::optional<Veltrane::GameSkinPrefs> GameSkinPrefs;

    /// Gives the missing sections their defaults, then runs the load hooks.
    void LoadData();
    void OnLoad();
    void OnSave();
    void Fields(Archive& field);

private:
    /// In the order of their hooks. The task notices have none.
    std::array<BasePrefs*, 7> HookedSections();
};

/// The record that is saved as a file beside the document. It has no fields.
struct GameDataFileStream {
    void LoadData() { OnLoad(); }
    void OnLoad() {}
    void OnSave() {}
    void Fields(Archive&) {}
};

/// Owns the save document: reads it when it is created, and writes it when the app is paused, resumed or quits, and
/// at the end of a frame in which something was paid for. The sections that it hands out are the live ones. It tells
/// the player, one toast at a time, what the preference store reports of his progress.
class DataManager : public SingletonDontDestroy<DataManager> {
public:
    static constexpr int kOrder = CreationOrder::kSaveDocument;
    static constexpr const char* dataKey = "dataKey";
    /// Where a document that could not be read is kept; later ones are numbered from 2.
    static constexpr const char* kBackupKey = "dataKey_unreadable";

    /// Raised at the start of every save.
    Event<> OnSave;
    /// This run is the first, or the first of a new calendar day.
    bool isNextDay = false;

    void LoadData();
    void OnSaveData();
    /// Writes the document and the player's counted values at the end of this frame. Call it wherever something is
    /// paid for or paid out: a crash can then never find the one without the other, whichever changed first.
    static void SavePaidState();
    static Moment GetTimeNow() { return Calendar::Local(); }
    /// The line that tells the player of a notice of the preference store.
    static std::string Telling(const Preferences::Notice& notice);
    /// What the player must hear as the game closes, once its last save is made: that what was played since the last
    /// good save is lost, and why; none when that save was good.
    static std::optional<std::string> ClosingWarning();

    Veltrane::DayPrefs& DayPrefs() { return gameData.DayPrefs.value(); }
    Veltrane::GameInfoPrefs& GameInfoPrefs() { return gameData.GameInfoPrefs.value(); }
    Veltrane::GameInfoUpdatePrefs_1& GameInfoUpdatePrefs_1() { return gameData.GameInfoUpdatePrefs_1.value(); }
    Veltrane::TaskNotificationPrefs& TaskNotificationPrefs() { return gameData.TaskNotificationPrefs.value(); }
    Veltrane::GameDailyRewardPrefs& GameDailyRewardPrefs() { return gameData.GameDailyRewardPrefs.value(); }
    Veltrane::RemotePrefs& RemotePrefs() { return gameData.RemotePrefs.value(); }
    Veltrane::GameNoelEventPrefs& GameNoelEventPrefs() { return gameData.GameNoelEventPrefs.value(); }
    Veltrane::GameSkinPrefs& GameSkinPrefs() { return gameData.GameSkinPrefs.value(); }

    void SetDayPrefs(Veltrane::DayPrefs section) { gameData.DayPrefs = std::move(section); }
    void SetGameInfoPrefs(Veltrane::GameInfoPrefs section) { gameData.GameInfoPrefs = std::move(section); }
    void SetGameInfoUpdatePrefs_1(Veltrane::GameInfoUpdatePrefs_1 section) {
        gameData.GameInfoUpdatePrefs_1 = std::move(section);
    }
    void SetTaskNotificationPrefs(Veltrane::TaskNotificationPrefs section) {
        gameData.TaskNotificationPrefs = std::move(section);
    }
    void SetGameDailyRewardPrefs(Veltrane::GameDailyRewardPrefs section) {
        gameData.GameDailyRewardPrefs = std::move(section);
    }
    void SetRemotePrefs(Veltrane::RemotePrefs section) { gameData.RemotePrefs = std::move(section); }
    void SetGameNoelEventPrefs(Veltrane::GameNoelEventPrefs section) {
        gameData.GameNoelEventPrefs = std::move(section);
    }
    void SetGameSkinPrefs(Veltrane::GameSkinPrefs section) { gameData.GameSkinPrefs = std::move(section); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    Routine SaveAtFrameEnd();

    GameData gameData;
    bool paidStateSaveDue = false;
    GameDataFileStream gameDataFileStream;
    std::vector<std::string> untold;  ///< Toasts waiting for the one on the screen to go.
};

}  // namespace Veltrane
