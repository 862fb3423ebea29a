#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/fwd.h"

namespace Engine {

/// Named values that the renderer reads. A view's own value wins over its material's.
inline constexpr std::string_view kColorProperty = "_Color";        ///< On a view: stands in for `Material::color`.
inline constexpr std::string_view kPaintProperty = "_ColorTint";    ///< See `Finish::paint`. White when not set.
inline constexpr std::string_view kEmissionProperty = "_Emission";  ///< A colour added to a lit surface.
inline constexpr std::string_view kProgressProperty = "_Progress";  ///< See `Shading::Ripple`.
inline constexpr std::string_view kRotationProperty = "_Rotation";  ///< On the sky's material: degrees of cloud drift.

/// A few numbers and colours by name.
class ShadingProperties {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    float FloatOr(std::string_view name, float fallback = 0) const;
    Color ColorOr(std::string_view name, Color fallback = {1, 1, 1, 1}) const;

private:
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, Color>> colors;
};

enum class Shading {
    Lit,     ///< Sun, shadow, ambient light and the vertices' `Finish`.
    Facade,  ///< Lit; by the texture's alpha, 255 is wall, tinted by the vertices, 128 is paint, and 0 is glass.
    Unlit,   ///< Texture x vertex colour x `color`, as they are.
    Water,   ///< Moving waves over the vertex colour x `color`, mirroring sky and sun. For level surfaces; needs no uv.
    Ripple,  ///< Unlit: a ring that spreads from uv (0.5, 0.5) and fades as `kProgressProperty` goes from 0 to 1.
};

enum class Blend {
    Opaque,    ///< Drawn as `Alpha` for as long as the alpha of the material's colour is below 1.
    Cutout,    ///< Opaque, with holes where alpha is below a half.
    Alpha,     ///< Sorted from far to near; writes no depth and casts no shadow.
    Additive,  ///< As `Alpha`, but adds its light: fire, sparks, beams.
};

/// How a surface is drawn. Changes show at once in every view that shares the material.
class Material {
public:
    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color{1, 1, 1, 1};  ///< Multiplies vertex colour and texture. Channels may exceed 1.
    TexturePtr texture;       ///< Optional. Untextured surfaces are much cheaper on a software rasteriser.
    Vec2 uvScale{1, 1};
    Vec2 uvOffset{0, 0};
    bool doubleSided = false;
    bool grained = false;   ///< Lit level surfaces near y = 0 get a grain of world-space noise: asphalt, grass, paving.
    bool hazed = true;      ///< Fades into the distance haze.
    bool depthTest = true;  ///< False shows it through whatever is in front.
    /// Wins against a surface in the same plane with a lower layer: 1 for markings on a road of 0, and so on.
    int depthLayer = 0;
    ShadingProperties properties;

    static MaterialPtr Lit(Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr);
    static MaterialPtr Unlit(Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr, Blend blend = Blend::Opaque);
    /// A new material of the kind that data calls "Diffuse", "VertexLit" (both lit) or "Unlit". Fails for other names.
    static MaterialPtr OfKind(std::string_view kind, Color color = {1, 1, 1, 1});
    /// The shared plain white lit material, which shows a mesh's vertex colours. Never change it.
    static const MaterialPtr& Default();

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }
};

}  // namespace Engine
