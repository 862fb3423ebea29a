#include "game/camerakit/helpers/loose_json.h"

namespace Veltrane::inline Hero::inline GameHelpers::LooseJson {
namespace {

Json Content(const AnyValue& value) {
    Json json = value.ToJson();
    const Json* content = json.Find("$content");
    return content ? *content : json;
}

/// Gives a plain value that has no tag the one it would have been written with.
AnyValue Read(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    return AnyValue::FromJson(json);
}

}  // namespace

std::optional<AnyMap> AsMap(const AnyValue& value) {
    const Json json = Content(value);
    if (!json.IsObject()) return std::nullopt;
    AnyMap map;
    for (const auto& [name, member] : json.Members())
        if (name != "$type") map[name] = Read(member);
    return map;
}

AnyList AsList(const AnyValue& value) {
    const Json json = Content(value);
    AnyList list;
    for (const Json& item : json.Items()) list.push_back(Read(item));
    return list;
}

}  // namespace Veltrane::inline Hero::inline GameHelpers::LooseJson
