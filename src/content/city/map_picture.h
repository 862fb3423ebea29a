#pragma once

#include "content/art/palette.h"
#include "content/city/city_plan.h"
#include "engine/render/fwd.h"

namespace Content::City {

inline constexpr int kMapPicturePixels = 1500;
/// What the map shows beyond the city's shores, to its edges.
inline constexpr Color kMapSea = Hex(0x2f86ab);

/// The city from above, north at the top: a square that reaches `Plan::HalfExtent` from the origin on every side.
TexturePtr PaintMapPicture(const Plan& plan, int pixels = kMapPicturePixels);

}  // namespace Content::City
