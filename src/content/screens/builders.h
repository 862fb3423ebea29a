#pragma once

#include "content/content.h"
#include "content/screens/theme.h"
#include "engine/anim/anim_player.h"
#include "engine/input/keys.h"
#include "engine/ui/ui.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/buttons.h"

/// What screens are built from. Each builder adds one named child to `parent` and returns its main component; a name
/// is what scripted play taps.
///
///     Ui::DefinePopup<PopupHint>([](PopupHint& popup) {
///         const Ui::Window window = Ui::PopupWindow(popup, "Hint", {900, 600}, {&popup, &PopupHint::ButtonClose});
///         popup.label = Ui::Text(window.body, "Hint", Ui::Filling({0, 0, 0, 140}), "");
///         Ui::Button(window.body, "Ok", Ui::At(Side::kBottom, {0, 0}, Ui::kButtonSize), "OK", Theme::kGreen,
///                    {&popup, &PopupHint::ButtonClose});
///     });
namespace Content::Ui {

inline constexpr Vec2 kButtonSize{340, 112};
inline constexpr int kPopupOrder = 100;  ///< The sorting order of the popups' canvas.

/// Where a rect goes in its parent. Its pivot is its middle, so that it scales and turns in place, unless pinned.
struct Spot {
    Vec2 low, high;  ///< Anchors.
    Insets insets;
    Vec2 pivot = Side::kMiddle;

    /// For a rect that will grow: it then stays put at this side.
    Spot Pinned(Vec2 side) const { return {low, high, insets, side}; }
};

/// A fixed size, with its own `side` at `offset` from the same side of the parent. y is up.
Spot At(Vec2 side, Vec2 offset, Vec2 size);
Spot Centered(Vec2 size, Vec2 offset = {});
/// All of the parent, or the part between two anchors, less the insets (left, top, right, bottom).
Spot Filling(Insets insets = {}, Vec2 low = Side::kBottomLeft, Vec2 high = Side::kTopRight);
/// Strips along one edge, `gap` in from it and `inset` short of its two ends.
Spot AlongTop(float height, float gap = 0, float inset = 0);
Spot AlongBottom(float height, float gap = 0, float inset = 0);
Spot AlongLeft(float width, float gap = 0, float inset = 0);
Spot AlongRight(float width, float gap = 0, float inset = 0);
UiRect& Put(SceneObject& object, const Spot& spot);

// Roots and containers.

/// A canvas that scales to every screen and takes pointers.
SceneObject& Canvas(SceneObject& object, int sortingOrder = 0);
/// The root "Popups": a canvas over the scene's other UI, with the popup manager. Every scene with popups needs one.
SceneObject& PopupCanvas();
/// A bare rect.
SceneObject& Node(SceneObject& parent, std::string name, const Spot& spot = Filling());
/// Makes `object` a canvas that is drawn in its place until its `overrideSorting` lifts it to `sortingOrder`.
UiCanvas& SubCanvas(SceneObject& object, int sortingOrder);
/// A full-screen panel for a `GameMenuPopupManager` to switch, switched off. It fades in whenever it is opened.
AnimPlayer& SwitchedPanel(SceneObject& parent, std::string name);

UiStack& Row(SceneObject& parent, std::string name, const Spot& spot, float spacing = 20);
UiStack& Column(SceneObject& parent, std::string name, const Spot& spot, float spacing = 20);
UiGrid& Grid(SceneObject& parent, std::string name, const Spot& spot, Vec2 cellSize, float spacing = 20);

/// Lists that scroll. Put the rows or cells under `content`, which is "Viewport/Content" and lays them out. The rows
/// of a column are made as wide as the list, and those of a row as high.
UiScrollView& ScrollColumn(SceneObject& parent, std::string name, const Spot& spot, float spacing = 14);
UiScrollView& ScrollRow(SceneObject& parent, std::string name, const Spot& spot, float spacing = 14);
UiScrollView& ScrollGrid(SceneObject& parent, std::string name, const Spot& spot, Vec2 cellSize, float spacing = 14);
UiSnapList& SnapList(SceneObject& parent, std::string name, const Spot& spot, float pitch);

// What is drawn. None of it catches pointers, except `Blocker`.

/// A sprite stretched over the rect: one of the theme's surfaces, or with none a plain colour.
UiImage& Image(SceneObject& parent, std::string name, const Spot& spot, SpritePtr sprite, Color tint = {});
/// A sprite that keeps its shape.
UiImage& Picture(SceneObject& parent, std::string name, const Spot& spot, SpritePtr sprite, Color tint = {});
/// An outlined icon of the icon font, by name.
UiImage& Icon(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color tint = {});
/// A full-screen sheet that stops pointers: `Theme::kDim`, or clear.
UiImage& Blocker(SceneObject& parent, std::string name, Color color = Colors::kClear);
/// Turning rays and a glow, to go behind a reward.
SceneObject& Sunburst(SceneObject& parent, const Spot& spot, Color color = Theme::kBrass);

struct Type {
    float size = Theme::kBodyType;
    Color color = Theme::kText;
    Vec2 align = Side::kMiddle;
    bool plain = false;  ///< Regular weight and no outline: for paragraphs on a panel.
};
/// It wraps, and shrinks rather than leave its rect.
UiText& Text(SceneObject& parent, std::string name, const Spot& spot, std::string text, const Type& type = {});
UiText& Style(UiText& label, const Type& type);

/// A picture and an amount on dark glass, as for money. Returns the amount, "Amount", beside "Icon".
UiText& Counter(SceneObject& parent, std::string name, const Spot& spot, SpritePtr icon, std::string amount = "0");
/// A red dot on the parent's top-right corner. Returns its text, "Count".
UiText& Badge(SceneObject& parent, std::string name, std::string text = "!");
/// The mark of a control that plays a video, on the parent's top-right corner.
UiImage& VideoMark(SceneObject& parent);

/// A sunken track with a coloured "Fill". The first is driven by fill amount, the second by value; neither is pressed.
UiImage& Bar(SceneObject& parent, std::string name, const Spot& spot, Color color);
UiSlider& Meter(SceneObject& parent, std::string name, const Spot& spot, Color color);

// Controls. The text and the picture on a button are its children "Label" and "Icon".

/// Makes any object with an image a button.
UIButton& MakeButton(SceneObject& object, Action onClick = {});
/// With a picture before the label if there is one: `Theme::Coin()` for a price, `Theme::VideoBadge()` for a video.
UIButton& Button(SceneObject& parent, std::string name, const Spot& spot, std::string label, Color color,
                 Action onClick = {}, SpritePtr icon = nullptr);
UIButton& RoundButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color color,
                      Action onClick = {});
/// The red cross, named "Close", which the back key works too.
UIButton& CloseButton(SceneObject& parent, const Spot& spot, Action onClick);
/// A square HUD button: a picture on a coloured tile, with a short caption below it if there is one.
UIButton& Tile(SceneObject& parent, std::string name, const Spot& spot, SpritePtr icon, std::string caption,
               Color color, Action onClick = {});
/// An on-screen game control: a glass disc with a picture, such as `IconSprite("run")`.
UIButtonGameControl& GameControl(SceneObject& parent, std::string name, const Spot& spot, SpritePtr icon);
UiToggle& Toggle(SceneObject& parent, std::string name, const Spot& spot);
UiSlider& Slider(SceneObject& parent, std::string name, const Spot& spot, Color color = Theme::kTeal);

UiText& LabelOf(const Component& control);
UiImage& IconOf(const Component& control);

/// Sends a band of light across a graphic every few seconds.
void Shine(SceneObject& graphic);
/// Makes an object swell and shrink for ever, to draw the eye.
void Pulse(SceneObject& object, float scale = 1.08f, float seconds = 0.55f);

/// Lets the keys work a control. Once the keyboard has been used, a key cap on it shows the first of them.
UiKeyBinding& BindKeys(SceneObject& control, std::vector<Key> keys);
/// Such a key cap alone, switched off: the `hint` of a `UiKeyStick` or `UiMouseDrag`.
SceneObject& KeyCap(SceneObject& control, std::string text);

// Popups.

struct Window {
    SceneObject& frame;
    SceneObject& body;  ///< The room inside the frame, below the title.
    UiText& title;
};
/// A framed panel with a title ribbon, in the middle of `parent`. It has a close button if it is given `onClose`.
/// Keep it within 1700 x 940.
Window Framed(SceneObject& parent, std::string title, Vec2 size, Action onClose = {}, Color ribbon = Theme::kBrass);
/// The same as the panel that a popup scales when it opens and closes.
Window PopupWindow(BasePopup& popup, std::string title, Vec2 size, Action onClose = {}, Color ribbon = Theme::kBrass);
/// Gives a popup of another shape the same motion.
void Animate(BasePopup& popup, SceneObject& panel);

/// Defines the template "Popups/" + T's class name: a full-screen rect with a T, for `build` to fill.
template <class T>
void DefinePopup(std::function<void(T&)> build) {
    Library::DefineTemplate("Popups/" + ClassName(typeid(T)), [build = std::move(build)](SceneObject& root) {
        Put(root, Filling());
        build(root.Add<T>());
    });
}

}  // namespace Content::Ui
