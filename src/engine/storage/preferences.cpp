#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <system_error>

#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace Engine::Preferences {
namespace {

constexpr const char* kFileName = "preferences.json";
constexpr const char* kPreviousSuffix = ".previous";
/// Kept while a folder stands in the previous copy's place, so that the player hears of it when it is first found and
/// not again at each start while it stands: that spell lasts until a previous copy is kept again.
constexpr const char* kPreviousBlockedKey = "preferences.previousBlocked";
constexpr const char* kLockName = "preferences.lock";

/// An entry's text, kept as the file holds it until it is first asked for.
class Value {
public:
    Value() = default;
    explicit Value(std::string text) : decoded(std::make_unique<std::string>(std::move(text))) {}
    /// The inside of a string in the file's text, escapes and all, which must outlive this.
    static Value AsRead(std::string_view inside) {
        Value value;
        value.inside = inside;
        return value;
    }

    const std::string& Text() const {
        if (!decoded) decoded = std::make_unique<std::string>(Json::Unescaped(inside));
        return *decoded;
    }

    /// As it is held, without decoding it.
    Stored AsStored() const { return decoded ? Stored{.text = decoded.get()} : Stored{.escaped = inside}; }

private:
    std::string_view inside;
    mutable std::unique_ptr<std::string> decoded;  ///< A pointer, to keep the entries read from a file small.
};

/// The entries, in the order of their names, since a save may hold a million: the elements of an array are then one
/// run of them, read in one walk. Those read from a file in that order are one sorted array of slices of its text,
/// which it keeps, so that a start reads the file once and makes nothing for an entry, not even a node, until the entry
/// is used. Those added since, or read out of order, are kept beside them by name. A name is in one of the two at most.
class Entries {
    struct Slot {
        std::string_view name;
        Value value;
        bool erased = false;  ///< Stays in its place, so that the array stays sorted.
    };
    using Added = std::map<std::string, Value, std::less<>>;

public:
    /// Where an entry is: in the array read, or among those added.
    struct Place {
        Slot* slot = nullptr;
        Added::iterator node;
    };

    std::shared_ptr<const std::string> source;  ///< What the slices are of.

    /// For a file read in the order of its names: `name` must come after every entry read before it.
    void PutInOrder(std::string_view name, std::string_view inside) { read.push_back({name, Value::AsRead(inside)}); }
    bool InOrderAfterRead(std::string_view name) const { return read.empty() || read.back().name < name; }

    std::optional<Place> Find(std::string_view name) {
        const auto slot = std::ranges::lower_bound(read, name, std::less<>{}, &Slot::name);
        if (slot != read.end() && slot->name == name) {
            if (slot->erased) return std::nullopt;
            return Place{.slot = &*slot};
        }
        if (const auto node = added.find(name); node != added.end()) return Place{.node = node};
        return std::nullopt;
    }

    static std::string_view NameOf(const Place& place) { return place.slot ? place.slot->name : place.node->first; }
    static Value& ValueOf(const Place& place) { return place.slot ? place.slot->value : place.node->second; }

    /// The entry under `name`, and whether it is new.
    std::pair<Place, bool> Add(std::string_view name) {
        const auto slot = std::ranges::lower_bound(read, name, std::less<>{}, &Slot::name);
        if (slot != read.end() && slot->name == name) {
            const bool wasErased = std::exchange(slot->erased, false);
            erasedCount -= wasErased ? 1 : 0;
            return {Place{.slot = &*slot}, wasErased};
        }
        const auto [node, isNew] = added.try_emplace(std::string(name));
        return {Place{.node = node}, isNew};
    }

    void Erase(const Place& place) {
        if (!place.slot) return void(added.erase(place.node));
        place.slot->erased = true;
        place.slot->value = {};
        ++erasedCount;
    }

    bool Empty() const { return added.empty() && erasedCount == read.size(); }

    void Clear() { *this = {}; }

    /// Each entry named `stem` and a number as `std::to_string` writes one, with that number, in the order of the
    /// names: all of them lie between `stem` + "0" and `stem` + "9", whatever follows. `take` may erase the entry it
    /// is handed.
    template <class Take>
    void ForEachNumbered(std::string_view stem, Take take) {
        std::string first(stem);
        first += '0';
        const auto within = [stem](std::string_view name) {
            return name.starts_with(stem) && name.size() > stem.size() && IsDigit(name[stem.size()]);
        };
        auto slot = std::ranges::lower_bound(read, first, std::less<>{}, &Slot::name);
        auto node = added.lower_bound(first);
        for (;;) {
            const bool slotWithin = slot != read.end() && within(slot->name);
            const bool nodeWithin = node != added.end() && within(node->first);
            if (!slotWithin && !nodeWithin) return;
            Place place;
            if (slotWithin && (!nodeWithin || slot->name < node->first)) {
                if (slot->erased) {
                    ++slot;
                    continue;
                }
                place.slot = &*slot++;
            } else {
                place.node = node++;  // Past it before `take` may erase it.
            }
            if (const auto number = NumberOf(NameOf(place).substr(stem.size()))) take(place, *number);
        }
    }

private:
    static bool IsDigit(char character) { return character >= '0' && character <= '9'; }

    /// As `std::to_string` writes it, and nothing else: no sign, no leading zero.
    static std::optional<int> NumberOf(std::string_view digits) {
        if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
        return number;
    }

    std::vector<Slot> read;  ///< Sorted by name.
    Added added;
    size_t erasedCount = 0;  ///< Of `read`.
};

/// The writer's own copy of the entries as they were last handed to it: the file as it was read, when it lists its
/// entries as this game writes them, and what changed since, so that the copy costs nothing to make and an entry that
/// did not change is written again as it was read.
struct Written {
    /// Its names in strictly rising order, none with an escape, and every text in the plain form just as the writer
    /// writes it; none when the file read was not in that form, or the entries were emptied.
    std::shared_ptr<const std::string> base;
    /// In the order of the file. None for an entry of `base` that was deleted.
    std::map<std::string, std::optional<std::string>, std::less<>> changed;
};

/// What has changed in the entries since they were last handed to the writer, so that a write costs the game's thread
/// what changed and not a copy of a store that may hold a million entries.
struct Changes {
    bool emptied = false;                                                     ///< Every entry went before those below.
    std::vector<std::pair<std::string, std::optional<std::string>>> entries;  ///< None for a deleted entry.

    /// Adds those that came after.
    void Then(Changes later) {
        if (later.emptied) *this = {.emptied = true};
        entries.insert(entries.end(), std::make_move_iterator(later.entries.begin()),
                       std::make_move_iterator(later.entries.end()));
    }

    void ApplyTo(Written& written) && {
        if (emptied) written = {};
        for (auto& [key, value] : entries) {
            // Without a base there is nothing for a deletion to hide.
            if (value || written.base)
                written.changed.insert_or_assign(std::move(key), std::move(value));
            else if (const auto entry = written.changed.find(key); entry != written.changed.end())
                written.changed.erase(entry);
        }
    }
};

/// The data folder's lock, held from `Open` to `Close`: a lock on the folder itself, and one on the lock file in it,
/// which is all that earlier versions of the game take. The system lets both go when the process dies.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept : handles(std::exchange(other.handles, kNone)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(handles, other.handles);
        return *this;
    }
    ~FolderLock() { Release(); }

    /// 0 once this game holds the folder, `EWOULDBLOCK` when another game does, or why neither lock could be taken: a
    /// folder that cannot be made or opened, or a file system without locks. A lock file that cannot be opened at all
    /// (a dangling link in its place) leaves the folder's own lock, and one that cannot be opened for writing is
    /// locked through a handle for reading.
    int Take(const std::string& folder) {
        if (const int error = Files::MakeFolder(folder)) return error;
        const std::string file = folder + "/" + kLockName;
        const int folderError = Lock(handles[0], ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        int fileHandle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fileHandle < 0) fileHandle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const int fileError = Lock(handles[1], fileHandle);
        if (folderError == EWOULDBLOCK || fileError == EWOULDBLOCK) {
            Release();
            return EWOULDBLOCK;
        }
        return folderError && fileError ? folderError : 0;
    }

private:
    static constexpr std::array<int, 2> kNone = {-1, -1};

    /// Locks the handle `opened`, which `kept` holds from then on: 0, or why it could not, which is the opening's own
    /// `errno` value when that failed.
    static int Lock(int& kept, int opened) {
        if (opened < 0) return errno;
        if (::flock(opened, LOCK_EX | LOCK_NB) == 0) {
            kept = opened;
            return 0;
        }
        const int error = errno;
        ::close(opened);
        return error;
    }

    void Release() {
        for (int& handle : handles) {
            if (handle >= 0) ::close(std::exchange(handle, -1));
        }
    }

    std::array<int, 2> handles = kNone;  ///< Of the folder and of its lock file.
};

struct Store {
    Entries entries;
    Changes changes;                ///< Since the last hand-over, for a store that saves.
    std::optional<Changes> handed;  ///< In a lockstep run: what the write to begin with the next frame brings.
    std::function<int(Files::WriteStep)> handedFault;
    Written written;                                 ///< Only a write touches it, and one write runs at a time.
    std::shared_ptr<const std::string> writtenFrom;  ///< A file read that is no base: decoded by the first write.
    std::string path;                                ///< Empty for a store in memory.
    bool changed = false;                            ///< The entries differ from what was last handed to the writer.
    bool flushWanted = false;  ///< Stays set while a write is under way, which is what coalesces flushes.
    int failingWith = 0;       ///< The `errno` value of the last write while writes fail; reported once per cause.
    int refusedWith = 0;       ///< Why this game does not save: the folder could not be locked, or a save in it read.
    bool lockstep = false;
    FolderLock lock;
    std::shared_ptr<const std::string> readText;  ///< The file as it was read, until it has been kept aside.
    std::vector<Notice> notices;
    std::future<std::optional<std::string>> write;
    int writeError = 0;                 ///< Of the write under way, read once it is done.
    bool writeBlockedPrevious = false;  ///< Of the write under way: it kept no previous copy for a folder in its place.
    bool previousBlocked = false;       ///< A good write kept no previous copy, and the player has heard why.
    bool holdPrevious = false;          ///< The file on the disk is not to become the previous copy (`HoldPrevious`).
    bool writeHeldPrevious = false;     ///< Of the write under way: it left the previous copy as it was.
    std::function<int(Files::WriteStep)> fault;
} store;

/// One member a line; `name` and `text` as they go between the quotes.
void AppendRawMember(std::string& out, std::string_view name, std::string_view text) {
    out += " \"";
    out += name;
    out += "\": \"";
    out += text;
    out += "\",\n";
}

void AppendMember(std::string& out, std::string_view name, std::string_view text) {
    out += ' ';
    Json::AppendQuoted(out, name);
    out += ": ";
    Json::AppendQuoted(out, text);
    out += ",\n";
}

/// The file's text: the entries as a JSON object, one member a line. Written straight from the entries, since a save
/// may hold a million of them: those of the base as they were read, merged with what changed in the order of names.
std::string Encode(const Written& written) {
    std::string text = "{\n";
    auto change = written.changed.begin();
    const auto changesBefore = [&](std::string_view name) {
        for (; change != written.changed.end() && change->first < name; ++change)
            if (change->second) AppendMember(text, change->first, *change->second);
    };
    if (written.base) {
        text.reserve(written.base->size() + written.changed.size() * 64);
        Json::ReadRawTextMembers(*written.base, [&](const Json::RawMember& member) {
            const std::string_view name = member.name;
            changesBefore(name);
            if (change == written.changed.end() || change->first != name)
                return AppendRawMember(text, name, member.inside);
            if (change->second) AppendMember(text, change->first, *change->second);
            ++change;
        });
    }
    for (; change != written.changed.end(); ++change)
        if (change->second) AppendMember(text, change->first, *change->second);
    if (text.size() == 2) return "{}\n";
    text.replace(text.size() - 2, 2, "\n}\n");
    return text;
}

template <class Map>
struct Decoded {
    Map entries;
    std::optional<std::string> repeated;  ///< A key the file holds more than once; the last of them is used.
    bool asWritten = false;               ///< As this game writes a file: see `Written::base`.
};

using Texts = std::map<std::string, std::string, std::less<>>;

/// Reads the entries without a tree of the whole file. The file lists them in order, which is where each is put first.
std::optional<Decoded<Texts>> Decode(std::string_view text) {
    auto members = Json::ParseTextMembers(text);
    if (!members) return std::nullopt;
    Decoded<Texts> decoded;
    Texts& entries = decoded.entries;
    for (auto& [key, value] : *members) {
        const size_t before = entries.size();
        // Neither is moved from when the key is there already.
        const auto entry = entries.try_emplace(entries.end(), std::move(key), std::move(value));
        if (entries.size() > before) continue;
        entry->second = std::move(value);
        decoded.repeated = entry->first;
    }
    return decoded;
}

/// As `Decode`, in one pass over a file in the form that this game writes, each entry a slice of the text.
std::optional<Decoded<Entries>> DecodeEntries(std::shared_ptr<const std::string> text) {
    Decoded<Entries> decoded;
    Entries& entries = decoded.entries;
    const auto put = [&decoded](std::pair<Entries::Place, bool> placed, Value value) {
        if (!placed.second) decoded.repeated = std::string(Entries::NameOf(placed.first));
        Entries::ValueOf(placed.first) = std::move(value);
    };
    // This game writes the names in order, so each goes at the end, and that is checked as it goes.
    bool inOrder = true;
    const auto take = [&](const Json::RawMember& member) {
        // A name with an escape in it is no slice of the text, and the writer writes an entry again as read, so it
        // must be what it would write itself.
        inOrder = inOrder && !member.nameEscaped && member.insideAsQuoted && entries.InOrderAfterRead(member.name);
        if (inOrder) return entries.PutInOrder(member.name, member.inside);
        const std::string_view name = member.name;
        put(entries.Add(member.nameEscaped ? Json::Unescaped(name) : name), Value::AsRead(member.inside));
    };
    if (Json::ReadRawTextMembers(*text, take)) {
        entries.source = std::move(text);
        decoded.asWritten = inOrder;
        return decoded;
    }
    // Any other form is read as the library reads it.
    auto members = Json::ParseTextMembers(*text);
    if (!members) return std::nullopt;
    decoded = {};
    for (auto& [name, value] : *members) put(entries.Add(name), Value(std::move(value)));
    return decoded;
}

struct ReadFile {
    Decoded<Entries> decoded;
    std::shared_ptr<const std::string> text;
};

/// Keeps this game from saving over a save file that it may not read: that file may hold the player's latest progress,
/// and it is not damaged, so it is neither set aside nor replaced. Anything else in the way is set aside as damaged.
void RefuseOverUnreadable(const std::string& path, int error) {
    Log::Error("The save file {} cannot be read, so this game will not save: {}", path,
               std::generic_category().message(error));
    if (!CanSave()) return;
    Files::RefuseDataFolder(error);
    store.refusedWith = error;
    AddNotice({Notice::Kind::CannotSave, error});
}

/// None when the file is missing, may not be read, or was damaged and has been set aside.
std::optional<ReadFile> ReadOrSetAside(const std::string& path) {
    if (!Files::Exists(path)) return std::nullopt;
    if (const int error = Files::OpenError(path); error == EACCES || error == EPERM) {
        RefuseOverUnreadable(path, error);
        return std::nullopt;
    }
    auto text = std::make_shared<const std::string>(Files::Read(path).value_or(""));
    if (auto decoded = DecodeEntries(text)) return ReadFile{std::move(*decoded), std::move(text)};
    const auto aside = Files::SetAside(path);
    const char* untouched = CanSave() ? "could not be set aside" : "is left to the game that holds the folder";
    Log::Warning("The save file {} is damaged and {}", path, aside ? "was set aside as " + *aside : untouched);
    if (aside) AddNotice({Notice::Kind::SetAside});
    return std::nullopt;
}

/// A new copy that a kill kept from taking the file's place. Only a whole one is used: the writer syncs it before
/// it is renamed, so a whole one holds a frame that was complete.
std::optional<ReadFile> ReadLeftBehind(const std::string& path) {
    const std::string temporary = Files::TemporaryOf(path);
    auto text = std::make_shared<const std::string>(Files::Read(temporary).value_or(""));
    auto decoded = DecodeEntries(text);
    if (!decoded) return std::nullopt;
    Log::Warning("Going on from the save that was left unfinished, {}", temporary);
    return ReadFile{std::move(*decoded), std::move(text)};
}

std::optional<ReadFile> ReadStore(const std::string& path) {
    const bool missing = !Files::Exists(path);
    if (auto file = ReadOrSetAside(path)) return file;
    if (missing) {
        if (auto file = ReadLeftBehind(path)) return file;
    }
    const std::string previous = path + kPreviousSuffix;
    // A folder there is the player's, not a save to be read or set aside.
    if (Files::IsFolder(previous)) {
        Log::Warning("There is no previous save to go on from: {} is a folder", previous);
        return std::nullopt;
    }
    if (auto file = ReadOrSetAside(previous)) {
        Log::Warning("Going on from the previous save, {}", previous);
        AddNotice({Notice::Kind::FromPrevious});
        return file;
    }
    return std::nullopt;
}

bool Saves() { return !store.path.empty() && CanSave(); }

void NoteChange(std::string_view key, std::optional<std::string> value) {
    if (Saves()) store.changes.entries.emplace_back(std::string(key), std::move(value));
}

/// Only once the write before it is done: it brings the writer's copy up to date, then writes all of it. A write that
/// failed leaves that copy as it was brought, so the next one writes what this one should have.
void BeginWrite(Changes changes, std::function<int(Files::WriteStep)> fault) {
    store.writeHeldPrevious = store.holdPrevious;
    const std::string previous = store.holdPrevious ? "" : store.path + kPreviousSuffix;
    auto write = [changes = std::move(changes), path = store.path, previous, fault = std::move(fault)]() mutable {
        if (const auto text = std::exchange(store.writtenFrom, {})) {
            auto decoded = Decode(*text);  // It was read once already.
            for (auto& [key, value] : decoded->entries) store.written.changed.emplace(key, std::move(value));
        }
        std::move(changes).ApplyTo(store.written);
        return Files::Write(path, Encode(store.written),
                            {.previousPath = previous,
                             .fault = fault,
                             .failedWith = &store.writeError,
                             .previousBlocked = &store.writeBlockedPrevious});
    };
    store.write = std::async(std::launch::async, std::move(write));
}

void StartWrite() {
    store.flushWanted = false;
    if (!store.changed || !Saves()) return;
    store.changed = false;
    Changes changes = std::exchange(store.changes, {});
    if (!store.lockstep) return BeginWrite(std::move(changes), store.fault);
    if (store.handed)
        store.handed->Then(std::move(changes));
    else
        store.handed = std::move(changes);
    store.handedFault = store.fault;
}

void BeginHandedWrite() {
    if (store.handed) BeginWrite(*std::exchange(store.handed, std::nullopt), std::exchange(store.handedFault, {}));
}

/// After a good write: the player hears once that no previous copy can be kept, until one is kept again.
void NotePreviousBlocked(bool blocked) {
    if (blocked == store.previousBlocked) return;
    store.previousBlocked = blocked;
    if (!blocked) return Delete(kPreviousBlockedKey);
    Log::Warning("No previous copy of the save is kept: a folder stands at {}{}", store.path, kPreviousSuffix);
    AddNotice({Notice::Kind::NoPreviousCopy});
    SetString(kPreviousBlockedKey, "1");
}

/// Waits for the write under way, if any. False when it failed.
bool FinishWrite(bool alwaysLog) {
    if (!store.write.valid()) return true;
    const auto error = store.write.get();
    const int cause = error ? store.writeError : 0;
    // A spell of failures ends with a good write; a failure for another reason than the last is news as well.
    const bool news = cause != store.failingWith;
    if (error && (alwaysLog || news)) Log::Error("Progress was not saved. {}", *error);
    if (error && news) AddNotice({Notice::Kind::CannotSave, cause});
    store.failingWith = cause;
    store.changed |= error.has_value();
    if (error) return false;
    // A write that left the previous copy alone learnt nothing of what stands in its place.
    if (store.writeHeldPrevious)
        store.holdPrevious = false;
    else
        NotePreviousBlocked(store.writeBlockedPrevious);
    return true;
}

}  // namespace

bool Has(std::string_view key) { return store.entries.Find(key).has_value(); }

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

const std::string* Find(std::string_view key) {
    const auto place = store.entries.Find(key);
    return place ? &Entries::ValueOf(*place).Text() : nullptr;
}

std::string Stored::Text() const { return text ? *text : Json::Unescaped(escaped); }

void ForEachNumbered(std::string_view stem, const std::function<void(int number, const Stored& entry)>& take) {
    store.entries.ForEachNumbered(
        stem, [&](const Entries::Place& place, int number) { take(number, Entries::ValueOf(place).AsStored()); });
}

void SetString(std::string_view key, std::string value) {
    const auto [place, added] = store.entries.Add(key);
    Value& entry = Entries::ValueOf(place);
    if (!added && entry.Text() == value) return;
    entry = Value(std::move(value));
    store.changed = true;
    NoteChange(key, entry.Text());
}

int GetInt(std::string_view key, int fallback) {
    const std::string* found = Find(key);
    if (!found) return fallback;
    const std::string& text = *found;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    // Its reader is about to store over it.
    Log::Warning("The saved entry {} is not a whole number, and {} is used in its place", key, fallback);
    KeepAsRead();
    return fallback;
}

void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Delete(std::string_view key) {
    const auto place = store.entries.Find(key);
    if (!place) return;
    NoteChange(key, std::nullopt);
    store.entries.Erase(*place);
    store.changed = true;
}

void DeleteNumbered(std::string_view stem, int from, int to) {
    if (from >= to) return;
    store.entries.ForEachNumbered(stem, [&](const Entries::Place& place, int number) {
        if (number < from || number >= to) return;
        NoteChange(Entries::NameOf(place), std::nullopt);
        store.entries.Erase(place);
        store.changed = true;
    });
}

void DeleteAll() {
    store.changed |= !store.entries.Empty();
    store.entries.Clear();
    store.changes = {.emptied = true};
}

void Flush() { store.flushWanted = true; }

std::optional<std::string> GetPreviousString(std::string_view key) {
    if (store.path.empty()) return std::nullopt;
    const auto previous = Decode(Files::Read(store.path + kPreviousSuffix).value_or(""));
    if (!previous) return std::nullopt;
    const auto entry = previous->entries.find(key);
    return entry == previous->entries.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<std::string> KeepAsRead() {
    if (!store.readText || store.path.empty() || !CanSave()) return std::nullopt;
    const auto aside = Files::KeepAside(store.path, *std::exchange(store.readText, {}));
    Log::Warning("The save file {} as it was read {}", store.path,
                 aside ? "was kept as " + *aside : "could not be kept aside");
    if (aside) AddNotice({Notice::Kind::KeptAsRead});
    return aside;
}

void HoldPrevious() { store.holdPrevious = Saves() && Files::Exists(store.path + kPreviousSuffix); }

bool CanSave() { return Files::MayWriteDataFolder(); }

int FailingWith() { return store.failingWith ? store.failingWith : store.refusedWith; }

void AddNotice(Notice notice) { store.notices.push_back(notice); }

std::vector<Notice> TakeNotices() { return std::exchange(store.notices, {}); }

void Open(const std::string& dataFolder, bool lockstep) {
    Close();
    Files::SetDataFolder(dataFolder);
    store.path = Files::DataPath(kFileName);
    store.lockstep = lockstep;
    if (store.path.empty()) return;
    if (const int error = store.lock.Take(dataFolder); error == EWOULDBLOCK) {
        Files::RefuseDataFolder(EBUSY);
        Log::Warning("Another game is using the data folder {}, so this one will not save", dataFolder);
        AddNotice({Notice::Kind::FolderInUse});
    } else if (error) {
        // Without the lock this game cannot know that it is alone, and two games saving in turn lose one's progress.
        Files::RefuseDataFolder(error);
        store.refusedWith = error;
        Log::Error("The data folder {} cannot be locked, so this game will not save: {}", dataFolder,
                   std::generic_category().message(error));
        AddNotice({Notice::Kind::CannotSave, error});
    }
    if (auto file = ReadStore(store.path)) {
        store.entries = std::move(file->decoded.entries);
        store.readText = std::move(file->text);
        store.previousBlocked = Has(kPreviousBlockedKey);
        if (!Saves())
            ;
        else if (file->decoded.asWritten)
            store.written.base = store.readText;
        else
            store.writtenFrom = store.readText;
        store.changed = store.flushWanted = !Files::Exists(store.path);  // It came from another copy.
        // The next write keeps only the last of a repeated key, so the file as it was read goes aside first.
        if (const auto& repeated = file->decoded.repeated) {
            Log::Warning("The save file {} names \"{}\" more than once, and the last is used", store.path, *repeated);
            KeepAsRead();
        }
    }
}

void BeginFrame() {
    if (!store.lockstep) return;
    FinishWrite(false);
    BeginHandedWrite();
}

void EndFrame() {
    const bool busy = store.write.valid() && store.write.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (busy && !store.lockstep) return;
    if (!busy) FinishWrite(false);
    if (store.flushWanted) StartWrite();
}

bool FlushAndWait() {
    FinishWrite(false);
    StartWrite();
    BeginHandedWrite();
    return FinishWrite(true) && CanSave();
}

void Close() {
    FinishWrite(false);
    if (store.flushWanted || store.handed) FlushAndWait();
    Abandon();
}

void Abandon() {
    if (store.write.valid()) store.write.wait();
    store = {};
    Files::SetDataFolder("");
}

void SetWriteFault(std::function<int(Files::WriteStep)> fault) { store.fault = std::move(fault); }

}  // namespace Engine::Preferences
