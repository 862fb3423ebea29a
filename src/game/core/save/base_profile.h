#pragma once

#include <functional>

#include "engine/storage/any_value.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "game/core/fwd.h"

namespace Veltrane {

/// The settings' profile keys are the names of these.
enum class GameSystemSetupList : int { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

/// Single settings and progress values, each as tagged JSON under a key of its own in the preference store.
/// Reading parses the text anew, so keep a copy of what is needed every frame.
namespace BaseProfile {

inline constexpr const char* SerializationPrefix = "v1_3_";
inline constexpr const char* ArrayLengthInteline = "Length";

class NullValueStoredExeption : public Failure {
public:
    NullValueStoredExeption() : Failure("Nothing usable is stored under the key") {}
};

/// Takes any storable value, and flushes.
void StoreValue(const AnyValue& value, const std::string& key);

/// The values a setting may take, both ends included. A stored value outside them is damage, and is treated as an
/// unreadable one is: a NaN is in no range.
template <class T>
struct Range {
    T lowest, highest;
    bool Holds(const T& value) const { return value >= lowest && value <= highest; }
};

namespace Detail {
/// Fails when the entry is absent or not JSON.
AnyValue Read(const std::string& key);
/// The stored text; null when the entry is absent.
const std::string* Find(const std::string& key);
/// Fails when the text is not JSON.
AnyValue Parse(std::string_view text);
/// For a stored value that is replaced by the default (or by `replacement`): a warning that names the key, and the
/// file kept aside as it was read before it is written over.
void WarnUnusable(const std::string& key, std::string_view why, std::string_view replacement = "its default");
/// The same for the parts of a stored record, list or map that were replaced by their defaults (see `TryReadText`):
/// a warning for each, naming the key and the part.
void WarnUnusableParts(const std::string& key, const std::vector<std::string>& replaced);
void LogUnreadable(const std::string& key);
/// One line for the `count` elements of an array that could not be read, the first of them at `first`. When some of
/// them were stored but unusable, a warning, and the file kept aside as it was read before it is written over.
void LogUnreadableElements(const std::string& key, int first, int count, bool unusable);

enum class Outcome { Read, Missing, Null, Unusable };

/// Hands `take` each element of the array under `key` below `length` that is stored, as it is stored, in one walk of
/// the store rather than a look-up for each.
void ForEachElement(const std::string& key, int length,
                    const std::function<void(int index, const Preferences::Stored&)>& take);

/// Of the stored text, null when the entry is absent. Throws nothing, which is what makes reading a long array cheap.
/// With `replaced`, a record, list or map is read even where some of its fields or elements do not fit: each of
/// those takes its default and is listed there (its path, such as "[3]", and why), so that one bad element loses
/// nothing else.
template <class T>
Outcome TryReadText(const std::string* text, std::optional<T>& value, std::string* why = nullptr,
                    std::vector<std::string>* replaced = nullptr) {
    if (!text) return Outcome::Missing;
    if (auto quick = AnyValue::ReadCompact<T>(*text)) {
        value = std::move(*quick);
        return Outcome::Read;
    }
    try {
        const AnyValue stored = Parse(*text);
        if (stored.IsNull()) return Outcome::Null;
        value = stored.As<T>(replaced);
        return Outcome::Read;
    } catch (const Failure& failure) {
        if (why) *why = failure.what();
        if (replaced) replaced->clear();
        return Outcome::Unusable;
    }
}

/// As `TryReadText`, of an entry as it is stored: one read from the file is read where it lies when it is in the
/// compact form, and else decoded into `decoded` first.
template <class T>
Outcome TryReadStored(const Preferences::Stored& stored, std::optional<T>& value, std::string& decoded) {
    if (stored.text) return TryReadText(stored.text, value);
    if (auto quick = AnyValue::ReadCompactEscaped<T>(stored.escaped)) {
        value = std::move(*quick);
        return Outcome::Read;
    }
    decoded.clear();
    Json::AppendUnescaped(decoded, stored.escaped);
    return TryReadText(&decoded, value);
}

template <class T>
Outcome TryRead(const std::string& key, std::optional<T>& value, std::string* why = nullptr,
                std::vector<std::string>* replaced = nullptr) {
    return TryReadText(Find(key), value, why, replaced);
}

/// As above, and a value outside `range` is unusable.
template <class T>
Outcome TryRead(const std::string& key, std::optional<T>& value, std::string* why, const Range<T>& range) {
    const Outcome outcome = TryRead(key, value, why);
    if (outcome != Outcome::Read || range.Holds(*value)) return outcome;
    if (why) *why = Format("{} is out of its range, {} to {}.", *value, range.lowest, range.highest);
    value.reset();
    return Outcome::Unusable;
}
}  // namespace Detail

/// A missing or unreadable value gives the default, which is then stored; so does one outside the `Range` of the
/// values that the setting may take, when one is given. A record, list or map of which only some fields or elements
/// cannot be used keeps the rest: those take their defaults, each is warned of, and the value so mended is stored.
template <class T, class... Bounds>
T ResolveValue(const std::string& key, const T& defaultValue, const Bounds&... range) {
    static_assert(sizeof...(Bounds) <= 1, "One range at most");
    std::optional<T> stored;
    std::string why;
    std::vector<std::string> replaced;
    Detail::Outcome outcome;
    if constexpr (sizeof...(Bounds) == 0)
        outcome = Detail::TryRead(key, stored, &why, &replaced);
    else
        outcome = Detail::TryRead(key, stored, &why, range...);
    if (outcome == Detail::Outcome::Read) {
        if (replaced.empty()) return std::move(*stored);
        Detail::WarnUnusableParts(key, replaced);
        StoreValue(*stored, key);
        return std::move(*stored);
    }
    if (outcome == Detail::Outcome::Unusable) Detail::WarnUnusable(key, why);
    StoreValue(defaultValue, key);
    return defaultValue;
}

/// As `ResolveValue`, for a value that every change clamps into `range`: a stored one outside it is damage all the
/// same, warned of and kept aside as above, but it is brought to the nearer end of the range, which is stored.
template <class T>
T ResolveClamped(const std::string& key, const T& defaultValue, const Range<T>& range) {
    const T stored = ResolveValue(key, defaultValue);
    if (range.Holds(stored)) return stored;
    const T clamped = stored < range.lowest ? range.lowest : range.highest;
    Detail::WarnUnusable(key, Format("{} is out of its range, {} to {}.", stored, range.lowest, range.highest),
                         Format("{}", clamped));
    StoreValue(clamped, key);
    return clamped;
}

/// Writes nothing. A missing or unreadable value is logged and gives `T{}`: ask for a `std::shared_ptr` to a `Record`,
/// or `HasKey` first, to tell that from a stored value. An unreadable one is warned of as by `ResolveValue`, since its
/// reader is likely to store over it.
template <class T>
T ResolveValueWitoutDefault(const std::string& key) {
    std::optional<T> stored;
    std::string why;
    std::vector<std::string> replaced;
    const Detail::Outcome outcome = Detail::TryRead(key, stored, &why, &replaced);
    if (outcome == Detail::Outcome::Missing) Detail::LogUnreadable(key);
    if (outcome == Detail::Outcome::Unusable) Detail::WarnUnusable(key, why);
    if (!replaced.empty()) Detail::WarnUnusableParts(key, replaced);
    return std::move(stored).value_or(T{});
}

/// Writes nothing. Throws `NullValueStoredExeption` when nothing usable is stored.
template <class T>
T GetValue(const std::string& key) {
    std::optional<T> stored;
    if (Detail::TryRead(key, stored) == Detail::Outcome::Read) return std::move(*stored);
    throw NullValueStoredExeption();
}

/// The count goes under key + "Length", and element i under key + i.
template <class List>
void StoreArray(const List& values, const std::string& key) {
    StoreValue(Count(values), key + ArrayLengthInteline);
    int index = 0;
    for (const typename List::value_type& value : values) StoreValue(value, key + std::to_string(index++));
}

/// Deletes the elements from `from` up to `to`, not included: what is left behind when an array of `to` elements is
/// cut to `from`.
void DeleteElements(const std::string& key, int from, int to);
/// The stored count, or 0 when it is absent or unusable. Writes nothing.
int StoredLength(const std::string& key);

/// As `StoreArray`, and the elements of the array stored before beyond the new count are deleted, so that a list made
/// shorter leaves nothing behind in the store.
template <class List>
void ReplaceArray(const List& values, const std::string& key) {
    const int before = StoredLength(key);
    StoreArray(values, key);
    DeleteElements(key, Count(values), before);
}

/// The stored count; an unreadable one is replaced by 0.
int ArrayLength(const std::string& key);
/// The stored count, for an array that the game never makes longer than `bound`. A longer one is cut to `bound`
/// where it is stored, with a warning naming it, so that its length never reaches the disk again.
int ArrayLength(const std::string& key, int bound);

/// An absent array reads as an empty one. Elements that cannot be read are `T{}`, and one line tells of them all.
/// `bound` is the most elements the game itself ever stores under `key` (see `ArrayLength`); none for no bound.
/// `allRead`, when given, tells whether every element was read as it was stored, so that a reader that stores only
/// what changes may store the whole array over those that were not.
template <class T>
std::vector<T> ResolveArray(const std::string& key, std::optional<int> bound = std::nullopt, bool* allRead = nullptr) {
    const int length = bound ? ArrayLength(key, *bound) : ArrayLength(key);
    std::vector<T> values(length);
    std::vector<Detail::Outcome> outcomes(length, Detail::Outcome::Missing);
    std::string decoded;
    Detail::ForEachElement(key, length, [&](int index, const Preferences::Stored& entry) {
        std::optional<T> stored;
        outcomes[index] = Detail::TryReadStored(entry, stored, decoded);
        if (stored) values[index] = std::move(*stored);
    });
    int unreadable = 0, first = 0;
    bool unusable = false;
    for (int i = 0; i < length; ++i) {
        if (outcomes[i] != Detail::Outcome::Missing && outcomes[i] != Detail::Outcome::Unusable) continue;
        unusable |= outcomes[i] == Detail::Outcome::Unusable;
        if (unreadable++ == 0) first = i;
    }
    if (unreadable > 0) Detail::LogUnreadableElements(key, first, unreadable, unusable);
    if (allRead) *allRead = std::ranges::count(outcomes, Detail::Outcome::Read) == length;
    return values;
}

void ClearArray(const std::string& key);
void ClearValue(const std::string& key);
bool HasKey(const std::string& key);
/// Empties the whole preference store, the save document included, and gives what the run holds of them their
/// defaults.
void ClearProfile();
/// The progress reset. It spares settings, achievements, collections and the save document.
void ClearBaseProfileWithoutSystemSettings();

float SoundVolume();
void SetSoundVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);
bool SkipTraining();
void SetSkipTraining(bool skip);
/// Whether the device test has run.
bool PerformanceDetected();
void SetPerformanceDetected();

}  // namespace BaseProfile
}  // namespace Veltrane
