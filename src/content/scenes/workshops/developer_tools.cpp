/*
 * Adds a developer panel to the game's HUD and defines the camera template for map snapshots.
 * AddDeveloperTools builds a corner button that toggles a grid of cheats, and in development runs
 * goes on to add a frame counter, a map for setting the teleport mark, test buttons and a target
 * that measures damage. The buttons hold references to components on the panel or on the Cheats
 * object, so those are made before the buttons.
 */
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/city/city_plan.h"
#include "content/scenes/workshops/workshop.h"
#include "content/scenes/workshops/workshops.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/map.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/keys.h"
#include "game/devtools/cheats/cheat_control.h"
#include "game/devtools/mapsnapshot/map_snapshot.h"
#include "game/devtools/prototypes/experiments.h"
#include "game/devtools/tools/meters.h"
#include "game/ui/map/mini_map.h"

namespace Content {
namespace {

// With the gap a cell takes 240 by 86, so the grid of 4 by 4 is 960 by 344. Eight cheats, Set Mark
// and five test buttons fill 14 of its 16 cells; a seventeenth needs another row.
constexpr Vec2 kCell{230, 76};
constexpr float kGap = 10;
constexpr int kColumns = 4, kRows = 4;
constexpr float kSnapshotHeight = 600, kSnapshotPixels = 1024;
constexpr Vec3 kDummyFromStart{-5, 0, 5};

SceneObject& AddCheat(SceneObject& grid, const std::string& label, Action onClick, Color color = Theme::kViolet) {
    return Ui::Button(grid, "Cheat" + ReplaceAll(label, " ", ""), Ui::Centered(kCell), label, color, std::move(onClick))
        .Object();
}

void AddCheatButtons(SceneObject& grid, CheatControl& cheats) {
    const std::pair<const char*, void (CheatControl::*)()> buttons[] = {
        {"Levels", &CheatControl::AddExperience}, {"Health", &CheatControl::AddHealth},
        {"Stamina", &CheatControl::ResetStamina}, {"Money", &CheatControl::AddMoney},
        {"Gems", &CheatControl::AddGems},         {"Weapon", &CheatControl::GetWeapon},
        {"Task", &CheatControl::CompleteTask},    {"Teleport", &CheatControl::Teleport}};
    for (const auto& [label, operation] : buttons) AddCheat(grid, label, {&cheats, operation});
}

void AddTestButtons(SceneObject& panel, SceneObject& grid) {
    auto& killer = panel.Add<PlayerKiller>();
    killer.KillButton = AddCheat(grid, "Kill", {&killer, &PlayerKiller::KillPlayer}, Theme::kRed);
    AddCheat(
        grid, "Snapshot",
        [] {
            // The snapshot data is fetched at the click and not when the panel is built, so the
            // mini map has to exist just by then.
            gameSnapShotMiniMap::CreateNewMinimapSnapshot(kSnapshotPixels, kSnapshotPixels,
                                                          GameCoreMiniMap::Instance()->AdvancedSnapshotData, false);
        },
        Theme::kBlue);

    auto& test = panel.Add<TestUI>();
    AddCheat(grid, "Feed", {&test, &TestUI::Work}, Theme::kBlue);
    // The label is handed over and not the button, so the button keeps its place in the grid.
    test.UIObject = AddCheat(grid, "Spin One", {&test, &TestUI::Rotate}, Theme::kBlue).At("Label").Get<UiRect>();
    test.UIObjectOnCanvas =
        AddCheat(grid, "Spin Two", {&test, &TestUI::RotateCanvas}, Theme::kBlue).At("Label").Get<UiRect>();
}

/// The full map, on which a tap sets the mark that the teleport goes to.
void AddMarkMap(SceneObject& panel, SceneObject& grid) {
    constexpr float kSide = 720;
    SceneObject& sheet = Ui::Node(panel, "MarkMap", Ui::Centered({kSide, kSide}));
    sheet.SetActive(false);
    // Sheet and grid take turns, and the mini map is told of the new size in the same step, so
    // that the three stay in agreement.
    const auto show = [sheet = Self(&sheet), grid = Self(&grid)](bool shown) {
        sheet->SetActive(shown);
        grid->SetActive(!shown);
        GameCoreMiniMap::Instance()->ChangeMapSize(shown);
    };
    AddFullMapView(sheet, Ui::Centered({kSide, kSide}));
    // The centre lies at -(720 - 76) / 2 + 10 = -312, which puts the lower edge at -350, one gap
    // above the sheet's edge at -360.
    Ui::Button(sheet, "MarkDone", Ui::Centered(kCell, {0, -(kSide - kCell.y) / 2 + kGap}), "Done", Theme::kViolet,
               [show] { show(false); });
    AddCheat(grid, "Set Mark", [show] { show(true); });
}

void AddDamageDummy() {
    const City::Spot& start = City::ThePlan().At(City::Place::HeroStart);
    SceneObject& dummy = SceneObject::Create("DamageDummy");
    // Facing along the negated offset turns the dummy towards the hero's start, wherever the plan
    // puts that.
    dummy.SetPose(start.position + kDummyFromStart, Quat::Facing(-kDummyFromStart));
    dummy.SetLayer(GameLayers::kCharacter);
    AddPerson(dummy, Looks::kDummy);
    StrikePose(dummy, "GuardFists");
    dummy.Add<Body>().SetKinematic(true);
    dummy.Add<CapsuleCollider>(0.4f, kPersonHeight, kUp * kPersonHeight / 2);
    dummy.Add<GameDPSMeter>().Faction = GameHeroFaction::Gang;  // The hero's shots pass through friends.
}

}  // namespace

void DefineSnapshotCamera() {
    Library::DefineTemplate(gameSnapShotMiniMap::kCameraTemplate, [](SceneObject& root) {
        // From z = -600 with a far clip of 1200 the view covers 600 on either side of the map's
        // plane. Both numbers come from kSnapshotHeight and have to change together.
        root.SetPosition(kForward * -kSnapshotHeight);  // The map's area lies flat with its z down.
        Camera& camera = root.Add<Camera>();
        camera.orthographic = true;
        camera.farClip = 2 * kSnapshotHeight;
        camera.lighting = Lighting::Studio;
        camera.layers = kAllLayers & ~LayerBit(GameLayers::kMiniMap) & ~LayerBit(GameLayers::kPreview);
        root.Add<gameSnapShotMiniMap>();
    });
}

void AddDeveloperTools() {
    // One small button in a corner opens the others, which would else cover the game.
    SceneObject& panel = Ui::Node(Hud::Notices(), "CheatPanel");
    auto& cheats = SceneObject::Create("Cheats").Add<CheatControl>();
    cheats.cheatPanel = panel;
    const Vec2 gridSize = (kCell + Vec2{kGap, kGap}) * Vec2{kColumns, kRows};
    SceneObject& grid = Ui::Grid(panel, "Cheats", Ui::Centered(gridSize, {0, 60}), kCell, kGap).Object();
    grid.SetActive(false);
    AddCheatButtons(grid, cheats);
    Ui::Button(panel, "Developer", Ui::At(Side::kBottomLeft, {12, 12}, {140, 60}), "DEV", Theme::kViolet,
               [grid = Self(&grid)] { grid->SetActive(!grid->ActiveSelf()); });
    // The corner button and the eight cheats exist under either setting; what follows is left to
    // development runs.
    if (!Run::Settings().development) return;

    Ui::Text(panel, "FrameRate", Ui::At(Side::kBottomLeft, {160, 20}, {130, 44}), "", {.size = Theme::kSmallType})
        .Object()
        .Add<GameFPSCounter>();
    AddMarkMap(panel, grid);
    AddTestButtons(panel, grid);
    AddDamageDummy();
}

}  // namespace Content
