#include "engine/storage/json.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/base/log.h"

namespace Engine {
namespace {

/// Builds a Json from the parser's notices without recursion.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override {
        const bool fits = number <= uint64_t{std::numeric_limits<int64_t>::max()};
        return fits ? Put(static_cast<int64_t>(number)) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The parser's own message quotes the text, which may be a settings file with keys in it.
        error = "syntax error at byte " + std::to_string(position);
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        Json::Array items;
        Json::Object members;
    };

    bool Open(bool isObject) {
        if (open.size() >= Json::kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        Container done = std::move(open.back());
        open.pop_back();
        return Put(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

/// Collects the members of a flat object of texts as the library reads them.
class TextMemberReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json::TextMembers members;

    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(int64_t) override { return false; }
    bool number_unsigned(uint64_t) override { return false; }
    bool number_float(double, const std::string&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return false; }
    bool end_array() override { return false; }
    bool start_object(size_t) override { return std::exchange(opened, true) == false; }
    bool end_object() override { return true; }
    bool key(std::string& name) override {
        members.emplace_back(std::move(name), std::string());
        return true;
    }
    bool string(std::string& text) override {
        if (members.empty()) return false;  // A text alone is no object.
        members.back().second = std::move(text);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool opened = false;
};

/// Reads JSON that holds only ASCII, the plain escapes, numbers that read exactly as written and little nesting, which
/// is what a save and its stored values usually are, in one pass and without the library's work per token. Gives up on
/// anything else, and then the library decides: so whatever this accepts the library accepts too, as the same value.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : text(text) {}

    std::optional<Json> Whole() {
        Json value;
        if (!Value(value, 0) || !AtEnd()) return std::nullopt;
        return value;
    }

    /// A flat object of texts, each member handed over as the insides of its two strings, escapes and all.
    bool RawTextMembers(const Json::TakeRawMember& take) {
        if (!Take('{')) return false;
        if (!Take('}')) {
            do {
                Json::RawMember member;
                Escapes nameEscapes, insideEscapes;
                if (!RawString(member.name, &nameEscapes) || !Take(':') || !RawString(member.inside, &insideEscapes))
                    return false;
                member.nameEscaped = nameEscapes.any;
                member.insideAsQuoted = !insideEscapes.slash;
                take(member);
            } while (Take(','));
            if (!Take('}')) return false;
        }
        return AtEnd();
    }

    /// The text that the inside of a string that `RawString` took stands for.
    static void AppendUnescaped(std::string& out, std::string_view inside) {
        out.reserve(out.size() + inside.size());
        for (size_t at = 0; at < inside.size();) {
            const size_t escape = std::min(inside.find('\\', at), inside.size());
            out.append(inside.substr(at, escape - at));
            if (escape == inside.size()) break;
            out += *Unescaped(inside[escape + 1]);
            at = escape + 2;
        }
    }

    /// A flat object of texts, without a value for the whole.
    std::optional<Json::TextMembers> TextMembers() {
        Json::TextMembers members;
        if (!Take('{')) return std::nullopt;
        if (!Take('}')) {
            do {
                auto& [name, value] = members.emplace_back();
                if (!String(name) || !Take(':') || !String(value)) return std::nullopt;
            } while (Take(','));
            if (!Take('}')) return std::nullopt;
        }
        if (!AtEnd()) return std::nullopt;
        return members;
    }

private:
    /// Deeper values are left to the library, which has a bound of its own.
    static constexpr int kMaxDepth = 32;

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }

    bool AtEnd() {
        SkipSpace();
        return at == text.size();
    }

    bool Take(char wanted) {
        SkipSpace();
        if (at == text.size() || text[at] != wanted) return false;
        ++at;
        return true;
    }

    bool Value(Json& out, int depth) {
        SkipSpace();
        if (at == text.size() || depth > kMaxDepth) return false;
        switch (text[at]) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string held;
                if (!String(held)) return false;
                out = Json(std::move(held));
                return true;
            }
            case 't': return Word("true", true, out);
            case 'f': return Word("false", false, out);
            case 'n': return Word("null", Json(), out);
            default: return Number(out);
        }
    }

    bool Object(Json& out, int depth) {
        Json::Object members;
        ++at;
        if (!Take('}')) {
            do {
                auto& [name, value] = members.emplace_back();
                if (!String(name) || !Take(':') || !Value(value, depth)) return false;
            } while (Take(','));
            if (!Take('}')) return false;
        }
        out = Json(std::move(members));
        return true;
    }

    bool Array(Json& out, int depth) {
        Json::Array items;
        ++at;
        if (!Take(']')) {
            do {
                if (!Value(items.emplace_back(), depth)) return false;
            } while (Take(','));
            if (!Take(']')) return false;
        }
        out = Json(std::move(items));
        return true;
    }

    bool Word(std::string_view word, Json value, Json& out) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        out = std::move(value);
        return true;
    }

    bool Digits() {
        const size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > start;
    }

    /// JSON's own form of a number. A whole number that fits 64 bits stays whole; a fraction or an exponent makes it
    /// a double, read as exactly as the library reads it. Beyond those ranges the library decides.
    bool Number(Json& out) {
        const size_t start = at;
        if (text[at] == '-') ++at;
        if (at < text.size() && text[at] == '0') {
            ++at;
        } else if (!Digits()) {
            return false;
        }
        bool whole = true;
        if (at < text.size() && text[at] == '.') {
            ++at;
            whole = false;
            if (!Digits()) return false;
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            whole = false;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            if (!Digits()) return false;
        }
        const char *first = text.data() + start, *last = text.data() + at;
        if (whole) {
            int64_t number = 0;
            const auto [end, error] = std::from_chars(first, last, number);
            if (error != std::errc() || end != last) return false;
            out = Json(number);
            return true;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        if (error != std::errc() || end != last || !std::isfinite(number)) return false;
        out = Json(number);
        return true;
    }

    static bool Plain(char character) {
        const auto code = static_cast<unsigned char>(character);
        return code >= 0x20 && code < 0x80 && character != '"' && character != '\\';
    }

    static std::optional<char> Unescaped(char escape) {
        switch (escape) {
            case '"': return '"';
            case '\\': return '\\';
            case '/': return '/';
            case 'b': return '\b';
            case 'f': return '\f';
            case 'n': return '\n';
            case 'r': return '\r';
            case 't': return '\t';
            default: return std::nullopt;  // A \u escape is left to the library.
        }
    }

    bool String(std::string& out) {
        std::string_view inside;
        if (!RawString(inside)) return false;
        AppendUnescaped(out, inside);
        return true;
    }

    /// Which escapes a string holds.
    struct Escapes {
        bool any = false;
        bool slash = false;  ///< "\/", which `AppendQuoted` never writes.
    };

    /// A high bit in each byte of `word` that is not a plain character (a control character, one beyond ASCII, a
    /// quote or a backslash), exact up to the first of them: a byte below n shows as a high bit of `word - n` that
    /// `word` lacks, and a byte equal to c as a byte below 1 of `word ^ c`, and only the bytes above such a one may
    /// borrow from it.
    static uint64_t NotPlainBytes(uint64_t word) {
        constexpr uint64_t kEach = 0x0101010101010101, kHigh = kEach * 0x80;
        const auto below = [](uint64_t bytes, uint64_t bound) { return (bytes - kEach * bound) & ~bytes & kHigh; };
        return (word & kHigh) | below(word, 0x20) | below(word ^ (kEach * '"'), 1) | below(word ^ (kEach * '\\'), 1);
    }

    /// Past the plain characters from `at` on, eight at a time: a save is mostly plain characters.
    void SkipPlain() {
        constexpr size_t kWord = sizeof(uint64_t);
        if constexpr (std::endian::native == std::endian::little) {
            for (uint64_t word = 0; at + kWord <= text.size(); at += kWord) {
                std::memcpy(&word, text.data() + at, kWord);
                if (const uint64_t odd = NotPlainBytes(word)) return void(at += std::countr_zero(odd) / 8);
            }
        }
        while (at < text.size() && Plain(text[at])) ++at;
    }

    /// A string whose characters are all plain or plainly escaped, as the part between its quotes.
    bool RawString(std::string_view& inside, Escapes* escapes = nullptr) {
        if (!Take('"')) return false;
        const size_t start = at;
        while (at < text.size()) {
            SkipPlain();
            if (at == text.size()) return false;
            const char character = text[at++];
            if (character == '"') {
                inside = text.substr(start, at - 1 - start);
                return true;
            }
            if (character != '\\' || at == text.size() || !Unescaped(text[at])) return false;
            if (escapes) *escapes = {.any = true, .slash = escapes->slash || text[at] == '/'};
            ++at;
        }
        return false;
    }

    std::string_view text;
    size_t at = 0;
};

/// What the library writes for an ASCII character inside a string.
void AppendEscaped(std::string& out, char character) {
    switch (character) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (static_cast<unsigned char>(character) >= 0x20) {
        out += character;
        return;
    }
    constexpr const char* kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(character >> 4) & 0xF];
    out += kHex[character & 0xF];
}

nlohmann::ordered_json ToLibrary(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        auto items = nlohmann::ordered_json::array();
        for (const Json& item : value.Items()) items.push_back(ToLibrary(item));
        return items;
    }
    if (value.IsObject()) {
        nlohmann::ordered_json::object_t members;
        members.reserve(value.Members().size());
        for (const auto& [name, member] : value.Members()) members.emplace_back(name, ToLibrary(member));
        return members;
    }
    return nullptr;
}

}  // namespace

Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    if (auto value = PlainReader(text).Whole()) return std::move(*value);
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) Fail("Not JSON: " + builder.error);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    if (auto value = PlainReader(text).Whole()) return value;
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string Json::Text(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Json::TextMembers> Json::ParseTextMembers(std::string_view text) {
    if (auto members = PlainReader(text).TextMembers()) return members;
    TextMemberReader reader;
    if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
    return std::move(reader.members);
}

bool Json::ReadRawTextMembers(std::string_view text, const TakeRawMember& take) {
    return PlainReader(text).RawTextMembers(take);
}

std::string Json::Unescaped(std::string_view inside) {
    std::string text;
    AppendUnescaped(text, inside);
    return text;
}

void Json::AppendUnescaped(std::string& out, std::string_view inside) { PlainReader::AppendUnescaped(out, inside); }

void Json::AppendQuoted(std::string& out, std::string_view text) {
    const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        // The library also mends broken UTF-8, as `Text` does.
        out += Json(std::string(text)).Text();
        return;
    }
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    for (const char character : text) AppendEscaped(out, character);
    out += '"';
}

template <class T>
const T& Json::Expect(const char* kind) const {
    const T* held = std::get_if<T>(&value);
    if (!held) Fail(std::string("JSON value is not ") + kind);
    return *held;
}

bool Json::AsBool() const { return Expect<bool>("a flag"); }
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::Items() const { return Expect<Array>("an array"); }
const Json::Object& Json::Members() const { return Expect<Object>("an object"); }

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<int64_t>(value)) : Expect<double>("a number");
}

int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<int64_t>(value);
    const double number = AsDouble();
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Fail("JSON number is not a 64-bit integer");
    return static_cast<int64_t>(number);
}

int Json::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail("JSON number is not a 32-bit integer");
    return static_cast<int>(number);
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, member] : Members()) {
        if (key == name) return &member;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) Fail("JSON object lacks the member \"" + std::string(name) + "\"");
    return *member;
}

std::optional<std::string> Json::RepeatedName() const {
    if (IsArray()) {
        for (const Json& item : Items()) {
            if (auto name = item.RepeatedName()) return name;
        }
    }
    if (!IsObject()) return std::nullopt;
    std::unordered_set<std::string_view> names;
    for (const auto& [key, member] : Members()) {
        if (!names.insert(key).second) return key;
        if (auto name = member.RepeatedName()) return name;
    }
    return std::nullopt;
}

void Json::Set(std::string_view name, Json member) {
    if (IsNull()) value = Object();
    if (!IsObject()) Fail("JSON value is not an object");
    Object& members = std::get<Object>(value);
    for (auto& [key, old] : members) {
        if (key != name) continue;
        old = std::move(member);
        return;
    }
    members.emplace_back(name, std::move(member));
}

}  // namespace Engine
