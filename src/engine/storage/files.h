#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reading and writing. Paths are plain texts; nothing here throws on a disk error.
namespace Engine::Files {

/// The folder of this run's saves, settings and screenshots. Empty until `Preferences::Open` names one.
const std::string& DataFolder();
void SetDataFolder(std::string folder);
/// `name` inside the data folder; empty when there is no data folder, and an empty path is never read or written.
std::string DataPath(std::string_view name);
/// Whether this run may write into its data folder: false while another run holds the folder's lock, or while this
/// run could not take it (see `Preferences::Open`), and true again once the data folder is named anew. While it is
/// false, `Write`, `AppendLine`, `SetAside` and `KeepAside` refuse every path inside the folder, so that no file of
/// another run is ever replaced, renamed or shares a temporary file with this one.
bool MayWriteDataFolder();
/// Refuses the data folder's paths from now on; `why` is the `errno` value that writes there fail with: `EBUSY` when
/// another run holds the folder, else what kept this one from locking it.
void RefuseDataFolder(int why);
/// `DataPath(name)` for a file that this run writes; empty while it may not write the data folder, which lets its
/// writers skip quietly.
std::string WritableDataPath(std::string_view name);
/// Where a player's saves belong by the desktop's conventions: `$XDG_DATA_HOME/<appName>`, or under `~/.local/share`.
std::string UserDataFolder(std::string_view appName);

/// The shipped, read-only `assets/` folder: the nearest one above the executable.
const std::string& AssetFolder();
/// The text of an asset by its path below `assets/`, with or without its ".json" ending ("Config/Orbit").
/// None when there is no such file or the path leads out of the folder.
std::optional<std::string> ReadAsset(std::string_view path);

bool Exists(const std::string& path);
/// Whether `path` itself is a folder; a link to one is not.
bool IsFolder(const std::string& path);
/// Creates `folder` and the folders above it that are missing. 0, or the `errno` value of what failed.
int MakeFolder(const std::string& folder);
std::optional<std::string> Read(const std::string& path);
/// 0 when `path` can be opened for reading, else the `errno` value of why not (`ENOENT` when it is missing).
int OpenError(const std::string& path);

/// The steps of `Write`, in order.
enum class WriteStep { Create, Write, Sync, KeepPrevious, Replace, SyncFolder };

struct WriteOptions {
    /// Where the file's present content is kept; empty keeps none.
    std::string previousPath;
    /// Asked before each step; a non-zero `errno` value makes that step fail. For tests.
    std::function<int(WriteStep)> fault;
    /// Given the `errno` value of a failure, when set.
    int* failedWith = nullptr;
    /// Told, when set, whether a folder stood where the previous copy goes. Nothing of a player's is removed to make
    /// room for it: the file is then written without one.
    bool* previousBlocked = nullptr;
};

/// Where `Write` puts the new content before it takes the file's place. A kill between the steps may leave it behind.
std::string TemporaryOf(const std::string& path);

/// Replaces a file so that a crash or a full disk leaves either the old content or the new, never a mixture.
/// The previous copy is a second name for the old file (a copy where the file system has none), so the folder holds a
/// whole older file at every moment, whichever step fails, unless a folder stands in the previous copy's place. Creates
/// missing folders. Returns what went wrong, or none once the content is on the disk; a path in a data folder that this
/// run may not write is refused with `EBUSY`.
[[nodiscard]] std::optional<std::string> Write(const std::string& path, std::string_view content,
                                               const WriteOptions& options = {});

/// Appends a line to a log-like file. A file that has reached `maxBytes` first becomes `<path>.old`, so the pair
/// never holds much more than twice that. Not synced: a crash may lose the last lines. False when nothing was written.
bool AppendLine(const std::string& path, std::string_view line, size_t maxBytes);

/// Renames a file that cannot be used to `<path>.damaged` (numbered when that is taken) and returns the new path.
std::optional<std::string> SetAside(const std::string& path);
/// Keeps `content`, as a file of `path` was read, under the name that `SetAside` would give it. The new path, or none.
std::optional<std::string> KeepAside(const std::string& path, std::string_view content);

/// Logs a file's write failures once per spell of one cause: again after a write has succeeded in between, or when
/// the writes fail for another reason.
class FailureSpell {
public:
    /// Takes what `Write` returned.
    void Report(const std::optional<std::string>& error);

private:
    std::optional<std::string> told;
};

}  // namespace Engine::Files
