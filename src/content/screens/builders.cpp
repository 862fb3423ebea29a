/*
 * Describes a place in a parent as a Spot, then creates a child there and adds components to it.
 * The placing helpers turn sizes, gaps and offsets into anchors and insets, which Put applies to a
 * rect and Node to a new child's rect. Images and text are such children with one graphic, and
 * larger pieces nest several, earlier ones lying behind later ones. Scrolling lists share a
 * skeleton and differ in the layout on their content.
 */
#include "content/screens/builders.h"

#include "engine/render/material.h"
#include "game/ui/effects/motion_effects.h"
#include "game/ui/effects/shader_effects.h"
#include "game/ui/popups/widgets.h"

// Places, containers, and what is only drawn.

namespace Content::Ui {

namespace {

constexpr float kListPadding = 10, kScrollBarWidth = 8;

// The clear area takes pointers over the whole list, gaps between rows included. Clipping is left
// to the viewport, so the scroll bar, a child of the area, can stick out over the edge.
UiScrollView& ScrollView(SceneObject& parent, std::string name, const Spot& spot, bool vertical) {
    UiImage& area = Image(parent, std::move(name), spot, nullptr, Colors::kClear);
    area.catchesPointers = true;
    SceneObject& viewport = Node(area.Object(), "Viewport");
    viewport.Add<UiClip>();
    // The negative gap makes the bar straddle the edge: for a vertical list the left and right
    // insets are both -4, so 4 units of the 8 lie on each side.
    SceneObject& track = Node(area.Object(), "ScrollBar",
                              vertical ? AlongRight(kScrollBarWidth, -kScrollBarWidth / 2, kListPadding)
                                       : AlongBottom(kScrollBarWidth, -kScrollBarWidth / 2, kListPadding));
    auto& view = area.Object().Add<UiScrollView>();
    view.vertical = vertical;
    view.horizontal = !vertical;
    // The content starts with no length along the scroll and gets it from the layout added later.
    // Pinning the top left keeps the first row in place while it grows.
    view.content =
        Node(viewport, "Content", (vertical ? AlongTop(0) : AlongLeft(0)).Pinned(Side::kTopLeft)).Get<UiRect>();
    view.thumb = Image(track, "Thumb", Filling(), Theme::Rounded(4), Theme::kSoftText.WithAlpha(0.6f)).Box();
    return view;
}

UiScrollView& ScrollStack(SceneObject& parent, std::string name, const Spot& spot, float spacing, bool vertical) {
    UiScrollView& view = ScrollView(parent, std::move(name), spot, vertical);
    auto& stack = view.content->Object().Add<UiStack>();
    stack.vertical = vertical;
    stack.spacing = spacing;
    stack.padding = kListPadding;
    stack.stretchAcross = stack.fitContent = true;
    return view;
}

Ref<GamePresentationSetup> PanelFade() {
    constexpr const char* kPath = "Ui/PanelFade";
    // The lookup guards the definition: the first panel defines the asset and later ones share it.
    // PanelGraph does the same.
    if (!Library::FindAsset<GamePresentationSetup>(kPath)) {
        Library::DefineAsset<GamePresentationSetup>(kPath, [](GamePresentationSetup& setup) {
            setup.config = {.alphaCurve = {{{0, 0, 2, 2}, {1, 1, 0, 0}}}, .animationSpeed = 5};
        });
    }
    return Library::GetAsset<GamePresentationSetup>(kPath);
}

Ref<AnimGraph> PanelGraph() {
    constexpr const char* kPath = "Ui/PanelGraph";
    if (!Library::FindAsset<AnimGraph>(kPath)) {
        Library::DefineAsset<AnimGraph>(kPath, [](AnimGraph& graph) {
            AnimLayer& layer = graph.AddLayer();
            // The switch "Open" alone moves the panel between its two states, so code that opens
            // it must use this exact name.
            layer.Add("Closed").To("Opened", {When::On("Open")});
            layer.Add("Opened").To("Closed", {When::Off("Open")});
        });
    }
    return Library::GetAsset<AnimGraph>(kPath);
}

}  // namespace

Spot At(Vec2 side, Vec2 offset, Vec2 size) {
    // Insets count inwards from the anchors, so top and right change sign. For a 48 x 48 badge at
    // the top right with offset {14, 14}, low is {-34, -34} and high {14, 14}, giving insets {-34,
    // -14, -14, -34}: it sticks out 14 past the corner.
    const Vec2 low = offset - size * side, high = low + size;
    return {side, side, {low.x, -high.y, -high.x, low.y}};
}

Spot Centered(Vec2 size, Vec2 offset) { return At(Side::kMiddle, offset, size); }
Spot Filling(Insets insets, Vec2 low, Vec2 high) { return {low, high, insets}; }

Spot AlongTop(float height, float gap, float inset) {
    // Both anchors lie on the top edge, so the bottom inset must be negative to give the strip its
    // height. AlongTop(60, 8, 16) gives {16, 8, 16, -68}: a strip from 8 to 68 below the edge. The
    // other strips mirror this.
    return {Side::kTopLeft, Side::kTopRight, {inset, gap, inset, -gap - height}};
}

Spot AlongBottom(float height, float gap, float inset) {
    return {Side::kBottomLeft, Side::kBottomRight, {inset, -gap - height, inset, gap}};
}

Spot AlongLeft(float width, float gap, float inset) {
    return {Side::kBottomLeft, Side::kTopLeft, {gap, inset, -gap - width, inset}};
}

Spot AlongRight(float width, float gap, float inset) {
    return {Side::kBottomRight, Side::kTopRight, {-gap - width, inset, gap, inset}};
}

UiRect& Put(SceneObject& object, const Spot& spot) {
    auto& rect = object.Require<UiRect>();
    rect.SetPivot(spot.pivot);
    return rect.Stretch(spot.insets, spot.low, spot.high);
}

SceneObject& Canvas(SceneObject& object, int sortingOrder) {
    object.SetLayer(Layers::kUi);
    auto& scaler = object.Add<UiScaler>();
    scaler.match = CanvasResolution::MatchFor(Screen::Aspect());
    object.Add<CanvasResolution>()._canvasScaler = scaler;
    object.Add<UiHitTester>();
    auto& canvas = object.Add<UiCanvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitScreen();
    return object;
}

SceneObject& PopupCanvas() {
    SceneObject& root = Canvas(SceneObject::Create("Popups"), kPopupOrder);
    root.Add<PopupManager>();
    return root;
}

SceneObject& Node(SceneObject& parent, std::string name, const Spot& spot) {
    return Put(parent.AddChild(std::move(name)), spot).Object();
}

UiCanvas& SubCanvas(SceneObject& object, int sortingOrder) {
    object.Add<UiHitTester>();
    auto& canvas = object.Add<UiCanvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

AnimPlayer& SwitchedPanel(SceneObject& parent, std::string name) {
    SceneObject& panel = Node(parent, std::move(name));
    // Switched off before its components are added, so that the panel stays hidden until something
    // opens it.
    panel.SetActive(false);
    panel.Add<UiGroup>();
    panel.Add<GamePresentationUICompo>().m_Config = PanelFade();
    auto& animator = panel.Add<AnimPlayer>();
    animator.realTime = true;
    animator.SetGraph(PanelGraph());
    return animator;
}

UiStack& Row(SceneObject& parent, std::string name, const Spot& spot, float spacing) {
    auto& stack = Node(parent, std::move(name), spot).Add<UiStack>();
    stack.spacing = spacing;
    return stack;
}

UiStack& Column(SceneObject& parent, std::string name, const Spot& spot, float spacing) {
    UiStack& stack = Row(parent, std::move(name), spot, spacing);
    stack.vertical = true;
    return stack;
}

UiGrid& Grid(SceneObject& parent, std::string name, const Spot& spot, Vec2 cellSize, float spacing) {
    auto& grid = Node(parent, std::move(name), spot).Add<UiGrid>();
    grid.cellSize = cellSize;
    grid.spacing = {spacing, spacing};
    return grid;
}

UiScrollView& ScrollColumn(SceneObject& parent, std::string name, const Spot& spot, float spacing) {
    return ScrollStack(parent, std::move(name), spot, spacing, true);
}

UiScrollView& ScrollRow(SceneObject& parent, std::string name, const Spot& spot, float spacing) {
    return ScrollStack(parent, std::move(name), spot, spacing, false);
}

UiScrollView& ScrollGrid(SceneObject& parent, std::string name, const Spot& spot, Vec2 cellSize, float spacing) {
    // Starts from ScrollView, not ScrollStack, because a grid lays out this content in place of a
    // stack.
    UiScrollView& view = ScrollView(parent, std::move(name), spot, true);
    auto& grid = view.content->Object().Add<UiGrid>();
    grid.cellSize = cellSize;
    grid.spacing = {spacing, spacing};
    grid.padding = kListPadding;
    grid.fitContent = true;
    return view;
}

UiSnapList& SnapList(SceneObject& parent, std::string name, const Spot& spot, float pitch) {
    UiImage& area = Image(parent, std::move(name), spot, nullptr, Colors::kClear);
    area.catchesPointers = true;
    SceneObject& viewport = Node(area.Object(), "Viewport");
    viewport.Add<UiClip>();
    auto& list = area.Object().Add<UiSnapList>();
    // Unlike a scroll view's content, this fills the viewport and carries no layout of its own.
    list.content = Node(viewport, "Content").Get<UiRect>();
    list.pitch = pitch;
    return list;
}

UiImage& Image(SceneObject& parent, std::string name, const Spot& spot, SpritePtr sprite, Color tint) {
    auto& image = Node(parent, std::move(name), spot).Add<UiImage>();
    image.sprite = std::move(sprite);
    image.color = tint;
    return image;
}

UiImage& Picture(SceneObject& parent, std::string name, const Spot& spot, SpritePtr sprite, Color tint) {
    UiImage& image = Image(parent, std::move(name), spot, std::move(sprite), tint);
    image.keepAspect = true;
    return image;
}

UiImage& Icon(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color tint) {
    return Picture(parent, std::move(name), spot, IconSprite(icon, true), tint);
}

UiImage& Blocker(SceneObject& parent, std::string name, Color color) {
    UiImage& sheet = Image(parent, std::move(name), Filling(), nullptr, color);
    sheet.catchesPointers = true;
    return sheet;
}

SceneObject& Sunburst(SceneObject& parent, const Spot& spot, Color color) {
    SceneObject& burst = Node(parent, "Sunburst", spot);
    // Only the rays turn. The glow is their sibling, not their child, so it keeps still.
    Picture(burst, "Rays", Filling(), Theme::Rays(), color.WithAlpha(0.75f)).Object().Add<RotateFx>().speed = 18;
    Picture(burst, "Glow", Filling(), Theme::Glow(), Lighter(color, 0.5f).WithAlpha(0.7f));
    return burst;
}

void Shine(SceneObject& graphic) {
    auto& shine = graphic.Add<UIColorShine>();
    shine.m_Shader = Material::Unlit();
    shine.shineWidth = 0.16f;
    shine.shineEmission = 0.45f;
    // The band crosses from 0.3 before the graphic to 0.3 past it in 0.9 seconds, then waits
    // outside until 3.2, so the loop's jump back goes unseen. A wider band needs end points
    // further out.
    graphic.Add<ShineAnimation>().animCurve =
        Curve::Straight({{0, -0.3f}, {0.9f, 1.3f}, {3.2f, 1.3f}}, Curve::Ends::Loop);
}

void Pulse(SceneObject& object, float scale, float seconds) {
    auto& pulse = object.Add<ScaleFx>();
    pulse.loop = true;
    pulse.endScaleValue = scale;
    pulse.duration = seconds;
}

UiText& Text(SceneObject& parent, std::string name, const Spot& spot, std::string text, const Type& type) {
    auto& label = Node(parent, std::move(name), spot).Add<UiText>();
    label.text = std::move(text);
    return Style(label, type);
}

UiText& Style(UiText& label, const Type& type) {
    label.color = type.color;
    label.format = {
        .size = type.size, .typeface = type.plain ? Typeface::Regular : Typeface::Bold, .alignment = type.align};
    // Returning here leaves the label's outline and shadow as they were. Other text gets both in
    // proportion: at size 40 the outline is 1.5 + 2 = 3.5 and the shadow 2.4.
    if (type.plain) return label;
    label.format.letterSpacing = 0.025f;
    label.outline = 1.5f + type.size * 0.05f;
    label.shadow = type.size * 0.06f;
    label.outlineColor = Theme::kInk;
    return label;
}

UiText& Counter(SceneObject& parent, std::string name, const Spot& spot, SpritePtr icon, std::string amount) {
    UiImage& glass = Image(parent, std::move(name), spot, Theme::Glass());
    // Everything inside scales with the height, so the spot must already give a real one. At 60
    // the icon is 72 square and hangs out 14.4 on the left, ending at 57.6, and the amount starts
    // at 61.2 in type of 37.2.
    const float height = glass.Box().Size().y, side = height * 1.2f;
    Picture(glass.Object(), "Icon", At(Side::kLeft, {-side * 0.2f, 0}, {side, side}), std::move(icon));
    return Text(glass.Object(), "Amount", Filling({side * 0.85f, 0, height * 0.3f, 0}), std::move(amount),
                {.size = height * 0.62f, .align = Side::kRight});
}

UiText& Badge(SceneObject& parent, std::string name, std::string text) {
    UiImage& dot =
        Image(parent, std::move(name), At(Side::kTopRight, {14, 14}, {48, 48}), Theme::RoundButton(Theme::kRed));
    return Text(dot.Object(), "Count", Filling({5, 0, 5, 3}), std::move(text), {.size = Theme::kSmallType});
}

UiImage& VideoMark(SceneObject& parent) {
    return Picture(parent, "Video", At(Side::kTopRight, {14, 14}, {52, 52}), Theme::VideoBadge());
}

UiImage& Bar(SceneObject& parent, std::string name, const Spot& spot, Color color) {
    SceneObject& track = Image(parent, std::move(name), spot, Theme::Well()).Object();
    return Image(track, "Fill", Filling(4), Theme::BarFill(color));
}

UiSlider& Meter(SceneObject& parent, std::string name, const Spot& spot, Color color) {
    SceneObject& track = Image(parent, std::move(name), spot, Theme::Well()).Object();
    auto& meter = track.Add<UiSlider>();
    // One colour for all three states keeps the meter from changing its look when it is disabled
    // or touched.
    meter.colors.pressed = meter.colors.disabled = meter.colors.normal;
    // The margin of 4 is on FillArea, so the fill can be resized against a parent that already
    // leaves the well's rim free.
    meter.fill = Image(Node(track, "FillArea", Filling(4)), "Fill", Filling(), Theme::BarFill(color)).Box();
    return meter;
}

}  // namespace Content::Ui
