/*
 * Registers the scenes around the game itself, each as a name with a function that builds it:
 * entry, first loading, menu and device test. Every builder begins with the app services, and
 * those that need the live services add them next, before their own objects. The screens are wired
 * by handing member functions of one controlling component to the buttons, and by storing in that
 * component the texts, meters and panels it works with. The device test also depends on a block
 * template, registered here along with the scenes.
 */
#include "content/scenes/shell_scenes.h"

#include "content/scenes/menu_backdrop.h"
#include "content/screens/builders.h"
#include "content/screens/core/settings_screen.h"
#include "content/screens/live/outreach_widgets.h"
#include "content/screens/popups/system_screens.h"
#include "content/screens/popups/title_art.h"
#include "content/screens/store/store_screens.h"
#include "content/templates/core/app_services.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/ui/font.h"
#include "game/core/app/main_menu.h"
#include "game/core/app/scene_flow.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/core/quality/device_test.h"
#include "game/live/ads/click_interstitials.h"
#include "game/live/ads/mediation_ads.h"
#include "game/live/telemetry/telemetry.h"

namespace Content {
namespace {

using Ui::At;

// Shared by the template's definition and the load test's lookup, so that the two cannot drift
// apart.
constexpr const char* kTestBlock = "DeviceTest/Block";
/// The blocks clear away after the load test, so that the processor test has the scene to itself.
constexpr float kBlockSeconds = 2;

void AddSplash() {
    SceneObject& canvas = Ui::Canvas(SceneObject::Create("Splash"));
    AddTitleBackdrop(canvas);
}

void BuildEntry() {
    AddAppServices();
    AddSplash();
    // PrivacyPolicy runs here without the live services, which the other three builders do add.
    SceneObject::Create("Entry").Add<PrivacyPolicy>();
}

void BuildFirstLoading() {
    AddAppServices();
    AddLiveServices();
    AddSplash();
    Ui::PopupCanvas();
    SceneObject::Create("StartUp").Add<FirstScene>();
}

/// A button that also reports its clicks.
UIButton& Logged(UIButton& button) {
    // The reported name derives from the object's name: "DailyReward" is logged as
    // "menu_dailyreward". Renaming a button's object therefore changes what its clicks are
    // reported as.
    button.Object().Add<LogEventClickButton>().buttonName = "menu_" + ToLower(button.Object().Name());
    return button;
}

void AddMenuTiles(SceneObject& canvas, GameMainMenu& menu) {
    const Ui::Spot tile = Ui::Centered({140, 140});
    // Four tiles of 140 with three gaps of 44 take 692 of the row's 700 units. A fifth would need
    // 876, so the row must grow with it.
    UiStack& stack = Ui::Row(canvas, "Tiles", At(Side::kLeft, {120, -190}, {700, 150}), 44);
    stack.alignment = Side::kLeft;
    SceneObject& row = stack.Object();
    Logged(Ui::Tile(row, "DailyReward", tile, IconSprite("gift", true), "Daily", Theme::kRed,
                    {&menu, &GameMainMenu::ButtonDailyReward}));
    AddSpinDot(Logged(Ui::Tile(row, "Spin", tile, IconSprite("chart-pie", true), "Spin", Theme::kViolet,
                               {&menu, &GameMainMenu::ButtonSpin}))
                   .Object());
    // Unlike its neighbours, this tile is not passed through Logged; it gets a CheckClickButton
    // instead.
    Ui::Tile(row, "Settings", tile, IconSprite("settings", true), "Settings", Theme::kBlue, &ShowSettings)
        .Object()
        .Add<CheckClickButton>();
    // The menu keeps this tile's object, so that it can act on the tile later.
    menu.objRemoveAds = Logged(Ui::Tile(row, "NoAds", tile, IconSprite("television", true), "No ads", Theme::kOrange,
                                        {&menu, &GameMainMenu::ButtonNoAds}))
                            .Object();
}

void BuildMenu() {
    AddAppServices();
    AddLiveServices();
    AddMenuBackdrop();
    SceneObject& canvas = Ui::Canvas(SceneObject::Create("MenuUI"));
    // Comes before the buttons, since they take the menu as the target of their clicks.
    auto& menu = canvas.Add<GameMainMenu>();
    AddLogo(canvas, At(Side::kLeft, {60, 320}, {1100, 260}));
    UIButton& play = Ui::Button(canvas, "Play", At(Side::kLeft, {120, 60}, {690, 170}), "PLAY", Theme::kGreen,
                                {&menu, &GameMainMenu::ButtonPlayGame});
    Ui::LabelOf(play).format.size = Theme::kHugeType;
    // Logged returns the button it was given, so the Return key is bound to the same Play button.
    Ui::BindKeys(Logged(play).Object(), {Key::Return});
    AddMenuTiles(canvas, menu);
    AddMenuQuestions(canvas);

    StoreUi::AddPopupBalances(canvas, At(Side::kTopRight, {-160, -46}, {660, 80}));
    AddFollowUs(canvas, At(Side::kBottomLeft, {120, 50}, {690, 150}));
    AddPromotionStrip(canvas);
    // Added after the rest of this canvas, so that the black image comes last among its children.
    // The menu holds it to control the fade.
    menu.imgBGDark = Ui::Image(canvas, "Fade", Ui::Filling(), nullptr, Colors::kBlack);
    Ui::PopupCanvas();
}

/// One group measures the frame rate while blocks rain down; the other times the processor.
std::vector<GamePerformanceDetectingCore::TestGroup> AddDeviceTests(SceneObject& root) {
    auto& frames = root.AddChild("FpsTest").Add<GameFpsTest>();
    // Runs a second longer than the 3 seconds of the load test in the same group.
    frames.DetectingTime = 4;

    auto& load = root.AddChild("LoadTest").Add<GameInstantiateTest>();
    // The load test serves to burden the drawing while GameFpsTest measures, so it is marked as
    // giving no result of its own.
    load.IsNotReturnResults = true;
    load.DetectingTime = 3;
    load.InstantiateObjectsCount = 150;
    load.MaxObjectOnScene = 100;
    load.InstantiateObjects = {Library::Template(kTestBlock)};
    // Nine points stand 1.5 apart, from x = -6 to x = 6, at height 7. At z = 10 they lie beyond
    // the roof, which ends at 2.6, so the blocks fall past it instead of landing there.
    for (int i = -4; i <= 4; ++i)
        load.InstantiatePoints.emplace_back(
            root.AddChild("Point", {static_cast<float>(i) * 1.5f, 7, 10}, Random::Rotation()));

    auto& processor = root.AddChild("ProcessorTest").Add<CPUTest>();
    processor.DetectingTime = 2;
    return {{"Drawing", {frames, load}}, {"Processor", {processor}}};
}

void BuildDeviceTest() {
    AddAppServices();
    AddLiveServices();
    // The menu's backdrop supplies both the main camera and a realistic scene to draw while the
    // frame rate is measured.
    AddMenuBackdrop();
    SceneObject& root = SceneObject::Create("DeviceTest");
    auto& test = root.Add<GamePerformanceDetectingCore>();
    test.TestGroups = AddDeviceTests(root);
    // Two components of the same type sit on one object, so these fields are what tells them
    // apart; a lookup by type could not.
    test.MainMenuLoader = root.Add<LoadSceneController>();
    test.BonusGameLoader = root.Add<LoadSceneController>();

    SceneObject& canvas = Ui::Canvas(SceneObject::Create("DeviceTestUI"));
    SceneObject& status = Ui::Image(canvas, "Status", At(Side::kBottom, {0, 80}, {1200, 220}), Theme::Glass()).Object();
    Ui::Text(status, "Caption", Ui::AlongTop(80, 16, 40), "Testing this device", {.size = 48, .align = Side::kLeft});
    // Shares its spot with the caption: one is aligned left and the other right, so both fit on
    // one line.
    test.ProgressText =
        Ui::Text(status, "Percent", Ui::AlongTop(80, 16, 40), "0%", {.size = 48, .align = Side::kRight});
    test.ProgressBar = Ui::Meter(status, "Progress", Ui::AlongBottom(44, 68, 40), Theme::kTeal);
    const Ui::Type small{.size = Theme::kSmallType, .align = Side::kLeft, .plain = true};
    Ui::Text(status, "MemoryLabel", At(Side::kBottomLeft, {40, 14}, {200, 44}), "Memory, MB:", small);
    // Despite its general name, this field holds the text beside the "Memory, MB:" label. It
    // starts out empty.
    test.Test = Ui::Text(status, "Memory", At(Side::kBottomLeft, {230, 14}, {200, 44}), "", small);

    test.ResultPanel = Ui::Blocker(canvas, "TooSlow", Theme::kDim).Object();
    // Hidden from the start, so the verdict does not cover the progress display during the tests.
    test.ResultPanel->SetActive(false);
    SceneObject& verdict = Ui::Framed(*test.ResultPanel, "A slow device", {1000, 500}, {}, Theme::kRed).body;
    Ui::Text(verdict, "Text", Ui::Filling({0, 0, 0, 130}), "The city may not run smoothly here.", {.plain = true});
    Ui::Button(verdict, "PlayAnyway", At(Side::kBottom, {200, 0}, Ui::kButtonSize), "Play anyway", Theme::kGreen,
               {&test, &GamePerformanceDetectingCore::PlayAnyway});
    // Note the pairing: the button labelled "Just this once" calls PlayBonusGame, and the one
    // before it calls PlayAnyway.
    Ui::Button(verdict, "PlayOnce", At(Side::kBottom, {-200, 0}, Ui::kButtonSize), "Just this once", Theme::kGrey,
               {&test, &GamePerformanceDetectingCore::PlayBonusGame});
}

}  // namespace

void DefineShellScenes() {
    // The template has to be registered before the device test scene is built, because
    // AddDeviceTests looks it up by this name.
    Library::DefineTemplate(kTestBlock, [](SceneObject& block) {
        block.Add<MeshView>(Primitives::Cube(), Material::Lit(Theme::kBrass));
        block.Add<BoxCollider>();
        // The body makes the block fall; without it the blocks would hang at their spawn points.
        block.Add<Body>();
        block.Add<DelayDestroy>().duration = kBlockSeconds;
    });
    Scenes::Define(kEntryScene, BuildEntry);
    Scenes::Define(SceneKeys::FirstLoading, BuildFirstLoading);
    Scenes::Define(SceneKeys::Menu, BuildMenu);
    // The scene's name is taken from the enumerator, so renaming the enumerator renames the scene
    // as well.
    Scenes::Define(EnumName(Constants::Scenes::PerformanceDetecting), BuildDeviceTest);
}

}  // namespace Content
