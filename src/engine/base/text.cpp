/*
 * Plain text helpers that work on views and return new strings, except `Trim`, whose result points
 * into its argument. Number parsing goes through one template that insists on using up the whole
 * text, and class names are demangled once for each type and then cached.
 */
#include "engine/base/text.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Stopping early is a failure as well: "12a" parses 12 but leaves `end` at the "a". Overflow
    // is reported through `error`.
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& c : result)
        if (c >= first && c <= last) c = static_cast<char>(c + shift);
    return result;
}

std::string UnqualifiedName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free` as the deleter. If it fails, the mangled
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search runs backwards from the first "<", so that colons inside template arguments do
    // not count: "A::Box<B::C>" gives "Box<B::C>". Without a "<" it starts from the end.
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each round cuts the text behind the separator it found. What remains is the last piece, so
    // an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at position 0 for ever without the text getting shorter.
    if (from.empty()) return std::string(text);
    std::string result;
    // The search goes on behind each match in the source, so `to` may contain `from` without being
    // replaced again.
    for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    // For " ab " the first kept index is 1 and the last is 2, which makes a length of 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'z', 'A' - 'a'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'Z', 'a' - 'A'); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

const std::string& ClassName(const std::type_info& type) {
    static std::mutex mutex;
    // References to the elements of an `unordered_map` survive rehashing and nothing is erased, so
    // the returned name stays valid after the lock is released.
    static std::unordered_map<std::type_index, std::string> names;
    const std::lock_guard lock(mutex);
    const auto [entry, added] = names.try_emplace(type);
    if (added) entry->second = UnqualifiedName(type);
    return entry->second;
}

}  // namespace Engine
