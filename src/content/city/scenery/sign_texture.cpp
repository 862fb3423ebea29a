// Paints every sign of the city into one texture.
#include <algorithm>

#include "content/city/scenery/textures.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace Content::City {
namespace {

using namespace Palette;

struct SignDesign {
    std::string_view text;
    Color board, letters;
};

/// Shops first, then brands, then the signs that are asked for by their text.
constexpr SignDesign kSigns[] = {
    {"BAKERY", kCream, kWine},       {"COFFEE", kBark, kCream},     {"NOODLES", kRed, kYellow},
    {"BOOKS", kNavy, kCream},        {"PIZZA", kForest, kWhite},    {"FLOWERS", kPink, kForest},
    {"BARBER", kWhite, kBlue},       {"RECORDS", kInk, kCyan},      {"FRUIT", kLime, kInk},
    {"DINER", kTeal, kWhite},        {"LAUNDRY", kSky, kNavy},      {"ARCADE", kViolet, kYellow},
    {"TAILOR", kCharcoal, kBrass},   {"FISH BAR", kBlue, kWhite},   {"ICE CREAM", kMint, kWine},
    {"MARKET", kOrange, kWhite},     {"MOONFIZZ", kRed, kWhite},    {"HALYARD BANK", kNavy, kBrass},
    {"GULL FM", kYellow, kInk},      {"VOLTWICK", kInk, kLime},     {"THE BEACON", kWhite, kInk},
    {"SKYLARK AIR", kBlue, kWhite},  {"HOSPITAL", kWhite, kRed},    {"POLICE", kNavy, kWhite},
    {"GARAGE", kYellow, kInk},       {"METRO", kForest, kWhite},    {"FUEL", kRed, kWhite},
    {"CARGO", kCloud, kNavy},        {"BRASSLUNE", kNavy, kYellow}, {"TIDEWATER", kTeal, kWhite},
    {"HOTEL CORAL", kCoral, kWhite}, {"SEA BREEZE", kWhite, kBlue},
};
// Group sizes in kSigns for the two name pickers: rows 0 to 15 are shops, rows 16 to 21 are
// brands. A row added to either group has to raise its count too, or the groups slip.
constexpr int kShopCount = 16, kBrandCount = 6;
// A sign takes 384 by 64 pixels in a sheet of 768 by 1024. The table fills all 32 cells, so one
// more sign needs a larger grid as well.
constexpr int kRows = 16, kColumns = 2, kHeight = 64, kWidth = static_cast<int>(kHeight * kSignAspect);
constexpr int kLetterPixels = 50, kBorder = 4;
static_assert(std::size(kSigns) <= kRows * kColumns);

void PaintSign(Texture& texture, int index) {
    const SignDesign& sign = kSigns[index];
    TexturePtr text = RasteriseText(sign.text, kLetterPixels);
    const int room = kWidth - 8 * kBorder;
    // A text that is too wide is set again in smaller letters: one that is 440 pixels wide at size
    // 50 gets 50 * 352 / 440 = 40.
    if (text->Width() > room) text = RasteriseText(sign.text, kLetterPixels * room / text->Width());
    const int left = (kWidth - text->Width()) / 2, bottom = (kHeight - text->Height()) / 2;
    std::vector<Rgba8> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Distance to the nearest edge. Where it equals kBorder, a frame one pixel wide is
            // drawn, and it wins over a letter at the same place.
            const int inset = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
            const bool isText = x >= left && x < left + text->Width() && y >= bottom && y < bottom + text->Height();
            const float ink = inset == kBorder ? 0.7f : isText ? text->Pixel(x - left, y - bottom).ToColor().a : 0;
            pixels.emplace_back(Mix(sign.board, sign.letters, ink));
        }
    }
    // Cells fill one column after the other: index 18 is column 1, row 2, at pixel (384, 128).
    // SignRegion has to split the index in the same way.
    texture.SetBlock(index / kRows * kWidth, index % kRows * kHeight, kWidth, kHeight, pixels);
}

}  // namespace

TexturePtr PaintSigns() {
    auto texture = std::make_shared<Texture>(kColumns * kWidth, kRows * kHeight);
    texture->filter = TextureFilter::Mipmapped;
    for (int index = 0; index < Count(kSigns); ++index) PaintSign(*texture, index);
    texture->RepaintWhenAsked(PaintSigns);
    return texture;
}

TexturePtr SignsWhenDrawn() {
    // The size is given before anything is painted, so it must match the texture that PaintSigns
    // makes.
    auto texture = Texture::PaintedWhenAsked(kColumns * kWidth, kRows * kHeight, PaintSigns);
    texture->filter = TextureFilter::Mipmapped;
    return texture;
}

Rect SignRegion(std::string_view text) {
    const auto* sign = std::ranges::find(kSigns, text, &SignDesign::text);
    if (sign == std::end(kSigns)) Fail(Format("No sign reads \"{}\"", text));
    const int index = static_cast<int>(sign - kSigns), column = index / kRows, row = index % kRows;
    const Rect cell{static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows, 1.0f / kColumns,
                    1.0f / kRows};
    // Draws the edges in by 1/1024, one pixel of the sheet's height, so that filtering at a sign's
    // rim does not pick up the sign in the next cell.
    return cell.Grown(-1.0f / (kRows * kHeight));
}

std::string_view AnyShopName(Dice& dice) { return kSigns[dice.Int(0, kShopCount)].text; }
std::string_view AnyBrandName(Dice& dice) { return kSigns[kShopCount + dice.Int(0, kBrandCount)].text; }

}  // namespace Content::City
