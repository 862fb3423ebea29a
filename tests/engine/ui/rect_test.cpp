/*
 * Checks where rectangles land on the screen after resizing, reparenting, cloning and automatic
 * layout. Expected areas are in pixels from the bottom-left corner, given as x, y, width and
 * height. Stacks and grids are read after a frame has run, while a moved, reparented or cloned
 * rectangle is read straight away.
 */
#include "support/ui_test.h"

namespace Engine {
namespace {

using UiRects = UiTest;

// The object must have a `UiRect`, as the result of `Get` is used unchecked.
Rect AreaOf(const SceneObject& object) { return object.Get<UiRect>()->ScreenRect(); }

TEST_F(UiRects, FollowTheirAnchorsWhenTheScreenChanges) {
    canvas->Add<UiScaler>().reference = {1000, 500};
    auto& corner = canvas->AddChild("Corner").Add<UiRect>().Place(Side::kTopRight, {-10, -20}, {100, 50});
    auto& hidden = canvas->AddChild("Hidden").Add<UiRect>().Stretch({10, 20, 30, 40});
    hidden.Object().SetActive(false);
    EXPECT_EQ(corner.ScreenRect(), (Rect{890, 430, 100, 50}));

    // The screen is 3 times the reference width but 2 times its height, and the scale becomes 2.
    // The corner's left edge is then 3000 - 2 * 10 - 2 * 100 = 2780.
    Screen::SetSize(3000, 1000);
    RunFrames();
    EXPECT_EQ(corner.ScreenRect(), (Rect{2780, 860, 200, 100}));
    // The insets run left, top, right, bottom: doubled, the width is 3000 - 20 - 60 = 2920. An
    // inactive rectangle follows the screen too.
    EXPECT_EQ(hidden.ScreenRect(), (Rect{20, 80, 2920, 880}));
}

TEST_F(UiRects, MovingTheObjectMovesTheAnchoredPosition) {
    auto& rect = canvas->AddChild("Marker").Add<UiRect>().Place(Side::kBottomLeft, {}, {10, 10});
    rect.Object().SetPosition({300, 200, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{300, 200}));
}

TEST_F(UiRects, ANewParentKeepsEitherTheLayoutOrThePlace) {
    SceneObject& left = Pad(*canvas, "Left", {0, 0, 200, 200});
    SceneObject& right = Pad(*canvas, "Right", {500, 100, 400, 300});
    auto& rect = left.AddChild("Child").Add<UiRect>().Place(Side::kTopRight, {}, {50, 50});
    rect.Object().SetActive(false);

    rect.Object().SetParent(right, Keep::WorldPose);
    // Keeping the world pose leaves the child where it was, at 200 - 50 = 150 both ways.
    EXPECT_EQ(rect.ScreenRect(), (Rect{150, 150, 50, 50}));
    rect.Object().SetParent(left, Keep::WorldPose);
    // Keeping the local pose carries the top-right anchor over: 500 + 400 - 50 = 850 and 100 + 300
    // - 50 = 350.
    rect.Object().SetParent(right, Keep::LocalPose);
    EXPECT_EQ(rect.ScreenRect(), (Rect{850, 350, 50, 50}));
}

TEST_F(UiRects, ACloneOfATemplateFitsItsParent) {
    SceneObject& pattern = Library::MakeTemplate("Popup");
    pattern.Add<UiRect>().Stretch();
    pattern.AddChild("Close").Add<UiRect>().Place(Side::kTopRight, {}, {40, 40});
    EXPECT_EQ(AreaOf(pattern.Clone(canvas).At("Close")), (Rect{960, 460, 40, 40}));
}

TEST_F(UiRects, AStackGrowsWithItsActiveRowsAndTheirPreferredHeights) {
    auto& stack = canvas->AddChild("List").Add<UiStack>();
    stack.Box().Place(Side::kTopLeft, {}, {300, 0});
    stack.vertical = stack.stretchAcross = stack.fitContent = true;
    stack.spacing = 10;
    stack.padding = 5;
    Pad(stack.Object(), "First", {0, 0, 10, 40}).Add<UiLayoutItem>().preferredHeight = 100;
    Pad(stack.Object(), "Off", {0, 0, 10, 40}).SetActive(false);
    const SceneObject& last = Pad(stack.Object(), "Last", {0, 0, 10, 40});
    RunFrames();
    // Padding, rows and one gap make 5 + 100 + 10 + 40 + 5 = 160. The inactive row adds neither
    // height nor a gap.
    EXPECT_EQ(stack.Box().Size(), (Vec2{300, 160}));
    EXPECT_EQ(AreaOf(last), (Rect{5, 345, 290, 40}));
}

TEST_F(UiRects, AGridWrapsAfterAsManyCellsAsFit) {
    auto& grid = canvas->AddChild("Grid").Add<UiGrid>();
    grid.Box().Place(Side::kTopLeft, {}, {330, 0});
    grid.spacing = {10, 10};
    grid.alignment = Side::kTopLeft;
    grid.fitContent = true;
    for (int i = 0; i < 5; ++i) Pad(grid.Object(), "Cell", {});
    RunFrames();
    // Three cells of 100 with two gaps of 10 take 320 of the 330 units, and a fourth would not
    // fit. Five cells make two rows, 100 + 10 + 100 = 210 high.
    EXPECT_EQ(grid.Box().Size().y, 210);
    EXPECT_EQ(AreaOf(grid.Object().Child(4)), (Rect{110, 290, 100, 100}));
}

}  // namespace
}  // namespace Engine
