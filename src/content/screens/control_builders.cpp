/*
 * Builds the controls a player presses or drags, and the frames that hold them. Each control
 * starts as a themed image with its picture or text inside, then is made to catch pointers and
 * given the component that reacts. Framed assembles a window from these pieces, and PopupWindow
 * adds the opening and closing motion to it.
 */
#include "content/screens/builders.h"
#include "engine/ui/key_binding.h"
#include "game/ui/hud/screen_markers.h"

// Buttons, sliders, key caps and window frames.

namespace Content::Ui {

namespace {

constexpr float kLip = 8;  // What is on a button sits this far above its middle, clear of the lower edge.

/// The middle `share` of a button's face.
Spot OnFace(float share) {
    // A share of 0.62 gives anchors from 0.19 to 0.81. The opposite insets of 4 then raise the
    // area by 4 without changing its size.
    const Vec2 margin = Vec2{1, 1} * (1 - share) / 2;
    return Filling({0, -kLip / 2, 0, kLip / 2}, margin, Vec2{1, 1} - margin);
}

std::string CapText(Key key) {
    switch (key) {
        case Key::MouseLeft: return "<icon=mouse>L";
        case Key::MouseRight: return "<icon=mouse>R";
        case Key::LeftShift: return "Shift";
        case Key::LeftCtrl: return "Ctrl";
        case Key::Escape: return "Esc";
        case Key::Return: return "Enter";
        default: return KeyName(key);
    }
}

}  // namespace

UIButton& MakeButton(SceneObject& object, Action onClick) {
    // Images let pointers through until this is set, so the object must already have a graphic.
    object.Get<UiGraphic>()->catchesPointers = true;
    auto& button = object.Add<UIButton>();
    button.clicked.Add(std::move(onClick));
    return button;
}

UIButton& Button(SceneObject& parent, std::string name, const Spot& spot, std::string label, Color color,
                 Action onClick, SpritePtr icon) {
    UiImage& face = Image(parent, std::move(name), spot, Theme::Button(color));
    // A rect that has no height yet is measured as a standard button. At 112 the icon is 67.2 and
    // the margin 22, so the label starts at 89.2.
    const float height = face.Box().Size().y > 0 ? face.Box().Size().y : kButtonSize.y;
    const float iconSide = icon ? std::min(height * 0.6f, 76.f) : 0, margin = std::min(height * 0.2f, 22.f);
    if (icon)
        Picture(face.Object(), "Icon", At(Side::kLeft, {margin, kLip / 2}, {iconSide, iconSide}), std::move(icon));
    // The bottom inset is 14 against 6 at the top, which centres the label 4 above the middle,
    // level with the icon.
    Text(face.Object(), "Label", Filling({margin + iconSide, 6, margin, 6 + kLip}), std::move(label),
         {.size = std::min(Theme::kButtonType, height * 0.48f)});
    return MakeButton(face.Object(), std::move(onClick));
}

UIButton& RoundButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color color,
                      Action onClick) {
    SceneObject& face = Picture(parent, std::move(name), spot, Theme::RoundButton(color)).Object();
    Icon(face, "Icon", OnFace(0.62f), icon);
    return MakeButton(face, std::move(onClick));
}

UIButton& CloseButton(SceneObject& parent, const Spot& spot, Action onClick) {
    UIButton& button = RoundButton(parent, "Close", spot, "close", Theme::kRed, std::move(onClick));
    button.Object().Add<GameBackBtn>();
    return button;
}

UIButton& Tile(SceneObject& parent, std::string name, const Spot& spot, SpritePtr icon, std::string caption,
               Color color, Action onClick) {
    SceneObject& face = Image(parent, std::move(name), spot, Theme::Button(color)).Object();
    Picture(face, "Icon", OnFace(0.66f), std::move(icon));
    // The negative gap hangs the caption over the lower edge, from 16 above it to 14 below, and it
    // is 10 wider than the tile on each side.
    if (!caption.empty()) Text(face, "Label", AlongBottom(30, -14, -10), ToUpper(caption), {.size = Theme::kSmallType});
    return MakeButton(face, std::move(onClick));
}

UIButtonGameControl& GameControl(SceneObject& parent, std::string name, const Spot& spot, SpritePtr icon) {
    UiImage& disc = Picture(parent, std::move(name), spot, Theme::GlassDisc());
    // Set by hand, since this control does not go through MakeButton.
    disc.catchesPointers = true;
    Picture(disc.Object(), "Icon", Filling({}, {0.2f, 0.2f}, {0.8f, 0.8f}), std::move(icon));
    disc.Object().Add<MarkerKeepClear>();
    return disc.Object().Add<UIButtonGameControl>();
}

UiToggle& Toggle(SceneObject& parent, std::string name, const Spot& spot) {
    UiImage& box = Image(parent, std::move(name), spot, Theme::Well());
    box.catchesPointers = true;
    auto& toggle = box.Object().Add<UiToggle>();
    toggle.onLook = Icon(box.Object(), "Tick", Filling(2), "check", Theme::kGreen).Object();
    return toggle;
}

UiSlider& Slider(SceneObject& parent, std::string name, const Spot& spot, Color color) {
    constexpr float kKnob = 68, kTrack = 34;
    UiImage& area = Image(parent, std::move(name), spot, nullptr, Colors::kClear);
    area.catchesPointers = true;
    const Spot middleBand = Filling({kKnob / 2, -kTrack / 2}, Side::kLeft, Side::kRight);
    SceneObject& track = Image(area.Object(), "Track", middleBand, Theme::Well()).Object();
    // The slider sits on the area, not the track, so that pointers above and below the thin track
    // work it too.
    auto& slider = area.Object().Add<UiSlider>();
    slider.colors.pressed = slider.colors.normal;
    slider.fill = Image(Node(track, "FillArea", Filling(4)), "Fill", Filling(), Theme::BarFill(color)).Box();
    slider.handle = Picture(track, "Handle", Centered({kKnob, kKnob}), Theme::RoundButton(Theme::kBrass)).Box();
    return slider;
}

// The control must have such a child: a round button, or a tile without a caption, has no "Label".
UiText& LabelOf(const Component& control) { return *control.Object().At("Label").Get<UiText>(); }
UiImage& IconOf(const Component& control) { return *control.Object().At("Icon").Get<UiImage>(); }

UiKeyBinding& BindKeys(SceneObject& control, std::vector<Key> keys) {
    auto& binding = control.Add<UiKeyBinding>();
    // The first key is read before the list is moved away. An empty list throws here.
    binding.hint = KeyCap(control, CapText(keys.at(0)));
    binding.keys = std::move(keys);
    return binding;
}

SceneObject& KeyCap(SceneObject& control, std::string text) {
    constexpr float kHeight = 38, kTypeSize = 24;
    // The cap grows with its text but is at least as wide as it is high: text 15 wide gives 33,
    // raised to 38.
    const float width = LayOutText(text, {.size = kTypeSize}, {1000, kHeight}).size.x + 18;
    const Spot spot = At(Side::kTopLeft, {-8, 8}, {std::max(width, kHeight), kHeight});
    SceneObject& cap = Image(control, "Key", spot, Theme::Card(Hex(0xf4f6ff))).Object();
    // The plain style drops the outline but also picks the regular weight, so bold is set again
    // afterwards.
    Text(cap, "Name", Filling(), std::move(text), {.size = kTypeSize, .color = Theme::kInk, .plain = true})
        .format.typeface = Typeface::Bold;
    cap.SetActive(false);
    return cap;
}

Window Framed(SceneObject& parent, std::string title, Vec2 size, Action onClose, Color ribbon) {
    constexpr float kRibbonHeight = 120, kRibbonRise = 58, kMargin = 48, kTitleRoom = 86;
    // The ribbon rises 58 above the frame, so the frame is lowered by about 19 to offset part of
    // that.
    SceneObject& frame = Node(parent, "Window", Centered(size, {0, -kRibbonRise / 3}));
    Image(frame, "Shadow", Filling({-50, -36, -50, -70}), Theme::SoftShadow(), Colors::kBlack.WithAlpha(0.5f));
    Image(frame, "Panel", Filling(), Theme::Panel()).catchesPointers = true;
    SceneObject& body = Node(frame, "Body", Filling({kMargin, kTitleRoom, kMargin, kMargin}));
    // A width of 900 gives a ribbon of 648; 600 is raised to 520 and 1660 held at 860. The ribbon
    // ends 62 below the frame's top, and the body starts at 86.
    const Vec2 ribbonSize{Clamp(size.x * 0.72f, 520.f, 860.f), kRibbonHeight};
    SceneObject& banner =
        Image(frame, "Ribbon", At(Side::kTop, {0, kRibbonRise}, ribbonSize), Theme::Banner(ribbon)).Object();
    UiText& heading = Text(banner, "Title", Filling({84, 10, 84, 32}), std::move(title), {.size = Theme::kTitleType});
    if (onClose) CloseButton(frame, At(Side::kTopRight, {28, 28}, {100, 100}), std::move(onClose));
    return {frame, body, heading};
}

Window PopupWindow(BasePopup& popup, std::string title, Vec2 size, Action onClose, Color ribbon) {
    const Window window = Framed(popup.Object(), std::move(title), size, std::move(onClose), ribbon);
    // Only the frame is animated, so whatever else the popup holds keeps its size.
    Animate(popup, window.frame);
    return window;
}

void Animate(BasePopup& popup, SceneObject& panel) {
    popup.bgScale = panel;
    // OutBack overshoots the full size and settles back; InBack swells a little before it shrinks.
    popup.animShow = Ease::OutBack;
    popup.animHide = Ease::InBack;
    popup.animDuration = 0.28f;
    popup.customScale = kOne * 0.6f;
}

}  // namespace Content::Ui
