/*
 * Sets up two test scenes, a prize wheel and a level menu, from game widgets wired to generated
 * pictures. On the wheel, the Spin button starts the spinner, whose callback counts a reward and
 * starts the countdown to the next free spin. In the menu a switcher handles two panels, and the
 * level grid is given a button template to work from. DefineMenuWorkshops supplies the term and
 * the template that the builders look up, so it has to run first.
 */
#include "content/art/kit/picture.h"
#include "content/art/kit/solids.h"
#include "content/scenes/workshops/workshop.h"
#include "content/templates/core/app_services.h"
#include "engine/render/sprite.h"
#include "engine/ui/terms.h"
#include "game/devtools/levelselect/level_select.h"
#include "game/devtools/spin/spin_displays.h"
#include "game/devtools/spin/spin_engine.h"
#include "game/ui/hud/panel_switcher.h"

// The spin wheel and the level menu.
namespace Content {
namespace {

constexpr const char* kLevelButtonPath = "Workshops/LevelButton";
constexpr int kSlots = 8, kLevels = 12, kFreeSpinSeconds = 5;
constexpr float kSlotDegrees = 360.f / kSlots, kWheelSize = 760;

/// The slot that points up, of a wheel of radius 1.
Outline Wedge() {
    // Begins with the centre point, then adds five points on the arc. A slot spans 45 degrees, so
    // they lie at -22.5, -11.25, 0, 11.25 and 22.5 from straight up, which is why sine gives x and
    // cosine y.
    Outline wedge = {{}};
    for (float share : {-0.5f, -0.25f, 0.f, 0.25f, 0.5f})
        wedge.push_back({std::sin(Radians(kSlotDegrees * share)), std::cos(Radians(kSlotDegrees * share))});
    return wedge;
}

SpritePtr FlatPicture(const Shape& shape) {
    return Sprite::Whole(DrawPicture(shape, {.width = 512, .height = 512, .yaw = 180, .pitch = 0, .outlined = false}));
}

SpritePtr WheelFace() {
    // Disc and hub are moved to opposite sides of the wedges, so that no two layers share a plane.
    // The disc's radius of 1.06 leaves a rim of 0.06 around the wedges. An even kSlots keeps the
    // two colours alternating all the way round.
    Shape face = Plate(Oval(1.06f, 1.06f, 48)).Move(-kForward).Paint(Glowing(Theme::kBrass));
    for (int slot = 0; slot < kSlots; ++slot) {
        face.Add(Plate(Wedge())
                     .Turn({0, 0, kSlotDegrees * static_cast<float>(slot)})
                     .Paint(Glowing(slot % 2 == 0 ? Theme::kPanel : Theme::kViolet)));
    }
    return FlatPicture(face.Add(Plate(Oval(0.14f, 0.14f, 24)).Move(kForward).Paint(Glowing(Theme::kBrass))));
}

void AddSlotLabels(SceneObject& wheel) {
    constexpr std::pair<const char*, const char*> kPrizes[] = {
        {"health", "heart"}, {"superdamage", "fire"}, {"shield", "shield"}, {"freeze", "weather-snowy"}};
    for (int slot = 0; slot < kSlots; ++slot) {
        // Four prizes fill eight slots, so each comes twice, on opposite sides: slots 1 and 5 are
        // both superdamage, 180 degrees apart.
        const auto [type, icon] = kPrizes[slot % Count(kPrizes)];
        SceneObject& spoke = Ui::Node(wheel, Format("Slot{}", slot));
        spoke.SetLocalAngles({0, 0, -kSlotDegrees * static_cast<float>(slot)});
        Ui::Icon(spoke, "Icon", Ui::Centered({90, 90}, {0, 270}), icon);
        auto& view = spoke.Add<SpinItemViewController>();
        view.type = type;
        view.text = Ui::Text(spoke, "Amount", Ui::Centered({120, 60}, {0, 185}), "");
    }
}

void BuildSpinWheel() {
    const Workshop shop("Spin wheel", {}, {0, 0.4f, 1});
    SceneObject& wheel =
        Ui::Picture(shop.canvas, "Wheel", Ui::Centered({kWheelSize, kWheelSize}, {0, -40}), WheelFace()).Object();
    AddSlotLabels(wheel);
    auto& engine = wheel.Add<SpinEngine>();
    const Curve speedUp{{{0, 0, 0, 0}, {1, 1, 2, 2}}}, slowDown{{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    // Read as time, angle and shape, the pieces join at one speed: 180 / 0.5 at an end slope of 2,
    // 360 / 0.5 at slope 1 and 900 / 2.5 at a starting slope of 2 all give 720. Changing one
    // number alone puts a jump at a seam. The angles add up to 1440, four full turns.
    engine.curve.curves = {{0.5f, 180, speedUp}, {0.5f, 360, Curve::Straight({{0, 0}, {1, 1}})}, {2.5f, 900, slowDown}};
    // Same size and centre as the wheel, so that turning this node carries the ring around the
    // wheel's own centre.
    engine.mark = Ui::Node(shop.canvas, "Mark", Ui::Centered({kWheelSize, kWheelSize}, {0, -40}));
    Ui::Image(*engine.mark, "Ring", Ui::Centered({190, 190}, {0, 245}), Theme::Ring(), Theme::kGreen);
    engine.mark->SetActive(false);
    Ui::Picture(shop.canvas, "Pointer", Ui::Centered({80, 80}, {0, kWheelSize / 2 - 30}), Theme::Pointer())
        .Object()
        .SetLocalAngles({0, 0, 180});

    UiText& label = Ui::Text(shop.canvas, "Countdown", Ui::AlongBottom(80, 24), "", {.size = Theme::kTitleType});
    const Ref<TimeCoolDownFreeSpin> countdown = label.Object().Add<TimeCoolDownFreeSpin>();
    countdown->txtTime = label;
    const Action rewarded = shop.Counter("rewards");
    shop.AddButton("Spin", [spinner = Self(&wheel.Add<SpinController>()), countdown, rewarded] {
        spinner->spin([countdown, rewarded](int) {
            rewarded();
            countdown->Run(kFreeSpinSeconds);
        });
    });
    shop.AddGauge("angle", [wheel = Self(&wheel)] { return wheel->LocalAngles().z; });
    // Judged by the label's text, so it depends on the term that DefineMenuWorkshops defines and
    // turns to 1 when the label shows that word.
    shop.AddGauge("ready", [countdown] { return countdown->txtTime->text == Terms::Text("Content/spin") ? 1.f : 0.f; });
}

void BuildLevelButton(SceneObject& root) {
    Ui::Put(root, Ui::Centered({260, 190}));
    auto& level = root.Add<LevelButtonController>();
    level.Button =
        Ui::Button(root, "Play", Ui::Filling(), "", Theme::kGreen, {&level, &LevelButtonController::SelectLevel});
    level.LevelText =
        Ui::Text(level.Button->Object(), "Number", Ui::Filling({0, 0, 0, 70}), "", {.size = Theme::kHugeType});
    for (float x : {-62.f, 0.f, 62.f}) {
        SceneObject& socket =
            Ui::Picture(level.Button->Object(), "Socket", Ui::At(Side::kBottom, {x, 26}, {56, 56}), Theme::Star(false))
                .Object();
        // The socket stays visible as the empty place, and the star above it is hidden until its
        // level has earned it. Stars keeps them from left to right.
        level.Stars.emplace_back(Ui::Picture(socket, "Star", Ui::Filling(), Theme::Star()).Object())->SetActive(false);
    }
    root.SetActive(false);
}

void BuildLevelSelect() {
    // Both calls come before any panel, so that the services exist by the time the menu's
    // components start.
    AddAppServices();
    AddLiveServices();
    const Workshop shop("", {}, {0, 0.4f, 1});
    auto& switcher = shop.canvas.Add<GameMenuPopupManager>();
    AnimPlayer& levels = Ui::SwitchedPanel(shop.canvas, "Levels");
    AnimPlayer& loading = Ui::SwitchedPanel(shop.canvas, "Loading");
    Ui::Blocker(loading.Object(), "Dim", Theme::kNight);
    Ui::Text(loading.Object(), "Label", Ui::Filling(), "LOADING", {.size = Theme::kHugeType});
    switcher.FirstOpen = levels;

    SceneObject& body = Ui::Framed(levels.Object(), "LEVELS", {1220, 820}).body;
    auto& menu = Ui::Grid(body, "Grid", Ui::Filling(), {260, 190}).Object().Add<LevelSelectManager>();
    menu.MenuPanelManager = switcher;
    menu.LoadingPanel = loading;
    menu.LevelButtonPrefab = Library::Template(kLevelButtonPath).Get<LevelButtonController>();
    menu.LevelsCount = kLevels;

    auto& preset = shop.canvas.Add<MenuPreSetter>();
    preset.MenuPanelManager = switcher;
    preset.LevelsPanel = levels;
    Ui::RoundButton(levels.Object(), "Reload", Ui::At(Side::kTopLeft, {30, -30}, {120, 120}), "reload", Theme::kBlue)
        .Object()
        .Add<LevelReset>();
    // Counts the buttons under the grid that can be pressed. Reload hangs on the panel outside the
    // grid, so it does not add to the number.
    shop.AddGauge("open", [menu = Self(&menu)] {
        return static_cast<float>(std::ranges::count_if(menu->Object().GetAllBelow<UiButton>(),
                                                        [](const auto& button) { return button->interactable; }));
    });
}

}  // namespace

void DefineMenuWorkshops() {
    Terms::Define("Content/spin", "SPIN");
    Library::DefineTemplate(kLevelButtonPath, BuildLevelButton);
    Scenes::Define("SpinWheel", BuildSpinWheel);
    Scenes::Define("LevelSelect", BuildLevelSelect);
}

}  // namespace Content
