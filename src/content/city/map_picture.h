#pragma once

#include "content/city/city_plan.h"
#include "engine/render/fwd.h"

namespace Content::City {

/// The city from above, north at the top: a square that reaches `Plan::HalfExtent` from the origin on every side.
TexturePtr PaintMapPicture(const Plan& plan, int pixels = 1500);

}  // namespace Content::City
