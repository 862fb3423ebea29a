#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// One bit for each of the 32 layers that an object can be on.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr int kLayerCount = 32;

/// No bit for a number that is no layer, such as the -1 of an unknown name.
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0; }
constexpr bool InMask(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0; }

/// Layers by name. "Default", "IgnoreRays", "Water" and "UI" always exist; content names the rest.
namespace Layers {

constexpr int kDefault = 0, kIgnoreRays = 2, kWater = 4, kUi = 5;

void Define(int layer, std::string name);
/// -1 for an unknown name.
int Find(std::string_view name);
const std::string& Name(int layer);
/// An unknown name fails.
LayerMask Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
}  // namespace Engine
