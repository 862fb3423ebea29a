#pragma once

#include "engine/storage/any_value.h"
#include "game/core/fwd.h"

/// Values and object graphs as compact JSON with type tags. engine/storage/archive.h tells how to make a class
/// storable.
namespace Veltrane::GameSorvaneSerializier {

/// The root always names its type.
inline std::string JSONSerialize(const AnyValue& value) { return value.ToJson().Text(); }

/// Fails on a text that is not JSON. Null gives a null value, and a root without "$type" one that is of no type.
inline AnyValue JSONDeserialize(std::string_view text) { return AnyValue::Parse(text); }

/// The root need not be tagged. Fails on a text that is not JSON or does not fit a T.
template <class T>
T JSONDeserialize(std::string_view text) {
    const Json root = Json::Parse(text);
    const Json* content = root.Find("$content");
    return FromJson<T>(content ? *content : root);
}

}  // namespace Veltrane::GameSorvaneSerializier
