#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

/// The run's key-value store of texts, kept in `preferences.json` of the data folder. Main thread only.
///
/// Changes reach the disk in whole frames, so values stored together are never found apart after a crash. The last
/// good file is kept beside it as `preferences.json.previous`. Until `Open` is called the store lives in memory only.
namespace Engine::Preferences {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string value);
/// `fallback` also when the entry is not a whole number.
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
void Delete(std::string_view key);
void DeleteAll();

/// Asks for the store to be written when this frame ends. It only sets a flag, so call it freely.
void Flush();

// ---- For the owner of the main loop ----

/// Makes `dataFolder` the run's data folder and reads the store from it. A damaged file is set aside with a log line
/// and the previous copy is used.
void Open(const std::string& dataFolder);
/// Hands a requested flush to the background writer and logs that writer's failures. Never waits for the disk.
void EndFrame();
/// Writes whatever has changed and waits for the disk. False, with a log line, when that failed: the old file is then
/// still whole, and the next flush tries again.
bool FlushAndWait();
/// Finishes the flushes asked for, then forgets the entries and the data folder.
void Close();

/// Makes steps of the following writes fail (see `Files::WriteOptions::fault`). Called on the writer's thread.
void SetWriteFault(std::function<int(Files::WriteStep)> fault);

}  // namespace Engine::Preferences
