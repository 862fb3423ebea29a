#pragma once

#include "engine/storage/any_value.h"
#include "game/camerakit/fwd.h"

/// Presets and layouts are written with type tags but may be typed by hand without them. These read both forms.
namespace Veltrane::inline Hero::inline GameHelpers::LooseJson {

/// The members of a map, without its tag; nothing if the value is no map.
std::optional<AnyMap> AsMap(const AnyValue& value);
/// Fails if the value is no list.
AnyList AsList(const AnyValue& value);

}  // namespace Veltrane::inline Hero::inline GameHelpers::LooseJson
