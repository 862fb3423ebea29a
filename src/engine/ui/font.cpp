/*
 * Turns characters into coverage bitmaps, and those into icons and lines of text, with FreeType. A
 * single `FontSet` holds the faces and remembers which face and glyph serve each character; it is
 * reached only through `LockedFonts`, whose mutex makes the free functions usable from any thread.
 * A bitmap is rasterised under the lock, then stamped into a texture without it. The mutex is not
 * recursive, so code that holds a `LockedFonts` must not call the free functions that take one.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_files.h"

namespace Engine {
namespace {

constexpr float kSubpixels = 64;       // FreeType measures in 64ths of a pixel.
constexpr float kIconMiddle = 0.375f;  // Where the icon font centres its pictures, as a share of the type size.
constexpr char32_t kFirstIcon = 0xE000, kLastIcon = 0xF8FF, kReplacement = 0xFFFD;

class FontSet {
public:
    // What a character resolves to: the face that has it, its index there, and its advance as a
    // share of the type size. Index 0 is the face's picture for a missing character.
    struct Glyph {
        FT_Face face;
        FT_UInt index;
        float advance;
    };

    FontSet() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) Fail("FreeType did not start");
        regular = Open(kRegularFontFile);
        bold = Open(kBoldFontFile);
        chinese = Open(kChineseFontFile);
        icons = Open(kIconFontFile);
        NameIcons();
    }
    ~FontSet() {
        // The stroker goes first because it belongs to the library. Closing the library also
        // closes the faces, so they are not released one by one.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    const Glyph& Find(Typeface typeface, char32_t code) {
        // The lowest bit of the key tells the typefaces apart: a bold 'A' (0x41) is stored under
        // 0x83. Code points are far below 31 bits, so the shift loses nothing.
        const auto [entry, isNew] = glyphs.try_emplace(code << 1 | (typeface == Typeface::Bold));
        if (isNew) entry->second = Look(typeface, code);
        // The reference outlives later insertions, since an unordered map never moves its
        // elements.
        return entry->second;
    }

    // The pixel size and the loaded outline are state of the face itself, so everything from
    // setting the size to copying the glyph out must happen under one lock. An empty bitmap is
    // returned if FreeType fails on the way.
    GlyphBitmap Rasterise(const Glyph& glyph, int pixelSize, float growPixels) {
        FT_Glyph shape = nullptr;
        if (FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(pixelSize)) ||
            FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
            return {};
        if (glyph.face == icons) {
            // Lowers an icon until its middle meets that of the capitals: 0.375 - 0.33 is 0.045 of
            // the type size, so 5.76 pixels at size 128.
            const float drop = (kIconMiddle - kCapitalHeight / 2) * static_cast<float>(pixelSize);
            FT_Outline_Translate(&glyph.face->glyph->outline, 0, -RoundInt(drop * kSubpixels));
        }
        if (FT_Get_Glyph(glyph.face->glyph, &shape)) return {};
        if (growPixels > 0) {
            FT_Stroker_Set(stroker, RoundInt(growPixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps only the outer border, which yields a fatter solid glyph instead of a hollow
            // line. The old shape is freed and replaced.
            FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        }
        const bool drawn = !FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
        GlyphBitmap result = drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
        // On success `shape` is by now the bitmap and the outline is already freed; on failure it
        // is still the outline. Either way one release is due, and only after `Copy` has read the
        // pixels.
        FT_Done_Glyph(shape);
        return result;
    }

    // The transparent comparison lets `IconCode` search with a string view without building a
    // string.
    std::map<std::string, char32_t, std::less<>> iconCodes;

private:
    FT_Face Open(const char* file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face)) Fail(Format("Cannot read the font {}", file));
        return face;
    }

    void NameIcons() {
        FT_UInt index = 0;
        // FreeType reports the end of the character map, or an empty map, with index 0.
        for (FT_ULong code = FT_Get_First_Char(icons, &index); index; code = FT_Get_Next_Char(icons, code, &index)) {
            char name[64];
            if (!FT_Get_Glyph_Name(icons, index, name, sizeof name)) iconCodes[name] = static_cast<char32_t>(code);
        }
    }

    Glyph Look(Typeface typeface, char32_t code) const {
        FT_Face face = code >= kFirstIcon && code <= kLastIcon ? icons : typeface == Typeface::Bold ? bold : regular;
        // The Chinese font is the last resort for every character, icons included. If it has no
        // glyph either, the index stays 0, which is what `HasGlyph` tests for.
        if (!FT_Get_Char_Index(face, code)) face = chinese;
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances come in the font's design units: 1024 in a face of 2048 units per em
        // gives 0.5.
        return {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    static GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
        const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
        // FreeType gives the height of the top edge above the baseline: a top of 12 with 15 rows
        // puts the bottom at -3.
        GlyphBitmap result{width, height, glyph.left, glyph.top - height, {}};
        // The rendered rows run from the top down, so they are copied last to first. A row's pitch
        // may exceed its width, and the padding is left behind.
        for (int row = height - 1; row >= 0; --row) {
            const unsigned char* line = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), line, line + width);
        }
        return result;
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face regular, bold, chinese, icons;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// The fonts, for as long as one expression or scope holds them.
class LockedFonts {
public:
    // The fonts are opened at the first use, with the lock already held.
    FontSet* operator->() const {
        static FontSet fonts;
        return &fonts;
    }

private:
    static inline std::mutex mutex;
    std::scoped_lock<std::mutex> lock{mutex};
};

/// Lays `glyph` over the picture with its pen at (x, y); what falls outside is lost.
void Stamp(Texture& picture, const GlyphBitmap& glyph, int x, int y, Color color) {
    const std::span<Rgba8> pixels = picture.EditPixels();
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int px = x + glyph.left + column, py = y + glyph.bottom + row;
            if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height()) continue;
            Rgba8& pixel = pixels[static_cast<size_t>(py * picture.Width() + px)];
            const float cover = glyph.coverage[static_cast<size_t>(row * glyph.width + column)] / 255.f;
            pixel = Mix(pixel.ToColor(), color, cover);
        }
    }
}

/// Painted when first shown: the HUD and the screens offer far more icons than a player sees at once.
SpritePtr DrawIcon(std::string_view name, bool outlined) {
    static constexpr int kSide = 128;
    // The code is looked up now, not when the picture is painted, so an unknown name fails where
    // the icon is requested. It also means that the painter need not keep `name`, which may be
    // gone by then.
    const auto paint = [code = IconCode(name), outlined] {
        constexpr float kEdgePixels = 9, kBoldPixels = 1.5f;
        constexpr Color kEdge = Color::Hex(0x141a33);
        // Centres the capitals' height in the square: 128 * 0.34 / 2 rounds to a baseline of 22.
        const int x = 0, y = RoundInt(kSide * (1 - kCapitalHeight) / 2);
        // The clear background has the colour of the first stamp, so a partly covered pixel
        // differs only in alpha and no foreign colour shows at the edges.
        auto picture = std::make_shared<Texture>(kSide, kSide, Rgba8((outlined ? kEdge : Colors::kWhite).WithAlpha(0)));
        if (outlined) Stamp(*picture, RasteriseGlyph(Typeface::Regular, code, kSide, kEdgePixels), x, y, kEdge);
        const float bold = outlined ? kBoldPixels : 0;
        Stamp(*picture, RasteriseGlyph(Typeface::Regular, code, kSide, bold), x, y, Colors::kWhite);
        return picture;
    };
    TexturePtr picture = Texture::PaintedWhenAsked(kSide, kSide, paint);
    picture->filter = TextureFilter::Mipmapped;
    return Sprite::Whole(std::move(picture), std::string(name));
}

}  // namespace

// The temporary lock lasts to the end of the full expression, so the index is still read under it.
bool HasGlyph(char32_t code) { return LockedFonts()->Find(Typeface::Regular, code).index != 0; }

float GlyphAdvance(Typeface typeface, char32_t code) { return LockedFonts()->Find(typeface, code).advance; }

GlyphBitmap RasteriseGlyph(Typeface typeface, char32_t code, int pixelSize, float growPixels) {
    const LockedFonts fonts;
    return fonts->Rasterise(fonts->Find(typeface, code), pixelSize, growPixels);
}

char32_t IconCode(std::string_view name) {
    const LockedFonts fonts;
    const auto found = fonts->iconCodes.find(name);
    if (found == fonts->iconCodes.end()) Fail(Format("The icon font has no icon '{}'", name));
    return found->second;
}

SpritePtr IconSprite(std::string_view name, bool outlined) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, bool>, SpritePtr> made;
    // Held while the icon is made, so two threads asking for the same one share a sprite.
    // `DrawIcon` takes the font lock inside this one; taking them in the opposite order elsewhere
    // could deadlock.
    const std::scoped_lock lock(mutex);
    SpritePtr& sprite = made[{std::string(name), outlined}];
    if (!sprite) sprite = DrawIcon(name, outlined);
    return sprite;
}

TexturePtr RasteriseText(std::string_view text, int pixelSize, Color color, Typeface typeface) {
    const float size = static_cast<float>(pixelSize);
    std::vector<std::pair<int, GlyphBitmap>> placed;
    float pen = 1;
    for (size_t at = 0; at < text.size();) {
        const char32_t code = NextCharacter(text, at);
        // Only the drawn position is rounded. The pen keeps its fraction, so rounding errors do
        // not add up along the line.
        placed.emplace_back(RoundInt(pen), RasteriseGlyph(typeface, code, pixelSize));
        pen += GlyphAdvance(typeface, code) * size;
    }
    auto picture = std::make_shared<Texture>(CeilInt(pen) + 1, CeilInt(size * kLineHeight), Rgba8(color.WithAlpha(0)));
    // Leaves equal room above and below the capitals: at size 100 the picture is 120 high and the
    // baseline is at 27, with the capitals reaching 93.
    const int baseline = RoundInt(size * (kLineHeight - kCapitalHeight) / 2);
    for (const auto& [x, glyph] : placed) Stamp(*picture, glyph, x, baseline, color);
    return picture;
}

char32_t NextCharacter(std::string_view utf8, size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8.at(at++));
    if (lead < 0x80) return lead;
    // The lead byte tells how many bytes follow. A stray continuation byte (0x80 to 0xBF) gets 0
    // and is malformed.
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || at + following > utf8.size()) return kReplacement;
    // Keeps the lead's payload bits: for E2 82 AC the mask is 0x0F, and 2, 0x02 and 0x2C join into
    // U+20AC.
    char32_t code = lead & (0x3Fu >> following);
    for (size_t i = 0; i < following; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (next & 0x3Fu);
    }
    // Moved only after every byte has passed. A malformed sequence has consumed just its lead, so
    // the next call starts at the byte after it.
    at += following;
    return code;
}

}  // namespace Engine
