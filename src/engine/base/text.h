#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Fills the "{}" fields of `pattern`. A pattern that does not fit its arguments throws.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

/// These two change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Nothing unless the whole text, apart from surrounding blanks, is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// A class's name without its namespaces, such as "IdleState".
const std::string& ClassName(const std::type_info& type);

}  // namespace Engine
