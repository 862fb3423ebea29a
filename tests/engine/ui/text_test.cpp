/*
 * Checks how text is parsed and laid out into lines and glyphs, then what images and labels give
 * the overlay to draw. The layout tests call the text functions directly and need no canvas, while
 * the drawing tests paint an overlay and read its vertices.
 */
#include "engine/render/overlay.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using UiDrawing = UiTest;

TEST(Text, ColourTagsNestAndIgnoreCase) {
    const TextBlock block = LayOutText("a<COLOR=ORANGE>b<color=#00ff0080>c</color>d</COLOR>e", {}, {500, 50});
    ASSERT_EQ(block.glyphs.size(), 5u);
    // A glyph outside any tag has no colour of its own, and closing the inner tag brings back the
    // outer one's orange for "d".
    EXPECT_FALSE(block.glyphs[0].color);
    EXPECT_EQ(block.glyphs[1].color, Color::Hex(0xffa500));
    EXPECT_EQ(block.glyphs[2].color, Color::Hex(0x00ff00, 128 / 255.f));
    EXPECT_EQ(block.glyphs[3].color, block.glyphs[1].color);
    EXPECT_FALSE(block.glyphs[4].color);
}

TEST(Text, WhatIsNoTagStaysText) {
    // The last string is not valid UTF-8: 0xff never occurs in it, and 0xe5 starts a sequence that
    // is cut short.
    for (const char* text : {"1 < 2", "<color=nonsense>", "<color=#12>", "<>", "<b", "\xff\xe5"})
        EXPECT_EQ(WithoutTags(text), text);
}

TEST(Text, WrapsAtSpacesAndBetweenChineseCharacters) {
    // With shrinking on, text could be made smaller to fit instead of taking more lines.
    const TextFormat format{.size = 20, .shrinkToFit = false};
    EXPECT_EQ(LayOutText("alpha beta gamma", format, {110, 0}).lineCount, 2);
    EXPECT_EQ(LayOutText("one\n\nthree", format, {500, 0}).lineCount, 3);
    // Two characters of size 20 fit in 45 units and a third does not, so six make three lines
    // without any space to break at.
    EXPECT_EQ(LayOutText("补充全部弹药", format, {45, 0}).lineCount, 3);
    EXPECT_TRUE(HasGlyph(U'弹') && HasGlyph(IconCode("car")));
    EXPECT_THROW(IconCode("no-such-icon"), Failure);
}

TEST(Text, ShrinksRatherThanSplitAWord) {
    const TextBlock block = LayOutText("Achievements", {.size = 40}, {200, 200});
    EXPECT_EQ(block.lineCount, 1);
    EXPECT_LE(block.size.x, 200);
}

TEST_F(UiDrawing, NestedGroupsMultiplyAndAFillShowsItsShare) {
    canvas->Add<UiGroup>().alpha = 0.5f;
    UiImage& image = *Pad(*canvas, "Bar", {100, 100, 200, 20}).Get<UiImage>();
    image.Object().Add<UiGroup>().alpha = 0.5f;
    image.SetFillAmount(0.25f);
    Overlay overlay;
    overlay.Paint();
    ASSERT_EQ(overlay.Vertices().size(), 4u);
    // A quarter of 200 units is 50, so the far corner moves to x = 150 and keeps its full height.
    EXPECT_EQ(overlay.Vertices()[2].position, (Vec2{150, 120}));
    // 0.5 * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(overlay.Vertices()[2].color.a, 64);

    image.SetFillAmount(std::nanf(""));
    overlay.Paint();
    EXPECT_TRUE(overlay.Vertices().empty());
}

TEST_F(UiDrawing, TextSurvivesAFullAtlas) {
    auto& label = canvas->AddChild("Label").Add<UiText>();
    label.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    label.format.shrinkToFit = false;
    Overlay overlay;
    // One overlay paints five sizes in turn, so glyphs of earlier sizes are already held when the
    // next is needed. Each letter must still get its four vertices.
    for (float size = 150; size < 200; size += 10) {
        label.format.size = size;
        overlay.Paint();
        EXPECT_EQ(overlay.Vertices().size(), 4 * label.text.size());
    }
}

}  // namespace
}  // namespace Engine
