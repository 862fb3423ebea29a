/*
 * Builds the HUD's overlay objects once and hands references to them to the controllers that run
 * them. DefineOverlayContent registers builders under the path constants, and AddMessageFeed and
 * AddScreenMarkers look the results up by the same constants. AddDialogue returns its panel
 * because AddScreenMarkers takes it, so the dialogue has to be built before the markers.
 * FeedLineMotion holds the one piece of frame-by-frame logic written here.
 */
#include "content/screens/hud/hud_parts.h"

#include "content/art/cast/people.h"
#include "content/art/cast/speech.h"
#include "content/data/story.h"
#include "engine/render/camera.h"
#include "engine/ui/key_binding.h"
#include "game/ui/hud/dialogue.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/hud/screen_markers.h"

#include <map>

// What the HUD lays over the city: feed, dialogue, markers and the danger sheet. Their controllers sit on the canvas,
// which is never switched off.

namespace Content {
namespace {

using Ui::At;
using Ui::Centered;
using Ui::Filling;

constexpr const char *kFeedLinePath = "Hud/FeedLine", *kMarkerPath = "Hud/Marker", *kIndicatorPath = "Hud/Indicator";
constexpr const char* kMarkTypesPath = "Hud/MarkTypes";
constexpr Vec2 kFeedLineSize{640, 40};
// Used twice: FeedLineMotion ends its fade at this age, and AddMessageFeed passes it to the feed
// as the message's lifetime. With two separate values a line could vanish in mid-fade or linger
// unseen.
constexpr float kFeedLineSeconds = 3;

// The template and the feed's start node share this spot, so both have the anchor and size from
// which FeedLineMotion measures its positions.
Ui::Spot FeedLineSpot() { return At(Side::kTopLeft, {}, kFeedLineSize); }

/// Fades a feed line in and out, and moves it down a row for each newer one. A new line waits, unseen, for its row.
class FeedLineMotion : public Component {
    // Hides the text until the first late frame has worked out its alpha and place. Otherwise a
    // line that is shown again could flash where it last stood.
    void OnEnable() override { Get<UiText>()->renderAlpha = 0; }
    void OnDisable() override {
        // Starts afresh only if the line itself was switched off. When a parent is hidden, the
        // line is still active in its own right, so it keeps its age and row and later carries on
        // from there.
        if (!Object().ActiveSelf()) age = row = 0;
    }

    void OnLateFrame() override {
        constexpr float kMoveSeconds = 0.15f, kFadeSeconds = 0.25f;
        const std::vector<SceneObject*>& lines = Object().Parent()->Children();
        // Counts the active siblings after this one, so the order of the children has to be the
        // order of age, newest last. Inactive siblings take up no row.
        const auto newer = std::count_if(lines.begin() + Object().IndexInParent() + 1, lines.end(),
                                         [](const SceneObject* line) { return line->ActiveSelf(); });
        age += Clock::Delta();
        // The step is one row per 0.15 s, so a line pushed down by two newer ones at once takes
        // 0.3 s.
        row = Approach(row, static_cast<float>(newer), Clock::Delta() / kMoveSeconds);
        // Stays 0 for the first 0.15 s, while the older lines clear the top row, and reaches 1 at
        // 0.4 s.
        const float arrived = Smooth((age - kMoveSeconds) / kFadeSeconds);
        UiText& text = *Get<UiText>();
        // The second factor is 1 until the age of 2.75 s and falls to 0 at 3 s.
        text.renderAlpha = arrived * Saturate((kFeedLineSeconds - age) / kFadeSeconds);
        // This places the line's middle. While the line arrives, x slides from 280 to 320, half
        // the width; y is -20 in row 0, -60 in row 1 and -100 in row 2.
        text.Box().SetAnchoredPosition({kFeedLineSize.x / 2 - (1 - arrived) * 40, -kFeedLineSize.y * (row + 0.5f)});
    }

    float age = 0, row = 0;
};

void BuildFeedLine(SceneObject& root) {
    Ui::Put(root, FeedLineSpot());
    Ui::Style(root.Add<UiText>(), {.size = 34, .align = Side::kLeft});
    root.Add<FeedLineMotion>();
    root.Add<MarkerKeepClear>();
}

// View has to offer m_CanvasGroup and m_Image. The group starts at alpha 0, so the marker is not
// seen until something raises it, and the icon has no sprite until one is set.
template <class View>
View& AddMarkerView(SceneObject& object, float side) {
    Ui::Put(object, Centered({side, side}));
    auto& view = object.Add<View>();
    view.m_CanvasGroup = object.Add<UiGroup>();
    view.m_CanvasGroup->alpha = 0;
    view.m_Image = Ui::Picture(object, "Icon", Filling(), nullptr);
    return view;
}

UiText& AddDistanceLabel(SceneObject& marker) {
    return Ui::Text(marker, "Distance", At(Side::kBottom, {0, -36}, {180, 36}), "", {.size = 30});
}

void BuildIndicator(SceneObject& root) {
    Ui::Put(root, Centered({60, 60}));
    auto& indicator = root.Add<TargetIndicator>();
    indicator.box = Ui::Icon(root, "Box", Filling(), "alert-box");
    indicator.arrow = Ui::Picture(root, "Arrow", Filling(4), Theme::Pointer());
    indicator.distance = AddDistanceLabel(root);
}

void FillMarkTypes(GameMarkListBaseCore& types) {
    const struct {
        const char *type, *icon;
        Color color;
    } kLooks[] = {{"None", "map-marker", Theme::kGrey},    {"Pickup", "package-variant-closed", Theme::kGreen},
                  {"Kill", "crosshairs-gps", Theme::kRed}, {"Enter", "car", Theme::kBlue},
                  {"Exit", "exit-to-app", Theme::kOrange}, {"Use", "hand-pointing-right", Theme::kTeal}};
    // The look's colour goes into the medallion; the color field of the mark type itself is left
    // at its default value.
    for (const auto& look : kLooks) {
        types.Add({.markType = look.type,
                   .icon = Theme::Medallion(look.icon, look.color),
                   .color = {},
                   .scale = kOne,
                   .offset = {0, 2.4f},
                   .hideDistance = 2});
    }
}

}  // namespace

void AddMessageFeed() {
    SceneObject& panel = Ui::Node(Hud::Game(), "Feed", At(Side::kTopLeft, {36, -578}, {kFeedLineSize.x, 140}));
    auto& feed = Hud::Canvas().Add<GameInGameLogControl>();
    feed.InGameLogPanel = panel;
    feed.StartTextPosition = Ui::Node(panel, "Start", FeedLineSpot()).Get<UiRect>();
    feed.TextSample = Library::Template(kFeedLinePath).Get<UiText>();
    feed.StartedShowTime = 0.6f;
    feed.MessageLifeTime = kFeedLineSeconds;
}

SceneObject& AddDialogue() {
    auto& control = Hud::Canvas().Add<GameDialogPopupControl>();
    SceneObject& panel = Ui::SwitchedPanel(Hud::Canvas(), "Dialogue").Object();
    control.DialogPanel = panel;
    // Fetched once, so the popup manager has to be on the canvas before the dialogue is built.
    control.MenuManager = Hud::Canvas().Get<GameMenuPopupManager>();

    // The sheet fills the panel and is itself the button, so a tap beside the box moves the
    // dialogue on too.
    UiImage& sheet = Ui::Image(panel, "Continue", Filling(), Theme::Vignette(), Theme::kInk.WithAlpha(0.8f));
    Ui::MakeButton(sheet.Object(), {&control, &GameDialogPopupControl::Continue}).isScale = false;
    sheet.Object().Add<GameBackBtn>();
    SceneObject& box = Ui::Image(panel, "Box", At(Side::kBottom, {0, 50}, {1500, 290}), Theme::Panel()).Object();
    const SpritePtr anyone = Theme::Medallion("message-text", Theme::kBlue);
    control.SpeakerFace = Ui::Picture(box, "Speaker", At(Side::kLeft, {44, -6}, {170, 170}), anyone);
    // The faces are drawn when their actor first speaks in this scene, and go with it.
    control.FaceOf = [anyone, faces = std::make_shared<std::map<std::string, std::vector<SpritePtr>, std::less<>>>()](
                         const std::string& actor, char said) {
        // An actor without a look gets the shared medallion, and nothing is cached for it.
        const std::optional<std::string_view> look = LookOfActor(actor);
        if (!look) return anyone;
        auto drawn = faces->find(actor);
        // The portraits are made on a miss, and later calls for the actor reuse them. The map sits
        // behind a shared pointer, so copies of this function use one cache.
        if (drawn == faces->end()) drawn = faces->emplace(actor, SpeakingPortraits(*look)).first;
        // The call to at throws if the set has no such index, so SpeakingPortraits must supply a
        // picture for each mouth that PortraitMouthOf can return.
        return drawn->second.at(static_cast<std::size_t>(PortraitMouthOf(said)));
    };
    SceneObject& ribbon = Ui::Image(box, "Ribbon", At(Side::kTopLeft, {150, 50}, {560, 100}), Theme::Banner()).Object();
    control.ActorText = Ui::Text(ribbon, "Actor", Filling({72, 8, 72, 28}), "", {.size = Theme::kButtonType});
    control.DialogText = Ui::Text(box, "Line", Filling({250, 62, 130, 30}), "",
                                  {.size = Theme::kButtonType, .align = Side::kTopLeft, .plain = true});

    SceneObject& next = Ui::Node(box, "Next", At(Side::kBottomRight, {-36, 30}, {84, 84}));
    Ui::Pulse(Ui::Icon(next, "Arrow", Filling(), "chevron-double-right", Theme::kBrass).Object(), 1.2f);
    auto& keys = sheet.Object().Add<UiKeyBinding>();
    keys.keys = {Key::Space, Key::Return, Key::MouseLeft};
    keys.hint = Ui::KeyCap(Ui::Node(next, "Hint", At(Side::kTop, {0, 44}, {64, 40})), "Space");
    return panel;
}

void AddScreenMarkers(Camera& camera, SceneObject& dialoguePanel) {
    SceneObject& layer = Hud::Game().At("Markers");
    layer.Add<OffScreenIndicator>().indicatorPrefab = Library::Template(kIndicatorPath).Get<TargetIndicator>();

    auto& quest = AddMarkerView<GameUIMarkShow>(layer.AddChild("QuestMarker"), 76);
    quest.m_Image->sprite = Theme::Medallion("target", Theme::kRed);
    quest.m_DistanceLabel = AddDistanceLabel(quest.Object());
    quest.m_ColorB = Hex(0xffd9a0).WithAlpha(0.7f);
    // Rises from 0 to 1 by 0.6 and then runs back, so a full cycle is 1.2 long on the curve's time
    // axis.
    quest.m_Curve = {{{0, 0}, {0.6f, 1}}, Curve::Ends::Mirror};
    quest.Object().SetActive(false);

    auto& markers = Hud::Canvas().Add<GameUIMarkControl>();
    markers.m_Camera = camera;
    markers.m_StaticMark.mark = quest;
    markers.m_StaticMark.offset = kUp * 2.4f;
    markers.holdOnEdge = true;
    // In fractions of the view, x runs from 0.06 to 0.94 and y from 0.14 to 0.80, which leaves the
    // top fifth free.
    markers.m_RectView = {0.06f, 0.14f, 0.88f, 0.66f};  // Below the HUD's top row.
    markers.m_DialogWindow = dialoguePanel;
    markers.m_MarksData = Library::GetAsset<GameMarkListBaseCore>(kMarkTypesPath);
    markers.m_MarkParent = layer;
    markers.m_UIMarkSimplePrefab = Library::Template(kMarkerPath).Get<GameUIMarkShowBase>();
}

void AddDangerOverlay() {
    SceneObject& sheet = Ui::Image(Hud::Game(), "Danger", Filling(), Theme::Vignette(), Theme::kRed).Object();
    // As the first child, the sheet is drawn under the other parts of the HUD that share its
    // parent.
    sheet.SetIndexInParent(0);
    sheet.SetActive(false);
    auto& danger = Hud::Canvas().Add<DangerIndicator>();
    danger.Panel = sheet;
    danger.MinAlpha = 0.2f;
    danger.Duration = 0.6f;
}

void DefineOverlayContent() {
    Library::DefineTemplate(kFeedLinePath, BuildFeedLine);
    // The lambda supplies the side of 54, since a template's builder is given the root and nothing
    // else.
    Library::DefineTemplate(kMarkerPath, [](SceneObject& root) { AddMarkerView<GameUIMarkShowBase>(root, 54); });
    Library::DefineTemplate(kIndicatorPath, BuildIndicator);
    Library::DefineAsset<GameMarkListBaseCore>(kMarkTypesPath, FillMarkTypes);
}

}  // namespace Content
