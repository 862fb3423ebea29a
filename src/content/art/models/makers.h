#pragma once

#include "content/art/kit/solids.h"
#include "content/art/models/models.h"

#include <functional>

namespace Content {

/// How a model is framed in its icon.
enum class Framing { Vehicle, Gun, Blade, Item };

struct ModelMaker {
    std::string_view name;
    Framing framing;
    std::function<Model()> make;
};

std::vector<ModelMaker> CarMakers();
std::vector<ModelMaker> CycleMakers();
std::vector<ModelMaker> MachineMakers();
std::vector<ModelMaker> WeaponMakers();
std::vector<ModelMaker> ItemMakers();

/// A maker of a model that is one part, "Body".
ModelMaker Simple(std::string_view name, Framing framing, std::function<Shape()> shape);

/// Bodywork, which takes the view's paint.
inline constexpr Surface kPaintwork{Colors::kWhite, 0.35f, 0, 1}, kDarkPaintwork{Hex(0x9a9aa8), 0.25f, 0, 1};
inline constexpr Surface kRearLamp = Glowing(Hex(0xb81f2a), 0.5f), kBrakeLamp = Glowing(Hex(0xff4a3a));

/// A cylinder that lies along x, or along z.
Shape Drum(float radius, float width, Surface surface, int sides = 10);
Shape Pipe(float radius, float fromZ, float toZ, Surface surface, int sides = 8);
/// A box by its middle and size; with a bevel, chamfered.
Shape Block(Vec3 centre, Vec3 size, Surface surface, float bevel = 0);
/// A rounded hull along z, through slices of (half width, bottom, top, z).
Shape Fairing(const std::vector<Vec4>& slices, Surface surface);
/// A tyre and a spoked rim, alike on both sides, about the x axis.
Shape WheelShape(float radius, float width, Surface rim);

}  // namespace Content
