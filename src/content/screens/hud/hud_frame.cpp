/*
 * Creates the canvas, its managers and the empty named places that other code fills with widgets.
 * The `Hud` functions find those places again by path on each call, so they work only after
 * `AddHudFrame` has run, and their names must match the ones given there. The order in which
 * places are created decides which lies on top.
 */
#include "content/screens/hud/hud.h"
#include "content/sound/sounds.h"
#include "engine/audio/speaker.h"
#include "game/core/audio/sound_controllers.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/screen_markers.h"

namespace Content {

void AddHudFrame() {
    using Ui::At;
    SceneObject& canvas = Ui::Canvas(SceneObject::Create("UI").AddChild("Canvas"));
    AnimPlayer& gamePanel = Ui::SwitchedPanel(canvas, "Game");
    auto& switcher = canvas.Add<GameMenuPopupManager>();
    switcher.FirstOpen = gamePanel;
    auto& speaker = canvas.Add<Speaker>();
    speaker.sound = SoundOf(Sfx::PanelSwitch);
    speaker.positional = false;
    speaker.volume = 0.5f;
    canvas.Add<BaseSoundController>();  // Heard over a pause, silent when switched off.
    canvas.Add<GameUIGame>().PanelManager = switcher;
    canvas.Add<GameMode>().objGame = gamePanel.Object();
    SceneObject& game = gamePanel.Object();
    game.SetActive(true);

    // Created first, yet drawn over the rest of the panel, because its own canvas sorts at 1.
    Ui::SubCanvas(Ui::Node(game, "Markers"), 1).overrideSorting = true;
    // Created ahead of the other places, so their widgets lie over the controls.
    Ui::Node(game, "Controls");
    Ui::Node(game, "Wanted", At(Side::kTopLeft, {326, -178}, {300, 56})).Add<MarkerKeepClear>();
    Ui::Node(game, "Quest", At(Side::kTopLeft, {28, -336}, {470, 140})).Add<MarkerKeepClear>();
    Ui::Row(game, "Offers", At(Side::kTop, {0, -22}, {550, 96}), 16).Object().Add<MarkerKeepClear>();
    // The pause button reaches 24 + 100 = 124 units in from the right, so an offset of 140 leaves
    // the same gap of 16 as between tiles.
    UiStack& menu = Ui::Row(game, "Menu", At(Side::kTopRight, {-140, -22}, {210, 96}), 16);
    menu.alignment = Side::kRight;
    menu.Object().Add<MarkerKeepClear>();
    Ui::Node(game, "Headline", At(Side::kTop, {0, -150}, {640, 130}));
    Ui::Node(game, "Trial", At(Side::kTopRight, {-500, -146}, {150, 150}));
    Ui::Node(game, "Combo", At(Side::kTopRight, {-28, -312}, {420, 110}));
    // The combo place ends at 312 + 110 = 422, which leaves 10 units above the radio.
    Ui::Node(game, "Radio", At(Side::kTopRight, {-28, -432}, {420, 90}));

    // A child of the canvas and not of "Game", so it stays when the game panel is switched off.
    Ui::SubCanvas(Ui::Node(canvas, "Notices"), 1).overrideSorting = true;
    Ui::PopupCanvas();
}

namespace Hud {

SceneObject& Canvas() { return Scenes::At("UI/Canvas"); }
SceneObject& Game() { return Canvas().At("Game"); }
SceneObject& Controls() { return Game().At("Controls"); }
SceneObject& Wanted() { return Game().At("Wanted"); }
SceneObject& Quest() { return Game().At("Quest"); }
SceneObject& Offers() { return Game().At("Offers"); }
SceneObject& Menu() { return Game().At("Menu"); }
SceneObject& Headline() { return Game().At("Headline"); }
SceneObject& Trial() { return Game().At("Trial"); }
SceneObject& Combo() { return Game().At("Combo"); }
SceneObject& Radio() { return Game().At("Radio"); }
SceneObject& Notices() { return Canvas().At("Notices"); }

GameMode& Mode() { return *Canvas().Get<GameMode>(); }
GameUIGame& LevelUi() { return *Canvas().Get<GameUIGame>(); }

// Five tiles take 5 * 96 + 4 * 16 = 544 of the 550 units in `Offers`, and two take 208 of the 210
// in `Menu`.
Ui::Spot TileSpot() { return Ui::Centered({96, 96}); }

}  // namespace Hud
}  // namespace Content
