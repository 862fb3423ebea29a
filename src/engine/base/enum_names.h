#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct EnumEntry {
    int value;
    std::string_view name;
};

namespace Detail {

constexpr int kLowestNamedValue = -16, kNamedValueCount = 144;

/// The compiler spells the arguments out in the signature: "... [Values = <(Faction)-1, Faction::Police, ...>]".
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(kLowestNamedValue + Offsets)...>();
}

std::vector<EnumEntry> ParseSpelledEnum(std::string_view signature);

}  // namespace Detail

/// The enumerators of an `enum class E : int` in order of value. Only values from -16 to 127 are found, and the
/// enumeration must be defined, not just declared, wherever this is used.
template <class E>
    requires std::is_enum_v<E>
std::span<const EnumEntry> EnumEntries() {
    static const std::vector<EnumEntry> entries =
        Detail::ParseSpelledEnum(Detail::SpellEnum<E>(std::make_integer_sequence<int, Detail::kNamedValueCount>()));
    return entries;
}

/// The enumerator's name; the number as text for a value without one.
template <class E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (entry.name == name) return static_cast<E>(entry.value);
    return std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace Engine
