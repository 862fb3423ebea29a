#include "engine/storage/any_value.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnyValue::AnyValue(std::string typeTag, Json json) : tag(std::move(typeTag)), content(std::move(json)) {
    if (content.IsNull()) tag.clear();
}

bool AnyValue::IsPlain() const {
    static const std::string plainTags[] = {TypeTag<bool>(),  TypeTag<int>(),    TypeTag<int64_t>(),
                                            TypeTag<float>(), TypeTag<double>(), TypeTag<std::string>()};
    return std::ranges::find(plainTags, tag) != std::end(plainTags);
}

Json AnyValue::ToJson() const {
    if (tag.empty()) return content;
    Json json = content.IsObject() ? content : Json(Json::Object{{"$content", content}});
    if (!json.Find("$type")) json.Set("$type", tag);  // A record of a derived class has named itself.
    return json;
}

AnyValue AnyValue::FromJson(const Json& json) { return FromJson(Json(json)); }

AnyValue AnyValue::FromJson(Json&& json) {
    const Json* tag = json.Find("$type");
    if (!tag) return {"", std::move(json)};
    std::string typeTag = tag->AsString();
    Json* content = json.Find("$content");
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

bool AnyValue::ToFlag() const {
    if (!PlainContent().IsString()) return ToNumber().AsDouble() != 0;
    const std::string word = ToLower(Trim(content.AsString()));
    if (word != "true" && word != "false") Fail("The stored text is not a flag");
    return word == "true";
}

Json AnyValue::ToNumber() const {
    if (PlainContent().IsBool()) return content.AsBool() ? 1 : 0;
    return content.IsString() ? Json::Parse(content.AsString()) : content;
}

Json AnyValue::ToInteger() const {
    const Json number = ToNumber();
    return number.IsInteger() || content.IsString() ? number : Json(std::nearbyint(number.AsDouble()));
}

std::string AnyValue::ToText() const {
    if (PlainContent().IsString()) return content.AsString();
    if (content.IsBool()) return content.AsBool() ? "True" : "False";
    return content.IsInteger() ? content.Text() : Format("{}", content.AsDouble());
}

}  // namespace Engine
