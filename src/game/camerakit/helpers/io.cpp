/*
 * Thin wrappers over the file system that differ in what they treat as an ordinary answer and what
 * as a failure. A missing file is reported through the return value by ReadTextFile, DeleteFile
 * and CopyFile, which all ask FileExists first. Other trouble goes to Fail or is thrown by the
 * standard library.
 */
#include "game/camerakit/helpers/io.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace Veltrane::inline Hero::inline GameHelpers::IO {

namespace fs = std::filesystem;

std::optional<std::string> ReadTextFile(const std::string& absolutPath) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!FileExists(absolutPath)) return std::nullopt;
    std::optional<std::string> text = Files::Read(absolutPath);
    if (!text) Fail("Cannot read " + absolutPath);
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

void WriteTextFile(const std::string& absolutPath, std::string_view content) {
    if (const std::optional<std::string> problem = Files::Write(absolutPath, content)) Fail(*problem);
}

void WriteBinaryFile(const std::string& path, std::span<const uint8_t> bytes) {
    // The string is built from a range, so zero bytes are kept.
    WriteTextFile(path, std::string(bytes.begin(), bytes.end()));
}

// With an error code the test does not throw, and a path that cannot be examined counts as no
// file. A folder is no file either.
bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// Without the first test, fs::remove would also delete an empty folder.
bool DeleteFile(const std::string& absolutPath) { return FileExists(absolutPath) && fs::remove(absolutPath); }

bool CopyFile(const std::string& src, const std::string& dst, bool overwrite) {
    if (!FileExists(src) || (FileExists(dst) && !overwrite)) return false;
    return fs::copy_file(src, dst, fs::copy_options::overwrite_existing);
}

void RenameFile(const std::string& absolutPath, const std::string& newName) {
    const std::string target = fs::path(absolutPath).parent_path().string() + "/" + newName;
    // Checked first because a rename may silently replace an existing file.
    if (fs::exists(target)) Fail(target + " already exists");
    fs::rename(absolutPath, target);
}

void CopyDirs(const std::string& sourceDirectory, const std::string& targetDirectory) {
    CopyAll(sourceDirectory, targetDirectory);
}

void CopyAll(const std::string& source, const std::string& target) {
    // Makes missing parent folders too, which fs::copy would not do. Files already in the target
    // stay unless the source has one of the same name.
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void DeleteDir(const std::string& absolutPath) {
    if (fs::remove_all(absolutPath) == 0) Fail("There is nothing at " + absolutPath);
}

std::string GetFileName(const std::string& absolutPath) { return fs::path(absolutPath).filename(); }
// Only the last extension goes: "a.tar.gz" gives "a.tar".
std::string GetFileNameWithoutExtension(const std::string& absolutPath) { return fs::path(absolutPath).stem(); }
std::string GetExtension(const std::string& absolutPath) { return ToLower(fs::path(absolutPath).extension().string()); }
std::string ConvertFileSeparators(std::string_view path) { return ReplaceAll(path, "\\", "/"); }

}  // namespace Veltrane::inline Hero::inline GameHelpers::IO
