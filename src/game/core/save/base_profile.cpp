/*
 * Reads and writes single profile values and numbered arrays in the preference store, each as JSON
 * under a prefixed key. The templates in the header decide between a stored value and its default,
 * and come here for the look-up, the parsing, the warnings and the writing. Before damaged data is
 * replaced, the file is kept aside as it was read. An array is a count entry plus one entry per
 * element, and the two have to be changed together.
 */
#include "game/core/save/base_profile.h"

#include "engine/storage/preferences.h"
#include "game/core/save/serializer.h"

namespace Veltrane::BaseProfile {
namespace {

/// Far beyond any array that the game stores: such a count is damage, and would take minutes to read.
constexpr int kMaxArrayLength = 100'000;

// Callers pass bare keys and the prefix is added here, once: "SkipTraining" is stored as
// "v1_3_SkipTraining". A key that already had it would get it twice.
std::string EntryName(const std::string& key) { return SerializationPrefix + key; }

/// A volume is stored as `Stored`, from silence at 0 to full at 1.
template <class Stored>
float ResolveVolume(GameSystemSetupList setting) {
    // `Stored` should be the type that the matching setter writes. A volume outside 0 to 1, or a
    // NaN, is not clamped but replaced by full volume, as a missing one is.
    constexpr Stored kSilent{0}, kFull{1};
    return static_cast<float>(ResolveValue(std::string(EnumName(setting)), kFull, Range<Stored>{kSilent, kFull}));
}

}  // namespace

void StoreValue(const AnyValue& value, const std::string& key) {
    Preferences::SetString(EntryName(key), GameSorvaneSerializier::JSONSerialize(value));
    // Every call flushes, so storing an array of 50 elements flushes 51 times, the count included.
    Preferences::Flush();
}

AnyValue Detail::Read(const std::string& key) { return Parse(Preferences::GetString(EntryName(key))); }

const std::string* Detail::Find(const std::string& key) { return Preferences::Find(EntryName(key)); }

AnyValue Detail::Parse(std::string_view text) { return GameSorvaneSerializier::JSONDeserialize(text); }

void Detail::ForEachElement(const std::string& key, int length,
                            const std::function<void(int index, const Preferences::Stored&)>& take) {
    Preferences::ForEachNumbered(EntryName(key), [&](int index, const Preferences::Stored& entry) {
        // Elements left over beyond the stored count are passed over, as the caller's vectors have
        // just `length` places.
        if (index < length) take(index, entry);
    });
}

void Detail::WarnUnusable(const std::string& key, std::string_view why, std::string_view replacement) {
    Log::Warning("BaseProfile: the value with key = {} cannot be used and is replaced by {}. {}", EntryName(key),
                 replacement, why);
    // Callers must come here before they store the replacement, or the copy would no longer hold
    // the damaged value.
    Preferences::KeepAsRead();
}

void Detail::WarnUnusableParts(const std::string& key, const std::vector<std::string>& replaced) {
    for (const std::string& part : replaced)
        Log::Warning("BaseProfile: the value with key = {} cannot be used at {}, which is replaced by its default",
                     EntryName(key), part);
    Preferences::KeepAsRead();
}

void Detail::LogUnreadable(const std::string& key) {
    Log::Info("BaseProfile: Error loading value with key = {0}", EntryName(key));
}

void Detail::LogUnreadableElements(const std::string& key, int first, int count, bool unusable) {
    const Log::Level level = unusable ? Log::Level::Warning : Log::Level::Info;
    // For key "Cars", first 4 and count 3, the line names "v1_3_Cars4" and 2 more of "v1_3_Cars".
    // `count` must be at least 1.
    const std::string firstKey = EntryName(key + std::to_string(first));
    if (count == 1) {
        Log::Write(level, "BaseProfile: Error loading value with key = {0}", firstKey);
    } else {
        Log::Write(level, "BaseProfile: Error loading value with key = {0}, and {1} more of the array {2}", firstKey,
                   count - 1, EntryName(key));
    }
    // The array is stored again with defaults in those places, so the file as it was read goes aside first.
    if (unusable) Preferences::KeepAsRead();
}

void DeleteElements(const std::string& key, int from, int to) { Preferences::DeleteNumbered(EntryName(key), from, to); }

int StoredLength(const std::string& key) {
    std::optional<int> length;
    // A count out of range leaves `length` empty, so 150000 gives 0, just as an absent one does.
    Detail::TryRead(key + ArrayLengthInteline, length, nullptr, Range{0, kMaxArrayLength});
    return length.value_or(0);
}

int ArrayLength(const std::string& key) {
    // Reading may write: an absent or damaged count is stored as 0. After damage the array reads
    // as empty, though its elements remain in the store.
    return ResolveValue(key + ArrayLengthInteline, 0, Range{0, kMaxArrayLength});
}

int ArrayLength(const std::string& key, int bound) {
    const int length = ArrayLength(key);
    if (length <= bound) return length;
    Log::Warning(
        "BaseProfile: the array with key = {} holds {} values, more than the {} it can have, and is cut to them",
        EntryName(key), length, bound);
    // The copy is made before anything is cut. With 12 stored and a bound of 8, elements 8 to 11
    // are deleted and the count becomes 8.
    Preferences::KeepAsRead();
    DeleteElements(key, bound, length);
    StoreValue(bound, key + ArrayLengthInteline);
    return bound;
}

void ClearArray(const std::string& key) {
    const int length = ArrayLength(key);
    if (length == 0) return;
    // The old count tells which elements to delete, so it is reset last. The count entry itself
    // stays, holding 0.
    DeleteElements(key, 0, length);
    StoreValue(0, key + ArrayLengthInteline);
}

// Deletes just the one entry: the elements and the count of an array have keys of their own and
// need `ClearArray`.
void ClearValue(const std::string& key) { Preferences::Delete(EntryName(key)); }

// True for an entry that cannot be read, too, and says nothing of an array, whose entries lie
// under longer keys.
bool HasKey(const std::string& key) { return Preferences::Has(EntryName(key)); }

float SoundVolume() { return ResolveVolume<double>(GameSystemSetupList::SoundVolume); }
// Not clamped: a volume of 1.5 would be stored, then rejected at the next read and replaced by 1.
// The widening to `double` matches the type that `SoundVolume` reads.
void SetSoundVolume(float volume) { StoreValue(double{volume}, EnumName(GameSystemSetupList::SoundVolume)); }

float MusicVolume() { return ResolveVolume<float>(GameSystemSetupList::MusicVolume); }
void SetMusicVolume(float volume) { StoreValue(volume, EnumName(GameSystemSetupList::MusicVolume)); }

bool SkipTraining() { return ResolveValue("SkipTraining", false); }
void SetSkipTraining(bool skip) { StoreValue(skip, "SkipTraining"); }

// An absent or unreadable flag counts as a test that has not run, and is stored as false.
bool PerformanceDetected() { return ResolveValue(EnumName(GameSystemSetupList::PerformanceDetected), false); }
void SetPerformanceDetected() { StoreValue(true, EnumName(GameSystemSetupList::PerformanceDetected)); }

}  // namespace Veltrane::BaseProfile
