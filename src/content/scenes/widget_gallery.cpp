/*
 * Builds a scene that shows the game's interface widgets in use, on three tabbed pages of
 * captioned cards. Each `Add...` function for a card fills the empty area that `AddCaptioned`
 * returns, and the `Fill...` functions decide what goes on which page. `BuildGallery` first sets
 * up the canvas and the panels for winning and losing, since the popup buttons are bound to them,
 * then fills the pages and puts the tabs over them. Buttons act through handles or shared state
 * captured in their callbacks, because the builder's local variables are gone by the time they are
 * clicked. The coin, the model and the thumbnail stage are library templates, registered
 * beforehand by `DefineWidgetGallery`.
 */
#include "content/scenes/widget_gallery.h"

#include "content/art/models/models.h"
#include "content/screens/popups/system_screens.h"
#include "content/screens/popups/title_art.h"
#include "content/sound/sounds.h"
#include "engine/audio/speaker.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "game/core/keys.h"
#include "game/hero/input/buttons.h"
#include "game/ui/effects/motion_effects.h"
#include "game/ui/effects/shader_effects.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/money_effects.h"
#include "game/ui/hud/thumbnails.h"
#include "game/ui/popups/loading_popups.h"
#include "game/ui/popups/system_popups.h"
#include "game/ui/popups/widgets.h"

namespace Content {
namespace {

using Quenfel::Framework::SettingDropDown;
using Quenfel::Framework::SwapGroupEffect;
using Quenfel::Framework::SwapSprite;
using Quenfel::Framework::ToggleCustom;
using Ui::At;
using Ui::Centered;
using Ui::Filling;

// Names under which `DefineWidgetGallery` registers the templates and by which the cards ask for
// them, so both sides must use these constants.
constexpr const char *kStagePath = "ModelUI", *kCoinPath = "Gallery/Coin", *kModelPath = "Gallery/Model";
constexpr Vec2 kSmallButton{300, 96};

// Adds a card with a caption at its foot and returns the area above it for the sample. The card
// has no size of its own, as the page's grid sets it. The caption names the card before it is
// moved into the text, and that order must stay.
SceneObject& AddCaptioned(SceneObject& page, std::string caption) {
    SceneObject& card = Ui::Image(page, caption, Centered({}), Theme::Card()).Object();
    Ui::Text(card, "Caption", Ui::AlongBottom(50, 8, 12), std::move(caption), {.size = 30, .color = Theme::kSoftText});
    // The last margin, 60, keeps the sample clear of the caption.
    return Ui::Node(card, "Sample", Filling({16, 16, 16, 60}));
}

void AddDropDown(SceneObject& sample) {
    const Ui::Spot home = At(Side::kLeft, {}, {84, 84});
    auto& dropDown = sample.Add<SettingDropDown>();
    // `x` grows before it is used, so the three buttons stand at 88, 176 and 264. The place at 0
    // is left for the button that folds them out.
    for (float x = 0; const char* icon : {"volume-high", "music-note", "vibrate"}) {
        UIButton& child = Ui::RoundButton(sample, icon, At(Side::kLeft, {x += 88, 0}, {80, 80}), icon, Theme::kTeal);
        dropDown.objButtonChildrens.emplace_back(child.Object().Add<ObjAwakePosition>());
    }
    UIButton& button = Ui::RoundButton(sample, "FoldOut", home, "settings", Theme::kBlue,
                                       {&dropDown, &SettingDropDown::ButtonSetting});
    // The drop-down keeps the swap, and `look` names the same object to fill in its two pictures:
    // the gear for off and the chevron for on.
    SwapSprite& look = *(dropDown.swapSpriteButtonSetting = button.Object().Add<SwapSprite>());
    look.objOff = Ui::IconOf(button).Object();
    look.objOn = Ui::Icon(button.Object(), "Open", Filling(16), "chevron-left").Object();
}

// A purse that counts up while coins fly to it from the button. The coins belong to the canvas and
// not to the card, since they are effects of the whole screen.
void AddCoinShower(SceneObject& sample, SceneObject& canvas) {
    UiText& amount = Ui::Counter(sample, "Purse", At(Side::kTop, {}, {240, 52}), Theme::Coin(), "0");
    const Ref<TextValueCountTo> counter = amount.Object().Add<TextValueCountTo>();
    auto& gold = Ui::Node(canvas, "Coins").Add<GoldManager>();
    gold.animatedCoinPrefab = Library::Template(kCoinPath).Get<GoldFly>();
    gold.maxCoins = 20;
    gold.minAnimDuration = 0.4f;
    gold.maxAnimDuration = 0.9f;
    gold.spread = 90;
    UIButton& button =
        Ui::Button(sample, "Earn", At(Side::kBottom, {}, kSmallButton), "+250", Theme::kGreen, {}, Theme::Coin());
    // The interval between repeats shrinks from 0.3 to 0.1 along the curve, so the repeats speed
    // up.
    button.Object().Add<GameButtonRepeat>().m_RepeatRetriggerIntervalCurve = Curve::Straight({{0, 0.3f}, {0.2f, 0.1f}});
    // The sum lives behind a shared pointer because the callback can't change what it holds by
    // value. It survives from click to click, and the purse counts to 250, then 500, then 750.
    button.clicked.Add([counter, from = Self(&button.Object()), total = std::make_shared<int>()] {
        GoldManager::Instance()->SpawnGold(counter->Object().Position(), from, 1, 6);
        counter->newValueTo(*total += 250, 0.6f, 0.3f);
    });
}

// The manager and its list have to exist before the loader's `Init`. They get an object of their
// own at the top of the scene, apart from the page.
void AddThumbnail(SceneObject& sample) {
    auto& manager = SceneObject::Create("Thumbnails").Add<ModelUIManager>();
    manager.lstModelUIList.emplace_back(manager.Object().Add<ModelUIList>());
    auto& picture = Ui::Node(sample, "Picture", Centered({260, 260})).Add<UiRawImage>();
    sample.Add<ItemUILoader>().Init(kStagePath, kModelPath, "gallery", picture, false);
}

// The toggle hands its new value straight to the fade, which works on the gem. The sunburst behind
// it has no such effect and keeps its colours.
void AddEffects(SceneObject& sample) {
    Ui::Sunburst(sample, Centered({260, 260}, {-70, 0}));
    SceneObject& gem = Ui::Picture(sample, "Gem", Centered({130, 130}, {-70, 0}), Theme::Gem()).Object();
    gem.Add<UIColorBlackWhite>().m_Shader = Material::Unlit();
    auto& fade = gem.Add<BlackWhiteAmimation>();
    fade.speed = 4;
    UiToggle& grey = Ui::Toggle(sample, "Grey", Centered({80, 80}, {100, 0}));
    grey.changed.Add(&fade, &BlackWhiteAmimation::SetBlackWhite);
}

constexpr Vec2 kPictureSize{150, 150}, kSmallPicture{110, 110};

void AddFlipBook(SceneObject& sample) {
    constexpr float kFrameSeconds = 0.4f;
    UiImage& book = Ui::Picture(sample, "FlipBook", Centered(kPictureSize), Theme::Coin());
    auto& flip = book.Object().Add<GifAnimator>();
    flip.m_TargetImage = book;
    // Three frames of 0.4 seconds, so one round takes 1.2. Each frame is taken by value, as the
    // elements of the braced list are constant and couldn't be moved from.
    for (SpritePtr frame : {Theme::Coin(), Theme::Gem(), Theme::Star()})
        flip.m_Images.push_back({std::move(frame), kFrameSeconds});
}

/// A wheel that turns in real time beside a coin that turns in game time: a pause stops only the coin.
void AddSpinners(SceneObject& sample) {
    auto& turn = Ui::Icon(sample, "Wheel", Centered(kPictureSize, {-100, 0}), "settings", Theme::kTeal)
                     .Object()
                     .Add<RotateEffect>();
    turn.z = turn.UntimeScale = true;
    Ui::Picture(sample, "Turning", Centered(kPictureSize, {100, 0}), Theme::Coin()).Object().Add<Rotate>();
}

// The button only switches the note on again. Hiding it is left to the component on the note
// itself.
void AddHidingNote(SceneObject& sample) {
    SceneObject& note =
        Ui::Text(sample, "Note", Ui::AlongTop(80), "Gone in five seconds.", {.size = 30, .color = Theme::kSoftText})
            .Object();
    note.Add<TurnOffIn10sec>();
    Ui::Button(sample, "Remind", At(Side::kBottom, {}, kSmallButton), "AGAIN", Theme::kViolet,
               [note = Self(&note)] { note->SetActive(true); });
}

/// The slide notes where the two pictures are when it is first switched on, so it waits for its first use, when the
/// page has been laid out.
void AddSlide(SceneObject& sample) {
    // The pictures are added to the card and not to this object, so they can be seen while it is
    // still switched off.
    SceneObject& slider = sample.AddChild("Slider");
    slider.SetActive(false);
    auto& swap = slider.Add<SwapGroupEffect>();
    swap.obj_1 = Ui::Picture(sample, "Left", Centered(kSmallPicture, {-100, 45}), Theme::Coin()).Object();
    swap.obj_2 = Ui::Picture(sample, "Right", Centered(kSmallPicture, {100, 45}), Theme::Gem()).Object();
    Ui::Button(sample, "Slide", At(Side::kBottom, {}, kSmallButton), "SLIDE", Theme::kBlue,
               [swap = Self(&swap), rightward = std::make_shared<bool>()] {
                   // Must come before `Swap`, which needs the places that are noted when the
                   // object is first switched on. On later clicks it changes nothing.
                   swap->Object().SetActive(true);
                   // The flag starts as false and is flipped before it is passed on, so the first
                   // slide gets true, the second false, and so on.
                   swap->Swap(*rightward ^= true, {});
               });
}

// The tick mark is assigned before `Init`, so that the box already has its picture when it takes
// its first state, unticked.
void AddTickBox(SceneObject& sample) {
    auto& tick = sample.Add<ToggleCustom>();
    tick.objTick = Ui::Icon(sample, "TickMark", Centered(kSmallPicture, {0, 45}), "check", Theme::kGreen).Object();
    tick.Init(false);
    Ui::Button(sample, "Switch", At(Side::kBottom, {}, kSmallButton), "SWITCH", Theme::kOrange,
               {&tick, &ToggleCustom::OnClick});
}

/// A word that shows while the button under it is held: the button's down and up relays switch its group.
void AddPressAndHold(SceneObject& sample) {
    SceneObject& word = Ui::Text(sample, "Held", Ui::AlongTop(80), "HELD", {.size = Theme::kTitleType}).Object();
    auto& hider = word.Add<GameUIHiderCompo>();
    // The group has to be there before `SetVisible`. The word's object itself stays active, and
    // just its group is shown or hidden.
    hider.m_CanvasGroup = word.Add<UiGroup>();
    hider.SetVisible(false);
    SceneObject& button =
        Ui::Button(sample, "Hold", At(Side::kBottom, {}, kSmallButton), "HOLD", Theme::kTeal).Object();
    button.Add<ButtonOnDown>().OnDownEvents.Add([hider = Self(&hider)] { hider->SetVisible(true); });
    button.Add<ButtonOnUp>().OnUpEvents.Add([hider = Self(&hider)] { hider->SetVisible(false); });
}

void FillMorePage(SceneObject& page) {
    AddFlipBook(AddCaptioned(page, "Flip-book"));
    AddSpinners(AddCaptioned(page, "Real time and game time"));
    AddHidingNote(AddCaptioned(page, "Hides by itself"));
    AddSlide(AddCaptioned(page, "Slide across"));
    AddTickBox(AddCaptioned(page, "Tick box"));
    AddPressAndHold(AddCaptioned(page, "Press and hold"));
}

// The bar and the text are only handed over here: the text starts empty, and `LoadingFake` has
// both to show its progress with. The spinner is separate and doesn't follow it.
void AddProgress(SceneObject& sample) {
    auto& fake = sample.Add<LoadingFake>();
    fake.imgLoadingBar = Ui::Bar(sample, "Bar", Ui::AlongBottom(44, 10), Theme::kTeal);
    fake.txtLoading = Ui::Text(sample, "Percent", At(Side::kTopRight, {}, {160, 110}), "", {.size = Theme::kTitleType});
    Ui::Icon(sample, "Spinner", At(Side::kTopLeft, {40, 0}, {110, 110}), "autorenew", Theme::kBrass)
        .Object()
        .Add<Loading>()
        .speed = 5;
}

// Eight cards, which the grid lays out in two rows of four. The canvas is passed along just for
// the coins.
void FillWidgetsPage(SceneObject& page, SceneObject& canvas) {
    Ui::Slider(AddCaptioned(page, "Slider"), "Volume", Centered({330, 80})).SetValue(0.6f);
    AddDropDown(AddCaptioned(page, "Drop-down"));
    AddCoinShower(AddCaptioned(page, "Coins and counting"), canvas);
    AddThumbnail(AddCaptioned(page, "Live thumbnail"));
    AddEffects(AddCaptioned(page, "Grey fade"));
    AddProgress(AddCaptioned(page, "Progress"));
    // Shows the markup that a text understands: a colour, a slant and an icon within the line. The
    // second line is a term filled in by `Format`.
    Ui::Text(AddCaptioned(page, "Rich text"), "Text", Filling(),
             Format("<color=orange>Colour</color>, <i>slant</i>, <icon=car>\n{}", LocalizeKeys::taskName_Ammo));
    SceneObject& sample = AddCaptioned(page, "Tooltip");
    UIButton& help = Ui::RoundButton(sample, "Help", Centered({120, 120}), "help", Theme::kViolet);
    // The descriptor is looked up when the button is clicked and not now, because `BuildGallery`
    // adds it only after the pages. The last argument is the time for which the box stays.
    help.clicked.Add(
        [box = Self(&help.Box())] { GameUIDescriptorCore::Instance()->ShowInfo(box, "It hides by itself.", 3); });
    Ui::Badge(help.Object(), "Badge", "3");
}

// A switched panel for either outcome, with its own sound. The animator is returned so that the
// caller can give it to `GameUIGame`, which the buttons for winning and losing call.
AnimPlayer& AddResultPanel(SceneObject& canvas, bool won) {
    AnimPlayer& animator = Ui::SwitchedPanel(canvas, won ? "Won" : "Lost");
    SceneObject& panel = animator.Object();
    auto& speaker = panel.Add<Speaker>();
    speaker.sound = SoundOf(won ? Sfx::Win : Sfx::Lose);
    // A sound of the interface has no place in the world, so it shouldn't change with the
    // listener's distance.
    speaker.positional = false;
    const Ui::Window window =
        Ui::Framed(panel, won ? "VICTORY" : "DEFEAT", {860, 560}, {}, won ? Theme::kBrass : Theme::kRed);
    SceneObject& row = Ui::Row(window.body, "Stars", Ui::AlongTop(240, 20)).Object();
    auto& stars = panel.Add<WinnerStarsController>();
    // The middle star is the largest. Each one is an unlit picture with a lit one laid over it,
    // and the controller is given just the lit ones.
    for (const float side : {170.f, 220.f, 170.f}) {
        SceneObject& star = Ui::Picture(row, "Star", Centered({side, side}), Theme::Star(false)).Object();
        stars.Stars.emplace_back(Ui::Picture(star, "Lit", Filling(), Theme::Star()).Object());
    }
    Ui::Button(window.body, "Again", At(Side::kBottom, {}, Ui::kButtonSize), "AGAIN", Theme::kGreen,
               [] { Scenes::Load(Scenes::Current().Name()); });
    return animator;
}

void FillPopupsPage(SceneObject& page, GameUIGame& level) {
    // One card with one button. The action is moved through to the button, so each call needs an
    // action of its own.
    const auto add = [&](const std::string& name, Color color, Action open) {
        Ui::Shine(Ui::Button(AddCaptioned(page, name + " popup"), name, Centered(kSmallButton), "SHOW", color,
                             std::move(open))
                      .Object());
    };
    add("Toast", Theme::kBlue, [] { PopupNotification::Show("Video not available!"); });
    add("Rating", Theme::kBrass, [] { PopupRating::Show({}); });
    add("Pause", Theme::kTeal, [] { PopupPause::Show({}, {}); });
    // This and the two below are bound to `level` itself. It sits on the same canvas as the
    // buttons, so it lives as long as they do.
    add("Exit", Theme::kOrange, {&level, &GameUIGame::ExitInMenu});
    add("Win", Theme::kGreen, {&level, &GameUIGame::Win});
    add("Lose", Theme::kRed, {&level, &GameUIGame::Loose});
}

// Expects the pages to be complete, and shows the first one. The tabs appear in the order of the
// list, and each takes its label from its page's name.
void AddTabs(SceneObject& body, const std::vector<Ref<SceneObject>>& pages) {
    SceneObject& row = Ui::Row(body, "Tabs", Ui::AlongTop(96)).Object();
    auto& tabs = row.Add<TabViewController>();
    tabs.m_AnimationDurationScale = 14;
    tabs.m_ColorNormal = Theme::kGrey;
    tabs.m_ColorSelect = Theme::kBrass;
    tabs.m_ScaleNormal = kOne * 0.9f;
    for (const Ref<SceneObject>& page : pages) {
        // The callback copies the whole list. `pages` refers to a temporary in `BuildGallery`, so
        // a captured reference would dangle by the first click. The white base colour leaves the
        // tint to the tab controller.
        UIButton& tab =
            Ui::Button(row, page->Name() + "Tab", Centered(kSmallButton), ToUpper(page->Name()), Colors::kWhite, [=] {
                // One pass switches the chosen page on and the others off, so exactly one page
                // stays visible.
                for (const Ref<SceneObject>& each : pages) each->SetActive(each == page);
            });
        // The tab controller has a scale of its own for tabs, 0.9 when not selected, and the
        // button's press effect would compete with it.
        tab.isScale = false;
        tabs.AddTabObserver(tab.Get<UiImage>(), tab.Object(), page);
        page->SetActive(page == pages.front());
    }
}

// The order counts: `level` gets its panels before the popup page binds buttons to it, and all
// three pages exist before the tabs are made.
void BuildGallery() {
    SceneObject& canvas = Ui::Canvas(SceneObject::Create("Canvas"));
    Ui::PopupCanvas();
    AddTitleBackdrop(canvas);
    AnimPlayer& home = Ui::SwitchedPanel(canvas, "Gallery");
    auto& level = canvas.Add<GameUIGame>();
    level.PanelManager = canvas.Add<GameMenuPopupManager>();
    level.PanelManager->FirstOpen = home;
    level.WinPanel = AddResultPanel(canvas, true);
    level.LoosePanel = AddResultPanel(canvas, false);

    SceneObject& body = Ui::Framed(home.Object(), "WIDGETS", {1700, 860}).body;
    // The three grids cover the same area, 120 below the top, which leaves room for the row of
    // tabs, 96 high. Four cells of 386 with gaps of 18 make 1598, and three of 520 make 1596, so
    // the pages look equally wide in the frame of 1700.
    SceneObject& widgets = Ui::Grid(body, "Widgets", Filling({0, 120, 0, 0}), {386, 290}, 18).Object();
    SceneObject& popups = Ui::Grid(body, "Popups", Filling({0, 120, 0, 0}), {520, 290}, 18).Object();
    FillWidgetsPage(widgets, canvas);
    SceneObject& more = Ui::Grid(body, "More", Filling({0, 120, 0, 0}), {520, 290}, 18).Object();
    FillPopupsPage(popups, level);
    FillMorePage(more);
    AddTabs(body, {widgets, popups, more});
    AddYesNoPanel(canvas);
    // Serves the tooltip card, which finds it through `Instance`.
    AddDescriptor(canvas);
}

// The small set on which a thumbnail's model is filmed. The model's base turns, in real time,
// while the camera is a separate child of the root and stays still.
void BuildThumbnailStage(SceneObject& root) {
    root.SetLayer(GameLayers::kPreview);
    auto& stage = root.Add<ItemUIBase>();
    stage.objBase = root.AddChild("Base");
    auto& spin = stage.objBase->Add<RotateConfigFx>();
    spin.rotateY = spin.unTimeScale = true;
    // From 3.5 up and 9 back, a pitch of 18 degrees passes about 0.6 above the base, so the view
    // is centred on the lower middle of a model. The base is some 9.7 away, well within the far
    // clip of 14.
    Camera& camera = *(stage.camera = root.AddChild("Camera", {0, 3.5f, -9}, Quat::FromAngles(18, 0, 0)).Add<Camera>());
    camera.fieldOfView = 34;
    camera.farClip = 14;
    camera.backdrop = Backdrop::Color;
    // A clear background lets the card show through around the model.
    camera.background = Colors::kClear;
    camera.lighting = Lighting::Studio;
}

}  // namespace

// Has to run before the scene is opened, as the coin's template is fetched while the gallery is
// being built.
void DefineWidgetGallery() {
    Library::DefineTemplate(kStagePath, BuildThumbnailStage);
    // Any model would do, so the first in the list is taken. The list must not be empty.
    Library::DefineTemplate(kModelPath, [](SceneObject& root) { AddModel(root, ModelNames().front()); });
    Library::DefineTemplate(kCoinPath, [](SceneObject& root) {
        Ui::Put(root, Centered({56, 56}));
        root.Add<UiImage>().sprite = Theme::Coin();
        root.Add<GoldFly>();
    });
    Scenes::Define("WidgetGallery", BuildGallery);
}

}  // namespace Content
