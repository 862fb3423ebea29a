// Small UI pictures drawn from shared pages: fewer draws, the same picture.

#include "engine/ui/picture_atlas.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using namespace Colors;

constexpr int kWidth = 200, kHeight = 100;

class UiPictures : public UiTest {
protected:
    UiPictures() : UiTest(kWidth, kHeight) {}

    /// A picture of `side` pixels with stripes of each colour in turn, one pixel wide, from its left edge.
    static TexturePtr Stripes(int side, std::initializer_list<Color> colors, TextureFilter filter) {
        std::vector<Rgba8> pixels;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) pixels.emplace_back(*(colors.begin() + x % colors.size()));
        auto texture = std::make_shared<Texture>(side, side, std::move(pixels));
        texture->filter = filter;
        return texture;
    }

    UiImage& Show(const TexturePtr& picture, Rect area) {
        UiImage& image = *Pad(*canvas, "Image", area).Get<UiImage>();
        image.sprite = Sprite::Whole(picture);
        return image;
    }

    std::size_t Batches() {
        overlay.Paint();
        return overlay.Batches().size();
    }

    /// A pixel's colour, as red, green and blue.
    static Vec3 At(const TexturePtr& picture, int x, int y) {
        const Color color = picture->Pixel(x, y).ToColor();
        return {color.r, color.g, color.b};
    }
    static Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

    Window window{{.width = kWidth, .height = kHeight, .offscreen = true}};
    Renderer renderer{window};
    Overlay overlay;
};

TEST_F(UiPictures, SmallPicturesShareADrawAndShowAsFromTheirOwnTextures) {
    // Each edge is a colour of its own, so that a picture sampled from beyond its edges shows it.
    const TexturePtr striped = Stripes(16, {kRed, kGreen, kBlue, kYellow}, TextureFilter::Linear);
    // Its top row is white. The second picture is copied after it, and makes the page grow.
    striped->SetBlock(0, 15, 16, 1, std::vector<Rgba8>(16, kWhite));
    Show(striped, {10, 10, 64, 64});
    Show(Stripes(64, {kWhite}, TextureFilter::Linear), {100, 10, 32, 32});
    Batches();
    EXPECT_EQ(Batches(), 1u);

    // Magnified four times, the leftmost screen pixel lies an eighth of a texel inside the edge: clamping shows red.
    const TexturePtr picture = renderer.DrawPicture();
    EXPECT_TRUE(Near(At(picture, 10, 40), Rgb(kRed), 0.02f));
    EXPECT_TRUE(Near(At(picture, 73, 40), Rgb(kYellow), 0.02f));
    EXPECT_TRUE(Near(At(picture, 40, 73), Rgb(kWhite), 0.02f));
    EXPECT_TRUE(Near(At(picture, 110, 20), Rgb(kWhite), 0.02f));

    // A picture that changes after it was copied draws on its own from then on, as it now is.
    striped->SetBlock(0, 0, 1, 16, std::vector<Rgba8>(16, kMagenta));
    EXPECT_EQ(Batches(), 2u);
    EXPECT_TRUE(Near(At(renderer.DrawPicture(), 10, 40), Rgb(kMagenta), 0.02f));
}

TEST_F(UiPictures, MipmappedPicturesShrinkAsFromTheirOwnTextures) {
    // Stripes of four pixels make every mipmap down to the fourth differ at the edges: a copy that read its neighbours
    // or the page's emptiness there would show it. The second picture is taken off the pages by an edit.
    std::vector<Color> colors;
    for (const Color color : {kRed, kGreen, kBlue, kWhite}) colors.insert(colors.end(), 4, color);
    const auto stripes = [&] {
        std::vector<Rgba8> pixels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.emplace_back(colors[static_cast<std::size_t>(x + 3 * y) % colors.size()]);
        auto texture = std::make_shared<Texture>(64, 64, std::move(pixels));
        texture->filter = TextureFilter::Mipmapped;
        return texture;
    };
    const TexturePtr shared = stripes(), own = stripes();
    Show(shared, {10, 10, 13, 13});
    Show(own, {110, 10, 13, 13});
    Batches();
    own->SetPixel(0, 0, own->Pixel(0, 0).ToColor());
    ASSERT_EQ(Batches(), 2u);

    const TexturePtr picture = renderer.DrawPicture();
    for (int y = 9; y < 24; ++y) {
        for (int x = 9; x < 24; ++x)
            EXPECT_TRUE(Near(At(picture, x, y), At(picture, x + 100, y), 2 / 255.f)) << x << ", " << y;
    }
}

TEST_F(UiPictures, AFullPageIsHeldByTheDeviceAloneAndPaintedAnewForAnother) {
    // A picture of 256 pixels makes a page of linear pictures square, and it grows no more.
    const TexturePtr large = Stripes(256, {kGreen}, TextureFilter::Linear);
    Show(large, {10, 10, 64, 64});
    renderer.DrawPicture();
    const TexturePtr page = PictureAtlas::Of(large).page;
    ASSERT_NE(page, large);
    EXPECT_FALSE(page->HoldsPixels());

    // One copied in later goes to the device as a block of its own, over what it holds of the page.
    const TexturePtr small = Stripes(16, {kRed, kBlue}, TextureFilter::Linear);
    Show(small, {100, 10, 32, 32});
    ASSERT_EQ(Batches(), 1u);
    const auto expectBoth = [&](Renderer& drawing) {
        const TexturePtr picture = drawing.DrawPicture();
        EXPECT_TRUE(Near(At(picture, 40, 40), Rgb(kGreen), 0.02f));
        EXPECT_TRUE(Near(At(picture, 100, 26), Rgb(kRed), 0.02f));
        EXPECT_TRUE(Near(At(picture, 131, 26), Rgb(kBlue), 0.02f));
    };
    expectBoth(renderer);
    EXPECT_EQ(PictureAtlas::Of(small).page, page);
    EXPECT_FALSE(page->HoldsPixels());

    // Another renderer holds no copy: the page is painted anew from the pictures on it, as is one for a reader.
    {
        Renderer other(window);
        expectBoth(other);
    }
    EXPECT_EQ(page->Pixel(1, 1), Rgba8(kGreen));
}

TEST_F(UiPictures, APictureSampledBeyondItsEdgesDrawsFromItsOwnTexture) {
    const TexturePtr striped = Stripes(16, {kRed, kGreen, kBlue, kYellow}, TextureFilter::Linear);
    Show(Stripes(16, {kWhite}, TextureFilter::Linear), {100, 10, 16, 16});
    auto& raw = canvas->AddChild("Raw").Add<UiRawImage>();
    raw.Box().Place(Side::kBottomLeft, {10, 10}, {48, 16});
    raw.texture = striped;
    raw.uv = {-1, 0, 3, 1};
    EXPECT_EQ(Batches(), 2u);
    // The third left of the raw image is clamped to the picture's left edge, not drawn from beside it on a page.
    const TexturePtr picture = renderer.DrawPicture();
    for (const int x : {10, 20}) EXPECT_TRUE(Near(At(picture, x, 15), Rgb(kRed), 0.02f)) << x;
    for (const int x : {44, 56}) EXPECT_TRUE(Near(At(picture, x, 15), Rgb(kYellow), 0.02f)) << x;
}

TEST_F(UiPictures, ACoveragePageDrawsFromItsOwnTexture) {
    // Its pixels are no colours to copy.
    const TexturePtr coverage = Texture::Coverage(16, 16);
    auto& raw = canvas->AddChild("Raw").Add<UiRawImage>();
    raw.Box().Place(Side::kBottomLeft, {10, 10}, {16, 16});
    raw.texture = coverage;
    ASSERT_EQ(Batches(), 1u);
    EXPECT_EQ(overlay.Batches().front().style.texture, coverage);
}

}  // namespace
}  // namespace Engine
