/*
 * Keeps the layer names of the run in a fixed table indexed by layer number, which `Mask` searches
 * by name to build bit masks.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/base/run_static.h"

namespace Engine::Layers {
namespace {
RunStatic<std::array<std::string, kLayerCount>> names{{"Default", "", "IgnoreRays", "", "Water", "UI"}};
}

void Define(int layer, std::string name) { names->at(layer) = std::move(name); }

// Layers without a name hold an empty string, which an empty `name` would otherwise match.
int Find(std::string_view name) { return name.empty() ? -1 : IndexOf(*names, name); }

const std::string& Name(int layer) { return names->at(layer); }

LayerMask Mask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    for (const std::string_view name : layerNames) {
        const int layer = Find(name);
        // `LayerBit` gives 0 for -1, so a misspelt name would otherwise just drop out of the mask.
        if (layer < 0) Fail(Format("There is no layer named {}", name));
        mask |= LayerBit(layer);
    }
    return mask;
}

}  // namespace Engine::Layers
