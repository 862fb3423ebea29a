#include "game/camerakit/helpers/loose_json.h"

namespace Veltrane::inline Hero::inline GameHelpers::LooseJson {
namespace {

Json Content(const AnyValue& value) {
    Json json = value.ToJson();
    const Json* content = json.Find("$content");
    return content ? *content : json;
}

}  // namespace

std::optional<AnyMap> AsMap(const AnyValue& value) {
    const Json json = Content(value);
    if (!json.IsObject()) return std::nullopt;
    AnyMap map;
    for (const auto& [name, member] : json.Members())
        if (name != "$type") map[name] = AnyValue::FromJson(member);
    return map;
}

AnyList AsList(const AnyValue& value) {
    const Json json = Content(value);
    AnyList list;
    for (const Json& item : json.Items()) list.push_back(AnyValue::FromJson(item));
    return list;
}

}  // namespace Veltrane::inline Hero::inline GameHelpers::LooseJson
