/*
 * Fills the HUD frame with widgets and ties them to the hero, the main camera and the vehicle
 * cameras. `AddHud` finds those objects in the scene, stores them on the `GameMode` hub, and then
 * builds each corner, row and overlay. It needs the frame, the hero and the cameras in place.
 * `DefineUiContent` registers the popups and templates separately and touches no scene object.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/hud/map.h"
#include "content/screens/popups/system_screens.h"
#include "engine/render/camera.h"
#include "engine/rig/orbit_rig.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/live/dots.h"
#include "game/store/values/player_values.h"
#include "game/store/values/value_displays.h"
#include "game/ui/effects/motion_effects.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/screen_markers.h"

namespace Content {
namespace {

using Ui::At;

void AddPauseButton(GameMode& mode) {
    SceneObject& pause = Ui::RoundButton(Hud::Game(), "Pause", At(Side::kTopRight, {-24, -20}, {100, 100}), "pause",
                                         Theme::kBlue, {&mode, &GameMode::ButtonPause})
                             .Object();
    pause.Add<GameBackBtn>();
    pause.Add<MarkerKeepClear>();
}

// `y` is the offset from the top. Money at -20 and gems at -76 are 56 apart, which leaves 10
// between counters 46 high.
void AddBalance(std::string name, float y, SpritePtr icon, GameCharInfoType kind) {
    UiText& amount =
        Ui::Counter(Hud::Game(), std::move(name), At(Side::kTopRight, {-372, y}, {226, 46}), std::move(icon));
    auto& display = amount.Object().Add<GameChantInfoDisplay>();
    display.InfoType = kind;
    display.TextLink = amount;
    // The text is only part of the counter, so the mark goes on its parent to keep markers off the
    // icon too.
    amount.Object().Parent()->Add<MarkerKeepClear>();
}

void AddOfferTiles(GameMode& mode) {
    SceneObject& row = Hud::Offers();
    SceneObject& spin = Ui::Tile(row, "Spin", Hud::TileSpot(), IconSprite("camera-iris", true), "SPIN", Theme::kTeal,
                                 {&mode, &GameMode::ButtonSpin})
                            .Object();
    // Only the icon turns; the tile and its caption stay still.
    spin.At("Icon").Add<RotateFx>().speed = 30;
    spin.Add<DotSpin>().objDot = Ui::Badge(spin, "Dot").Object().Parent();

    Ui::VideoMark(Ui::Tile(row, "FreeGems", Hud::TileSpot(), Theme::Gem(), "FREE", Theme::kOrange,
                           {&mode, &GameMode::ButtonFreeGem})
                      .Object());

    GameUIGame& level = Hud::LevelUi();
    // The level hub keeps this tile, as it also handles the click.
    level.objButtonWeaponPack = Ui::Tile(row, "WeaponPack", Hud::TileSpot(), IconSprite("gift", true), "PACK",
                                         Theme::kViolet, {&level, &GameUIGame::ButtonWeaponPack})
                                    .Object();
    Ui::Shine(*level.objButtonWeaponPack);
}

}  // namespace

void AddHud() {
    Player& hero = *Scenes::FindFirst<PlayerManager>(Search::All)->Player;
    const CameraManager& rigs = *Scenes::FindFirst<CameraManager>(Search::All);
    const std::vector<Ref<Camera>> cameras = Scenes::FindAll<Camera>(Search::All);
    // The scene must hold a camera with `isMain` set, because the search result is used directly.
    // With several, the first one found is taken.
    Camera& camera = **std::ranges::find_if(cameras, [](const Ref<Camera>& each) { return each->isMain; });

    GameMode& mode = Hud::Mode();
    // The hub gets its references before any widget is built, so the builders below can rely on
    // them.
    mode.player = hero;
    mode.camera = camera;
    mode.camCharacter = rigs.camera_Character;
    mode.camVehicle_Tank = rigs.camera_Vehicle_Tank;
    mode.camVehicle_Helicopter = rigs.camera_Vehicle_Helicopter;
    mode.Object().Add<SkyboxRotate>();

    // The map is built first, as its result is an argument for the status corner. The markers
    // below depend on the dialogue in the same way.
    AddStatusCorner(hero, AddMap(hero, camera.Object()));
    AddWeaponCorner(*hero.Object().GetBelow<GameHeroWeaponController>(Search::All));
    AddPauseButton(mode);
    AddBalance("Money", -20, Theme::Coin(), GameCharInfoType::Money);
    AddBalance("Gems", -76, Theme::Gem(), GameCharInfoType::Gems);
    AddOfferTiles(mode);
    AddMessageFeed();
    AddScreenMarkers(camera, AddDialogue());
    AddDangerOverlay();
    // Placed on `Notices`, so it dims all panels and not just the game's.
    mode.objManaHighlight2 =
        Ui::Image(Hud::Notices(), "Dim", Ui::Filling(), nullptr, Theme::kDim.WithAlpha(0.3f)).Object();
    mode.objManaHighlight2->SetActive(false);
    AddYesNoPanel(Hud::Canvas());
    AddDescriptor(Hud::Canvas());
}

void DefineUiContent() {
    DefineSystemPopups();
    DefineMapContent();
    DefineWeaponCornerContent();
    DefineOverlayContent();
}

}  // namespace Content
