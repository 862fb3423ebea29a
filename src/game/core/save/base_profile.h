#pragma once

#include "engine/storage/any_value.h"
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

namespace Detail {
/// Fails when the entry is absent or not JSON.
AnyValue Read(const std::string& key);
void LogUnreadable(const std::string& key);

/// None for a stored null, and for whatever cannot be turned into a T; the latter also calls `unreadable`.
template <class T>
std::optional<T> TryRead(const std::string& key, void (*unreadable)(const std::string&) = nullptr) {
    try {
        const AnyValue value = Read(key);
        if (!value.IsNull()) return value.As<T>();
    } catch (const Failure&) {
        if (unreadable) unreadable(key);
    }
    return std::nullopt;
}
}  // namespace Detail

/// A missing or unreadable value gives the default, which is then stored.
template <class T>
T ResolveValue(const std::string& key, const T& defaultValue) {
    if (std::optional<T> stored = Detail::TryRead<T>(key)) return std::move(*stored);
    StoreValue(defaultValue, key);
    return defaultValue;
}

/// Writes nothing. A missing or unreadable value is logged and gives `T{}`: ask for a `std::shared_ptr` to a `Record`,
/// or `HasKey` first, to tell that from a stored value.
template <class T>
T ResolveValueWitoutDefault(const std::string& key) {
    return Detail::TryRead<T>(key, &Detail::LogUnreadable).value_or(T{});
}

/// Writes nothing. Throws `NullValueStoredExeption` when nothing usable is stored.
template <class T>
T GetValue(const std::string& key) {
    if (std::optional<T> stored = Detail::TryRead<T>(key)) return std::move(*stored);
    throw NullValueStoredExeption();
}

/// The count goes under key + "Length", and element i under key + i.
template <class List>
void StoreArray(const List& values, const std::string& key) {
    StoreValue(Count(values), key + ArrayLengthInteline);
    int index = 0;
    for (const typename List::value_type& value : values) StoreValue(value, key + std::to_string(index++));
}

/// The stored count; an unreadable one is replaced by 0.
int ArrayLength(const std::string& key);

/// An absent array reads as an empty one.
template <class T>
std::vector<T> ResolveArray(const std::string& key) {
    std::vector<T> values;
    for (int i = 0, length = ArrayLength(key); i < length; ++i)
        values.push_back(ResolveValueWitoutDefault<T>(key + std::to_string(i)));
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
