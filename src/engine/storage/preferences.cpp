#include "engine/storage/preferences.h"

#include <charconv>
#include <chrono>
#include <future>
#include <map>

#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace Engine::Preferences {
namespace {

constexpr const char* kFileName = "preferences.json";
constexpr const char* kPreviousSuffix = ".previous";

using Entries = std::map<std::string, std::string, std::less<>>;

struct Store {
    Entries entries;
    std::string path;          ///< Empty for a store in memory.
    bool changed = false;      ///< The entries differ from what was last handed to the writer.
    bool flushWanted = false;  ///< Stays set while a write is under way, which is what coalesces flushes.
    bool failing = false;      ///< The last write failed; background failures are logged once per spell.
    std::future<std::optional<std::string>> write;
    std::function<int(Files::WriteStep)> fault;
} store;

std::string Encode(const Entries& entries) { return Json(Json::Object(entries.begin(), entries.end())).Text(1) + "\n"; }

std::optional<Entries> Decode(std::string_view text) {
    const auto json = Json::TryParse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    Entries entries;
    for (const auto& [key, value] : json->Members()) {
        if (!value.IsString()) return std::nullopt;
        entries[key] = value.AsString();
    }
    return entries;
}

/// None when the file is missing, or was damaged and has been set aside.
std::optional<Entries> ReadOrSetAside(const std::string& path) {
    if (!Files::Exists(path)) return std::nullopt;
    if (auto entries = Decode(Files::Read(path).value_or(""))) return entries;
    const auto aside = Files::SetAside(path);
    Log::Warning("The save file {} is damaged and {}", path,
                 aside ? "was set aside as " + *aside : "could not be set aside");
    return std::nullopt;
}

void StartWrite() {
    store.flushWanted = false;
    if (!store.changed || store.path.empty()) return;
    store.changed = false;
    store.write = std::async(std::launch::async, [entries = store.entries, path = store.path, fault = store.fault] {
        return Files::Write(path, Encode(entries), {.previousPath = path + kPreviousSuffix, .fault = fault});
    });
}

/// Waits for the write under way, if any. False when it failed.
bool FinishWrite(bool alwaysLog) {
    if (!store.write.valid()) return true;
    const auto error = store.write.get();
    if (error && (alwaysLog || !store.failing)) Log::Error("Progress was not saved. {}", *error);
    store.failing = error.has_value();
    store.changed |= store.failing;
    return !store.failing;
}

}  // namespace

bool Has(std::string_view key) { return store.entries.contains(key); }

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto entry = store.entries.find(key);
    return entry == store.entries.end() ? std::string(fallback) : entry->second;
}

void SetString(std::string_view key, std::string value) {
    const auto [entry, added] = store.entries.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store.changed = true;
}

int GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Delete(std::string_view key) { store.changed |= store.entries.erase(std::string(key)) > 0; }

void DeleteAll() {
    store.changed |= !store.entries.empty();
    store.entries.clear();
}

void Flush() { store.flushWanted = true; }

void Open(const std::string& dataFolder) {
    Close();
    Files::SetDataFolder(dataFolder);
    store.path = Files::DataPath(kFileName);
    if (auto entries = ReadOrSetAside(store.path)) {
        store.entries = std::move(*entries);
    } else if (auto previous = store.path.empty() ? std::nullopt : ReadOrSetAside(store.path + kPreviousSuffix)) {
        Log::Warning("Going on from the previous save, {}{}", store.path, kPreviousSuffix);
        store.entries = std::move(*previous);
        store.changed = store.flushWanted = true;
    }
}

void EndFrame() {
    if (store.write.valid() && store.write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishWrite(false);
    if (store.flushWanted) StartWrite();
}

bool FlushAndWait() {
    FinishWrite(false);
    StartWrite();
    return FinishWrite(true);
}

void Close() {
    FinishWrite(false);
    if (store.flushWanted) FlushAndWait();
    store = {};
    Files::SetDataFolder("");
}

void SetWriteFault(std::function<int(Files::WriteStep)> fault) { store.fault = std::move(fault); }

}  // namespace Engine::Preferences
