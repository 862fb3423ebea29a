#pragma once

#include <string_view>

#include "content/art/kit/shape.h"

/// The two pictures that dress every building.
namespace Content::City {

/// The rows of the facade texture. Each is one storey high and repeats sideways after `kFacadeBays` bays.
enum class Storey : int {
    BlueGlass,
    FinnedGlass,
    Ribbon,
    OfficeGrid,
    Flats,
    BrickArches,
    Shutters,
    Balconies,
    Siding,
    Corrugated,
    Shops,
    Lobby,
    Doors,
    HouseFront,
    LoadingBays,
    Blank,
    Count
};

constexpr int kFacadeBays = 8;
constexpr float kBayWidth = 3;
constexpr float kSignAspect = 6;  ///< Width over height.

/// For `Shading::Facade`.
TexturePtr PaintFacades();
TexturePtr PaintSigns();
/// The same, painted when a device first draws them: a game that draws nothing never needs them.
TexturePtr FacadesWhenDrawn();
TexturePtr SignsWhenDrawn();

/// The part of the facade texture that shows `bays` bays of a storey.
Rect FacadeRegion(Storey storey, int firstBay, int bays);
/// Fails for a text that has no sign.
Rect SignRegion(std::string_view text);
std::string_view AnyShopName(Dice& dice);
std::string_view AnyBrandName(Dice& dice);

/// Adds an upright quad from its bottom-left to its top-right corner, as seen from its front.
void AddTexturedQuad(Shape& shape, Vec3 bottomLeft, Vec3 topRight, const Rect& region, Surface surface);

}  // namespace Content::City
