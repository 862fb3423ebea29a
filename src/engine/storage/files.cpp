#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/log.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

std::string dataFolder;
int dataFolderRefusal = 0;  ///< Why this run may not write its data folder; 0 while it may.

/// A path inside the data folder while this run may not write it.
bool Refused(const std::string& path) {
    return dataFolderRefusal && !dataFolder.empty() && path.starts_with(dataFolder + "/");
}

/// An open file that closes itself. Each operation returns 0 or an `errno` value.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (handle >= 0) ::close(handle);
    }

    int Open(const std::string& path, int flags) {
        handle = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
        return handle < 0 ? errno : 0;
    }

    int Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(handle, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return errno;
            if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
        }
        return 0;
    }

    int Sync() const { return ::fsync(handle) == 0 ? 0 : errno; }
    int SyncFileSystem() const { return ::syncfs(handle) == 0 ? 0 : errno; }

private:
    int handle = -1;
};

int Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) ? errno : 0; }

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

int CreateFolderOf(const std::string& path) { return MakeFolder(FolderOf(path)); }

/// Makes the file's new name in its folder last. A folder that may be written but not read cannot be opened to be
/// synced, so then the whole file system is synced, through the file.
int SyncFolderOf(const std::string& path) {
    Descriptor folder;
    if (const int error = folder.Open(FolderOf(path), O_RDONLY | O_DIRECTORY)) {
        if (error != EACCES) return error;
        Descriptor file;
        if (const int opening = file.Open(path, O_RDONLY)) return opening;
        return file.SyncFileSystem();
    }
    const int error = folder.Sync();
    return error == EINVAL ? 0 : error;  // Some file systems cannot sync a folder.
}

/// Writes and syncs a whole new file, replacing none.
int WriteNew(const std::string& path, std::string_view content) {
    Descriptor file;
    if (const int error = file.Open(path, O_WRONLY | O_CREAT | O_TRUNC)) return error;
    if (const int error = file.Write(content)) return error;
    return file.Sync();
}

/// Makes `previous` hold what `path` holds now, without a moment in which `path` is missing: a second name where the
/// file system has them, else a synced copy. Either way it takes the place of the older previous copy in one rename.
int KeepPrevious(const std::string& path, const std::string& previous) {
    const std::string fresh = previous + ".tmp";
    ::unlink(fresh.c_str());
    if (::link(path.c_str(), fresh.c_str()) != 0) {
        const std::optional<std::string> content = Read(path);
        if (!content) return EIO;
        if (const int error = WriteNew(fresh, *content)) {
            ::unlink(fresh.c_str());
            return error;
        }
    }
    return Rename(fresh, previous);
}

int WriteThrough(const std::string& temporary, const std::string& path, std::string_view content,
                 const WriteOptions& options) {
    const auto step = [&](WriteStep which, const auto& action) {
        const int fault = options.fault ? options.fault(which) : 0;
        return fault ? fault : action();
    };
    Descriptor file;
    if (int e = step(WriteStep::Create, [&] { return file.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC); })) return e;
    if (int e = step(WriteStep::Write, [&] { return file.Write(content); })) return e;
    if (int e = step(WriteStep::Sync, [&] { return file.Sync(); })) return e;

    const bool keep = !options.previousPath.empty() && Exists(path);
    const bool blocked = keep && IsFolder(options.previousPath);
    if (options.previousBlocked) *options.previousBlocked = blocked;
    const auto keepPrevious = [&] { return keep && !blocked ? KeepPrevious(path, options.previousPath) : 0; };
    if (int e = step(WriteStep::KeepPrevious, keepPrevious)) return e;
    if (int e = step(WriteStep::Replace, [&] { return Rename(temporary, path); })) return e;
    return step(WriteStep::SyncFolder, [&] { return SyncFolderOf(path); });
}

std::string FindAssetFolder() {
    std::error_code error;
    for (fs::path at = fs::read_symlink("/proc/self/exe", error).parent_path(); at.has_relative_path();
         at = at.parent_path()) {
        if (fs::is_directory(at / "assets", error)) return at / "assets";
    }
    return "assets";
}

}  // namespace

const std::string& DataFolder() { return dataFolder; }

void SetDataFolder(std::string folder) {
    dataFolder = std::move(folder);
    dataFolderRefusal = 0;
}

std::string DataPath(std::string_view name) { return dataFolder.empty() ? "" : dataFolder + "/" + std::string(name); }

bool MayWriteDataFolder() { return dataFolderRefusal == 0; }

void RefuseDataFolder(int why) { dataFolderRefusal = why; }

std::string WritableDataPath(std::string_view name) { return MayWriteDataFolder() ? DataPath(name) : ""; }

std::string UserDataFolder(std::string_view appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return fs::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / appName;
}

const std::string& AssetFolder() {
    static const std::string folder = FindAssetFolder();
    return folder;
}

std::optional<std::string> ReadAsset(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    const std::string file = AssetFolder() / relative;
    auto text = Read(file + ".json");
    return text ? text : Read(file);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

int MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // What stands in the folder's place and is neither a folder nor a file is a link that leads nowhere.
    return error.value() == EEXIST ? ENOENT : error.value();
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

int OpenError(const std::string& path) {
    Descriptor file;
    return file.Open(path, O_RDONLY | O_NONBLOCK);  // A named pipe would wait for a writer.
}

std::string TemporaryOf(const std::string& path) { return path + ".tmp"; }

std::optional<std::string> Write(const std::string& path, std::string_view content, const WriteOptions& options) {
    const auto failed = [&](int error, std::string why) {
        if (options.failedWith) *options.failedWith = error;
        return why;
    };
    if (options.failedWith) *options.failedWith = 0;
    if (path.empty()) return failed(ENOENT, "There is no folder to write to");
    if (Refused(path)) {
        return failed(dataFolderRefusal, "Not writing " + path + ": " +
                                             (dataFolderRefusal == EBUSY ? "another game holds the data folder"
                                                                         : "the data folder cannot be locked"));
    }
    // A folder that cannot be made says why; the file's own error would only say that it is missing.
    int error = CreateFolderOf(path);
    const std::string temporary = TemporaryOf(path);
    if (!error) error = WriteThrough(temporary, path, content, options);
    if (!error) return std::nullopt;
    ::unlink(temporary.c_str());
    return failed(error, "Cannot write " + path + ": " + std::generic_category().message(error));
}

bool AppendLine(const std::string& path, std::string_view line, size_t maxBytes) {
    if (path.empty() || Refused(path)) return false;
    std::error_code missing;
    const uintmax_t size = fs::file_size(path, missing);
    if (missing) CreateFolderOf(path);
    if (!missing && size >= maxBytes && Rename(path, path + ".old")) return false;
    Descriptor file;
    return !file.Open(path, O_WRONLY | O_CREAT | O_APPEND) && !file.Write(std::string(line) + "\n");
}

namespace {

std::string FreeAsidePath(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    return aside;
}

}  // namespace

std::optional<std::string> SetAside(const std::string& path) {
    if (Refused(path)) return std::nullopt;
    const std::string aside = FreeAsidePath(path);
    if (Rename(path, aside)) return std::nullopt;
    return aside;
}

std::optional<std::string> KeepAside(const std::string& path, std::string_view content) {
    const std::string aside = FreeAsidePath(path);
    if (Write(aside, content)) return std::nullopt;
    return aside;
}

void FailureSpell::Report(const std::optional<std::string>& error) {
    if (error && error != told) Log::Warning(*error);
    told = error;
}

}  // namespace Engine::Files
