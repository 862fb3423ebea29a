/*
 * Keeps named shader values in short lists and builds the common kinds of material. Floats and
 * colours live in separate lists, so one name may hold a value in both. The factories return a new
 * material at each call, except for the default, which is one shared object.
 */
#include "engine/render/material.h"

#include "engine/base/log.h"

namespace Engine {
namespace {

// Overwrites in place, so a name occurs at most once in a list and Find can stop at its first
// match.
template <class T>
void Set(std::vector<std::pair<std::string, T>>& values, std::string_view name, T value) {
    for (auto& [key, held] : values) {
        if (key != name) continue;
        held = value;
        return;
    }
    values.emplace_back(name, value);
}

template <class T>
T Find(const std::vector<std::pair<std::string, T>>& values, std::string_view name, T fallback) {
    for (const auto& [key, held] : values) {
        if (key == name) return held;
    }
    return fallback;
}

}  // namespace

void ShadingProperties::SetFloat(std::string_view name, float value) { Set(floats, name, value); }

void ShadingProperties::SetColor(std::string_view name, Color value) { Set(colors, name, value); }

float ShadingProperties::FloatOr(std::string_view name, float fallback) const { return Find(floats, name, fallback); }

Color ShadingProperties::ColorOr(std::string_view name, Color fallback) const { return Find(colors, name, fallback); }

MaterialPtr Material::Lit(Color color, TexturePtr texture) {
    return std::make_shared<Material>(Material{.color = color, .texture = std::move(texture)});
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, Blend blend) {
    return std::make_shared<Material>(
        Material{.shading = Shading::Unlit, .blend = blend, .color = color, .texture = std::move(texture)});
}

// The name is checked before anything is made. Both lit kinds give the same shading and differ
// only in the `name` they keep.
MaterialPtr Material::OfKind(std::string_view kind, Color color) {
    if (kind != "Diffuse" && kind != "VertexLit" && kind != "Unlit") Fail(Format("No material kind \"{}\"", kind));
    MaterialPtr material = kind == "Unlit" ? Unlit(color) : Lit(color);
    material->name = kind;
    return material;
}

const MaterialPtr& Material::Default() {
    static const MaterialPtr plain = Lit();
    return plain;
}

}  // namespace Engine
