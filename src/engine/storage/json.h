#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value. Objects keep the order of their members and integers keep all 64 bits.
/// Asking a value for a kind that it does not hold fails; nothing here is undefined on bad input.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Deeper texts are rejected, which bounds the recursion of everything that walks a parsed value.
    static constexpr int kMaxDepth = 400;

    Json() = default;  ///< null
    Json(bool flag) : value(flag) {}
    Json(int number) : value(int64_t{number}) {}
    Json(int64_t number) : value(number) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items);
    Json(Object members);

    /// Fails when the text is not JSON (the empty text included) or is nested too deeply.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    using TextMembers = std::vector<std::pair<std::string, std::string>>;
    /// The members of an object whose members are all texts, in the order of the text, read without building a value
    /// for the whole. None when the text is no such object.
    static std::optional<TextMembers> ParseTextMembers(std::string_view text);
    /// A member as `ReadRawTextMembers` hands it over: the insides of its two strings, escapes and all.
    struct RawMember {
        std::string_view name, inside;
        bool nameEscaped = false;    ///< The name holds an escape, so it is not its own text.
        bool insideAsQuoted = true;  ///< The inside is just what `AppendQuoted` writes, which never escapes a '/'.
    };
    using TakeRawMember = std::function<void(const RawMember& member)>;
    /// As `ParseTextMembers`, for a text in the plain form that `AppendQuoted` writes of ASCII: each member is handed
    /// to `take` as the insides of its two strings, to be decoded by `Unescaped` when it is needed. False for any other
    /// text, once the members before the first that is not plain have been handed over.
    static bool ReadRawTextMembers(std::string_view text, const TakeRawMember& take);
    /// What the inside of a string handed over by `ReadRawTextMembers` stands for.
    static std::string Unescaped(std::string_view inside);
    static void AppendUnescaped(std::string& out, std::string_view inside);
    /// Appends `text` as a JSON string, exactly as `Text` writes it.
    static void AppendQuoted(std::string& out, std::string_view text);

    /// Compact by default, else indented by that many spaces. Fractional numbers always show a point or an exponent.
    std::string Text(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    bool AsBool() const;
    int AsInt() const;        ///< Any whole number that fits.
    int64_t AsInt64() const;  ///< Any whole number that fits.
    double AsDouble() const;  ///< Any number.
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// Null when this is no object or lacks the member.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }
    /// Fails when the member is missing.
    const Json& At(std::string_view name) const;
    /// A member name that some object in this value holds more than once. `Find` gives the first of them.
    std::optional<std::string> RepeatedName() const;
    /// Replaces or appends a member. A null value becomes an object first.
    void Set(std::string_view name, Json member);

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace Engine
