/*
 * Builds the interface that isn't tied to one screen: loading screens, the toast, the input
 * blocker, rating, pause, the tutorial, the yes/no question, the main menu's extra buttons and the
 * tooltip. DefineSystemPopups registers the popups and overlays as templates, along with the
 * loading texts. AddYesNoPanel, AddMenuQuestions and AddDescriptor instead build directly on a
 * canvas that the caller passes in. In both cases the code creates widgets and links them to the
 * fields of a game component, which runs them afterwards. Parts that must lie above ordinary
 * popups get a canvas with its own sorting order.
 */
#include "content/screens/popups/system_screens.h"

#include "content/screens/core/settings_screen.h"
#include "content/screens/popups/title_art.h"
#include "content/screens/shape_painter.h"
#include "engine/render/material.h"
#include "game/core/app/scene_flow.h"
#include "game/core/keys.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/popups/loading_popups.h"
#include "game/ui/popups/system_popups.h"
#include "game/ui/popups/tutorial.h"

namespace Content {
namespace {

using Ui::At;
using Ui::Centered;
using Ui::Filling;

constexpr Vec2 kLoadingBarSize{1000, 52};
// Questions lie above ordinary popups, and the topmost order lies above the questions. The toast,
// the menu's loading panel and the tooltip share that last order.
constexpr int kQuestionOrder = Ui::kPopupOrder + 50, kTopmostOrder = Ui::kPopupOrder + 200;

void DefineOverlay(std::string name, Color color) {
    // The colour is captured by value because the template's builder outlives this call.
    Library::DefineTemplate("Popups/" + name, [color](SceneObject& root) {
        Ui::Put(root, Filling());
        auto& sheet = root.Add<UiImage>();
        sheet.color = color;
        // The sheet takes pointer input whatever its colour, so the fully clear "MaskClose" also
        // keeps clicks from what lies beneath.
        sheet.catchesPointers = true;
        root.Add<Quenfel::Framework::Mask>();
    });
}

Ui::Spot LoadingBarSpot() { return At(Side::kBottom, {0, 90}, kLoadingBarSize); }

UiImage& AddLoadingHighlight(SceneObject& parent) {
    // The glow is 80 larger than the bar in both directions and starts 40 lower, so the two share
    // a centre: the bar spans 90 to 142 and the glow 50 to 182, both around 116.
    const Ui::Spot spot = At(Side::kBottom, {0, 50}, kLoadingBarSize + Vec2{80, 80});
    return Ui::Image(parent, "Highlight", spot, Theme::SoftShadow(), Theme::kBrass);
}

// The text stands 14 above the bar, whose top is at 142. The caller chooses the alignment: with
// the left one, the beginning of the text stays put while its end grows or shrinks.
UiText& AddLoadingText(SceneObject& parent, Vec2 align) {
    return Ui::Text(parent, "Progress", At(Side::kBottom, {0, 156}, {250, 60}), "", {.size = 48, .align = align});
}

void BuildFirstLoading(PopupFirstLoading& popup) {
    SceneObject& root = popup.Object();
    popup.sprBG1 = AddTitleBackdrop(root);
    popup.sprBG2 = Ui::Image(root, "Vignette", Filling(), Theme::Vignette(), Theme::kInk.WithAlpha(0.7f));
    popup.txtName = AddLogo(root, Centered({1300, 300}, {0, 130}));
    // Gathers the glow, the bar and the text under one node, so the popup can switch them together
    // through objLoading.
    SceneObject& loading = Ui::Node(root, "Loading");
    popup.objLoading = loading;
    popup.imgLoadingHighlight = AddLoadingHighlight(loading);
    popup.sldLoading = Ui::Meter(loading, "Bar", LoadingBarSpot(), Theme::kBrass);
    popup.txtLoading = AddLoadingText(loading, Side::kLeft);
    // Begins fully transparent and is added last, over the whole screen, so raising its alpha
    // covers everything built above.
    popup.imgBG = Ui::Image(root, "Curtain", Filling(), nullptr, Theme::kInk.WithAlpha(0));
}

void BuildGameLoading(PopupGameLoading& popup) {
    SceneObject& root = popup.Object();
    // The backdrop and the logo stay as they are built here, so no field refers to them, unlike in
    // the first loading popup.
    AddTitleBackdrop(root);
    AddLogo(root, Centered({1300, 300}, {0, 130}));
    popup.imgLoadingHighlight = AddLoadingHighlight(root);
    popup.sldLoading = Ui::Bar(root, "Bar", LoadingBarSpot(), Theme::kBrass);
    popup.txtLoading = AddLoadingText(root, Side::kMiddle);
}

void BuildToast(PopupNotification& popup) {
    constexpr Vec2 kSize{900, 110};
    SceneObject& root = popup.Object();
    // Makes empty nodes that serve purely as positions for the panel to travel between. They have
    // the panel's size and anchor, so their coordinates can be used for it directly.
    const auto point = [&](std::string name, float y) {
        return Ui::Node(root, std::move(name), At(Side::kTop, {0, y}, kSize)).Get<UiRect>();
    };
    popup.popupType = PopupType::PANEL_SUPPORT;
    Ui::SubCanvas(root, kTopmostOrder).overrideSorting = true;
    // The panel enters from and leaves to the same place. It hangs from the top edge and is 110
    // high, so at 140 it is wholly out of view, with 30 to spare; at -24 it rests just below the
    // edge.
    popup.point_1 = popup.point_3 = point("Away", 140);
    popup.point_2 = point("Shown", -24);
    // Starts at the same height as the "Away" point, so it isn't visible before the first slide.
    UiImage& panel = Ui::Image(root, "Toast", At(Side::kTop, {0, 140}, kSize), Theme::Panel());
    Ui::Icon(panel.Object(), "Icon", At(Side::kLeft, {30, 0}, {64, 64}), "bell-ring", Theme::kBrass);
    popup.bgNoti = panel.Box();
    popup.txtContent = Ui::Text(panel.Object(), "Content", Filling({108, 16, 40, 16}), "");
    // The whole panel is the button, not just a part of it.
    Ui::MakeButton(panel.Object(), {&popup, &PopupNotification::ButtonOk});
    // It has no look of its own: it only keeps the popup up while the panel slides out.
    Ui::Animate(popup, Ui::Node(root, "Timer"));
    popup.animHide = Ease::InExpo;
    popup.animDuration = 0.4f;
}

/// A panel rather than a modal popup, whose backdrop would dim the scripted step.
void BuildBlocker(PopupBlockOperation& popup) {
    popup.popupType = PopupType::PANEL;
    Ui::Blocker(popup.Object(), "Sheet");
}

void BuildRating(PopupRating& popup) {
    const Ui::Window window = Ui::PopupWindow(popup, "RATE US", {960, 600}, {&popup, &PopupRating::ButtonClose});
    Ui::Text(window.body, "Question", Ui::AlongTop(80, 10), "How do you like Brasslune?", {.size = Theme::kButtonType});
    SceneObject& row = Ui::Row(window.body, "Stars", Centered({800, 150}, {0, 30}), 14).Object();
    // Each star is an unlit picture with a lit one on top, and objStars holds the lit ones. The
    // numbers start at 1 and the list at 0, so star 3 is objStars[2].
    for (int number = 1; number <= 5; ++number) {
        SceneObject& star =
            Ui::Picture(row, Format("Star{}", number), Centered({140, 140}), Theme::Star(false)).Object();
        popup.objStars.emplace_back(Ui::Picture(star, "Lit", Filling(), Theme::Star()).Object());
        // The number is captured by value, so each star reports its own and not the loop's last
        // one.
        Ui::MakeButton(star, [self = Self(&popup), number] { self->ButtonClickToStar(number); });
    }
    popup.objButton = Ui::Button(window.body, "Rate", At(Side::kBottom, {}, Ui::kButtonSize), "RATE", Theme::kGreen,
                                 {&popup, &PopupRating::ButtonRate})
                          .Object();
}

ItemQuality& AddQualityChoice(SceneObject& row, std::string name) {
    SceneObject& card = Ui::Image(row, std::move(name), Centered({272, 104}), Theme::Card()).Object();
    SceneObject& box = Ui::Image(card, "Box", At(Side::kLeft, {18, 0}, {64, 64}), Theme::Well()).Object();
    auto& item = card.Add<ItemQuality>();
    // Negative margins let the tick stick out of its box of 64 by 64: it measures 84 by 80 and
    // reaches furthest at the top and the right.
    item.objTickOn = Ui::Icon(box, "Tick", Filling({-6, -14, -14, -2}), "check", Theme::kGreen).Object();
    // Left empty here, as the node's name "Low", "Medium" or "High" isn't shown to the player.
    item.txtQualityName = Ui::Text(card, "Name", Filling({92, 0, 14, 0}), "");
    Ui::MakeButton(card, {&item, &ItemQuality::ButtonClick});
    return item;
}

void BuildPause(PopupPause& popup) {
    // One action serves both the window's close button and "RESUME", so the two can't drift apart.
    const Action close{&popup, &PopupPause::ButtonClose};
    SceneObject& body = Ui::PopupWindow(popup, "PAUSED", {1000, 690}, close).body;
    SceneObject& well = Ui::Image(body, "Graphics", Ui::AlongTop(220, 10), Theme::Well()).Object();
    Ui::Text(well, "Heading", Ui::AlongTop(60, 16), "GRAPHICS", {.color = Theme::kSoftText});
    SceneObject& row = Ui::Row(well, "Qualities", Ui::AlongBottom(104, 26), 16).Object();
    popup.itemQuality_Low = AddQualityChoice(row, "Low");
    popup.itemQuality_Medium = AddQualityChoice(row, "Medium");
    popup.itemQuality_High = AddQualityChoice(row, "High");

    // The lower two buttons are 112 high and "RESUME" starts at 142, which leaves 30 between the
    // rows.
    constexpr Vec2 kHalfWidth{440, 112};
    Ui::Button(body, "Resume", Ui::AlongBottom(140, 142), "RESUME", Theme::kGreen, close);
    Ui::Button(body, "Settings", At(Side::kBottomLeft, {}, kHalfWidth), "SETTINGS", Theme::kBlue, &ShowSettings,
               IconSprite("settings", true));
    Ui::Button(body, "MainMenu", At(Side::kBottomRight, {}, kHalfWidth), "MAIN MENU", Theme::kRed,
               {&popup, &PopupPause::ButtonYes}, IconSprite("home", true));
}

/// Rings spread from the fingertip, which is on the hand's object. `turn` points it from other sides.
SceneObject& AddHandVariant(SceneObject& parent, std::string name, float turn) {
    constexpr Vec2 kSize{170, 170};
    // The node has no size and lies on the fingertip, so the turn below swings the hand around
    // that point and the tip stays on its target.
    SceneObject& variant = Ui::Node(parent, std::move(name), Centered({}));
    variant.SetLocalAngles({0, 0, turn});
    Ui::Pulse(Ui::Image(variant, "Ring", Centered({150, 150}), Theme::Ring(9), Theme::kBrass).Object(), 1.35f);
    // Shifts the picture until its fingertip lies on the node's origin. If the tip were at 0.3 of
    // the width, it would be 34 left of the centre, and (0.5 - 0.3) * 170 = 34 moves it back.
    // Pinning the picture there makes the pulse grow from the tip as well, so the tip doesn't
    // wander.
    const Ui::Spot spot = Centered(kSize, (Side::kMiddle - Theme::kFingertip) * kSize).Pinned(Theme::kFingertip);
    Ui::Pulse(Ui::Picture(variant, "Hand", spot, Theme::Hand()).Object(), 1.18f);
    return variant;
}

HandTut& AddTutorialHand(SceneObject& root) {
    // The order is that of objHandTutAllTypes: index 2, for example, is the hand that isn't
    // turned. Moving or inserting an angle changes the hand behind every later index.
    constexpr float kTurns[] = {-35, 30, 0, 60, 90, 135, 180, -135, -90, -60, -15};
    auto& hand = Ui::Node(root, "TutorialHand", Centered({})).Add<HandTut>();
    hand.bg = Ui::Node(hand.Object(), "Variants", Centered({}));
    for (const float turn : kTurns)
        hand.objHandTutAllTypes.emplace_back(AddHandVariant(*hand.bg, Format("Turned{}", turn), turn));
    return hand;
}

void BuildTutorial(PopupTutorial& popup) {
    SceneObject& root = popup.Object();
    // Created first, with the tap sheet, the hint and the hand following as later siblings under
    // the same root.
    HoleMask& hole = *(popup.holeMask = Ui::Node(root, "HoleMask", Centered({})).Add<HoleMask>());
    hole.imgHoleMask = Ui::Image(hole.Object(), "Hole", Centered({200, 200}), nullptr, Theme::kDim);
    hole.bg = hole.imgHoleMask->Object();
    // The image starts with the round hole. Both materials are kept on the component, so it can
    // change the shape without building a new one.
    hole.imgHoleMask->material = hole.material_Circle = HoleMaterial(true);
    hole.material_Retangle = HoleMaterial(false);

    TapContinue& tap = *(popup.tapContinue = Ui::Node(root, "TapContinue").Add<TapContinue>());
    // The button sits on a full blocker, so a tap anywhere on the sheet counts. tap.bg is that
    // sheet, and the prompt is its child, so hiding the sheet hides both.
    tap.bg =
        Ui::MakeButton(Ui::Blocker(tap.Object(), "Continue").Object(), {&tap, &TapContinue::ButtonTapToStart}).Object();
    tap.objPromptText = Ui::Text(*tap.bg, "Prompt", Centered({600, 70}), "Tap to continue").Object();

    TutorialContent& box =
        *(popup.tutorialContent = Ui::Node(root, "Hint", Centered({760, 200})).Add<TutorialContent>());
    box.bg = Ui::Image(box.Object(), "Panel", Filling(), Theme::Panel()).Object();
    box.txtContent = Ui::Text(*box.bg, "Content", Filling(34), "");
    popup.HandTut = AddTutorialHand(root);
}

}  // namespace

// Paints a white texture with the shape left out and puts it on a material of its own. Each call
// makes a new texture and material, so callers should keep the result.
MaterialPtr HoleMaterial(bool round) {
    ShapePainter painter(128, 128);
    // The area of 128 shrinks by 6 on each side to 116. A corner radius of 58 is half of that and
    // turns the box into a circle, while 14 gives a rounded rectangle. Inverse() fills the
    // outside, not the shape.
    painter.Fill(FlatShape::Box(painter.Area().Grown(-6), round ? 58 : 14).Inverse(), Colors::kWhite, 8);
    MaterialPtr material = Material::Unlit(Colors::kWhite, painter.Finish()->texture);
    material->properties.SetFloat(UiProperty::kHole, 1);
    return material;
}

void DefineSystemPopups() {
    const char* const kLoadingTexts[] = {LocalizeKeys::loading_0, LocalizeKeys::loading_1, LocalizeKeys::loading_2,
                                         LocalizeKeys::loading_3};
    // The term's number comes from the position in the array, so the texts must stay in the order
    // of their numbers: the first becomes "Content/loading_0", the last "Content/loading_3".
    for (int step = 0; const char* text : kLoadingTexts) Terms::Define(Format("Content/loading_{}", step++), text);

    // Two overlays that differ just in name and colour: one dims what is below, the other is
    // invisible.
    DefineOverlay("Mask", Theme::kDim);
    DefineOverlay("MaskClose", Colors::kClear);
    Ui::DefinePopup<PopupFirstLoading>(BuildFirstLoading);
    Ui::DefinePopup<PopupGameLoading>(BuildGameLoading);
    Ui::DefinePopup<PopupNotification>(BuildToast);
    Ui::DefinePopup<PopupBlockOperation>(BuildBlocker);
    Ui::DefinePopup<PopupRating>(BuildRating);
    Ui::DefinePopup<PopupPause>(BuildPause);
    Ui::DefinePopup<PopupTutorial>(BuildTutorial);
}

GameUniversalYesNoPopup& AddYesNoPanel(SceneObject& canvas) {
    auto& question = Ui::Node(canvas, "YesNo").Add<GameUniversalYesNoPopup>();
    Ui::SubCanvas(question.Object(), kQuestionOrder).overrideSorting = true;
    SceneObject& content = Ui::Blocker(question.Object(), "Question", Theme::kDim).Object();
    // The content is hidden, but the object with the component stays active, so the question can
    // be raised later by switching its content on.
    content.SetActive(false);
    const Ui::Window window = Ui::Framed(content, "", {980, 520});
    question.Content = content.Get<UiRect>();
    question.HeaderText = window.title;
    // The header's rect is the title's parent, so the whole header can be handled as one piece and
    // not just its text.
    question.HeaderContent = window.title.Object().Parent()->Get<UiRect>();
    question.MessageText = Ui::Text(window.body, "Message", Filling({0, 0, 0, 140}), "", {.size = Theme::kButtonType});

    // Both buttons are made white. Their real colours, green and grey, go to the component below
    // together with the two background images, so it can decide which answer stands out.
    UIButton& yes = Ui::Button(window.body, "Yes", At(Side::kBottom, {190, 0}, Ui::kButtonSize), "YES", Colors::kWhite,
                               {&question, &GameUniversalYesNoPopup::YesClick});
    UIButton& no = Ui::Button(window.body, "No", At(Side::kBottom, {-190, 0}, Ui::kButtonSize), "NO", Colors::kWhite,
                              {&question, &GameUniversalYesNoPopup::NoClick});
    no.Object().Add<GameBackBtn>();
    question.YesButton = yes;
    question.m_MasterBackground = yes.Get<UiImage>();
    question.m_SlaveBackground = no.Get<UiImage>();
    question.m_MasterColor = Theme::kGreen;
    question.m_SlaveColor = Theme::kGrey;
    return question;
}

void AddMenuQuestions(SceneObject& canvas) {
    // The menu logic and its two helpers are all components of the canvas object itself, not of a
    // child.
    auto& menu = canvas.Add<GameUIMain>();
    menu.PanelManager = canvas.Add<GameMenuPopupManager>();
    menu.SceneController = canvas.Add<LoadSceneController>();
    Ui::RoundButton(canvas, "NewGame", At(Side::kTopRight, {-36, -152}, {100, 100}), "reload", Theme::kGrey,
                    {&menu, &GameUIMain::StartNewGame});
    Ui::RoundButton(canvas, "Quit", At(Side::kTopRight, {-36, -36}, {100, 100}), "power", Theme::kGrey,
                    {&menu, &GameUIMain::CloseApplication});

    menu.LoadingPanel = Ui::SwitchedPanel(canvas, "LoadingPanel");
    SceneObject& loading = menu.LoadingPanel->Object();
    // The order puts this panel above the yes/no question, although the question is added to the
    // canvas later.
    Ui::SubCanvas(loading, kTopmostOrder).overrideSorting = true;
    // Makes the backdrop take pointer input, so the menu's buttons can't be clicked through the
    // loading panel.
    AddTitleBackdrop(loading).catchesPointers = true;
    loading.Add<PopupFirstLoadingDelay>().txtLoading = AddLoadingText(loading, Side::kLeft);
    AddYesNoPanel(canvas);
}

void AddDescriptor(SceneObject& canvas) {
    auto& tip = Ui::Node(canvas, "Descriptor", Centered({520, 170})).Add<GameUIDescriptorCore>();
    Ui::SubCanvas(tip.Object(), kTopmostOrder).overrideSorting = true;
    // Keeps a layout on the canvas from placing the tooltip among its other children.
    tip.Object().Add<UiLayoutItem>().ignored = true;
    SceneObject& card = Ui::Image(tip.Object(), "Tip", Filling(), Theme::Card(Theme::kNight)).Object();
    // As with the question, the visible card starts hidden while the component's own object stays
    // active. Container points to the card, which is the part to switch on and off.
    card.SetActive(false);
    tip.Container = card.Get<UiRect>();
    tip.DescriptionText = Ui::Text(card, "Description", Filling(20), "", {.size = 32, .plain = true});
}

}  // namespace Content
