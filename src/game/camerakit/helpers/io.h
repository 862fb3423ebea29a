#pragma once

#include "game/camerakit/fwd.h"

/// Files and folders by absolute path. Texts are UTF-8. Whatever the file system refuses is thrown.
namespace Veltrane::inline Hero::inline GameHelpers::IO {

/// Nothing if there is no such file. A byte-order mark is skipped.
std::optional<std::string> ReadTextFile(const std::string& absolutPath);
void WriteTextFile(const std::string& absolutPath, std::string_view content);
void WriteBinaryFile(const std::string& path, std::span<const uint8_t> bytes);
bool FileExists(const std::string& path);
/// False if there is no such file.
bool DeleteFile(const std::string& absolutPath);
/// False if there is no `src`, or `dst` is in the way.
bool CopyFile(const std::string& src, const std::string& dst, bool overwrite);
/// Fails if the new name is taken.
void RenameFile(const std::string& absolutPath, const std::string& newName);
void CopyDirs(const std::string& sourceDirectory, const std::string& targetDirectory);
void CopyAll(const std::string& source, const std::string& target);
/// Also takes the path of a file.
void DeleteDir(const std::string& absolutPath);

std::string GetFileName(const std::string& absolutPath);
std::string GetFileNameWithoutExtension(const std::string& absolutPath);
/// In lower case, with its point.
std::string GetExtension(const std::string& absolutPath);
std::string ConvertFileSeparators(std::string_view path);

}  // namespace Veltrane::inline Hero::inline GameHelpers::IO
