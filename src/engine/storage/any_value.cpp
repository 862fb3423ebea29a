#include "engine/storage/any_value.h"

#include <cmath>

namespace Engine {

AnyValue::AnyValue(std::string typeTag, Json json) : tag(std::move(typeTag)), content(std::move(json)) {
    if (content.IsNull()) tag.clear();
}

bool AnyValue::IsPlain() const {
    return Is<bool>() || Is<int>() || Is<int64_t>() || Is<float>() || Is<double>() || Is<std::string>();
}

Json AnyValue::ToJson() const {
    if (tag.empty()) return content;
    Json json = content.IsObject() ? content : Json(Json::Object{{"$content", content}});
    if (!json.Find("$type")) json.Set("$type", tag);  // A record of a derived class has named itself.
    return json;
}

AnyValue AnyValue::FromJson(const Json& json) {
    const Json* tag = json.Find("$type");
    if (!tag) return {"", json};
    const Json* content = json.Find("$content");
    return {tag->AsString(), content ? *content : json};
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
