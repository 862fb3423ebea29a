#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/ordered_map.h"
#include "engine/storage/archive.h"

namespace Engine {

class AnyValue;
using AnyList = std::vector<AnyValue>;
using AnyMap = OrderedMap<std::string, AnyValue>;

/// What "$type" says of a T: "bool", "int32", "int64", "float32", "float64", "string", "any", "list<...>",
/// "map<...,...>", else the class's `kTypeTag` if it has one, else its plain name.
template <class T>
std::string TypeTag() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_arithmetic_v<T>)
        return (std::is_integral_v<T> ? "int" : "float") + std::to_string(sizeof(T) * 8);
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (requires { T::kTypeTag; })
        return T::kTypeTag;
    else if constexpr (Detail::MapLike<T>)
        return "map<" + TypeTag<typename T::key_type>() + "," + TypeTag<typename T::mapped_type>() + ">";
    else if constexpr (Detail::ListLike<T>)
        return "list<" + TypeTag<typename T::value_type>() + ">";
    else if constexpr (Detail::kIsA<T, std::shared_ptr>)
        return TypeTag<typename T::element_type>();
    else
        return ClassName(typeid(T));
}

/// A copy of a value of any storable type, together with that type's tag. In JSON an object gets "$type" as its last
/// member, and anything else becomes {"$content": ..., "$type": ...}. References do not cross from one to another.
///
///     AnyMap preset{{"Distance", AnyList{"Range", 4.f}}};       std::string text = AnyValue(preset).ToJson().Text();
class AnyValue {
public:
    static constexpr const char* kTypeTag = "any";

    AnyValue() = default;  ///< null
    AnyValue(const char* text) : AnyValue(std::string(text)) {}
    template <class T>
    AnyValue(const T& value) : AnyValue(TypeTag<T>(), Engine::ToJson(value)) {}

    bool IsNull() const { return tag.empty() && content.IsNull(); }
    /// A flag, a number or a text.
    bool IsPlain() const;
    /// Empty for null and for JSON that had no "$type".
    const std::string& Tag() const { return tag; }

    template <class T>
    bool Is() const {
        return tag == TypeTag<T>();
    }

    /// The value as a T. Flags, numbers and texts convert into one another (a fraction rounds half to even, a text is
    /// parsed); anything else must have been a T. Fails otherwise. With `replaced`, a record, list or map is read as
    /// `FromJson` reads one with it: what does not fit of its fields and elements takes its default, and is listed.
    template <class T>
    T As(std::vector<std::string>* replaced = nullptr) const {
        if constexpr (std::is_same_v<T, bool>)
            return ToFlag();
        else if constexpr (std::is_integral_v<T>)
            return Engine::FromJson<T>(ToInteger());
        else if constexpr (std::is_floating_point_v<T>)
            return Engine::FromJson<T>(ToNumber());
        else if constexpr (std::is_same_v<T, std::string>)
            return ToText();
        else
            return Engine::FromJson<T>(ContentOf(TypeTag<T>()), replaced);
    }

    /// The value of a `Parse`d text in the compact form that `ToJson().Text()` gives a flag, a whole number or a text
    /// without escapes stored as a T, read without a value in between, since a save holds a great many; none for any
    /// other text or type, which `Parse` and `As` read.
    template <class T>
    static std::optional<T> ReadCompact(std::string_view text) {
        return ReadCompactIn<T>(text, kCompact);
    }
    /// As `ReadCompact`, of the text as it stands inside a JSON string, escapes and all (see `Json::Unescaped`), so
    /// that an element read from a file is read where it lies: it gives what `ReadCompact` gives of the text itself.
    template <class T>
    static std::optional<T> ReadCompactEscaped(std::string_view inside) {
        return ReadCompactIn<T>(inside, kCompactEscaped);
    }

    Json ToJson() const;
    /// Fails on a text that is not JSON. Reads the compact form that `ToJson().Text()` gives a flag, a number or a
    /// text without a tree for the whole, since a save holds a great many of them.
    static AnyValue Parse(std::string_view text);
    static AnyValue FromJson(const Json& json);
    /// As the other, taking the content out of `json` rather than copying it.
    static AnyValue FromJson(Json&& json);

private:
    AnyValue(std::string typeTag, Json json);

    const Json& ContentOf(const std::string& wantedTag) const;
    const Json& PlainContent() const;
    bool ToFlag() const;
    Json ToNumber() const;
    Json ToInteger() const;
    std::string ToText() const;

    /// The marks around the content and the tag of the compact form, as they stand in a text: the text itself, or the
    /// inside of a JSON string that holds it, where each quote is escaped.
    struct CompactForm {
        std::string_view contentOpening, typeOpening, closing, quote;
    };
    static constexpr CompactForm kCompact{R"({"$content":)", R"(,"$type":")", R"("})", R"(")"};
    static constexpr CompactForm kCompactEscaped{R"({\"$content\":)", R"(,\"$type\":\")", R"(\"})", R"(\")"};

    template <class T>
    static std::optional<T> ReadCompactIn(std::string_view text, const CompactForm& form);
    /// The content and the tag of {"$content":<flag, number or text>,"$type":"<tag>"}, exactly as `ToJson().Text()`
    /// writes it, as they stand in the text; none for any other text. In the escaped form a text content ends at its
    /// first escape, so that one with an escape of its own is none.
    static std::optional<std::pair<std::string_view, std::string_view>> SplitCompact(
        std::string_view text, const CompactForm& form = kCompact);
    /// JSON's own form of a whole number, which `std::from_chars` does not check: no leading zero, no "-0".
    static bool IsJsonWholeNumber(std::string_view text);
    /// A JSON number as the library reads it. None for any other text.
    static std::optional<double> ReadNumber(std::string_view text);

    std::string tag;
    Json content;
};

template <class T>
std::optional<T> AnyValue::ReadCompactIn(std::string_view text, const CompactForm& form) {
    constexpr bool kText = std::is_same_v<T, std::string>, kFlag = std::is_same_v<T, bool>;
    if constexpr (kText || kFlag || std::is_arithmetic_v<T>) {
        static const std::string kTag = TypeTag<T>();
        const auto split = SplitCompact(text, form);
        if (!split || split->second != kTag) return std::nullopt;
        const std::string_view content = split->first;
        if constexpr (kFlag) {
            if (content == "true" || content == "false") return content == "true";
        } else if constexpr (kText) {
            // Only plain ASCII: anything else is left to the library, which mends what it must.
            const auto plain = [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; };
            const size_t quote = form.quote.size();
            if (content.size() >= 2 * quote && content.starts_with(form.quote) && content.ends_with(form.quote) &&
                std::ranges::all_of(content.substr(quote, content.size() - 2 * quote), plain))
                return std::string(content.substr(quote, content.size() - 2 * quote));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (const auto number = ReadNumber(content)) {
                if (std::is_same_v<T, double> || std::abs(*number) <= std::numeric_limits<float>::max())
                    return static_cast<T>(*number);
            }
        } else {
            T number{};
            const auto [end, error] = std::from_chars(content.data(), content.data() + content.size(), number);
            if (error == std::errc() && end == content.data() + content.size() && IsJsonWholeNumber(content))
                return number;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
