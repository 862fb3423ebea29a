/*
 * Holds a value as JSON beside a tag that names its type, and converts between flags, numbers and
 * texts. `Parse` first tries `SplitCompact`, which cuts content and tag straight out of the text,
 * and falls back to a full JSON tree. On the way out, `ToJson` puts the tag back. The conversions
 * go through `PlainContent`, which fails for a value without a plain tag, so null does not convert
 * either.
 */
#include "engine/storage/any_value.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnyValue::AnyValue(std::string typeTag, Json json) : tag(std::move(typeTag)), content(std::move(json)) {
    // A null loses its type, so that `IsNull` holds for it whatever it was made from.
    if (content.IsNull()) tag.clear();
}

bool AnyValue::IsPlain() const {
    static const std::string plainTags[] = {TypeTag<bool>(),  TypeTag<int>(),    TypeTag<int64_t>(),
                                            TypeTag<float>(), TypeTag<double>(), TypeTag<std::string>()};
    return std::ranges::find(plainTags, tag) != std::end(plainTags);
}

Json AnyValue::ToJson() const {
    if (tag.empty()) return content;
    // An int 5 becomes {"$content":5,"$type":"int32"}; an object takes "$type" among its own
    // members.
    Json json = content.IsObject() ? content : Json(Json::Object{{"$content", content}});
    if (!json.Find("$type")) json.Set("$type", tag);  // A record of a derived class has named itself.
    return json;
}

namespace {

/// Where the JSON text that starts `text` ends, if it is a string (opened and closed by `quote`); else where the first
/// comma is, which ends any other plain value. None for an unfinished string, and, in the escaped form, for a string
/// with an escape of its own.
std::optional<size_t> PlainValueLength(std::string_view text, std::string_view quote) {
    // Without a comma this holds `npos`, not an empty optional, so the caller has to check for
    // both.
    if (!text.starts_with(quote)) return text.find(',');
    if (quote.size() > 1) {
        // The first backslash has to begin the closing quote; one that begins anything else is an
        // escape within the text.
        const size_t end = text.find('\\', quote.size());
        if (end == std::string_view::npos || !text.substr(end).starts_with(quote)) return std::nullopt;
        return end + quote.size();
    }
    // Starts behind the opening quote and steps over escaped characters: "a\"b" with its quotes
    // has length 6.
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return std::nullopt;
}

/// A tag that needs no escape and no check of its encoding.
bool PlainTag(std::string_view tag) {
    return std::ranges::all_of(tag, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

}  // namespace

std::optional<std::pair<std::string_view, std::string_view>> AnyValue::SplitCompact(std::string_view text,
                                                                                    const CompactForm& form) {
    if (!text.starts_with(form.contentOpening) || !text.ends_with(form.closing)) return std::nullopt;
    const std::string_view rest = text.substr(form.contentOpening.size());
    // Commas inside an object or array would mislead the search for the end.
    if (rest.starts_with('{') || rest.starts_with('[')) return std::nullopt;
    const auto length = PlainValueLength(rest, form.quote);
    if (!length || *length == std::string_view::npos) return std::nullopt;
    const std::string_view after = rest.substr(*length);
    // The opening's last quote could also serve as the first character of the closing; the size
    // check demands both in full.
    if (!after.starts_with(form.typeOpening) || after.size() < form.typeOpening.size() + form.closing.size())
        return std::nullopt;
    const std::string_view tag =
        after.substr(form.typeOpening.size(), after.size() - form.typeOpening.size() - form.closing.size());
    // As a quote is refused, further members behind the tag cannot pass as part of it.
    if (!PlainTag(tag)) return std::nullopt;
    return std::pair{rest.substr(0, *length), tag};
}

bool AnyValue::IsJsonWholeNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // "0" and "-5" pass, "007" and "-0" do not. Other characters are not checked here.
    return !digits.empty() && !(digits.front() == '0' && (digits.size() > 1 || text.size() > 1));
}

std::optional<double> AnyValue::ReadNumber(std::string_view text) {
    const auto number = Json::TryParse(text);  // A plain number makes no tree.
    if (!number || !number->IsNumber()) return std::nullopt;
    return number->AsDouble();
}

AnyValue AnyValue::Parse(std::string_view text) {
    if (const auto split = SplitCompact(text)) {
        // Content that does not parse falls through to the full parse below.
        if (auto content = Json::TryParse(split->first)) return {std::string(split->second), std::move(*content)};
    }
    return FromJson(Json::Parse(text));
}

AnyValue AnyValue::FromJson(const Json& json) { return FromJson(Json(json)); }

AnyValue AnyValue::FromJson(Json&& json) {
    const Json* tag = json.Find("$type");
    if (!tag) return {"", std::move(json)};
    // Copied before anything is moved, because `tag` points into `json`.
    std::string typeTag = tag->AsString();
    Json* content = json.Find("$content");
    // Without "$content" the whole object is the content, "$type" included, which is why `ToJson`
    // looks for an existing one.
    return {std::move(typeTag), content ? std::move(*content) : std::move(json)};
}

const Json& AnyValue::ContentOf(const std::string& wantedTag) const {
    if (tag != wantedTag) Fail("The stored value is not a " + wantedTag);
    return content;
}

const Json& AnyValue::PlainContent() const {
    if (!IsPlain()) Fail("The stored value is not a flag, a number or a text");
    return content;
}

// A number is true unless it is zero. A text must be "true" or "false" in any case, with outer
// blanks ignored, so the text "1" fails.
bool AnyValue::ToFlag() const {
    if (!PlainContent().IsString()) return ToNumber().AsDouble() != 0;
    const std::string word = ToLower(Trim(content.AsString()));
    if (word != "true" && word != "false") Fail("The stored text is not a flag");
    return word == "true";
}

Json AnyValue::ToNumber() const {
    if (PlainContent().IsBool()) return content.AsBool() ? 1 : 0;
    // The text is parsed as JSON, so "abc" fails here.
    return content.IsString() ? Json::Parse(content.AsString()) : content;
}

Json AnyValue::ToInteger() const {
    const Json number = ToNumber();
    // By default 2.5 gives 2 and 3.5 gives 4. A number from a text is passed on unrounded, and the
    // reader of the wanted type judges it.
    return number.IsInteger() || content.IsString() ? number : Json(std::nearbyint(number.AsDouble()));
}

std::string AnyValue::ToText() const {
    if (PlainContent().IsString()) return content.AsString();
    // `ToFlag` ignores case, so these words can be read back as flags.
    if (content.IsBool()) return content.AsBool() ? "True" : "False";
    return content.IsInteger() ? content.Text() : Format("{}", content.AsDouble());
}

}  // namespace Engine
