#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

/// The run's key-value store of texts, kept in `preferences.json` of the data folder. Main thread only.
///
/// Changes reach the disk in whole frames, so values stored together are never found apart after a crash. The last
/// good file is kept beside it as `preferences.json.previous`. Until `Open` is called the store lives in memory only.
/// One run at a time owns a data folder: another that opens it while it is held plays on without saving, and so does a
/// run that cannot lock it at all.
namespace Engine::Preferences {

/// What the player should be told of his progress. A failing save is reported once per spell of one cause: again after
/// a save has succeeded in between, or when saves fail for another reason than before.
struct Notice {
    enum class Kind : int {
        CannotSave,      ///< A write failed, or the data folder cannot be locked; `error` says why.
        SetAside,        ///< A damaged file or document was kept aside and not used.
        FromPrevious,    ///< Play goes on from the previous copy.
        FolderInUse,     ///< Another game holds the data folder, so this one does not save.
        NoPreviousCopy,  ///< Saves go on, but a folder stands where the previous copy is kept. Once per spell.
        KeptAsRead,      ///< An entry could not be used and was replaced; the file as it was read was kept aside.
    };
    Kind kind;
    int error = 0;  ///< An `errno` value.
};

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The entry itself, with no copy; null when there is none. Good until the store next changes.
const std::string* Find(std::string_view key);
/// An entry as the store holds it: its text, or, for one read from the file and not asked for since, the inside of its
/// JSON string there, escapes and all, which `Json::Unescaped` decodes.
struct Stored {
    const std::string* text = nullptr;
    std::string_view escaped;

    /// The text itself, decoded when it must be.
    std::string Text() const;
};
/// Hands `take` each entry named `stem` and a whole number as `std::to_string` writes one, with that number and the
/// entry as it is stored, in the order of the names: for reading an array's elements in one walk rather than a look-up
/// each, and where they lie. `take` must not change the store.
void ForEachNumbered(std::string_view stem, const std::function<void(int number, const Stored& entry)>& take);
void SetString(std::string_view key, std::string value);
/// `fallback` also when the entry is not a whole number; that one is warned of, and the file kept as it was read (see
/// `KeepAsRead`), since its reader is likely to store over it.
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
void Delete(std::string_view key);
/// Deletes the entries that `ForEachNumbered` would hand over with a number from `from` up to `to`, not included.
void DeleteNumbered(std::string_view stem, int from, int to);
void DeleteAll();

/// Asks for the store to be written when this frame ends. It only sets a flag, so call it freely.
void Flush();

/// An entry as the previous copy of the file holds it; none when there is no such copy or entry. Reads the disk.
std::optional<std::string> GetPreviousString(std::string_view key);
/// Keeps the file aside as it was read, once a run, before it is written over: call it when one of its entries cannot
/// be used. The player is told when it was kept. Returns where it went, or none when it had been kept already or there
/// was nothing to keep.
std::optional<std::string> KeepAsRead();
/// Keeps the previous copy as it is until a write has replaced the file as it was read: call it when a part of that
/// file could not be used at all and has been kept elsewhere, so that the file is no good older save. A single value
/// replaced by its default is no such part: that file still goes on to be the previous copy.
void HoldPrevious();
/// False when another game holds the data folder, or this one could not lock it.
bool CanSave();
/// The `errno` value of the last write while writes fail, 0 once one has succeeded; or, in a game that saves nothing
/// for want of the folder's lock or because a save file in it cannot be read, why.
int FailingWith();

/// Adds a notice for the player. The store raises its own; the documents kept in it add theirs.
void AddNotice(Notice notice);
/// The notices raised since the last call, oldest first.
std::vector<Notice> TakeNotices();

// ---- For the owner of the main loop ----

/// Makes `dataFolder` the run's data folder, takes its lock and reads the store from it. A damaged file is set aside
/// with a log line and the previous copy is used; one that cannot be read at all is left as it is and nothing is saved
/// over it; a missing one is replaced by a whole new copy that a kill left
/// behind. In a `lockstep` run the write handed over at a frame's end begins with the next frame and is waited for
/// when the one after begins, so that a kill right after a frame loses that frame's write every time, and never an
/// older one.
void Open(const std::string& dataFolder, bool lockstep = false);
/// In a lockstep run: waits for the write begun a frame ago, then begins the one handed over since.
void BeginFrame();
/// Hands a requested flush to the background writer and logs that writer's failures. Never waits for the disk.
void EndFrame();
/// Writes whatever has changed and waits for the disk. False, with a log line, when that failed: the old file is then
/// still whole, and the next flush tries again.
bool FlushAndWait();
/// Finishes the flushes asked for, then forgets the entries and the data folder.
void Close();
/// As a kill would: forgets whatever has not reached the disk, then the entries and the data folder. Only a write
/// that a background thread has begun is waited for, since it cannot be called back.
void Abandon();

/// Makes steps of the following writes fail (see `Files::WriteOptions::fault`). Called on the writer's thread.
void SetWriteFault(std::function<int(Files::WriteStep)> fault);

}  // namespace Engine::Preferences
